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
