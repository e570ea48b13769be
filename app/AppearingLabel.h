#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QTimer>

namespace huevane {

// One step of the "Appearing" slide: where the label stands afterwards.
struct SlideStep {
    int left;
    int width;
    bool finished; // the label has reached its place
    bool operator==(const SlideStep&) const = default;
};

// The next step of a label sliding in from the right: 3 pixels to the left,
// or onto its place when less than 3 pixels remain. It keeps its own width
// where that fits inside the parent, otherwise it ends 2 pixels before the
// parent's right edge, which cuts the text while it moves.
SlideStep nextSlideStep(int left, const QRect& place, int parentWidth);

// A label whose text slides in from the right edge of its parent ("Appearing"):
// 100 ms after start() it jumps to the parent's right edge, then moves 3 pixels
// every 20 ms until it stands at the bounds it had at start() again.
class AppearingLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int firstStepDelayMs = 100;
    static constexpr int stepIntervalMs = 20;
    static constexpr int stepPixels = 3;
    static constexpr int rightMargin = 2;

    explicit AppearingLabel(QWidget* parent = nullptr);

    // Starts the slide towards the label's current bounds.
    void start();
    // Ends a running slide at once, the label back at its bounds.
    void stop();
    bool isAppearing() const { return m_timer.isActive(); }

signals:
    void appeared();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();
    void finish();

    QTimer m_timer;
    // The label as it looks at its bounds, drawn once per slide: each step
    // narrows the label, and laying out its text again at every step would
    // cost far more than the step itself.
    QPixmap m_picture;
    QRect m_place;
    bool m_firstStep = true;
};

} // namespace huevane
