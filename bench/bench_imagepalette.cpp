// Five colors from a 24-megapixel JPEG photograph-like picture made at run time: read at a
// reduced size, quantized and ranked. Target: under 400 ms. Also prints the peak memory of
// the reading alone (the process's peak resident size, reset after the picture is made).
#include "bench/BenchSupport.h"
#include "imagepalette/ImagePalette.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace huevane;

namespace {

constexpr QSize pictureSize(6000, 4000);
constexpr int jpegQuality = 90;
constexpr int runs = 5;
constexpr double targetMs = 400;

// Soft overlapping discs of many colors over a sky-like ramp, with grain, so the JPEG coder
// has a photograph's amount of detail to store.
QImage photographLike() {
    QImage image(pictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, pictureSize.height());
    sky.setColorAt(0, QColor(0x2a, 0x5d, 0x9f));
    sky.setColorAt(1, QColor(0xe8, 0xc9, 0x8f));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(42);
    for (int i = 0; i < 300; ++i) {
        const QPointF center(random.bounded(pictureSize.width()),
                             random.bounded(pictureSize.height()));
        const double radius = 50 + random.bounded(600);
        QRadialGradient disc(center, radius);
        const QColor color = QColor::fromHsv(random.bounded(360), 80 + random.bounded(176),
                                             60 + random.bounded(196));
        disc.setColorAt(0, color);
        disc.setColorAt(1, QColor(color.red(), color.green(), color.blue(), 0));
        painter.setBrush(disc);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(center, radius, radius);
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const auto grained = [grain](int channel) {
                return std::clamp(channel + grain, 0, 255);
            };
            line[x] =
                qRgb(grained(qRed(line[x])), grained(qGreen(line[x])), grained(qBlue(line[x])));
        }
    }
    return image;
}

// The process's peak resident size in MiB, and a way to start counting it afresh (Linux).
double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

void resetPeakResident() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photograph.jpg"));
    {
        const QImage picture = photographLike();
        if (!picture.save(path, "JPEG", jpegQuality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const double baseline = peakResidentMiB();
    resetPeakResident();
    const double before = peakResidentMiB();

    std::vector<double> times;
    ImagePalette palette;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        palette = paletteFromImage(path, defaultPaletteCount);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double medianMs = median(times);
    const double peak = peakResidentMiB();

    std::printf("picture %dx%d JPEG, %.1f MiB, read at %dx%d\n", pictureSize.width(),
                pictureSize.height(), QFile(path).size() / 1048576.0, palette.picture.width(),
                palette.picture.height());
    std::printf("five colors: median %.0f ms, fastest %.0f ms, slowest %.0f ms of %d (target under "
                "%.0f ms: %s)\n",
                medianMs, times.front(), times.back(), runs, targetMs,
                medianMs < targetMs ? "met" : "MISSED");
    std::printf("peak resident while reading: %.0f MiB (%.0f MiB before; %.0f MiB while the "
                "picture was made)\n",
                peak, before, baseline);
    return 0;
}
