#pragma once

#include <QList>
#include <QString>

namespace huevane {

// One line of a text with the line end that followed it.
struct TextLine {
    QString text;
    QString end; // "\r\n", "\n", "\r", or empty for a last line without one
};

// The lines of a text: CR LF, a lone CR and a lone LF each end a line.
QList<TextLine> splitLinesKeepingEnds(const QString& text);

} // namespace huevane
