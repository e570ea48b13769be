#include "pages/PastedColor.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(std::optional<QList<huevane::InputValue>>)

namespace {

using Values = std::optional<QList<InputValue>>;

Values channels(const char* r, const char* g, const char* b) {
    return QList<InputValue>{{"r", r}, {"g", g}, {"b", b}};
}

} // namespace

class TestPastedColor : public QObject {
    Q_OBJECT
private slots:
    void pastedTexts_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Values>("values");
        const Values code = QList<InputValue>{{"hex", "457B9D"}};
        QTest::newRow("copy as hex") << "hex"
                                     << "#457b9d" << code;
        QTest::newRow("blanks and a line end") << "hex"
                                               << "  #457B9D \n"
                                               << code;
        QTest::newRow("bare digits") << "hex"
                                     << " 457b9d " << code;
        QTest::newRow("short code") << "hex"
                                    << "#fff" << Values(QList<InputValue>{{"hex", "FFFFFF"}});
        QTest::newRow("rgb()") << "hex"
                               << "rgb(69, 123, 157)" << code;
        QTest::newRow("rgb() with alpha") << "hex"
                                          << "rgb(69 123 157 / 50%)" << code;
        QTest::newRow("hsl()") << "hex"
                               << "hsl(0, 100%, 50%)"
                               << Values(QList<InputValue>{{"hex", "FF0000"}});
        QTest::newRow("oklch() white")
            << "hex"
            << "oklch(1 0 0)" << Values(QList<InputValue>{{"hex", "FFFFFF"}});
        QTest::newRow("code into a channel box") << "r"
                                                 << "#457b9d" << channels("69", "123", "157");
        QTest::newRow("rgb() into the blue box")
            << "b"
            << "rgb(0, 128, 255)" << channels("0", "128", "255");
        // Texts that are no color are pasted as typed.
        QTest::newRow("a number") << "g"
                                  << "128" << Values();
        QTest::newRow("half a code") << "hex"
                                     << "#457b9" << Values();
        QTest::newRow("a word") << "hex"
                                << "teal blue" << Values();
        QTest::newRow("empty") << "hex"
                               << "" << Values();
        // Other boxes keep the page's own paste.
        QTest::newRow("another input") << "CLR"
                                       << "#457b9d" << Values();
    }
    void pastedTexts() {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(Values, values);
        QCOMPARE(pastedColorInputs(input, text), values);
    }

    void theWheelsFourBoxesTakeColors() {
        QCOMPARE(colorPasteInputs(), QStringList({"hex", "r", "g", "b"}));
    }
};

QTEST_GUILESS_MAIN(TestPastedColor)
#include "test_pastedcolor.moc"
