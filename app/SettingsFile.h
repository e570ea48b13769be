#pragma once

#include <QString>

namespace huevane {

class TForm1;

// The settings file of a program folder: the program file's name with the
// extension ".ini", in that folder.
QString settingsFilePath(const QString& programFolder);

// Reads the settings file into the window, one value after the other, each
// applied before the next is read. A missing file or key leaves the current
// value.
void readSettings(TForm1& form);

// Writes the window's values to the settings file, fetching the preview's colors
// on the way. The old file stays whole when the write fails ("Unable to write to
// <path>").
void writeSettings(TForm1& form);

} // namespace huevane
