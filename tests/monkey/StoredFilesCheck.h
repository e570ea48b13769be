#pragma once

#include <QStringList>

// Reads the three files the program stores in its folder with the program's
// own readers and returns what is wrong with them: a file that cannot be read,
// or a cell or setting that should hold a color code and holds anything else.
// Empty when all is well.
QStringList storedFileFaults(const QString& programFolder);
