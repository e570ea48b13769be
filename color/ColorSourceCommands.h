#pragma once

#include "color/ColorDialog.h"
#include "colorspace/ColorValues.h"

#include <QString>
#include <functional>
#include <utility>

namespace huevane {

// What the color sources need of the main window: the color wheel page's current
// code, making a code current there, and reporting a color to the history.
struct ColorSourceCallbacks {
    std::function<QString()> GetWheelColor;
    std::function<void(const QString& code)> SetWheelColor;
    std::function<void(TColor color)> AddToHistory;
};

// Makes a color current: the wheel shows its code, then the history lists it.
void makeColorCurrent(const ColorSourceCallbacks& callbacks, TColor color);
void makeColorCurrent(const ColorSourceCallbacks& callbacks, Rgb8 color);

// Applies the gamma panel's colors that changed since they were last applied:
// background first, then foreground.
class GammaPanelCommand {
public:
    explicit GammaPanelCommand(ColorSourceCallbacks callbacks)
        : m_callbacks(std::move(callbacks)) {}

    // Reads the panel's two colors as they are now; a call while one is running does nothing.
    void JvGammaPanel1ChangeColor(TColor foreground, TColor background);

    TColor LastForeground = clBlack;
    TColor LastBackground = clWhite;
    bool GammaChanging = false;

private:
    void apply(TColor color, TColor& lastApplied);

    ColorSourceCallbacks m_callbacks;
};

// The "Color Dialog" command: opens the dialog with the wheel's current color and
// makes the confirmed color current.
void ColorDialog2Click(ColorAsker& ColorDialog1, const ColorSourceCallbacks& callbacks);

} // namespace huevane
