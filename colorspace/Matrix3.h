/*
 * Multiplies 3×3 matrices by vectors and inverts them for the colorspace conversions. inverseOf is
 * constexpr, so an inverse can be computed at compile time from its forward matrix.
 */
#pragma once

// Internal to colorspace: the 3×3 matrices of its color space conversions.

#include <array>
#include <cstddef>

namespace huevane {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

inline Vector3 times(const Matrix3& m, const Vector3& v) {
    Vector3 result{};
    for (std::size_t row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

// Inverts by the adjugate. c00, c01 and c02 are the cofactors of the first row: they give the
// determinant and, divided by it, the first column of the inverse. The matrix must be invertible,
// since every entry divides by det.
constexpr Matrix3 inverseOf(const Matrix3& m) {
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    return {{
        {c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det,
         (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
        {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det,
         (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
        {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det,
         (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det},
    }};
}

} // namespace huevane
