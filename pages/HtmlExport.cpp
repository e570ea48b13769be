#include "pages/HtmlExport.h"

#include "pages/Templates.h"
#include "support/StrMan.h"
#include "support/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace huevane {

namespace {

// A role value as it may stand inside the page's comment and style element.
// Role values come from palette files that users share; a value that is no
// color code must not close the comment ("-->") or the style element
// ("</style>") and start markup of its own, so its angle brackets are written
// as character references. Color codes and empty values pass unchanged.
QString harmlessRoleValue(const QString& value) {
    QString safe = value;
    safe.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    safe.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return safe;
}

const QString crLf = QStringLiteral("\r\n");

// The four navigation links the preview shows, or nothing without a link word.
// The block stands on the template's "{{LINKS}}" line, whose indent it keeps
// for each further line.
QString linksBlock(const QString& linkWord) {
    if (linkWord.isEmpty())
        return {};
    const QString indent(9, QLatin1Char(' '));
    const QString link = StrMan.RemoveChars(linkWord, QStringLiteral("\""));
    QString block =
        QStringLiteral("<!-- LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS -->");
    for (int i = 1; i <= 4; ++i)
        block += crLf + indent + QStringLiteral("<a Class=NavLinks href=#>") + link +
                 QStringLiteral("&nbsp;%1</a><br>").arg(i);
    return block;
}

// The template line with each "{{NAME}}" replaced by its value, in one pass:
// a value is never searched again, so a text that itself reads "{{BODY0}}"
// stays as it is. Unknown names stay too.
QString filledLine(const QString& line, const QHash<QString, QString>& values) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Z0-9]+)\\}\\}"));
    QString filled;
    qsizetype copiedTo = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(line)) {
        const auto value = values.constFind(match.captured(1));
        if (value == values.constEnd())
            continue;
        filled += QStringView(line).mid(copiedTo, match.capturedStart() - copiedTo);
        filled += *value;
        copiedTo = match.capturedEnd();
    }
    filled += QStringView(line).mid(copiedTo);
    return filled;
}

} // namespace

QString exportedPageText(const PreviewScheme& scheme, const PreviewTexts& texts) {
    QHash<QString, QString> values;
    for (int i = 0; i < roleCount; ++i)
        values.insert(QString::fromLatin1(previewRoles[i].name),
                      harmlessRoleValue(scheme.codes[i]));
    values.insert(QStringLiteral("PAGEHEADER"), texts.pageHeader);
    values.insert(QStringLiteral("TABLEHEADER"), texts.tableHeader);
    values.insert(QStringLiteral("LINKS"), linksBlock(texts.linkWord));
    values.insert(QStringLiteral("BODYCAPTION"), texts.bodyCaption);
    values.insert(QStringLiteral("BODYTEXT"), texts.bodyText);

    QString page;
    for (const QString& line : exportedPageTemplate())
        page += filledLine(line, values) + crLf;
    return page;
}

bool saveSchemeAsHtml(ExportFileDialog& dialog, const std::function<PreviewScheme()>& freshScheme,
                      const PreviewTexts& texts) {
    return saveSchemeSetsAsHtml(
        dialog,
        [&freshScheme] {
            return SchemeSets{.light = freshScheme(), .dark = {}, .darkShown = false};
        },
        texts);
}

bool saveSchemeSetsAsHtml(ExportFileDialog& dialog, const std::function<SchemeSets()>& freshSchemes,
                          const PreviewTexts& texts) {
    const std::optional<QString> path = dialog.chooseFileName();
    if (!path)
        return false;
    const SchemeSets sets = freshSchemes();
    writeFileOrThrow(*path, exportedPageText(sets.light, texts).toUtf8());
    if (sets.dark)
        writeFileOrThrow(darkPagePath(*path), exportedPageText(*sets.dark, texts).toUtf8());
    return true;
}

QString darkPagePath(const QString& path) {
    static const QString mark = QStringLiteral("-dark");
    const QString extension = QFileInfo(path).suffix();
    if (extension.isEmpty())
        return path + mark;
    return path.chopped(extension.size() + 1) + mark + u'.' + extension;
}

} // namespace huevane
