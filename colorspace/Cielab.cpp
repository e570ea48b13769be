/*
 * Converts between linear sRGB, CIE XYZ and CIELAB. Fixed 3×3 matrices carry linear RGB to and
 * from XYZ relative to D65. labF and labFInverse turn XYZ divided by a white point into L*, a*, b*
 * and back. rgbFromLabD50 chains these steps, taking D50 LAB through XYZ D50, a Bradford
 * adaptation and XYZ D65 to linear sRGB and then bytes. The functions keep no state, so they can
 * be called in any order.
 */
#include "colorspace/Cielab.h"

#include "colorspace/Matrix3.h"

#include <cmath>

namespace huevane {

namespace {

// The white points as XYZ with Y = 1: D50 (ICC) and D65 (sRGB), from their chromaticities.
constexpr Vector3 whiteD50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// For a chromaticity (x, y), X = x/y and Z = (1 − x − y)/y, so D65 comes to about (0.9505, 1,
// 1.0891).
constexpr Vector3 whiteD65 = {0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};

// Bradford chromatic adaptation from D50 to D65.
constexpr Matrix3 bradfordD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// Linear sRGB to XYZ (D65) and back.
constexpr Matrix3 linearSrgbToXyzD65 = {{
    {0.41239079926595934, 0.357584339383878, 0.1804807884018343},
    {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
    {0.01933081871559182, 0.11919477979462598, 0.9505321522496607},
}};
constexpr Matrix3 xyzD65ToLinearSrgb = {{
    {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
    {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
    {0.05563007969699366, -0.20397695888897652, 1.0569715142428786},
}};

// These are the CIE constants (6/29)³ and (29/3)³. Below epsilon the cube root is replaced by a
// straight line that meets it at epsilon.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t) {
    return t > labEpsilon ? std::cbrt(t) : (labKappa * t + 16.0) / 116.0;
}

// Comparing the cube with epsilon is the same as testing f against 6/29.
double labFInverse(double f) {
    const double cube = f * f * f;
    return cube > labEpsilon ? cube : (116.0 * f - 16.0) / labKappa;
}

Vector3 xyzFromLab(const Lab& lab, const Vector3& white) {
    const double fy = (lab.lightness + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    // Y comes from yFromLstar, which follows the same curve as labFInverse(fy). L* 50 gives Y =
    // (66/116)³ ≈ 0.184.
    return {labFInverse(fx) * white[0], yFromLstar(lab.lightness) * white[1],
            labFInverse(fz) * white[2]};
}

Lab labFromXyz(const Vector3& xyz, const Vector3& white) {
    const double fx = labF(xyz[0] / white[0]);
    const double fy = labF(xyz[1] / white[1]);
    const double fz = labF(xyz[2] / white[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

LinearRgb linearOf(const Vector3& v) {
    return {v[0], v[1], v[2]};
}

Vector3 vectorOf(const LinearRgb& c) {
    return {c.red, c.green, c.blue};
}

} // namespace

Xyz xyzD65FromLinear(const LinearRgb& color) {
    const Vector3 xyz = times(linearSrgbToXyzD65, vectorOf(color));
    return {xyz[0], xyz[1], xyz[2]};
}

LinearRgb linearFromXyzD65(const Xyz& color) {
    return linearOf(times(xyzD65ToLinearSrgb, {color.x, color.y, color.z}));
}

Rgb8 rgbFromLabD50(const Lab& color) {
    const Vector3 xyzD50 = xyzFromLab(color, whiteD50);
    // The products are evaluated inside out: adaptation to D65 comes first, then XYZ to linear
    // sRGB.
    return toRgb8(linearOf(times(xyzD65ToLinearSrgb, times(bradfordD50ToD65, xyzD50))));
}

Lab labD65FromLinear(const LinearRgb& color) {
    return labFromXyz(times(linearSrgbToXyzD65, vectorOf(color)), whiteD65);
}

LinearRgb linearFromLabD65(const Lab& color) {
    return linearOf(times(xyzD65ToLinearSrgb, xyzFromLab(color, whiteD65)));
}

double lstarFromY(double y) {
    return 116.0 * labF(y) - 16.0;
}

double yFromLstar(double lstar) {
    // The threshold κ·ε equals 8, the L* where the cubic and linear parts meet. White, L* 100,
    // gives Y = 1.
    return lstar > labKappa * labEpsilon ? std::pow((lstar + 16.0) / 116.0, 3.0) : lstar / labKappa;
}

// The distance stays squared, which still orders pairs the same way delta E does.
double labSquaredDistance(const Lab& first, const Lab& second) {
    const double dl = first.lightness - second.lightness;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return dl * dl + da * da + db * db;
}

} // namespace huevane
