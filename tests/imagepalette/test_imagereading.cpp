/*
 * Checks how image files and in-memory pictures are reduced before palette work: the sizes
 * reducedSize picks, small files read unchanged, large ones averaged down, orientation tags
 * applied, and the wording of each refusal. Most tests encode a picture with Qt's writers and
 * store the bytes under a QTemporaryDir, so the file goes away after the test. They then call
 * readReducedImage on that path. Refusals are checked by capturing the error a call raises with
 * errorOf and matching it against imageRefusal for the same path and fault text. The stripes
 * picture shows at once whether a reduction sampled pixels or averaged areas.
 */
#include "ImageFixtures.h"
#include "TestFiles.h"
#include "imagepalette/ImageReading.h"

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

using namespace huevane;

namespace {

// Black and white columns one pixel wide: a reduction that samples pixels gives black or
// white, one that averages areas gives mid gray.
QImage stripes(QSize size) {
    // RGB32 carries no alpha channel, so the stripes are fully opaque.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// Fault text shared by every truncated-file row of refusals.
const QString damaged = QStringLiteral("Its image data are damaged or cut short");

QByteArray cutShort(const QByteArray& bytes) {
    // Integer division keeps the first two thirds, e.g. 300 bytes become 200. The rows using it
    // expect the damaged fault rather than the not-an-image one, so the part that is kept must
    // still identify the format.
    return bytes.left(bytes.size() * 2 / 3);
}

} // namespace

class TestImageReading : public QObject {
    Q_OBJECT
private slots:
    // The expected sizes follow one rule: the longer side becomes 256 and the other is scaled by
    // the same factor and rounded, never below one pixel. Traced: for 6000 × 4000 the factor is
    // 256/6000, so 4000 gives 170.67 and rounds to 171; 300 × 3000 gives 25.6, so 26; 257 × 100
    // gives 99.6, so 100; 100000 × 1 would round to 0 and is kept at 1. Sizes of 256 or less on
    // both sides are unchanged.
    void reducedSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("reduced");
        QTest::newRow("small") << QSize(100, 40) << QSize(100, 40);
        QTest::newRow("at the limit") << QSize(256, 256) << QSize(256, 256);
        QTest::newRow("wide") << QSize(1000, 500) << QSize(256, 128);
        QTest::newRow("one side over") << QSize(257, 100) << QSize(256, 100);
        QTest::newRow("tall") << QSize(300, 3000) << QSize(26, 256);
        QTest::newRow("camera") << QSize(6000, 4000) << QSize(256, 171);
        QTest::newRow("a line stays a pixel high") << QSize(100000, 1) << QSize(256, 1);
    }
    void reducedSize() {
        QFETCH(QSize, size);
        QFETCH(QSize, reduced);
        QCOMPARE(huevane::reducedSize(size), reduced);
    }

    // A picture that fits is read pixel for pixel, alpha and all, whatever its format.
    void smallPictureIsReadAsItIs() {
        // The result is ARGB32 whatever the file's own format, which is why the GIF of the same
        // blocks can compare equal to the PNG's image.
        const QImage blocks = readReducedImage(imageFixture("blocks.png"));
        QCOMPARE(blocks.size(), QSize(60, 40));
        QCOMPARE(blocks.format(), QImage::Format_ARGB32);
        QCOMPARE(blocks.pixel(0, 0), qRgb(0x21, 0x96, 0xF3));
        QCOMPARE(blocks.pixel(59, 39), qRgb(0xF4, 0x43, 0x36));
        QCOMPARE(readReducedImage(imageFixture("blocks.gif")), blocks);

        // Alpha survives reading: a half-transparent pixel keeps 128 and the corner keeps 254, so
        // nearly opaque pixels are not rounded up to opaque.
        const QImage transparent = readReducedImage(imageFixture("transparent.png"));
        QCOMPARE(transparent.pixel(24, 24), qRgb(0x67, 0x3A, 0xB7));
        QCOMPARE(qAlpha(transparent.pixel(8, 24)), 128);
        QCOMPARE(qAlpha(transparent.pixel(0, 0)), 254);
    }

    void largePictureIsAreaAveraged_data() {
        QTest::addColumn<QByteArray>("format");
        // Which of these formats can be written depends on the installed Qt image plugins, hence
        // the skip below rather than a failure.
        for (const char* format : {"png", "jpeg", "bmp", "webp"})
            QTest::newRow(format) << QByteArray(format);
    }
    void largePictureIsAreaAveraged() {
        QFETCH(QByteArray, format);
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("Qt's image plugins here cannot write this format");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stripes.") + format);
        // 1024 × 512 reduces by a factor of four to 256 × 128, so each output pixel covers two
        // black and two white columns.
        writeAll(path, encodedImage(stripes({1024, 512}), format.constData()));
        const QImage reduced = readReducedImage(path);
        QCOMPARE(reduced.size(), QSize(256, 128));
        // least and most track the lowest and highest channel over the whole reduced picture; a
        // sampling reduction would push them to 0 or 255.
        int least = 255;
        int most = 0;
        for (int y = 0; y < reduced.height(); ++y)
            for (int x = 0; x < reduced.width(); ++x) {
                const QRgb pixel = reduced.pixel(x, y);
                least = std::min({least, qRed(pixel), qGreen(pixel), qBlue(pixel)});
                most = std::max({most, qRed(pixel), qGreen(pixel), qBlue(pixel)});
            }
        // Half black, half white: 127.5, give or take the JPEG coder's rounding.
        QVERIFY2(least >= 125 && most <= 130,
                 qPrintable(QStringLiteral("%1..%2").arg(least).arg(most)));
    }

    // Each refusal names the file and the fault; the size is refused from the header alone
    // (the header-only files have no pixels to decode).
    void refusals_data() {
        // Each row gives the name the bytes are stored under, the bytes themselves, and the fault
        // the refusal must carry. photo.png holding text shows that an image extension alone does
        // not make a file readable.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray blocksGif = readAll(imageFixture("blocks.gif"));
        const QImage picture = stripes({64, 48});
        QTest::newRow("renamed text file")
            << "photo.png" << readAll(imageFixture("renamed-text.png"))
            << "It is not an image file in a format this program reads";
        // Zero bytes are refused as not an image, not as damaged data.
        QTest::newRow("empty file") << "empty.jpg" << QByteArray("")
                                    << "It is not an image file in a format this program reads";
        QTest::newRow("truncated PNG")
            << "cut.png" << readAll(imageFixture("truncated.png")) << damaged;
        QTest::newRow("truncated JPEG")
            << "cut.jpg" << cutShort(encodedImage(picture, "jpeg")) << damaged;
        QTest::newRow("truncated GIF") << "cut.gif" << cutShort(blocksGif) << damaged;
        QTest::newRow("truncated BMP")
            << "cut.bmp" << cutShort(encodedImage(picture, "bmp")) << damaged;
        // The header fixtures give only a size. 20000 × 20000 is 400 megapixels and 12000 × 10000
        // is 120, both above the 100 allowed.
        QTest::newRow("20000 x 20000 PNG header")
            << "huge.png" << readAll(imageFixture("huge-header.png"))
            << "It is 20000 × 20000 pixels; images of at most 100 megapixels are read";
        QTest::newRow("120 megapixel BMP header")
            << "huge.bmp" << readAll(imageFixture("huge-header.bmp"))
            << "It is 12000 × 10000 pixels; images of at most 100 megapixels are read";
    }
    void refusals() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        // The path goes into the expected refusal, so it must be the same path that was read.
        const QString path = folder.filePath(fileName);
        writeAll(path, bytes);
        QCOMPARE(errorOf([&] { readReducedImage(path); }), imageRefusal(path, fault));
    }

    // Whole files of the formats whose cut-short forms are refused above are read.
    void completeFilesAreRead_data() {
        QTest::addColumn<QByteArray>("format");
        for (const char* format : {"jpeg", "bmp"})
            QTest::newRow(format) << QByteArray(format);
    }
    void completeFilesAreRead() {
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        // The name has no extension, so the file is recognised from its content; 64 × 48 fits
        // within the limit, so its size is kept.
        const QString path = folder.filePath(QStringLiteral("whole"));
        writeAll(path, encodedImage(stripes({64, 48}), format.constData()));
        QCOMPARE(readReducedImage(path).size(), QSize(64, 48));
    }

    // A camera's orientation tag turns the picture, after the reduction for large ones.
    void orientationTagIsFollowed_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("readSize");
        // A 90° turn swaps the sides: 40 × 20 reads as 20 × 40, while 600 × 300 first reduces to
        // 256 × 128 and then turns to 128 × 256.
        QTest::newRow("small") << QSize(40, 20) << QSize(20, 40);
        QTest::newRow("large") << QSize(600, 300) << QSize(128, 256);
    }
    void orientationTagIsFollowed() {
        QFETCH(QSize, size);
        QFETCH(QSize, readSize);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("turned.jpg"));
        QImageWriter writer(path, "jpeg");
        // The writer records the turn as a transformation to be applied on reading, giving the
        // reader a tag to follow.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(stripes(size)));
        QCOMPARE(readReducedImage(path).size(), readSize);
    }

    // A picture in memory is reduced as its file would be read: to the same size, its areas
    // averaged (stripes one pixel wide give mid gray), within a step per channel.
    void picturesInMemoryAreReducedLikeFiles_data() {
        // 301 × 3000 reduces to 26 × 256, since 301 × 256 / 3000 is 25.7 and rounds up.
        QTest::addColumn<QSize>("size");
        QTest::newRow("small stays") << QSize(100, 40);
        QTest::newRow("wide") << QSize(1000, 500);
        QTest::newRow("tall") << QSize(301, 3000);
    }
    void picturesInMemoryAreReducedLikeFiles() {
        QFETCH(QSize, size);
        const QImage picture = stripes(size);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stripes.png"));
        writeAll(path, encodedImage(picture, "png"));
        // The file goes through PNG, which is lossless, so any difference comes from the two
        // reductions themselves.
        const QImage fromFile = readReducedImage(path);
        const QImage reduced = reducedPicture(picture);
        QCOMPARE(reduced.size(), huevane::reducedSize(size));
        QCOMPARE(reduced.format(), QImage::Format_ARGB32);
        for (int y = 0; y < reduced.height(); ++y)
            for (int x = 0; x < reduced.width(); ++x) {
                const QRgb mine = reduced.pixel(x, y);
                const QRgb theirs = fromFile.pixel(x, y);
                // One step per channel allows for rounding differences between reducing a picture
                // and reading a file.
                QVERIFY2(std::abs(qRed(mine) - qRed(theirs)) <= 1 &&
                             std::abs(qGreen(mine) - qGreen(theirs)) <= 1 &&
                             std::abs(qBlue(mine) - qBlue(theirs)) <= 1,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        // The stripes are averaged only when the width was cut. The middle of the top row must
        // then be near gray 128, where a sampled pixel would read 0 or 255.
        if (size.width() > maxReducedSide)
            QVERIFY(qAbs(qGray(reduced.pixel(reduced.width() / 2, 0)) - 128) < 20);
    }

    void missingFileIsRefused() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("none.png"));
        // The fault is the usual message for an absent file, wrapped like any other refusal.
        QCOMPARE(errorOf([&] { readReducedImage(path); }),
                 imageRefusal(path, QStringLiteral("No such file or directory")));
    }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, which is enough because no widget is
// created.
QTEST_GUILESS_MAIN(TestImageReading)
#include "test_imagereading.moc"
