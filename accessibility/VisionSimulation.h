#pragma once

#include "colorspace/HexCode.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace huevane {

// How the preview can be shown: as people with these kinds of color vision see it.
enum class VisionMode {
    Normal,
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Protanomaly,
    Deuteranomaly,
    Tritanomaly,
    Achromatopsia
};

constexpr int visionModeCount = 8;

// Rows of a 3x3 matrix applied to linear RGB: out[i] = sum of row[i][j] * in[j].
using ColorMatrix = std::array<std::array<double, 3>, 3>;

struct VisionModeInfo {
    VisionMode mode;
    const char* key;   // stable settings-file value, never translated
    const char* label; // English menu caption
    ColorMatrix matrix;
};

// The eight modes in menu order: Machado, Oliveira and Fernandes (2009) matrices for the
// dichromacies at severity 1.0 and the anomalous trichromacies at severity 0.6; luminance
// only for achromatopsia; the identity for normal vision.
extern const std::array<VisionModeInfo, visionModeCount> visionModes;

const VisionModeInfo& visionModeInfo(VisionMode mode);
QString visionModeKey(VisionMode mode);
std::optional<VisionMode> visionModeFromKey(QStringView key);

// The color as the mode shows it: decoded to linear RGB, multiplied, clamped, encoded.
Rgb8 simulateVision(Rgb8 color, VisionMode mode);

// The 20 numbers of an SVG feColorMatrix type="matrix" (4 rows of 5, row-major), for a
// filter with color-interpolation-filters="linearRGB"; alpha passes through.
QString colorMatrixValues(VisionMode mode);

// The id of the mode's filter element, e.g. "huevane-protanopia".
QString svgFilterId(VisionMode mode);

// A hidden zero-size <svg> holding the mode's <filter>, for a page to include.
QString svgFilterMarkup(VisionMode mode);

// A CSS rule that applies the filter to what the selector picks, e.g.
// "html { filter: url(#huevane-protanopia); }"; normal vision gives "filter: none".
QString cssFilterRule(VisionMode mode, QStringView selector = u"html");

// What a page gets to show itself in a mode: the filter markup and the style sheet
// that applies it to the whole page; both empty for normal vision.
struct VisionPageFilter {
    QString markup;
    QString styleSheet;
};
VisionPageFilter visionPageFilter(VisionMode mode);

} // namespace huevane
