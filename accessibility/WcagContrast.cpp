#include "accessibility/WcagContrast.h"

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {
constexpr double redWeight = 0.2126;
constexpr double greenWeight = 0.7152;
constexpr double blueWeight = 0.0722;
constexpr double flare = 0.05;
// Keeps a ratio that is exact in decimal (21, 4.5) from showing one hundredth lower
// because of binary rounding; far below the step between two 8-bit colors.
constexpr double floorSlack = 1e-9;
} // namespace

double relativeLuminance(Rgb8 color) {
    const LinearRgb linear = toLinear(color);
    return redWeight * linear.red + greenWeight * linear.green + blueWeight * linear.blue;
}

double contrastRatio(Rgb8 first, Rgb8 second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + flare) / (std::min(a, b) + flare);
}

int ratioHundredths(double ratio) {
    return static_cast<int>(std::floor(ratio * 100.0 + floorSlack));
}

QString ratioText(double ratio) {
    const int hundredths = ratioHundredths(ratio);
    return QStringLiteral("%1.%2:1")
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

bool meetsRatio(double ratio, double minimum) {
    return ratioHundredths(ratio) >= ratioHundredths(minimum);
}

bool reachesRatio(Rgb8 text, Rgb8 background, double minimum) {
    return meetsRatio(contrastRatio(text, background), minimum);
}

Rgb8 betterOfBlackAndWhite(Rgb8 background) {
    constexpr Rgb8 black{0, 0, 0};
    constexpr Rgb8 white{255, 255, 255};
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

ContrastGrade gradeOf(double ratio) {
    if (meetsRatio(ratio, aaaRatio))
        return ContrastGrade::AAA;
    if (meetsRatio(ratio, aaRatio))
        return ContrastGrade::AA;
    return ContrastGrade::Fail;
}

QString gradeName(ContrastGrade grade) {
    switch (grade) {
    case ContrastGrade::AAA:
        return QStringLiteral("AAA");
    case ContrastGrade::AA:
        return QStringLiteral("AA");
    case ContrastGrade::Fail:
        break;
    }
    return QStringLiteral("fail");
}

} // namespace huevane
