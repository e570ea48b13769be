#include "pages/PreviewScheme.h"
#include "pages/Templates.h"

#include <QRegularExpression>
#include <QTest>

using namespace huevane;

class TestTemplates : public QObject {
    Q_OBJECT
private slots:
    void templatesHoldOneLinePerFileLine_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("color wheel")
            << colorWheelTemplate()
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
               "\"http://www.w3.org/TR/html4/loose.dtd\">"
            << "</HTML>";
        QTest::newRow("preview") << previewTemplate() << "<HTML>"
                                 << "</HTML>";
    }
    void templatesHoldOneLinePerFileLine() {
        QFETCH(QStringList, lines);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QVERIFY(lines.size() > 20);
        QCOMPARE(lines.constFirst(), first);
        QCOMPARE(lines.constLast(), last);
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                     qPrintable(line));
    }

    // The panel a page area shows before its page: the body's own color.
    void templateBackgroundIsTheBodyColor_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("color wheel") << colorWheelTemplate() << QColor(0xfc, 0xfc, 0xf9);
        QTest::newRow("preview, no #") << previewTemplate() << QColor(0xff, 0xd9, 0x40);
        QTest::newRow("quoted once, upper case")
            << QStringList{"<html>", "<Body Text=1 BGCOLOR='#A0B0C0'>"} << QColor(0xa0, 0xb0, 0xc0);
        QTest::newRow("no body color") << QStringList{"<BODY text=\"#000000\">"} << QColor();
        QTest::newRow("no body") << QStringList{"<TD bgcolor=\"#123456\">"} << QColor();
    }
    void templateBackgroundIsTheBodyColor() {
        QFETCH(QStringList, lines);
        QFETCH(QColor, expected);
        QCOMPARE(templateBackground(lines), expected);
    }

    // The preview's panel takes the scheme's body color, as the page will.
    void previewBackgroundIsTheBodyRole_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("a code") << "3366ff" << QColor(0x33, 0x66, 0xff);
        QTest::newRow("the template's") << "FFD940" << QColor(0xff, 0xd9, 0x40);
        QTest::newRow("empty") << "" << QColor(0xff, 0xd9, 0x40);
        QTest::newRow("no code") << "red; x" << QColor(0xff, 0xd9, 0x40);
        QTest::newRow("with #") << "#123456" << QColor(0x12, 0x34, 0x56);
        QTest::newRow("seven digits") << "1234567" << QColor(0xff, 0xd9, 0x40);
    }
    void previewBackgroundIsTheBodyRole() {
        QFETCH(QString, body);
        QFETCH(QColor, expected);
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[0] = body;
        QCOMPARE(previewBackground(scheme), expected);
    }

    // Language files replace lines 3 to 7 by position.
    void previewLinesThreeToSevenAssignTheTexts() {
        const QStringList lines = previewTemplate();
        QVERIFY(lines.value(1).startsWith(QLatin1String("<SCRIPT")));
        QCOMPARE(lines.value(7), QStringLiteral("</SCRIPT>"));
        const QStringList expected = {
            "  s1 = \"Web Page Color Preview\";", "  s2 = \"Header&nbsp;Text\";",
            "  s3 = \"<u>Link 1</u><br><u>Link 2</u><br><u>Link 3</u><br><u>Link 4</u>\";",
            "  s4 = \"Body&nbsp;Caption \";",
            "  s5 = \"This is the main text of the body of your page\";"};
        QCOMPARE(lines.mid(2, 5), expected);
    }
};

QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
