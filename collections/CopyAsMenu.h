#pragma once

#include "exchange/PaletteModel.h"

#include <QMenu>
#include <functional>
#include <optional>

namespace huevane {

// "Copy as": the CSS texts of one color, "#3366ff", "rgb(51 102 255)",
// "hsl(225 100% 60%)" and "oklch(...)", one item each that shows its text;
// choosing one puts that text on the clipboard. Each time the menu is about to
// show it asks for the color's code (RRGGBB, "#" allowed); without a code its
// items are disabled and show "-". The items are named CopyAsHex1, CopyAsRgb1, CopyAsHsl1
// and CopyAsOklch1.
class CopyAsMenu : public QMenu {
public:
    using CodeSource = std::function<QString()>;

    CopyAsMenu(const QString& title, CodeSource code, QWidget* parent);

    // Takes the color from the source now, as showing the menu does.
    void takeColor();

private:
    void showColor(std::optional<Rgb8> rgb);

    CodeSource m_code;
    QList<QAction*> m_items;
};

} // namespace huevane
