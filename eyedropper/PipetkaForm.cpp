#include "eyedropper/PipetkaForm.h"

#include "color/QtColors.h"
#include "desktop/DesktopColorPicker.h"
#include "eyedropper/MagnifierGeometry.h"
#include "eyedropper/PipetkaFrame.h"
#include "eyedropper/Tag.h"
#include "support/ErrorReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace huevane {

namespace {

constexpr QSize initialClientSize{128, 184};
constexpr int watchMilliseconds = 100;
constexpr char16_t escape = 27;
constexpr char16_t enter = 13;
constexpr char16_t space = 32;
constexpr int pointerStep = 1;
constexpr int pointerShiftStep = 10;
// The magnifier shows up to half its square's side around the pointer.
constexpr int keepAwayMargin = 40;

// How far an arrow key moves the pointer, in screen pixels; none for other keys.
std::optional<QPoint> arrowStep(const QKeyEvent& key) {
    const int step = key.modifiers().testFlag(Qt::ShiftModifier) ? pointerShiftStep : pointerStep;
    switch (key.key()) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Frame21(new TFrame2(this)), Timer1(new QTimer(this)),
      m_isActive([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Пипетка"));
    setCursor(Qt::WhatsThisCursor);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, toQColor(clBtnFace));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    // The dialog takes the size of its content: the frame at 0, 0.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Frame21);

    // The dialog sees every key press before the focused control does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(watchMilliseconds);
    connect(Timer1, &QTimer::timeout, this, guarded([this] {
                Timer1Timer();
                keepAwayFromPointer();
            }));
    // Qt reports the change at once; the watch alone could take another 100 ms.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            guarded([this](Qt::ApplicationState) {
                if (isVisible())
                    Timer1Timer();
            }));

    FormCreate();
}

TColor TOKBottomDlg::pickedColor() const {
    return Tag(*this);
}

void TOKBottomDlg::setDesktopPicker(DesktopColorPicker* picker) {
    delete m_desktopPicker;
    m_desktopPicker = picker;
    if (picker)
        picker->setParent(this);
}

void TOKBottomDlg::FormCreate() {
    // Qt paints every widget double-buffered already; the layout then sizes the
    // client area to the frame.
    resize(initialClientSize);
    hide();
    close();
}

void TOKBottomDlg::FormActivate() {
    if (!m_waitingForDesktop && !Frame21->Timer1->isActive())
        Frame21->Timer1->start();
}

void TOKBottomDlg::FormKeyPress(QChar key) {
    setTag(*this, Frame21->lastColorRead());
    if (key == QChar(escape))
        close();
    // Enter and Space pick the pixel under the pointer now, as a click does.
    if (!m_waitingForDesktop && (key == QChar(enter) || key == QChar(space))) {
        Frame21->Timer1Timer();
        setTag(*this, Frame21->lastColorRead());
        close();
    }
}

void TOKBottomDlg::FormClose() {
    Frame21->Timer1->stop();
    setTag(*Frame21->Timer1, 0);
    setTag(*this, Frame21->lastColorRead());
}

void TOKBottomDlg::FormHide() {
    setTag(*this, Frame21->lastColorRead());
}

void TOKBottomDlg::Timer1Timer() {
    if (!m_waitingForDesktop && !m_isActive())
        close();
}

void TOKBottomDlg::keepAwayFromPointer() {
    if (!isVisible() || m_waitingForDesktop)
        return;
    const QPoint pointer = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        return;
    const QRect outer = frameGeometry();
    const QPoint place =
        placeAwayFromPointer(pointer, outer, screen->availableGeometry(), keepAwayMargin);
    if (place != outer.topLeft())
        move(place);
}

bool TOKBottomDlg::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        runGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

bool TOKBottomDlg::eventFilter(QObject* watched, QEvent* event) {
    // A key press goes first to the focused control and then up to its parents:
    // only its first receiver takes it, so each press is seen once.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    QWidget* focused = QApplication::focusWidget();
    const bool firstReceiver =
        focused && isAncestorOf(focused) ? watched == focused : watched == this;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrow keys move the pointer pixel by pixel over the screen.
    if (const std::optional<QPoint> step = arrowStep(*key);
        firstReceiver && step && !m_waitingForDesktop) {
        runGuarded([&] { Frame21->MovePointer(*step); });
        return true;
    }
    // Like a character message: keys without text (PageUp, arrows) are no key press.
    if (!firstReceiver || key->text().isEmpty())
        return QDialog::eventFilter(watched, event);
    const QChar character = key->text().front();
    runGuarded([&] { FormKeyPress(character); });
    // Esc, Enter or Space has closed the dialog; nothing else should act on it.
    return character == QChar(escape) ||
           (!m_waitingForDesktop && (character == QChar(enter) || character == QChar(space)));
}

void TOKBottomDlg::closeEvent(QCloseEvent* event) {
    // Closing the visible dialog ends in done(); closing the hidden one only
    // repeats the closing steps.
    if (!isVisible())
        runGuarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TOKBottomDlg::showEvent(QShowEvent* event) {
    // A place kept from an earlier opening may lie on a monitor that is gone.
    QScreen* primary = QGuiApplication::primaryScreen();
    if (testAttribute(Qt::WA_Moved) && primary && !QGuiApplication::screenAt(geometry().center()))
        move(primary->availableGeometry().center() - rect().center());
    // The inactivity watch runs only while the dialog is shown: closing the
    // hidden dialog again would only repeat its closing steps.
    Timer1->start();
    QDialog::showEvent(event);
}

void TOKBottomDlg::hideEvent(QHideEvent* event) {
    Timer1->stop();
    // Fixing the place makes the next opening reuse it instead of centering again.
    move(pos());
    runGuarded([this] { FormHide(); });
    QDialog::hideEvent(event);
}

void TOKBottomDlg::done(int result) {
    runGuarded([this] { FormClose(); });
    QDialog::done(result);
}

} // namespace huevane
