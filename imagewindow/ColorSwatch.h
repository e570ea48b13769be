#pragma once

#include "colorspace/Rgb.h"

#include <QAbstractButton>
#include <QColor>

namespace huevane {

// Black or white, whichever has the higher contrast ratio on the color.
QColor textColorOn(Rgb8 color);

// A button filled with one color of a palette, labelled with its rank and
// its code.
class ColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    ColorSwatch(int rank, Rgb8 color, QWidget* parent = nullptr);

    int rank() const { return m_rank; }
    Rgb8 color() const { return m_color; }
    // "#RRGGBB", as the color wheel page labels its swatches.
    QString code() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_rank;
    Rgb8 m_color;
};

} // namespace huevane
