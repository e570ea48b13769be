#include "color/GammaSpectrum.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr int channelMax = 255;
constexpr int hueSteps = 6 * channelMax; // six ramps of 255 steps each
constexpr int middleColumn = (spectrumWidth - 1) / 2;

struct RowHue {
    int red;
    int green;
    int blue;
};

// The fully saturated hue of a row: the top and bottom rows are both red.
RowHue hueOfRow(int y) {
    const int position = y * hueSteps / (spectrumHeight - 1);
    const int ramp = position / channelMax;
    const int step = position % channelMax;
    switch (ramp) {
    case 0:
        return {channelMax, step, 0}; // red to yellow
    case 1:
        return {channelMax - step, channelMax, 0}; // yellow to green
    case 2:
        return {0, channelMax, step}; // green to cyan
    case 3:
        return {0, channelMax - step, channelMax}; // cyan to blue
    case 4:
        return {step, 0, channelMax}; // blue to magenta
    case 5:
        return {channelMax, 0, channelMax - step}; // magenta to red
    default:
        return {channelMax, 0, 0}; // the bottom row
    }
}

// Rounded value / divisor for non-negative numbers.
int roundedQuotient(int value, int divisor) {
    return (2 * value + divisor) / (2 * divisor);
}

// Left of the middle the channel rises from black, right of it towards white.
int shade(int channel, int x) {
    if (x <= middleColumn)
        return roundedQuotient(channel * x, middleColumn);
    const int towardsWhite = x - middleColumn;
    const int lastSteps = spectrumWidth - 1 - middleColumn;
    return channel + roundedQuotient((channelMax - channel) * towardsWhite, lastSteps);
}

} // namespace

TColor spectrumColor(int x, int y) {
    x = std::clamp(x, 0, spectrumWidth - 1);
    y = std::clamp(y, 0, spectrumHeight - 1);
    const RowHue hue = hueOfRow(y);
    return rgbColor(shade(hue.red, x), shade(hue.green, x), shade(hue.blue, x));
}

std::optional<QPoint> spectrumPixelAt(QPoint panelPoint) {
    if (!gammalayout::spectrum.contains(panelPoint))
        return std::nullopt;
    return panelPoint - gammalayout::spectrum.topLeft();
}

} // namespace huevane
