#include "color/ColorSourceCommands.h"

#include <QScopeGuard>

namespace huevane {

void makeColorCurrent(const ColorSourceCallbacks& callbacks, TColor color) {
    callbacks.SetWheelColor(ColorToCode(color));
    callbacks.AddToHistory(color);
}

void makeColorCurrent(const ColorSourceCallbacks& callbacks, Rgb8 color) {
    makeColorCurrent(callbacks, colorOf(color));
}

void GammaPanelCommand::JvGammaPanel1ChangeColor(TColor foreground, TColor background) {
    if (GammaChanging)
        return;
    GammaChanging = true;
    // The busy mark goes also when applying a color fails.
    const auto clearBusyMark = qScopeGuard([this] { GammaChanging = false; });
    apply(background, LastBackground);
    apply(foreground, LastForeground);
}

void GammaPanelCommand::apply(TColor color, TColor& lastApplied) {
    if (color == lastApplied)
        return;
    makeColorCurrent(m_callbacks, color);
    // Left unchanged when a step above fails, so the next event tries again.
    lastApplied = color;
}

void ColorDialog2Click(ColorAsker& ColorDialog1, const ColorSourceCallbacks& callbacks) {
    const QString code = callbacks.GetWheelColor();
    // A code that does not convert ends the command before the dialog opens.
    const TColor start = CodeToColor(code);
    const std::optional<TColor> chosen = ColorDialog1.askColor(start);
    if (!chosen)
        return;
    makeColorCurrent(callbacks, *chosen);
}

} // namespace huevane
