/*
 * Checks how an import result becomes a sentence for the user: the built-in English text, the
 * sample English and Russian language files, plural forms, captions fetched by name, and the
 * built-in captions themselves. importMessage takes an ImportedPalettes and an optional lookup
 * from caption name to text. The sentence gives the colors and palette rows, then notes for the
 * counters that are set, as the rows show.
 */
#include "ExchangeFixtures.h"
#include "exchange/ImportMessage.h"

#include "language/LanguageFiles.h"
#include "support/ProfileFile.h"
#include <QMap>

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::ImportedPalettes)

namespace {

// A document of `colors` colors in one palette.
ImportedPalettes importedColors(int colors) {
    // Every color has the same value and a name from its index, so only the count matters to the
    // message.
    NamedPalette palette{"P", {}};
    for (int i = 0; i < colors; ++i)
        palette.colors.append({QString::number(i), rgbOf(0x010203)});
    ImportedPalettes imported;
    imported.document.palettes = {palette};
    return imported;
}

} // namespace

class TestImportMessage : public QObject {
    Q_OBJECT

private slots:
    void englishMessage_data() {
        QTest::addColumn<ImportedPalettes>("imported");
        QTest::addColumn<QString>("message");
        // A count of one takes the singular for both color and row.
        QTest::newRow("one color") << importedColors(1) << "1 color imported into 1 palette row";
        ImportedPalettes converted = importedColors(5);
        converted.convertedCount = 3;
        QTest::newRow("converted")
            << converted
            << "5 colors imported into 1 palette row; 3 were converted from CMYK, LAB or gray";
        // Ten colors take two palette rows; six alpha entries are listed up to five, then an
        // ellipsis, while the count stays 6.
        ImportedPalettes skipped = importedColors(10);
        skipped.convertedCount = 1;
        skipped.otherTypesSkipped = 12;
        skipped.unresolvedSkipped = 1;
        skipped.unknownBlocksSkipped = 2;
        skipped.alphaDropped = {"a 0.1", "b 0.5", "c 0", "d 0.25", "e 0.9", "f 0.3"};
        QTest::newRow("every note")
            << skipped
            << "10 colors imported into 2 palette rows; 1 was converted from CMYK, LAB or gray; "
               "6 colors with alpha imported without it: a 0.1, b "
               "0.5, c 0, d 0.25, e 0.9, …; 12 tokens of other types skipped; 1 reference that "
               "names no color skipped; 2 blocks of unknown types skipped";
    }
    void englishMessage() {
        QFETCH(ImportedPalettes, imported);
        QFETCH(QString, message);
        QCOMPARE(importMessage(imported), message);
        // An empty lookup must give the same English text as none.
        QCOMPARE(importMessage(imported, {}), message);
    }

    // The sample language files give whole sentences with the right forms.
    void sampleLanguageMessage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("colors");
        QTest::addColumn<int>("converted");
        QTest::addColumn<QString>("message");
        QTest::newRow("en") << "English.lng" << 5 << 3
                            << "5 colors imported into 1 palette row; 3 were converted from CMYK, "
                               "LAB or gray";
        QTest::newRow("ru many") << "Russian.lng" << 5 << 3
                                 << "Импортировано 5 цветов в 1 строку палитры; 3 переведены из "
                                    "CMYK, LAB или серого";
        // 21 colors fill three rows of at most nine: 9 + 9 + 3.
        QTest::newRow("ru one") << "Russian.lng" << 21 << 1
                                << "Импортировано 21 цвет в 3 строки палитры; 1 переведён из CMYK, "
                                   "LAB или серого";
        QTest::newRow("ru few") << "Russian.lng" << 2 << 12
                                << "Импортировано 2 цвета в 1 строку палитры; 12 переведено из "
                                   "CMYK, LAB или серого";
    }
    void sampleLanguageMessage() {
        QFETCH(QString, file);
        QFETCH(int, colors);
        QFETCH(int, converted);
        QFETCH(QString, message);
        // The language files lie two folders above the fixtures folder, whose path
        // HUEVANE_FIXTURES gives.
        const ProfileFile language(QStringLiteral(HUEVANE_FIXTURES "/../../languages/") + file);
        ImportedPalettes imported = importedColors(colors);
        imported.convertedCount = converted;
        // More than nine colors continue on further palette rows.
        QCOMPARE(importMessage(imported,
                               [&](const QString& name) {
                                   // Each caption is looked up in the language file by its name,
                                   // with an empty string as default.
                                   return language.readString(name, QStringLiteral("Caption"),
                                                              QString());
                               }),
                 message);
    }

    void pluralForms_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Forms are split by |; English has two, Russian three.
        const QString english = "%n color|%n colors";
        const QString russian = "%n цвет|%n цвета|%n цветов";
        QTest::newRow("en 0") << english << 0 << "0 colors";
        QTest::newRow("en 1") << english << 1 << "1 color";
        QTest::newRow("en 21") << english << 21 << "21 colors";
        // The Russian rows expect the first form for 1 and 21, the second for 3 and 104, and the
        // third for 5, 11 and 12, so the teens take the third form whatever their last digit.
        QTest::newRow("ru 1") << russian << 1 << "1 цвет";
        QTest::newRow("ru 3") << russian << 3 << "3 цвета";
        QTest::newRow("ru 5") << russian << 5 << "5 цветов";
        QTest::newRow("ru 11") << russian << 11 << "11 цветов";
        QTest::newRow("ru 12") << russian << 12 << "12 цветов";
        QTest::newRow("ru 21") << russian << 21 << "21 цвет";
        QTest::newRow("ru 104") << russian << 104 << "104 цвета";
        // A caption with no | has one form, used for every count.
        QTest::newRow("one form") << "%n found" << 2 << "2 found";
    }
    void pluralForms() {
        QFETCH(QString, caption);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(pluralText(caption, count), text);
    }

    // The captions come from the language by name; the sentence may put its
    // parts in another order, and a part put in is not read again.
    void captionsComeFromTheLanguage() {
        // %2 comes before %1 here; after %%, the %1 is still filled, and %4, with no matching
        // part, stays as text.
        QMap<QString, QString> captions{{"ImportDone1", "%2 <- %1 %%1 %4"},
                                        {"ImportColors1", "%n c %2|%n cs %2"},
                                        {"ImportRows1", "%n r|%n rs"},
                                        {"ImportConverted1", "%n conv"}};
        ImportedPalettes imported;
        imported.document = {{fixtureRowPalette(), {"Two", {{"a", {}}, {"b", {}}}}}};
        imported.convertedCount = 2;
        // The palettes hold 9 + 2 = 11 colors, giving 11 cs %2, and the two rows give 2 rs. The %2
        // inside the colors text is not scanned again, so %%1 becomes %11 cs %2. The converted
        // caption has one form, so 2 conv.
        QCOMPARE(importMessage(imported, [&](const QString& name) { return captions[name]; }),
                 QString("2 rs <- 11 cs %2 %11 cs %2 %4; 2 conv"));
    }

    // Every caption importMessage uses needs a built-in English text; all but ImportDone1 take a
    // count and must hold exactly two forms split by one |.
    void everyCaptionHasItsForms() {
        for (const char* name :
             {"ImportDone1", "ImportColors1", "ImportRows1", "ImportConverted1", "ImportAlpha1",
              "ImportOtherTypes1", "ImportUnresolved1", "ImportUnknownBlocks1"}) {
            const QString text = builtInCaption(name);
            QVERIFY2(!text.isEmpty(), name);
            const bool counted = QString(name) != QLatin1String("ImportDone1");
            QCOMPARE(text.count(u'|'), counted ? 1 : 0);
        }
    }
};

// Runs every private slot without a GUI application.
QTEST_GUILESS_MAIN(TestImportMessage)
#include "test_importmessage.moc"
