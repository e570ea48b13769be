#include "colorspace/Cam16.h"

#include "colorspace/HueAngle.h"
#include "colorspace/Matrix3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huevane {

namespace {

// CAT16: XYZ to the sharpened cone responses of the model.
constexpr Matrix3 cat16 = {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};
constexpr Matrix3 cat16Inverse = inverseOf(cat16);

// The model works on XYZ scaled so that the white has Y = 100.
constexpr double whiteLuminance = 100.0;
constexpr double backgroundLstar = 50.0;
// Average surround: the degree of adaptation factor F, the impact of the surround c
// and the chromatic induction factor Nc.
constexpr double surroundF = 1.0;
constexpr double surroundC = 0.69;
constexpr double surroundNc = 1.0;

constexpr double compressionExponent = 0.42;
constexpr double compressionHalf = 27.13;
constexpr double compressionTop = 400.0;
// The model adds 0.1 to each compressed response; it cancels everywhere but in the
// denominator of t, where it sums to 0.1 * (1 + 1 + 21/20).
constexpr double responseOffsetSum = 0.305;

struct ViewingConditions {
    Vector3 rgbFactors{};       // D_R, D_G, D_B: the degree of adaptation to the white per channel
    double luminanceFactor = 0; // F_L
    double backgroundRatio = 0; // n = Yb / Yw
    double inductionFactor = 0; // N_bb = N_cb
    double exponent = 0;        // c z: J = 100 (A / A_w)^(c z)
    double whiteAchromatic = 0; // A_w
    double chromaFactor = 0;    // (1.64 - 0.29^n)^0.73
    double fourthRootOfFl = 0;  // F_L^0.25
};

double compress(double response, double luminanceFactor) {
    const double x = std::pow(luminanceFactor * std::abs(response) / 100.0, compressionExponent);
    return std::copysign(compressionTop * x / (x + compressionHalf), response);
}

double expand(double compressed, double luminanceFactor) {
    const double magnitude = std::abs(compressed);
    const double x = compressionHalf * magnitude / std::max(compressionTop - magnitude, 1e-12);
    return std::copysign(100.0 / luminanceFactor * std::pow(x, 1.0 / compressionExponent),
                         compressed);
}

ViewingConditions makeViewingConditions() {
    ViewingConditions vc;
    const Xyz whiteXyz = xyzD65FromLinear({1.0, 1.0, 1.0});
    const Vector3 white = {whiteXyz.x * whiteLuminance, whiteXyz.y * whiteLuminance,
                           whiteXyz.z * whiteLuminance};
    const double backgroundY = yFromLstar(backgroundLstar) * whiteLuminance;
    const double adaptingLuminance = 200.0 / std::numbers::pi * yFromLstar(backgroundLstar);

    const double degree = std::clamp(
        surroundF * (1.0 - std::exp((-adaptingLuminance - 42.0) / 92.0) / 3.6), 0.0, 1.0);
    const Vector3 whiteRgb = times(cat16, white);
    for (std::size_t i = 0; i < 3; ++i)
        vc.rgbFactors[i] = degree * white[1] / whiteRgb[i] + 1.0 - degree;

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    vc.luminanceFactor = 0.2 * k4 * (5.0 * adaptingLuminance) +
                         0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(5.0 * adaptingLuminance);
    vc.backgroundRatio = backgroundY / white[1];
    vc.inductionFactor = 0.725 * std::pow(vc.backgroundRatio, -0.2);
    vc.exponent = surroundC * (1.48 + std::sqrt(vc.backgroundRatio));
    vc.chromaFactor = std::pow(1.64 - std::pow(0.29, vc.backgroundRatio), 0.73);
    vc.fourthRootOfFl = std::pow(vc.luminanceFactor, 0.25);

    Vector3 compressed{};
    for (std::size_t i = 0; i < 3; ++i)
        compressed[i] = compress(vc.rgbFactors[i] * whiteRgb[i], vc.luminanceFactor);
    vc.whiteAchromatic =
        (2.0 * compressed[0] + compressed[1] + 0.05 * compressed[2]) * vc.inductionFactor;
    return vc;
}

const ViewingConditions& conditions() {
    static const ViewingConditions vc = makeViewingConditions();
    return vc;
}

// The compressed, adapted cone responses of an XYZ color (white at Y = 100).
Vector3 compressedResponses(const Vector3& xyz) {
    const ViewingConditions& vc = conditions();
    const Vector3 rgb = times(cat16, xyz);
    Vector3 compressed{};
    for (std::size_t i = 0; i < 3; ++i)
        compressed[i] = compress(vc.rgbFactors[i] * rgb[i], vc.luminanceFactor);
    return compressed;
}

// The red-green (a) and yellow-blue (b) opponent axes of the compressed responses.
struct OpponentAxes {
    double a = 0;
    double b = 0;
};

OpponentAxes opponentAxes(const Vector3& c) {
    return {c[0] - 12.0 * c[1] / 11.0 + c[2] / 11.0, (c[0] + c[1] - 2.0 * c[2]) / 9.0};
}

double eccentricity(double hueRadians) {
    return 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
}

Vector3 scaledXyz(const Xyz& color) {
    return {color.x * whiteLuminance, color.y * whiteLuminance, color.z * whiteLuminance};
}

} // namespace

Cam16 cam16FromXyz(const Xyz& color) {
    const ViewingConditions& vc = conditions();
    const Vector3 c = compressedResponses(scaledXyz(color));
    // The opponent axes and the achromatic response.
    const auto [a, b] = opponentAxes(c);
    const double achromatic = (2.0 * c[0] + c[1] + 0.05 * c[2]) * vc.inductionFactor;

    Cam16 result;
    result.hue = hueOfAxes(a, b);
    result.lightness =
        100.0 * std::pow(std::max(achromatic, 0.0) / vc.whiteAchromatic, vc.exponent);
    const double t = 50000.0 / 13.0 * surroundNc * vc.inductionFactor *
                     eccentricity(result.hue / degreesPerRadian) * std::hypot(a, b) /
                     (c[0] + c[1] + 1.05 * c[2] + responseOffsetSum);
    result.chroma =
        std::pow(std::max(t, 0.0), 0.9) * std::sqrt(result.lightness / 100.0) * vc.chromaFactor;
    result.brightness = 4.0 / surroundC * std::sqrt(result.lightness / 100.0) *
                        (vc.whiteAchromatic + 4.0) * vc.fourthRootOfFl;
    result.colorfulness = result.chroma * vc.fourthRootOfFl;
    result.saturation =
        result.brightness > 0 ? 100.0 * std::sqrt(result.colorfulness / result.brightness) : 0.0;
    return result;
}

Cam16 cam16FromLinear(const LinearRgb& color) {
    return cam16FromXyz(xyzD65FromLinear(color));
}

double cam16Hue(const LinearRgb& color) {
    const Vector3 c = compressedResponses(scaledXyz(xyzD65FromLinear(color)));
    const OpponentAxes axes = opponentAxes(c);
    return hueOfAxes(axes.a, axes.b);
}

Xyz xyzFromCam16(double lightness, double chroma, double hue) {
    const ViewingConditions& vc = conditions();
    const double j = std::max(lightness, 0.0);
    const double radians = hue / degreesPerRadian;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);

    // t from the chroma, the achromatic response from the lightness; a zero lightness
    // leaves no room for chroma.
    const double root = std::sqrt(j / 100.0);
    const double t =
        root > 0 ? std::pow(std::max(chroma, 0.0) / (root * vc.chromaFactor), 1.0 / 0.9) : 0.0;
    const double achromatic = vc.whiteAchromatic * std::pow(j / 100.0, 1.0 / vc.exponent);
    const double p1 = 50000.0 / 13.0 * surroundNc * vc.inductionFactor * eccentricity(radians);
    const double p2 = achromatic / vc.inductionFactor;
    // The length of (a, b): t = p1 |ab| / (R + G + 21/20 B + 0.305) solved with R, G, B
    // written through p2, a and b.
    const double length =
        t * (p2 + responseOffsetSum) / (p1 + t * (11.0 * cosine + 108.0 * sine) / 23.0);
    const double a = length * cosine;
    const double b = length * sine;

    // The compressed responses from p2 = 2R + G + B/20 and the two opponent axes.
    const Vector3 compressed = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                                (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                                (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vector3 rgb{};
    for (std::size_t i = 0; i < 3; ++i)
        rgb[i] = expand(compressed[i], vc.luminanceFactor) / vc.rgbFactors[i];
    const Vector3 xyz = times(cat16Inverse, rgb);
    return {xyz[0] / whiteLuminance, xyz[1] / whiteLuminance, xyz[2] / whiteLuminance};
}

} // namespace huevane
