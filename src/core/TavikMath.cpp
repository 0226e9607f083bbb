// Vector operations, zero tests, spherical angles and the fraction search.
#include "TavikMath.h"

#include <cmath>
#include <cstdint>

namespace {
// NaN fails every comparison, so "not (|s| >= tol)" counts NaN as zero.
bool BelowTolerance(double s, double tol) { return !(std::fabs(s) >= tol); }
} // namespace

bool IsZeroVector(const tVector3f& v) {
    return BelowTolerance(v.x, kZeroValueTolerance) && BelowTolerance(v.y, kZeroValueTolerance) &&
           BelowTolerance(v.z, kZeroValueTolerance);
}

bool VectorHasNaN(const tVector3f& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

bool IsZeroValue(double s) { return BelowTolerance(s, kZeroValueTolerance); }

bool IsZeroCoefficient(double s) { return BelowTolerance(s, kZeroCoefficientTolerance); }

bool IsResidueOf(double value, double size) {
    const double magnitude = std::fabs(value);
    return magnitude <= kRelativeZeroTolerance * size && !std::isinf(magnitude);
}

tVector3f RandomVector(int n, tRandomGenerator& rng) {
    const int x = rng.UniformInt(-n, n);
    const int y = rng.UniformInt(-n, n);
    const int z = rng.UniformInt(0, n);
    return {static_cast<Single>(x), static_cast<Single>(y), static_cast<Single>(z)};
}

tVector3f VectorToSphericalAngles(Single xs, Single ys, Single zs) {
    auto clear = [](Single c) -> double { return std::fabs(c) < kZeroValueTolerance ? 0.0 : double(c); };
    const double x = clear(xs), y = clear(ys), z = clear(zs);
    const double length = std::sqrt(x * x + y * y + z * z);

    double elevation;
    if (x == 0 && z == 0) {
        elevation = y < 0 ? -90.0 : 90.0;
    } else {
        double horizontal;
        if (x == 0) horizontal = std::fabs(z);
        else if (z == 0) horizontal = std::fabs(x);
        else horizontal = std::sqrt(x * x + z * z);
        elevation = std::atan(std::fabs(y) / horizontal) * kRadToDeg;
        if (y < 0) elevation = -elevation;
    }

    double heading;
    if (x == 0 && z == 0) heading = 0;
    else if (z == 0) heading = x > 0 ? 90.0 : -90.0;
    else if (x == 0) heading = z > 0 ? 0.0 : 180.0;
    else if (x > 0 && z > 0) heading = std::atan(std::fabs(x) / std::fabs(z)) * kRadToDeg;
    else if (x < 0 && z > 0) heading = -std::atan(std::fabs(x) / std::fabs(z)) * kRadToDeg;
    else if (x > 0 && z < 0) heading = std::atan(std::fabs(z) / std::fabs(x)) * kRadToDeg + 90.0;
    else heading = std::atan(std::fabs(x) / std::fabs(z)) * kRadToDeg + 180.0;
    // NaN components fall through every comparison above and give NaN results, as they should.
    return {static_cast<Single>(length), static_cast<Single>(elevation), static_cast<Single>(heading)};
}

tVector3f CrossProduct(const tVector3f& a, const tVector3f& b) {
    return {static_cast<Single>(double(a.y) * b.z - double(a.z) * b.y),
            static_cast<Single>(double(a.z) * b.x - double(a.x) * b.z),
            static_cast<Single>(double(a.x) * b.y - double(a.y) * b.x)};
}

Single DotProduct(const tVector3f& a, const tVector3f& b) {
    return static_cast<Single>(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}

Single VectorLength(const tVector3f& v) {
    return static_cast<Single>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

tVector3f NormalizeVector(const tVector3f& v) {
    const double len = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    if (len == 0) return {0, 0, 0};
    return {static_cast<Single>(v.x / len), static_cast<Single>(v.y / len), static_cast<Single>(v.z / len)};
}

tVector3f ScaleVectorToLength(const tVector3f& v, Single length) { return ScaleVector(NormalizeVector(v), length); }

tVector3f MultiplyMatrixVector(const tMatrix3f& m, const tVector3f& v) {
    return {static_cast<Single>(double(m.m11) * v.x + double(m.m12) * v.y + double(m.m13) * v.z),
            static_cast<Single>(double(m.m21) * v.x + double(m.m22) * v.y + double(m.m23) * v.z),
            static_cast<Single>(double(m.m31) * v.x + double(m.m32) * v.y + double(m.m33) * v.z)};
}

tVector3f ReplaceZeroComponents(const tVector3f& v) {
    auto r = [](Single c) { return c == 0 ? kZeroReplacement : c; };
    return {r(v.x), r(v.y), r(v.z)};
}

bool FractionIsValid(const tFraction& f) { return f.Denominator > 0; }
bool MixedFractionIsValid(const tMixedFraction& f) { return f.Denominator > 0; }

namespace {

constexpr double kInt32Max = 2147483647.0;

// The denominators of typed decimals with up to three places, smallest first.
constexpr int kDecimalDenominators[] = {1, 2, 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250, 500, 1000};

// The fraction with the smallest denominator (and then the smallest numerator) in [lo, hi], 0 ≤ lo ≤ hi,
// by the continued fraction of the interval; denominator 0 when it needs more terms than a double
// carries or leaves the 32-bit range.
tFraction SimplestInInterval(double lo, double hi) {
    // Convergents h/k of the terms taken so far; the remaining interval is [lo, hi] in the last term.
    int64_t h0 = 0, k0 = 1, h1 = 1, k1 = 0;
    for (int depth = 0; depth < 64; ++depth) {
        const double whole = std::floor(lo);
        if (!(whole < kInt32Max)) return {0, 0};
        int64_t a = 0;
        bool last = false;
        if (whole == lo) {
            a = static_cast<int64_t>(whole); // lo itself is a whole number
            last = true;
        } else if (whole + 1 <= hi) {
            a = static_cast<int64_t>(whole) + 1; // a whole number lies in (lo, hi]
            last = true;
        } else {
            a = static_cast<int64_t>(whole);
        }
        const int64_t h2 = a * h1 + h0, k2 = a * k1 + k0;
        if (std::fabs(double(h2)) > kInt32Max || double(k2) > kInt32Max) return {0, 0};
        if (last) return {static_cast<int32_t>(h2), static_cast<int32_t>(k2)};
        h0 = h1, k0 = k1, h1 = h2, k1 = k2;
        const double nextLo = 1 / (hi - whole), nextHi = 1 / (lo - whole);
        lo = nextLo;
        hi = nextHi;
    }
    return {0, 0};
}

} // namespace

tFraction ApproximateFraction(double value, double tolerance) {
    const bool usable = std::isfinite(value) && tolerance >= 0 && std::isfinite(tolerance);
    if (!usable || std::fabs(value) >= kInt32Max) return {0, 0};
    // A typed decimal comes back as it was typed.
    for (const int d : kDecimalDenominators) {
        const double n = std::nearbyint(value * d);
        if (std::fabs(n) > kInt32Max) break;
        if (std::fabs(n / d - value) <= tolerance) return {static_cast<int32_t>(n), d};
    }
    const double magnitude = std::fabs(value);
    tFraction f = SimplestInInterval(std::fmax(0.0, magnitude - tolerance), magnitude + tolerance);
    // Tolerances near the resolution of a double can lose the interval on the way.
    if (f.Denominator == 0 || !(std::fabs(double(f.Numerator) / f.Denominator - magnitude) <= tolerance))
        return {0, 0};
    if (value < 0) f.Numerator = -f.Numerator;
    return f;
}

double FractionTolerance(double s) {
    return std::fmax(std::fabs(s) * kSingleResolution, kFractionMinimumTolerance);
}

tFraction ToFraction(double s) {
    tFraction f = ApproximateFraction(std::fabs(s), FractionTolerance(s));
    if (!FractionIsValid(f)) return f;
    if (s < 0) f.Numerator = -f.Numerator;
    return f;
}

tMixedFraction ToMixedFraction(double s) {
    const double magnitude = std::fabs(s);
    if (!std::isfinite(magnitude) || magnitude >= 2147483647.0) return {0, 0, 0};
    const double whole = std::floor(magnitude);
    const tFraction part = ApproximateFraction(magnitude - whole, FractionTolerance(s));
    if (!FractionIsValid(part)) return {0, 0, 0};
    tMixedFraction m{static_cast<int32_t>(whole), part.Numerator, part.Denominator};
    if (s < 0) {
        if (m.Whole == 0) m.Numerator = -std::abs(m.Numerator);
        m.Whole = -m.Whole;
    }
    return m;
}
