#include "accessibility/VisionSimulation.h"

#include <QStringList>

namespace huevane {

const std::array<VisionModeInfo, visionModeCount> visionModes = {{
    {VisionMode::Normal, "normal", "Normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {VisionMode::Protanopia,
     "protanopia",
     "Protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {VisionMode::Deuteranopia,
     "deuteranopia",
     "Deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {VisionMode::Tritanopia,
     "tritanopia",
     "Tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
    {VisionMode::Protanomaly,
     "protanomaly",
     "Protanomaly",
     {{{0.385450, 0.769005, -0.154455},
       {0.100526, 0.829802, 0.069673},
       {-0.007442, -0.022190, 1.029632}}}},
    {VisionMode::Deuteranomaly,
     "deuteranomaly",
     "Deuteranomaly",
     {{{0.498864, 0.674741, -0.173604},
       {0.205199, 0.754872, 0.039929},
       {-0.011131, 0.030969, 0.980162}}}},
    {VisionMode::Tritanomaly,
     "tritanomaly",
     "Tritanomaly",
     {{{1.104996, -0.046633, -0.058363},
       {-0.032137, 0.971635, 0.060503},
       {0.001336, 0.317922, 0.680742}}}},
    {VisionMode::Achromatopsia,
     "achromatopsia",
     "Achromatopsia",
     {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}}},
}};

const VisionModeInfo& visionModeInfo(VisionMode mode) {
    for (const VisionModeInfo& info : visionModes)
        if (info.mode == mode)
            return info;
    return visionModes.front();
}

QString visionModeKey(VisionMode mode) {
    return QString::fromLatin1(visionModeInfo(mode).key);
}

std::optional<VisionMode> visionModeFromKey(QStringView key) {
    for (const VisionModeInfo& info : visionModes)
        if (key == QLatin1String(info.key))
            return info.mode;
    return std::nullopt;
}

Rgb8 simulateVision(Rgb8 color, VisionMode mode) {
    const ColorMatrix& m = visionModeInfo(mode).matrix;
    const LinearRgb in = toLinear(color);
    const auto row = [&](int i) {
        return m[i][0] * in.red + m[i][1] * in.green + m[i][2] * in.blue;
    };
    return toRgb8({row(0), row(1), row(2)});
}

QString colorMatrixValues(VisionMode mode) {
    const ColorMatrix& m = visionModeInfo(mode).matrix;
    QStringList numbers;
    for (const auto& row : m) {
        for (double value : row)
            numbers << QString::number(value, 'g', 7);
        numbers << QStringLiteral("0") << QStringLiteral("0");
    }
    numbers << QStringLiteral("0 0 0 1 0");
    return numbers.join(u' ');
}

QString svgFilterId(VisionMode mode) {
    return QStringLiteral("huevane-") + visionModeKey(mode);
}

// The filter's region in the page's own pixels, from its top left corner. A
// region measured on the filtered element's box (the default) is fixed when the
// filter first applies and does not grow with the page: part of a page widened
// later would show unfiltered. This one covers any page a screen can show.
constexpr int filterRegionSide = 100000;

QString svgFilterMarkup(VisionMode mode) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\" "
                          "style=\"position:absolute\" aria-hidden=\"true\" focusable=\"false\">"
                          "<filter id=\"%1\" color-interpolation-filters=\"linearRGB\" "
                          "filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"%3\" "
                          "height=\"%3\">"
                          "<feColorMatrix type=\"matrix\" values=\"%2\"/>"
                          "</filter></svg>")
        .arg(svgFilterId(mode), colorMatrixValues(mode), QString::number(filterRegionSide));
}

QString cssFilterRule(VisionMode mode, QStringView selector) {
    const QString filter = mode == VisionMode::Normal
                               ? QStringLiteral("none")
                               : QStringLiteral("url(#%1)").arg(svgFilterId(mode));
    return selector.toString() + QStringLiteral(" { filter: ") + filter + QStringLiteral("; }");
}

VisionPageFilter visionPageFilter(VisionMode mode) {
    if (mode == VisionMode::Normal)
        return {};
    return {svgFilterMarkup(mode), cssFilterRule(mode)};
}

} // namespace huevane
