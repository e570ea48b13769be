#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SchemeFromColorDialog.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "generate/SchemeFromColor.h"
#include "imagepalette/ImageFixtures.h"
#include "imagepalette/ImagePalette.h"
#include "imagewindow/ColorSwatch.h"
#include "imagewindow/ImagePaletteWindow.h"
#include "pages/PageBridge.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace huevane;
using namespace huevane::test;

namespace {

const QByteArray twoRows = "Autumn\t112233\t445566\t778899\tAABBCC\tDDEEFF\t0F1E2D\t3C4B5A\t697887"
                           "\t96A5B4\t\r\nWinter\tFFFFFF\t000000\t\t\t\t\t\t\t\t\r\n";

// The ways a picture reaches the window.
enum class Source { Menu, DropOnGrid, DropOnWheel, PasteKeys, PasteItem };

// The image window of a main window, once it has been opened.
ImagePaletteWindow* imageWindow(TForm1& form) {
    return form.findChild<ImagePaletteWindow*>();
}

QStringList swatchCodes(TForm1& form) {
    QStringList codes;
    if (ImagePaletteWindow* window = imageWindow(form))
        for (const ColorSwatch* swatch : window->swatches())
            codes << hexCode(swatch->color());
    return codes;
}

// Drags the data onto a control of the window and drops it there, as a file
// manager does; the window takes the image once the drop is done.
void dropOn(QWidget* target, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

QMimeData* fileData(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

} // namespace

class TestWindowImagePalette : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;
    std::optional<QString> imageAnswer;
    QStringList titles;

    WindowSeams seams() {
        return fakePages({.chooseImageFile = [this](const QString& title) {
            titles << title;
            return imageAnswer;
        }});
    }

    // Hands the window the file or picture by the way given, and lets the
    // event loop run what a drop leaves for it.
    void offer(TForm1& form, Source source, const QString& file, const QImage& picture = {}) {
        switch (source) {
        case Source::Menu:
            imageAnswer = file;
            action(form, "ImagePalette1").trigger();
            break;
        case Source::DropOnGrid:
        case Source::DropOnWheel: {
            const std::unique_ptr<QMimeData> data(fileData(file));
            dropOn(source == Source::DropOnGrid ? paletteGrid(form).viewport()
                                                : wheelPage(form).control(),
                   *data);
            // The drop leaves the image to the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            break;
        }
        case Source::PasteKeys:
        case Source::PasteItem: {
            auto* data = new QMimeData;
            if (picture.isNull())
                data->setUrls({QUrl::fromLocalFile(file)});
            else
                data->setImageData(picture);
            QGuiApplication::clipboard()->setMimeData(data);
            if (source == Source::PasteItem) {
                action(form, "PasteImage1").trigger();
            } else {
                // Ctrl+V with the palette grid's focus, where no text is typed.
                paletteGrid(form).setFocus();
                QTest::keyClick(&paletteGrid(form), Qt::Key_V, Qt::ControlModifier);
            }
            break;
        }
        }
    }

private slots:
    void init() {
        errors.install();
        imageAnswer.reset();
        titles.clear();
    }

    // Each way opens one window on the picture, with its best colors as
    // swatches and the palette named after the file.
    void opensFromEverySource_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("asPicture");
        QTest::addColumn<QString>("name");
        QTest::newRow("File menu") << Source::Menu << false << "ladybird";
        QTest::newRow("dropped on the palette grid") << Source::DropOnGrid << false << "ladybird";
        QTest::newRow("dropped on the wheel page") << Source::DropOnWheel << false << "ladybird";
        QTest::newRow("Ctrl+V of a picture") << Source::PasteKeys << true << "Pasted image";
        QTest::newRow("Ctrl+V of a copied file") << Source::PasteKeys << false << "ladybird";
        QTest::newRow("menu's paste of a picture") << Source::PasteItem << true << "Pasted image";
    }
    void opensFromEverySource() {
        QFETCH(Source, source);
        QFETCH(bool, asPicture);
        QFETCH(QString, name);
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage picture(imageFixture("ladybird.png"));
        offer(form, source, imageFixture("ladybird.png"), asPicture ? picture : QImage());
        QCOMPARE(reports, QStringList());
        QVERIFY(imageWindow(form));
        QTRY_VERIFY(imageWindow(form)->isVisible());
        QCOMPARE(imageWindow(form)->pictureName(), name);
        const ImagePalette expected = paletteFromPicture(imageWindow(form)->palette().picture);
        QCOMPARE(swatchCodes(form), colorCodes(expected));
        QCOMPARE(swatchCodes(form), colorCodes(paletteFromImage(imageFixture("ladybird.png"))));

        // The next picture takes the same window.
        offer(form, source, imageFixture("freshflower.png"),
              asPicture ? QImage(imageFixture("freshflower.png")) : QImage());
        QCOMPARE(form.findChildren<ImagePaletteWindow*>().size(), 1);
        QCOMPARE(swatchCodes(form), colorCodes(paletteFromImage(imageFixture("freshflower.png"))));
        QCOMPARE(reports, QStringList());
    }

    void menuAsksForAnImageFile() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        QCOMPARE(part<QMenu>(form, "N3")->actions().contains(&action(form, "ImagePalette1")), true);
        QCOMPARE(action(form, "ImagePalette1").text(), QString("Palette from image..."));
        QCOMPARE(action(form, "PasteImage1").shortcut(), QKeySequence(QKeySequence::Paste));
        // Cancel opens nothing.
        action(form, "ImagePalette1").trigger();
        QCOMPARE(titles, QStringList{"Palette from image"});
        QVERIFY(!imageWindow(form));
        QVERIFY(reports.isEmpty());
    }

    // The count box finds the colors again at once.
    void countChangesTheSwatches() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        offer(form, Source::Menu, imageFixture("ladybird.png"));
        auto* count = part<QSpinBox>(form, "ImageColorCount");
        QCOMPARE(count->value(), defaultPaletteCount);
        for (int n : {maxPaletteCount, 1, 9}) {
            count->setValue(n);
            QCOMPARE(swatchCodes(form),
                     colorCodes(paletteFromImage(imageFixture("ladybird.png"), n)));
        }
        QVERIFY(reports.isEmpty());
    }

    // A click on a swatch makes its color current: on the wheel page and at
    // the top of the history.
    void clickMakesTheColorCurrent() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        offer(form, Source::Menu, imageFixture("blocks.png"));
        ImagePaletteWindow& window = *imageWindow(form);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.swatches()[2], Qt::LeftButton);
        QCOMPARE(GetWheelColor(wheelPage(form)), QString("F44336"));
        QCOMPARE(historyCodes(form).value(0), QString("F44336"));
        QTest::mouseClick(window.swatches()[0], Qt::LeftButton);
        QCOMPARE(GetWheelColor(wheelPage(form)), QString("2196F3"));
        QCOMPARE(historyCodes(form).mid(0, 2), QStringList({"2196F3", "F44336"}));
        QVERIFY(reports.isEmpty());
    }

    // "Add as palette" appends rows of nine named after the file, colored,
    // and kept in the palette file at close.
    void addAsPaletteAppendsRows() {
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        offer(form, Source::Menu, imageFixture("ladybird.png"));
        part<QSpinBox>(form, "ImageColorCount")->setValue(12);
        part<QPushButton>(form, "AddImagePalette")->click();
        const QStringList codes = colorCodes(paletteFromImage(imageFixture("ladybird.png"), 12));
        QCOMPARE(codes.size(), 12);
        ColorGrid& grid = paletteGrid(form);
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.cells().value(2), QStringList{"ladybird"} + codes.mid(0, 9));
        QCOMPARE(grid.cells().value(3), QStringList{"ladybird 2"} + codes.mid(9) + QStringList(6));
        QCOMPARE(grid.cellBackground(1, 2), QColor(u'#' + codes[0]));
        QCOMPARE(grid.cellBackground(3, 3), QColor(u'#' + codes[11]));
        QVERIFY(!grid.cellBackground(4, 3).isValid());
        QVERIFY(form.FormClose());
        const QByteArray saved = readAll(dir.filePath(paletteFileName));
        QVERIFY(saved.startsWith(twoRows));
        QVERIFY(saved.contains(
            ("ladybird 2\t" + codes.mid(9).join('\t') + "\t\t\t\t\t\t\t\r\n").toLatin1()));
        QVERIFY(reports.isEmpty());
    }

    // "Scheme from these" opens "Scheme from color" on the first color; its
    // OK gives the preview both sets of that seed.
    void schemeFromTheseSeedsTheScheme() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        offer(form, Source::Menu, imageFixture("ladybird.png"));
        const QString first = colorCodes(paletteFromImage(imageFixture("ladybird.png"))).value(0);
        QString seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<SchemeFromColorDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = dialog->findChild<QLineEdit*>("SchemeSeedEdit")->text();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        part<QPushButton>(form, "SchemeFromImagePalette")->click();
        QCOMPARE(seen, first);
        const SchemeSets made = schemeSetsFromColor(*rgbFromHex(first), 0.0);
        QCOMPARE(form.schemeSets().light, made.light);
        QCOMPARE(form.schemeSets().dark, made.dark);
        QCOMPARE(form.previewScheme(), made.light);
        QVERIFY(reports.isEmpty());
    }

    // A refused file is one message naming it and the fault; the palette grid
    // and an open window keep what they had.
    void refusedFilesChangeNothing_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fault");
        const QString notImage = "It is not an image file in a format this program reads";
        const QString damaged = "Its image data are damaged or cut short";
        QTest::newRow("renamed text file, menu") << Source::Menu << "renamed-text.png" << notImage;
        QTest::newRow("renamed text file, dropped")
            << Source::DropOnGrid << "renamed-text.png" << notImage;
        QTest::newRow("truncated PNG, menu") << Source::Menu << "truncated.png" << damaged;
        QTest::newRow("truncated PNG, dropped on the wheel")
            << Source::DropOnWheel << "truncated.png" << damaged;
        QTest::newRow("huge, pasted as a file")
            << Source::PasteItem << "huge-header.png"
            << "It is 20000 × 20000 pixels; images of at most 100 megapixels are read";
    }
    void refusedFilesChangeNothing() {
        QFETCH(Source, source);
        QFETCH(QString, file);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        const QList<QStringList> before = paletteGrid(form).cells();

        offer(form, source, imageFixture(file));
        QCOMPARE(reports, QStringList{imageRefusal(imageFixture(file), fault)});
        QVERIFY(!imageWindow(form) || !imageWindow(form)->isVisible());
        QCOMPARE(paletteGrid(form).cells(), before);

        // With a picture shown, the window keeps it.
        reports.clear();
        offer(form, Source::Menu, imageFixture("blocks.png"));
        const QStringList shown = swatchCodes(form);
        offer(form, source, imageFixture(file));
        QCOMPARE(reports, QStringList{imageRefusal(imageFixture(file), fault)});
        QCOMPARE(swatchCodes(form), shown);
        QCOMPARE(imageWindow(form)->pictureName(), QString("blocks"));
        QCOMPARE(paletteGrid(form).cells(), before);
        QVERIFY(form.FormClose());
        QCOMPARE(readAll(dir.filePath(paletteFileName)), twoRows);
    }

    void pasteWithoutAPictureSaysSo() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        QGuiApplication::clipboard()->setText("3366FF");
        action(form, "PasteImage1").trigger();
        QCOMPARE(reports, QStringList{"The clipboard holds no picture"});
        QVERIFY(!imageWindow(form));
    }

    // The window's captions follow the interface's language, also while it is open.
    void captionsFollowTheLanguage() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            folder + "Russian.lng"));
        TForm1 form(folder, seams());
        finishStartUp(form);
        offer(form, Source::Menu, imageFixture("ladybird.png"));
        ImagePaletteWindow& window = *imageWindow(form);
        QCOMPARE(window.windowTitle(), QString("Palette from image: ladybird.png"));
        QCOMPARE(part<QPushButton>(form, "AddImagePalette")->text(), QString("Add as palette"));

        part<QMenu>(form, "language1")->actions().first()->trigger();
        QCOMPARE(action(form, "ImagePalette1").text(), QString("Палитра из изображения..."));
        QCOMPARE(window.windowTitle(), QString("Палитра из изображения: ladybird.png"));
        QCOMPARE(part<QPushButton>(form, "AddImagePalette")->text(),
                 QString("Добавить как палитру"));
        QVERIFY(window.swatches()[0]->toolTip().startsWith(window.swatches()[0]->code() +
                                                           " занимает "));
        QVERIFY(reports.isEmpty());
    }
};

QTEST_MAIN(TestWindowImagePalette)
#include "test_windowimagepalette.moc"
