/*
 * Exercises the window that shows a picture with its palette. It covers the geometry helpers for
 * fitting the picture and placing marks, swatch text contrast, what drops and the clipboard offer,
 * the file dialog filter, drag and drop, and the window itself. Window tests build it from hooks
 * whose callbacks only record what they receive. They then compare swatches, marks, picture and
 * title with paletteFromImage or paletteFromPicture run directly on the same input, so the window
 * must show exactly what the library computes. Captions come back as their names in angle
 * brackets, showing which caption the window chose.
 */
#include "TestFiles.h"
#include "colorspace/HexCode.h"
#include "exchange/PaletteModel.h"
#include "imagepalette/ImageFixtures.h"
#include "imagepalette/ImagePalette.h"
#include "imagepalette/ImageReading.h"
#include "imagewindow/ColorSwatch.h"
#include "imagewindow/ImagePaletteWindow.h"
#include "imagewindow/ImageSources.h"
#include "imagewindow/MarkedPicture.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace huevane;

namespace {

// What the window hands the main window: the colors made current, the rows
// added to the palette grid. Captions are their names, so a test sees which
// one the window shows.
struct MainWindowStandIn {
    // Codes handed to SetWheelColor, one per swatch click, in click order.
    QStringList wheelCodes;
    // Colors handed to AddToHistory alongside each wheel code.
    QList<TColor> historyColors;
    // One entry per addPaletteRows call, each being the whole list of rows handed over.
    QList<QList<QStringList>> addedRows;
    // Seed colors handed to schemeFromColor.
    QList<Rgb8> seeds;

    // Every recording lambda captures this, so the struct must outlive any window built from these
    // hooks; each test declares it before its window.
    ImagePaletteWindowHooks hooks() {
        return {
            .sources = {.GetWheelColor = [] { return QString(); },
                        .SetWheelColor = [this](const QString& code) { wheelCodes << code; },
                        .AddToHistory = [this](TColor color) { historyColors << color; }},
            .addPaletteRows = [this](const QList<QStringList>& rows) { addedRows << rows; },
            .caption =
                [](const QString& name) {
                    // The swatch hint caption becomes a format with two arguments, the code and
                    // the percentage, which the tooltip test fills in. Any other name is shown in
                    // angle brackets, e.g. ImagePaletteWindow1 becomes <ImagePaletteWindow1>.
                    return name == QLatin1String(ImagePaletteWindow::swatchHintCaption)
                               ? QStringLiteral("hint %1 %2%")
                               : u'<' + name + u'>';
                },
            .schemeFromColor = [this](Rgb8 seed) { seeds << seed; },
        };
    }
};

// Codes in the window's swatch order, so a comparison also checks the ranking.
QStringList swatchCodes(const ImagePaletteWindow& window) {
    QStringList codes;
    for (const ColorSwatch* swatch : window.swatches())
        codes << hexCode(swatch->color());
    return codes;
}

// Pixels of the marks in the order the picture holds them.
QList<QPoint> markPixels(const ImagePaletteWindow& window) {
    QList<QPoint> pixels;
    for (const PictureMark& mark : window.picture().marks())
        pixels << mark.pixel;
    return pixels;
}

// Points in palette order, for comparison with the marks.
QList<QPoint> pointsOf(const ImagePalette& palette) {
    QList<QPoint> points;
    for (const PaletteColor& color : palette.colors)
        points << color.point;
    return points;
}

// Returns a new QMimeData that the caller owns; callers here wrap it in a unique_ptr. Urls and
// image are set only when given, so a row can offer either one or both.
QMimeData* mimeWith(const QList<QUrl>& urls, const QImage& picture = {}) {
    auto* data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!picture.isNull())
        data->setImageData(picture);
    return data;
}

} // namespace

class TestImagePaletteWindow : public QObject {
    Q_OBJECT

    ErrorRecorder errors;

private slots:
    // init runs before each test function, so errors is installed again for every test.
    void init() { errors.install(); }

    void pictureFitsItsArea_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRectF>("shown");
        // The expected rects scale the picture to fit and center it. 200 × 100 in 400 × 400 scales
        // by 2 to 400 × 200, leaving 100 above. 100 × 200 in 500 × 300 scales by 1.5 to 150 × 300,
        // leaving (500 − 150) / 2 = 175 at the left. An area with no width gives an empty rect.
        QTest::newRow("wide in a square")
            << QSize(200, 100) << QSize(400, 400) << QRectF(0, 100, 400, 200);
        QTest::newRow("tall in a wide area")
            << QSize(100, 200) << QSize(500, 300) << QRectF(175, 0, 150, 300);
        QTest::newRow("same shape, smaller")
            << QSize(160, 120) << QSize(80, 60) << QRectF(0, 0, 80, 60);
        QTest::newRow("no area") << QSize(160, 120) << QSize(0, 60) << QRectF();
    }
    void pictureFitsItsArea() {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRectF, shown);
        QCOMPARE(fittedPictureRect(picture, area), shown);
    }

    // A mark sits on the middle of its pixel, wherever and however large the
    // picture shows.
    void marksSitOnTheirPixels_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPointF>("center");
        // A 100 × 50 picture shown at 400 × 200 from (10, 51) gives 4 units per pixel, so pixel
        // (x, y) centers at (10 + 4x + 2, 51 + 4y + 2). For example, (0, 0) gives (12, 53) and
        // (99, 49) gives (408, 249).
        QTest::newRow("first pixel") << QPoint(0, 0) << QPointF(12, 53);
        QTest::newRow("last pixel") << QPoint(99, 49) << QPointF(408, 249);
        QTest::newRow("middle") << QPoint(50, 25) << QPointF(212, 153);
    }
    void marksSitOnTheirPixels() {
        QFETCH(QPoint, pixel);
        QFETCH(QPointF, center);
        QCOMPARE(shownPixelCenter(pixel, QSize(100, 50), QRectF(10, 51, 400, 200)), center);
    }

    void swatchTextReads_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("text");
        // Light colors take black text and dark ones take white.
        QTest::newRow("white") << "FFFFFF" << QColor(Qt::black);
        QTest::newRow("yellow") << "FFEB3B" << QColor(Qt::black);
        QTest::newRow("black") << "000000" << QColor(Qt::white);
        QTest::newRow("navy") << "000080" << QColor(Qt::white);
        // 6.8:1 with black, 3.1:1 with white.
        QTest::newRow("material blue") << "2196F3" << QColor(Qt::black);
        QTest::newRow("dark red") << "B71C1C" << QColor(Qt::white);
    }
    void swatchTextReads() {
        QFETCH(QString, code);
        QFETCH(QColor, text);
        QCOMPARE(textColorOn(*rgbFromHex(code)), text);
    }

    // A drop or the clipboard offers a local file before a picture; other
    // addresses and texts offer nothing.
    void offeredImages_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("picture");
        const QUrl local = QUrl::fromLocalFile("/pictures/sea.png");
        const QUrl web("https://example.org/sea.png");
        // The first local file wins, even after a web address and even when a picture is also
        // offered. Without a local file the picture is offered, and no file.
        QTest::newRow("a local file")
            << QList<QUrl>{local} << false << "/pictures/sea.png" << false;
        QTest::newRow("the first local file")
            << QList<QUrl>{web, local, QUrl::fromLocalFile("/b.png")} << true << "/pictures/sea.png"
            << false;
        QTest::newRow("a picture") << QList<QUrl>{} << true << "" << true;
        QTest::newRow("a web address and its picture") << QList<QUrl>{web} << true << "" << true;
    }
    void offeredImages() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, withPicture);
        QFETCH(QString, file);
        QFETCH(bool, picture);
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Every row offers something, so offersImage must agree with offeredImage returning a
        // value.
        std::unique_ptr<QMimeData> data(mimeWith(urls, withPicture ? image : QImage()));
        QVERIFY(offersImage(data.get()));
        const std::optional<OfferedImage> offered = offeredImage(data.get());
        QVERIFY(offered);
        QCOMPARE(offered->file, file);
        QCOMPARE(offered->picture.isNull(), !picture);
    }

    void textAndWebAddressesOfferNothing() {
        QMimeData text;
        text.setText("/pictures/sea.png");
        QMimeData web;
        web.setUrls({QUrl("https://example.org/sea.png")});
        // A null pointer is included: both functions must answer that nothing is offered rather
        // than fail.
        for (const QMimeData* data : {&text, &web, static_cast<QMimeData*>(nullptr)}) {
            QVERIFY(!offersImage(data));
            QVERIFY(!offeredImage(data));
        }
    }

    void fileFilterNamesTheReadFormats() {
        const QString filter = imageFileFilter("Pictures", "Everything");
        QVERIFY2(filter.startsWith("Pictures (*."), qPrintable(filter));
        // Requiring a space or ')' after each pattern makes it match whole, so *.jpg cannot pass
        // as the start of some longer pattern.
        for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.webp"})
            QVERIFY2(filter.contains(QLatin1String(pattern) + u' ') ||
                         filter.contains(QLatin1String(pattern) + u')'),
                     pattern);
        // Qt separates filters with ;;, so the catch-all filter must come last.
        QVERIFY(filter.endsWith(");;Everything (*)"));
    }

    // A drop of an image anywhere on the window, a child control too, is taken,
    // and handed over once the event loop runs; the drags of other windows
    // and of texts are left alone.
    void dropsOnTheWindowAreTaken() {
        QWidget window;
        auto* child = new QWidget(&window);
        QWidget other;
        other.setAcceptDrops(true);
        QList<OfferedImage> dropped;
        // Only the window gets the handler, so a drop on its child must be caught through the
        // window.
        new ImageDrops(&window, [&](const OfferedImage& image) { dropped << image; });
        std::unique_ptr<QMimeData> file(mimeWith({QUrl::fromLocalFile("/p/sea.png")}));
        QMimeData text;
        text.setText("sea");

        // Both events start unaccepted, so only a handler can accept them. The drag counts as
        // taken only if enter and drop were both accepted and the action became a copy.
        const auto drag = [](QWidget* target, const QMimeData* data) {
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data,
                                  Qt::LeftButton, Qt::NoModifier);
            enter.setAccepted(false);
            QApplication::sendEvent(target, &enter);
            QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                            Qt::NoModifier);
            drop.setAccepted(false);
            QApplication::sendEvent(target, &drop);
            return enter.isAccepted() && drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
        };
        QVERIFY(drag(child, file.get()));
        // Nothing arrives during the drop itself; QTRY_COMPARE then runs the event loop until the
        // handed-over image appears.
        QVERIFY(dropped.isEmpty());
        QTRY_COMPARE(dropped.size(), 1);
        QCOMPARE(dropped[0].file, QString("/p/sea.png"));

        QVERIFY(!drag(child, &text));
        QVERIFY(!drag(&other, file.get()));
        // Lets any queued handover run before checking that neither refused drag added an entry.
        QCoreApplication::processEvents();
        QCOMPARE(dropped.size(), 1);
    }

    // The picture, the swatches and the marks show the library's colors for the
    // file, best first, as many as asked for; the title names the file.
    void showsTheColorsOfAFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::newRow("ladybird, 5") << "ladybird.png" << 5;
        QTest::newRow("ladybird, 1") << "ladybird.png" << 1;
        QTest::newRow("fresh flower, 24") << "freshflower.png" << 24;
        QTest::newRow("blocks gif, 5") << "blocks.gif" << 5;
    }
    void showsTheColorsOfAFile() {
        QFETCH(QString, file);
        QFETCH(int, count);
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        window.setColorCount(count);
        window.showImageFile(imageFixture(file));
        // The library's palette for the same file and count is the reference for swatches, marks
        // and picture.
        const ImagePalette expected = paletteFromImage(imageFixture(file), count);
        QVERIFY(window.isVisible());
        QCOMPARE(swatchCodes(window), colorCodes(expected));
        QCOMPARE(markPixels(window), pointsOf(expected));
        QCOMPARE(window.picture().picture(), expected.picture);
        QCOMPARE(window.pictureName(), QFileInfo(file).completeBaseName());
        // ImagePaletteWindow1 is the caption name, which the hooks return in angle brackets.
        QCOMPARE(window.windowTitle(), "<ImagePaletteWindow1>: " + file);
        QCOMPARE(window.swatches().value(0)->rank(), 1);
        // The tooltip fills the hint format with the code behind a # and the first color's share
        // as a percentage with one decimal, e.g. a share of 0.4 reads 40.0.
        QCOMPARE(window.swatches().value(0)->toolTip(),
                 QStringLiteral("hint #%1 %2%")
                     .arg(colorCodes(expected).value(0))
                     .arg(100 * expected.colors[0].share, 0, 'f', 1));
        QVERIFY(errors.reports.isEmpty());
    }

    // Changing the count finds the colors again at once, on the same picture.
    void countChangesTheSwatches() {
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        window.showImageFile(imageFixture("freshflower.png"));
        auto* box = window.findChild<QSpinBox*>("ImageColorCount");
        QCOMPARE(box->value(), defaultPaletteCount);
        QCOMPARE(box->minimum(), 1);
        QCOMPARE(box->maximum(), maxPaletteCount);
        for (int count : {9, 1, maxPaletteCount, 3}) {
            // Setting the value starts the new search at once. Counting the ColorSwatch children
            // also shows that no swatch from an earlier count is left behind.
            box->setValue(count);
            const ImagePalette expected = paletteFromImage(imageFixture("freshflower.png"), count);
            QCOMPARE(swatchCodes(window), colorCodes(expected));
            QCOMPARE(markPixels(window), pointsOf(expected));
            QCOMPARE(window.findChildren<ColorSwatch*>().size(), expected.colors.size());
        }
        // The next picture keeps the count the user chose.
        window.showImageFile(imageFixture("ladybird.png"));
        // 3 is the last count set in the loop above.
        QCOMPARE(swatchCodes(window),
                 colorCodes(paletteFromImage(imageFixture("ladybird.png"), 3)));
    }

    // A click on a swatch makes its color current as every color source does:
    // on the wheel and in the history.
    void clickMakesTheColorCurrent() {
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        window.showImageFile(imageFixture("blocks.png"));
        // The clicks need the window shown and exposed so the mouse events reach the swatches.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(swatchCodes(window),
                 QStringList({"2196F3", "FF9800", "F44336", "4CAF50", "9E9E9E"}));
        // The second swatch is clicked before the first, so the recorded order shows that each
        // click hands over its own color.
        QTest::mouseClick(window.swatches()[1], Qt::LeftButton);
        QTest::mouseClick(window.swatches()[0], Qt::LeftButton);
        QCOMPARE(main.wheelCodes, QStringList({"FF9800", "2196F3"}));
        // The history gets the same colors as the wheel, as TColor values built from their
        // channels.
        QCOMPARE(main.historyColors,
                 QList<TColor>({rgbColor(0xFF, 0x98, 0x00), rgbColor(0x21, 0x96, 0xF3)}));
        QVERIFY(main.addedRows.isEmpty());
    }

    // "Add as palette" gives rows of nine named after the file.
    void addsRowsNamedAfterTheFile() {
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        window.setColorCount(12);
        window.showImageFile(imageFixture("ladybird.png"));
        const QStringList codes = colorCodes(paletteFromImage(imageFixture("ladybird.png"), 12));
        QCOMPARE(codes.size(), 12);
        window.findChild<QPushButton*>("AddImagePalette")->click();
        QCOMPARE(main.addedRows.size(), 1);
        const QList<QStringList> rows = main.addedRows[0];
        // Twelve colors need two rows of nine. The first row holds nine codes; the second holds
        // three codes padded with six empty cells. Each row starts with the file's base name, with
        // 2 added on the second row.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], QStringList{"ladybird"} + codes.mid(0, 9));
        const QStringList emptyCells(6);
        QCOMPARE(rows[1], QStringList{"ladybird 2"} + codes.mid(9) + emptyCells);
        // Colors shown in the window are named by their code with a leading #.
        QCOMPARE(window.shownPalette().colors.value(0).name, u'#' + codes[0]);
        // Adding a palette leaves the current color alone.
        QVERIFY(main.wheelCodes.isEmpty());
    }

    // "Scheme from these" hands over the first color; without the hook there
    // is no such button.
    void schemeFromTheFirstColor() {
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        window.setColorCount(3);
        window.showImageFile(imageFixture("blocks.png"));
        auto* button = window.findChild<QPushButton*>("SchemeFromImagePalette");
        // The caption hook names the button SchemeFromImage1, which comes back in angle brackets.
        QCOMPARE(button->text(), QString("<SchemeFromImage1>"));
        button->click();
        // The seed is the first swatch of blocks.png, the best-ranked color.
        QCOMPARE(main.seeds, QList<Rgb8>{*rgbFromHex(u"2196F3")});
        QVERIFY(main.wheelCodes.isEmpty() && main.addedRows.isEmpty());

        ImagePaletteWindowHooks withoutSchemes = main.hooks();
        // Clearing the hook removes the button, so the window creates it only when schemeFromColor
        // is set.
        withoutSchemes.schemeFromColor = {};
        ImagePaletteWindow plain(withoutSchemes, nullptr);
        QVERIFY(!plain.findChild<QPushButton*>("SchemeFromImagePalette"));
    }

    // A refused file raises its Error naming the file and the fault; the
    // window keeps what it showed.
    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fault");
        QTest::newRow("renamed text file")
            << imageFixture("renamed-text.png")
            << "It is not an image file in a format this program reads";
        QTest::newRow("truncated PNG")
            << imageFixture("truncated.png") << "Its image data are damaged or cut short";
        QTest::newRow("huge") << imageFixture("huge-header.png")
                              << "It is 20000 × 20000 pixels; images of at most 100 megapixels "
                                 "are read";
        // This row's fault is left empty as a marker: the test then writes a fully transparent
        // picture and uses its path instead of the fixture path built here.
        QTest::newRow("transparent only")
            << imageFixture("transparent.png").replace("transparent", "none-opaque") << "";
    }
    void refusedFilesChangeNothing() {
        QFETCH(QString, file);
        QFETCH(QString, fault);
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        // A first file is shown so that there is something the refusal must leave unchanged.
        window.showImageFile(imageFixture("blocks.png"));
        const QStringList before = swatchCodes(window);
        const QString title = window.windowTitle();
        QTemporaryDir dir;
        QString path = file;
        if (fault.isEmpty()) {
            // A picture whose every pixel is transparent has no color to give.
            QImage clear(4, 4, QImage::Format_ARGB32);
            clear.fill(Qt::transparent);
            path = dir.filePath("clear.png");
            QVERIFY(clear.save(path));
            fault = "It has no opaque pixels";
        }
        // After the refusal, swatches, title and picture name must stay as blocks.png set them.
        QCOMPARE(errorOf([&] { window.showImageFile(path); }), imageRefusal(path, fault));
        QCOMPARE(swatchCodes(window), before);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.pictureName(), QString("blocks"));
    }

    // A picture in memory (pasted) is read as its file would be: reduced to at
    // most 256 pixels a side, under the name given.
    void picturesInMemoryAreReducedLikeFiles() {
        MainWindowStandIn main;
        ImagePaletteWindow window(main.hooks(), nullptr);
        const QImage photo = QImage(imageFixture("ladybird.png")).scaled(640, 480);
        window.showPicture(photo, "Pasted");
        const ImagePalette expected = paletteFromPicture(reducedPicture(photo));
        // 640 × 480 reduces to 256 × 192, since 480 × 256 / 640 = 192.
        QCOMPARE(window.picture().picture().size(), QSize(256, 192));
        QCOMPARE(swatchCodes(window), colorCodes(expected));
        QCOMPARE(window.pictureName(), QString("Pasted"));
        QCOMPARE(window.windowTitle(), QString("<ImagePaletteWindow1>: Pasted"));

        QImage clear(4, 4, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        // For a picture, the given name takes the place of a path in the refusal, and the earlier
        // name stays shown.
        QCOMPARE(errorOf([&] { window.showPicture(clear, "Clear"); }),
                 imageRefusal("Clear", "It has no opaque pixels"));
        QCOMPARE(window.pictureName(), QString("Pasted"));
    }
};

// QTEST_MAIN provides the QApplication that the widgets here need.
QTEST_MAIN(TestImagePaletteWindow)
#include "test_imagepalettewindow.moc"
