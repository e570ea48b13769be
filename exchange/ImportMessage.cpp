#include "exchange/ImportMessage.h"

#include "exchange/PaletteFiles.h"
#include "language/LanguageFiles.h"

namespace huevane {

namespace {

// The counted notes, in the order the message tells them, by caption.
struct CountedNote {
    const char* caption;
    int ImportedPalettes::*count;
};
constexpr CountedNote countedNotes[] = {
    {"ImportConverted1", &ImportedPalettes::convertedCount},
    {"ImportOtherTypes1", &ImportedPalettes::otherTypesSkipped},
    {"ImportUnresolved1", &ImportedPalettes::unresolvedSkipped},
    {"ImportUnknownBlocks1", &ImportedPalettes::unknownBlocksSkipped},
};

// The alpha of at most this many colors is named; the rest are counted.
constexpr qsizetype alphaNamed = 5;

QString englishCaption(const QString& name) {
    return builtInCaption(name);
}

// Fills %1 and %2 of a caption once each, wherever they stand; a text put
// in is not read again.
QString filled(const QString& caption, const QStringList& values) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const int which = i + 1 < caption.size() ? caption[i + 1].digitValue() : -1;
        if (caption[i] == u'%' && which >= 1 && which <= values.size()) {
            text += values[which - 1];
            ++i;
        } else {
            text += caption[i];
        }
    }
    return text;
}

// The index of the plural form: English one/many, Russian one/few/many.
qsizetype formIndex(qsizetype forms, qsizetype count) {
    if (forms == 2)
        return count == 1 ? 0 : 1;
    if (forms == 3) {
        const qsizetype tens = count % 100;
        const qsizetype ones = count % 10;
        if (ones == 1 && tens != 11)
            return 0;
        if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
            return 1;
        return 2;
    }
    return 0;
}

QStringList notes(const ImportedPalettes& imported, const CaptionOf& captionOf) {
    QStringList parts;
    for (const CountedNote& note : countedNotes) {
        const int count = imported.*note.count;
        if (count > 0)
            parts << pluralText(captionOf(QLatin1String(note.caption)), count);
        if (note.count == &ImportedPalettes::convertedCount && !imported.alphaDropped.isEmpty()) {
            QStringList named = imported.alphaDropped.mid(0, alphaNamed);
            if (imported.alphaDropped.size() > alphaNamed)
                named << QStringLiteral("…");
            parts << filled(
                pluralText(captionOf(QStringLiteral("ImportAlpha1")), imported.alphaDropped.size()),
                {named.join(QStringLiteral(", "))});
        }
    }
    return parts;
}

} // namespace

QString pluralText(const QString& caption, qsizetype count) {
    const QStringList forms = caption.split(u'|');
    QString form = forms[formIndex(forms.size(), count)];
    return form.replace(QStringLiteral("%n"), QString::number(count));
}

QString importMessage(const ImportedPalettes& imported, const CaptionOf& captionOf) {
    const CaptionOf caption = captionOf ? captionOf : CaptionOf(englishCaption);
    const QString colors =
        pluralText(caption(QStringLiteral("ImportColors1")), imported.colorCount());
    const QString rows =
        pluralText(caption(QStringLiteral("ImportRows1")), gridRowCount(imported.document));
    return (QStringList{filled(caption(QStringLiteral("ImportDone1")), {colors, rows})} +
            notes(imported, caption))
        .join(QStringLiteral("; "));
}

QString skippedText(const ImportedPalettes& imported) {
    return notes(imported, englishCaption).join(QStringLiteral("; "));
}

} // namespace huevane
