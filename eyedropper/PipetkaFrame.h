#pragma once

#include "colorspace/ColorValues.h"
#include "desktop/ScreenAccess.h"

#include <QFrame>

class QLabel;
class QSlider;
class QTimer;

namespace huevane {

class PixelImage;

// The side of the square the magnifier copies, one pair for the whole program.
// It starts at 16 although the slider shows 7: only a change of the slider sets it.
inline int CaptureWidth = 16;
inline int CaptureHeight = 16;
// The largest side the slider offers.
constexpr int largestCaptureSide = 65;

// The magnifier frame: ten times a second while its timer runs it copies the
// square of the screen around the pointer, shows it enlarged, and shows the
// color of the square's middle pixel as a swatch and in its window's caption.
class TFrame2 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame2(QWidget* parent = nullptr);

    // The screen the magnifier reads; the platform's unless a test sets another.
    void setScreenAccess(ScreenAccess screen) { m_screen = std::move(screen); }

    // Whether the screen gives out its pixels: the one under the pointer is read.
    bool screenReadable() const;

    // The last color read, kept in Panel1's tag (0, black, before the first tick).
    TColor lastColorRead() const;

    // The magnifier tick.
    void Timer1Timer();
    // Every change of the slider by the user.
    void TrackBar1Change(int position);
    // Moves the pointer by so many screen pixels and reads again at once.
    void MovePointer(QPoint by);

    QSlider* TrackBar1;
    QFrame* Bevel1;
    PixelImage* Image1;
    QFrame* Panel1;
    // The last color read as text on the swatch: its code and r, g, b.
    QLabel* ColorText1;
    // The magnifier's timer; its tag is 1 while the capture is armed, 0 when disarmed.
    QTimer* Timer1;

private:
    ScreenAccess m_screen;
};

} // namespace huevane
