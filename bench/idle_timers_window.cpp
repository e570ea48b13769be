// The floor of the start-up benchmark's idle figures: a plain window that keeps
// the timers the program runs while it sits idle, with nothing behind them.
// The hidden eyedropper dialog (its inactivity watch rests until it shows), a 500 ms tick
// that does no page work, and the support banner with its first showing at
// 60 s and its slide. No web engine is loaded.
#include "app/AppearingLabel.h"
#include "app/DesignSizes.h"
#include "app/SupportBanner.h"
#include "eyedropper/PipetkaForm.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

using namespace huevane;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.resize(design::windowBounds.size());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The start color of the wheel, so the benchmark sees the window shown.
    auto* page = new QWidget(&window);
    page->setStyleSheet(QStringLiteral("background: #3366FF"));
    layout->addWidget(page, 1);
    auto* panel = new QWidget(&window);
    panel->setFixedHeight(design::bannerHeight);
    auto* label = new AppearingLabel(panel);
    label->setGeometry(0, 0, design::bannerLabelWidth, design::bannerHeight);
    layout->addWidget(panel);

    QTimer bannerTimer;
    SupportBanner banner(panel, label, &bannerTimer);
    QObject::connect(&bannerTimer, &QTimer::timeout, [&banner] { banner.Timer3Timer(); });
    bannerTimer.start();

    QTimer syncTimer;
    syncTimer.setInterval(design::syncTickMs);
    QObject::connect(&syncTimer, &QTimer::timeout, [] {});
    syncTimer.start();

    TOKBottomDlg eyedropper;
    window.show();
    return QApplication::exec();
}
