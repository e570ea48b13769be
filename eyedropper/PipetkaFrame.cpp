#include "eyedropper/PipetkaFrame.h"

#include "color/QtColors.h"
#include "desktop/DesktopPlatform.h"
#include "eyedropper/MagnifierGeometry.h"
#include "eyedropper/PixelImage.h"
#include "eyedropper/Tag.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QFont>
#include <QLabel>
#include <QSlider>
#include <QTimer>

namespace huevane {

namespace {

constexpr QSize magnifierFrameSize{120, 179};
constexpr QRect trackBarRect{7, 4, 107, 13};
constexpr QRect bevelRect{7, 23, 107, 107};
constexpr QRect imageRect{8, 24, 105, 105};
constexpr QRect panelRect{7, 136, 107, 41};
constexpr int minimumSide = 3;
constexpr int initialSide = 7;
constexpr int pageStep = 2;
constexpr int tickInterval = 7;
constexpr int tickMilliseconds = 100;
constexpr int armed = 1;
constexpr int readoutPixelSize = 13;
// Above this weighted brightness dark text reads better than light.
constexpr int lightColorLevel = 150;

void setPanelColor(QFrame& panel, const QColor& color) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, color);
    panel.setPalette(palette);
}

void showReadout(QLabel& label, TColor color) {
    const int r = redOf(color), g = greenOf(color), b = blueOf(color);
    const bool light = (r * 299 + g * 587 + b * 114) / 1000 > lightColorLevel;
    label.setStyleSheet(light ? QStringLiteral("color: black") : QStringLiteral("color: white"));
    label.setText(QStringLiteral("%1\n%2, %3, %4").arg(ColorToCode(color)).arg(r).arg(g).arg(b));
}

} // namespace

TFrame2::TFrame2(QWidget* parent)
    : QFrame(parent), TrackBar1(new QSlider(Qt::Horizontal, this)), Bevel1(new QFrame(this)),
      Image1(new PixelImage(this)), Panel1(new QFrame(this)), ColorText1(new QLabel(Panel1)),
      Timer1(new QTimer(this)), m_screen(desktopPlatform().screenAccess()) {
    setObjectName(QStringLiteral("Frame21"));
    setFixedSize(magnifierFrameSize);

    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(trackBarRect);
    TrackBar1->setRange(minimumSide, largestCaptureSide);
    TrackBar1->setValue(initialSide);
    TrackBar1->setPageStep(pageStep);
    // The arrow keys do not move it.
    TrackBar1->setSingleStep(0);
    // PageDown moves towards the maximum, PageUp towards the minimum.
    TrackBar1->setInvertedControls(true);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(tickInterval);
    TrackBar1->setStyleSheet(QStringLiteral("QSlider::handle:horizontal { width: 8px; }"));
    TrackBar1->setToolTip(QStringLiteral("PageUp / PageDown"));
    TrackBar1->setFocusPolicy(Qt::StrongFocus);

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(bevelRect);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(imageRect);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(panelRect);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    setPanelColor(*Panel1, toQColor(clBtnFace));
    setTag(*Panel1, clBlack);

    ColorText1->setObjectName(QStringLiteral("ColorText1"));
    ColorText1->setGeometry(Panel1->contentsRect());
    ColorText1->setAlignment(Qt::AlignCenter);
    QFont readout = ColorText1->font();
    readout.setPixelSize(readoutPixelSize);
    readout.setBold(true);
    ColorText1->setFont(readout);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(tickMilliseconds);
    setTag(*Timer1, 0);

    // Set after the initial position, which does not count as a change.
    connect(TrackBar1, &QSlider::valueChanged, this,
            guarded([this](int position) { TrackBar1Change(position); }));
    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
}

void TFrame2::MovePointer(QPoint by) {
    m_screen.movePointer(by);
    Timer1Timer();
}

bool TFrame2::screenReadable() const {
    try {
        return !m_screen.captureRect(QRect(m_screen.pointerPosition(), QSize(1, 1))).isNull();
    } catch (const Error&) {
        return false;
    }
}

TColor TFrame2::lastColorRead() const {
    return Tag(*Panel1);
}

void TFrame2::TrackBar1Change(int position) {
    CaptureWidth = position;
    CaptureHeight = position;
}

void TFrame2::Timer1Timer() {
    // The timer runs again only if nothing closed the dialog meanwhile and the
    // tick ends well; a failed tick leaves the magnifier stopped.
    Timer1->stop();
    setTag(*Timer1, armed);

    const QRect square = magnifierSquare(m_screen.pointerPosition(),
                                         QSize(CaptureWidth, CaptureHeight), m_screen.screenRect());
    const QImage image = m_screen.captureRect(square);
    const TColor color = fromQColor(image.pixelColor(middlePixel(image.size())));

    setPanelColor(*Panel1, toQColor(color));
    setTag(*Panel1, color);
    showReadout(*ColorText1, color);
    window()->setWindowTitle(QStringLiteral(" #") + ColorToCode(color));
    Image1->setImage(image);
    Image1->setMarkedPixel(middlePixel(image.size()));

    if (Tag(*Timer1) == armed)
        Timer1->start();
}

} // namespace huevane
