#include "pages/Templates.h"

#include "support/Error.h"

#include <QFile>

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

} // namespace huevane
