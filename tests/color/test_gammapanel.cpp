#include "AnsweringColorAsker.h"
#include "color/GammaPanel.h"
#include "color/GammaSpectrum.h"
#include "color/QtColors.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>

using namespace huevane;
using huevane::test::AnsweringColorAsker;

namespace {

QPoint panelPointOf(int spectrumX, int spectrumY) {
    return gammalayout::spectrum.topLeft() + QPoint(spectrumX, spectrumY);
}

} // namespace

class TestGammaPanel : public QObject {
    Q_OBJECT
private slots:
    void keepsItsFixedSize() {
        GammaPanel panel;
        QCOMPARE(panel.size(), QSize(65, 250));
        panel.resize(200, 100);
        QCOMPARE(panel.size(), QSize(65, 250));
    }

    void startsBlackOnWhite() {
        GammaPanel panel;
        QCOMPARE(panel.foregroundColor(), clBlack);
        QCOMPARE(panel.backgroundColor(), clWhite);
    }

    void readoutShowsThePixelUnderThePointer() {
        GammaPanel panel;
        panel.show(); // pointer moves reach only a shown window
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QStringList dashes{"R : ---", "G : ---", "B : ---"};
        QCOMPARE(panel.readoutLines(), dashes);
        QVERIFY(!panel.readoutColor());

        QTest::mouseMove(&panel, panelPointOf(11, 0));
        QCOMPARE(panel.readoutColor(), std::optional<TColor>(spectrumColor(11, 0)));
        const QStringList red128{"R : 128", "G :   0", "B :   0"};
        QCOMPARE(panel.readoutLines(), red128);

        // Leaving the spectrum keeps the last pixel shown.
        QTest::mouseMove(&panel, QPoint(2, 240));
        QCOMPARE(panel.readoutLines(), red128);
    }

    void pressesOnTheSpectrum_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("events");
        const TColor picked = spectrumColor(30, 60);
        QTest::newRow("left sets the foreground") << Qt::LeftButton << picked << clWhite << 1;
        QTest::newRow("right sets the background") << Qt::RightButton << clBlack << picked << 1;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << clBlack << clWhite << 0;
    }
    void pressesOnTheSpectrum() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, foreground);
        QFETCH(int, background);
        QFETCH(int, events);
        GammaPanel panel;
        QSignalSpy changed(&panel, &GammaPanel::colorChanged);
        QTest::mousePress(&panel, button, {}, panelPointOf(30, 60));
        QCOMPARE(panel.foregroundColor(), foreground);
        QCOMPARE(panel.backgroundColor(), background);
        QCOMPARE(changed.count(), events);
        if (events) {
            QCOMPARE(changed.first().at(0).value<TColor>(), foreground);
            QCOMPARE(changed.first().at(1).value<TColor>(), background);
        }
    }

    void aSecondPressOnTheSameColorFiresAgain() {
        GammaPanel panel;
        QSignalSpy changed(&panel, &GammaPanel::colorChanged);
        QTest::mousePress(&panel, Qt::LeftButton, {}, panelPointOf(5, 5));
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, panelPointOf(5, 5));
        QTest::mousePress(&panel, Qt::LeftButton, {}, panelPointOf(5, 5));
        QCOMPARE(changed.count(), 2);
    }

    void pressOutsideTheSpectrumChangesNothing() {
        GammaPanel panel;
        QSignalSpy changed(&panel, &GammaPanel::colorChanged);
        QTest::mousePress(&panel, Qt::LeftButton, {}, gammalayout::bevel.topLeft());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(panel.foregroundColor(), clBlack);
    }

    void swatchDialogs_data() {
        QTest::addColumn<QPoint>("swatchPoint");
        QTest::addColumn<bool>("isForeground");
        // A point of the foreground swatch that the background swatch does not cover,
        // and one of the background swatch outside the foreground swatch.
        QTest::newRow("foreground")
            << gammalayout::foregroundSwatch.topLeft() + QPoint(3, 3) << true;
        QTest::newRow("background")
            << gammalayout::backgroundSwatch.bottomRight() - QPoint(3, 3) << false;
    }
    void swatchDialogs() {
        QFETCH(QPoint, swatchPoint);
        QFETCH(bool, isForeground);
        GammaPanel panel;
        AnsweringColorAsker asker;
        panel.setColorAsker(&asker);
        QSignalSpy changed(&panel, &GammaPanel::colorChanged);
        const TColor chosen = rgbColor(10, 20, 30);

        asker.answers = {std::nullopt, chosen};
        QTest::mouseClick(&panel, Qt::LeftButton, {}, swatchPoint);
        QCOMPARE(changed.count(), 0); // cancelled
        QCOMPARE(panel.foregroundColor(), clBlack);
        QCOMPARE(panel.backgroundColor(), clWhite);

        QTest::mouseClick(&panel, Qt::LeftButton, {}, swatchPoint);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(isForeground ? panel.foregroundColor() : panel.backgroundColor(), chosen);
        QCOMPARE(isForeground ? panel.backgroundColor() : panel.foregroundColor(),
                 isForeground ? clWhite : clBlack);
        // The swatch's dialog opens with black preselected, whatever the swatch shows.
        QCOMPARE(asker.shown, (QList<TColor>{clBlack, clBlack}));
    }

    void exchangeSwapsTheColors() {
        GammaPanel panel;
        QSignalSpy changed(&panel, &GammaPanel::colorChanged);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, gammalayout::exchangeControl.center());
        QCOMPARE(panel.foregroundColor(), clWhite);
        QCOMPARE(panel.backgroundColor(), clBlack);
        QCOMPARE(changed.count(), 1);
        // A press on "X" released elsewhere is no click.
        QTest::mousePress(&panel, Qt::LeftButton, {}, gammalayout::exchangeControl.center());
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(60, 245));
        QCOMPARE(changed.count(), 1);
    }

    void toolTips_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("foreground")
            << gammalayout::foregroundSwatch.topLeft() << "Foreground Color";
        QTest::newRow("background")
            << gammalayout::backgroundSwatch.bottomRight() << "Background Color";
        QTest::newRow("exchange") << gammalayout::exchangeControl.center() << "Exchange colors";
        QTest::newRow("spectrum") << gammalayout::spectrum.center() << "";
    }
    void toolTips() {
        QFETCH(QPoint, point);
        QFETCH(QString, text);
        GammaPanel panel;
        QCOMPARE(panel.toolTipAt(point), text);
        // Texts given to the panel replace the built-in ones, part by part.
        panel.setToolTips({"F", "B", "X"});
        const QHash<QString, QString> given{
            {"Foreground Color", "F"}, {"Background Color", "B"}, {"Exchange colors", "X"}};
        QCOMPARE(panel.toolTipAt(point), given.value(text));
    }

    void drawsSpectrumSwatchesAndReadout() {
        GammaPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mousePress(&panel, Qt::RightButton, {}, panelPointOf(22, 0)); // background red
        QTest::mouseMove(&panel, panelPointOf(22, 48));
        const QImage image = panel.grab().toImage();
        const auto colorAt = [&](QPoint p) { return fromQColor(image.pixelColor(p)); };
        QCOMPARE(colorAt(panelPointOf(0, 0)), spectrumColor(0, 0));
        QCOMPARE(colorAt(panelPointOf(30, 70)), spectrumColor(30, 70));
        QCOMPARE(colorAt(gammalayout::foregroundSwatch.center()), clBlack);
        QCOMPARE(colorAt(gammalayout::backgroundSwatch.bottomRight() - QPoint(3, 3)),
                 rgbColor(255, 0, 0));
        QCOMPARE(colorAt(gammalayout::readoutSwatch.center()), spectrumColor(22, 48));
    }
};

QTEST_MAIN(TestGammaPanel)
#include "test_gammapanel.moc"
