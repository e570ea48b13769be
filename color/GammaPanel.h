#pragma once

#include "color/ColorDialog.h"
#include "colorspace/ColorValues.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

namespace huevane {

// The gamma color panel: a spectrum to pick from, a foreground and a background
// color with their swatches, an exchange control and a readout of the spectrum
// pixel under the pointer. It never changes its colors on its own: only the
// user's gestures do, and each of them that changes a color fires colorChanged.
class GammaPanel : public QWidget {
    Q_OBJECT
public:
    explicit GammaPanel(QWidget* parent = nullptr);

    TColor foregroundColor() const { return m_foreground; }
    TColor backgroundColor() const { return m_background; }

    // The spectrum pixel last shown by the readout, or nothing before the
    // pointer first moved over the spectrum.
    std::optional<TColor> readoutColor() const { return m_readout; }
    // The three readout lines as drawn.
    QStringList readoutLines() const;

    // The tooltips of the two swatches and the exchange control.
    struct ToolTips {
        QString foreground = QStringLiteral("Foreground Color");
        QString background = QStringLiteral("Background Color");
        QString exchange = QStringLiteral("Exchange colors");
    };
    void setToolTips(const ToolTips& tips) { m_tips = tips; }

    // The tooltip for a point of the panel, empty where there is none.
    QString toolTipAt(QPoint point) const;

    // The dialog that the swatches open; the panel keeps using its own when none is set.
    void setColorAsker(ColorAsker* asker) { m_asker = asker; }

signals:
    // Fired after a gesture has stored a new color and repainted its swatch.
    void colorChanged(huevane::TColor foreground, huevane::TColor background);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    enum class Part { None, Spectrum, Foreground, Background, Exchange };
    static Part partAt(QPoint point);

    void pickFromSpectrum(QPoint point, Qt::MouseButton button);
    void askForSwatchColor(TColor& swatchColor);
    void exchangeColors();
    void drawSwatches(class QPainter& painter) const;
    void drawReadout(QPainter& painter) const;

    QImage m_spectrum;
    TColor m_foreground = clBlack;
    TColor m_background = clWhite;
    std::optional<TColor> m_readout;
    Part m_pressedPart = Part::None;
    ColorAsker* m_asker = nullptr;
    ToolTips m_tips;
    std::unique_ptr<SystemColorDialog> m_ownDialog;
};

} // namespace huevane
