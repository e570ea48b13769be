#include "support/TextLines.h"

namespace huevane {

QList<TextLine> splitLinesKeepingEnds(const QString& text) {
    QList<TextLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next +=
                text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
        lines.append({text.mid(start, end - start), text.mid(end, next - end)});
        start = next;
    }
    return lines;
}

} // namespace huevane
