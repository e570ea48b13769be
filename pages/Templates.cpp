#include "pages/Templates.h"

#include "support/Error.h"

#include <QFile>
#include <QRegularExpression>

// The resources live in a static library: nothing would pull them into the
// program unless they are registered by name.
static void registerPageResources() {
    Q_INIT_RESOURCE(pages);
}

namespace huevane {

namespace {

// One template line per file line; a line end may be LF or CR LF.
QStringList resourceLines(const QString& path) {
    registerPageResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read page template %1").arg(path));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

QStringList colorWheelTemplate() {
    return resourceLines(QStringLiteral(":/pages/colorwheel.html"));
}

QStringList previewTemplate() {
    return resourceLines(QStringLiteral(":/pages/preview.html"));
}

QStringList exportedPageTemplate() {
    return resourceLines(QStringLiteral(":/pages/exportedpage.html"));
}

QColor templateBackground(const QStringList& lines) {
    static const QRegularExpression body(
        QStringLiteral("<body\\b[^>]*\\bbgcolor\\s*=\\s*[\"']?#?([0-9a-f]{6})\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = body.match(line);
        if (match.hasMatch())
            return QColor(QLatin1Char('#') + match.captured(1));
    }
    return QColor();
}

} // namespace huevane
