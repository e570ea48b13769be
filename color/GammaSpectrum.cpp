#include "color/GammaSpectrum.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr int kChannelMax = 255;
constexpr int kHueSteps = 6 * kChannelMax; // six ramps of 255 steps each
constexpr int kMiddleColumn = (kSpectrumWidth - 1) / 2;

struct Rgb {
    int red;
    int green;
    int blue;
};

// The fully saturated hue of a row: the top and bottom rows are both red.
Rgb hueOfRow(int y) {
    const int position = y * kHueSteps / (kSpectrumHeight - 1);
    const int ramp = position / kChannelMax;
    const int step = position % kChannelMax;
    switch (ramp) {
    case 0:
        return {kChannelMax, step, 0}; // red to yellow
    case 1:
        return {kChannelMax - step, kChannelMax, 0}; // yellow to green
    case 2:
        return {0, kChannelMax, step}; // green to cyan
    case 3:
        return {0, kChannelMax - step, kChannelMax}; // cyan to blue
    case 4:
        return {step, 0, kChannelMax}; // blue to magenta
    case 5:
        return {kChannelMax, 0, kChannelMax - step}; // magenta to red
    default:
        return {kChannelMax, 0, 0}; // the bottom row
    }
}

// Rounded value / divisor for non-negative numbers.
int roundedQuotient(int value, int divisor) {
    return (2 * value + divisor) / (2 * divisor);
}

// Left of the middle the channel rises from black, right of it towards white.
int shade(int channel, int x) {
    if (x <= kMiddleColumn)
        return roundedQuotient(channel * x, kMiddleColumn);
    const int towardsWhite = x - kMiddleColumn;
    const int lastSteps = kSpectrumWidth - 1 - kMiddleColumn;
    return channel + roundedQuotient((kChannelMax - channel) * towardsWhite, lastSteps);
}

} // namespace

TColor spectrumColor(int x, int y) {
    x = std::clamp(x, 0, kSpectrumWidth - 1);
    y = std::clamp(y, 0, kSpectrumHeight - 1);
    const Rgb hue = hueOfRow(y);
    return rgbColor(shade(hue.red, x), shade(hue.green, x), shade(hue.blue, x));
}

std::optional<QPoint> spectrumPixelAt(QPoint panelPoint) {
    if (!gammalayout::spectrum.contains(panelPoint))
        return std::nullopt;
    return panelPoint - gammalayout::spectrum.topLeft();
}

} // namespace huevane
