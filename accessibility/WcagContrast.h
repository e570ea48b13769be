#pragma once

#include "colorspace/HexCode.h"

#include <QString>

namespace huevane {

// The ratios normal-size text needs: level AA and level AAA.
constexpr double aaRatio = 4.5;
constexpr double aaaRatio = 7.0;

// Relative luminance: 0.2126 R + 0.7152 G + 0.0722 B of the linear channels.
double relativeLuminance(Rgb8 color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two; from 1 to 21, either order.
double contrastRatio(Rgb8 first, Rgb8 second);

// The ratio in hundredths, rounded down, as it is shown: 4.499 gives 449.
int ratioHundredths(double ratio);

// The shown ratio, e.g. "3.81:1" (two decimals, rounded down).
QString ratioText(double ratio);

// Whether the ratio, as shown, reaches the minimum (so 4.499 never meets 4.5).
bool meetsRatio(double ratio, double minimum);

// Whether text on the background reaches the minimum ratio, as shown.
bool reachesRatio(Rgb8 text, Rgb8 background, double minimum);

// Black or white, whichever has the higher contrast ratio on the background; black
// when both have the same.
Rgb8 betterOfBlackAndWhite(Rgb8 background);

enum class ContrastGrade { Fail, AA, AAA };

// The level normal-size text with this ratio reaches.
ContrastGrade gradeOf(double ratio);

// "AAA", "AA" or "fail".
QString gradeName(ContrastGrade grade);

} // namespace huevane
