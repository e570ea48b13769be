#include "app/SchemeFromColorDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace huevane;

namespace {

SchemeFromColorTexts englishTexts() {
    SchemeFromColorTexts texts{
        "Scheme from color...", "Seed color", "Contrast level", "Light", "Dark", {}};
    texts.roleNames = roleHumanNames();
    return texts;
}

QColor swatchColor(const SchemeFromColorDialog& dialog, const QString& name) {
    return dialog.findChild<QLabel*>(name)->palette().color(QPalette::Window);
}

QLineEdit& seedEdit(SchemeFromColorDialog& dialog) {
    return *dialog.findChild<QLineEdit*>("SchemeSeedEdit");
}

bool okEnabled(SchemeFromColorDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

class TestSchemeFromColorDialog : public QObject {
    Q_OBJECT

private slots:
    // The swatches show both sets of the seed at the level, and follow every
    // change of either; the numbers are the Material color utilities' (seed
    // 6750A4: surface FDF7FF and 141218; primary 65558F at the standard level,
    // 3C2D63 at 0.5).
    void swatchesFollowSeedAndLevel() {
        SchemeFromColorDialog dialog(englishTexts(), "6750A4");
        QCOMPARE(dialog.windowTitle(), QString("Scheme from color"));
        QVERIFY(okEnabled(dialog));
        QCOMPARE(swatchColor(dialog, "LightSwatch1"), QColor("#FDF7FF"));
        QCOMPARE(swatchColor(dialog, "DarkSwatch1"), QColor("#141218"));
        QCOMPARE(swatchColor(dialog, "LightSwatch3"), QColor("#65558F"));

        // The slider moves the box and the swatches; the box moves the slider.
        dialog.findChild<QSlider*>("SchemeContrastSlider")->setValue(50);
        QCOMPARE(dialog.contrastLevel(), 0.5);
        QCOMPARE(swatchColor(dialog, "LightSwatch3"), QColor("#3C2D63"));
        dialog.findChild<QDoubleSpinBox*>("SchemeContrastBox")->setValue(-1.0);
        QCOMPARE(dialog.findChild<QSlider*>("SchemeContrastSlider")->value(), -100);
        QCOMPARE(dialog.schemeSets()->dark->codes[1], QString("A6A1A9"));

        seedEdit(dialog).setText("#ff0000");
        QCOMPARE(swatchColor(dialog, "DarkSwatch1"), QColor("#1A1110"));
        QVERIFY(dialog.findChild<QLabel*>("DarkSwatch1")->accessibleName().endsWith(": 1A1110"));
    }

    // A seed that is no complete code shows no colors and cannot be taken.
    void noCodeNoScheme_data() {
        QTest::addColumn<QString>("seed");
        QTest::newRow("short") << "6750A";
        QTest::newRow("blank inside") << "67 50A4";
        QTest::newRow("two signs") << "##6750A4";
    }
    void noCodeNoScheme() {
        QFETCH(QString, seed);
        SchemeFromColorDialog dialog(englishTexts(), "6750A4");
        seedEdit(dialog).setText(seed);
        QVERIFY(!okEnabled(dialog));
        QVERIFY(!dialog.schemeSets());
        QCOMPARE(swatchColor(dialog, "LightSwatch1"), dialog.palette().color(QPalette::Window));
        QCOMPARE(dialog.findChild<QLabel*>("LightSwatch1")->accessibleName(),
                 QString("Page background, Light: "));
        // Typing it whole again makes it a scheme again.
        seedEdit(dialog).setText("6750a4");
        QVERIFY(okEnabled(dialog));
        QCOMPARE(dialog.schemeSets()->light.codes[0], QString("FDF7FF"));
    }
};

QTEST_MAIN(TestSchemeFromColorDialog)
#include "test_schemefromcolordialog.moc"
