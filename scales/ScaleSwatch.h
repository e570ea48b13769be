#pragma once

#include "colorspace/Rgb.h"

#include <QAbstractButton>
#include <optional>

namespace huevane {

// One step of a scale: a button filled with the step's color that shows the
// step's name and code in black or white, whichever reads better on it. A
// click, or Space or Enter with the focus on it, presses it; a right click or
// the menu key asks for its menu. Without a color it shows nothing and is
// disabled.
class ScaleSwatch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize swatchSize{64, 46};

    explicit ScaleSwatch(QWidget* parent = nullptr);

    // The step's name ("500") and color; its accessible name says both.
    void showStep(const QString& name, std::optional<Rgb8> color);
    const std::optional<Rgb8>& color() const { return m_color; }
    QString stepName() const { return m_name; }
    // "3366FF", or empty without a color.
    QString code() const;

    QSize sizeHint() const override { return swatchSize; }

signals:
    void menuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_name;
    std::optional<Rgb8> m_color;
};

} // namespace huevane
