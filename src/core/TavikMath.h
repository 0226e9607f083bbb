// Vector operations, zero tests with the program's tolerances, spherical angles and fractions.
#pragma once

#include "TavikData.h"
#include "TavikRandom.h"

// Tolerances shared by the whole program. They are the single-precision values, so that a stored 1e-5
// (which as a Single lies a little below the decimal 1e-5) sits on the strict bound, not under it.
constexpr double kZeroValueTolerance = static_cast<double>(1e-5f);       // values and vectors
constexpr double kZeroCoefficientTolerance = static_cast<double>(1e-4f); // inside the linear solver
constexpr Single kZeroReplacement = 1e-9f;         // stands in for exact zeros before divisions
constexpr double kRadToDeg = 57.29577951308232;    // 180 / pi
constexpr double kDegToRad = 0.017453292519943295; // pi / 180

// Classifications of geometry held in single precision (the solver's elimination, parallelism of lines and
// planes): a value formed from values of a given size counts as zero when it lies within this fraction of
// that size, eight units in the last place of a Single. The rounding of typed decimals leaves residues of
// one or two units; objects 1e-5 of the scene's size apart lie well above it.
constexpr double kRelativeZeroTolerance = 0x1p-21;

bool IsZeroVector(const tVector3f& v);
bool VectorHasNaN(const tVector3f& v);
bool IsZeroValue(double s);
bool IsZeroCoefficient(double s);
// |value| ≤ kRelativeZeroTolerance · size: what the rounding of values of that size leaves of a zero. NaN
// and infinite values are no residues.
bool IsResidueOf(double value, double size);

// x and y uniform in -n … n, z uniform in 0 … n, drawn in the order x, y, z.
tVector3f RandomVector(int n, tRandomGenerator& rng);

// (length, elevation, heading) in degrees; heading lies in -90 … 270.
tVector3f VectorToSphericalAngles(Single x, Single y, Single z);

inline tVector3f SwapXY(const tVector3f& v) { return {v.y, v.x, v.z}; }
inline tVector3f AddVectors(const tVector3f& a, const tVector3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
// The partial sums stay in double precision; only the result is rounded to Single.
inline tVector3f AddVectors3(const tVector3f& a, const tVector3f& b, const tVector3f& c) {
    return {static_cast<Single>(double(a.x) + b.x + c.x), static_cast<Single>(double(a.y) + b.y + c.y),
            static_cast<Single>(double(a.z) + b.z + c.z)};
}
inline tVector3f AddVectors4(const tVector3f& a, const tVector3f& b, const tVector3f& c, const tVector3f& d) {
    return {static_cast<Single>(double(a.x) + b.x + c.x + d.x),
            static_cast<Single>(double(a.y) + b.y + c.y + d.y),
            static_cast<Single>(double(a.z) + b.z + c.z + d.z)};
}
inline tVector3f SubtractVectors(const tVector3f& a, const tVector3f& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline tVector3f ScaleVector(const tVector3f& v, Single s) { return {s * v.x, s * v.y, s * v.z}; }

tVector3f CrossProduct(const tVector3f& a, const tVector3f& b);
Single DotProduct(const tVector3f& a, const tVector3f& b);
Single VectorLength(const tVector3f& v);
tVector3f NormalizeVector(const tVector3f& v);
tVector3f ScaleVectorToLength(const tVector3f& v, Single length);
tVector3f MultiplyMatrixVector(const tMatrix3f& m, const tVector3f& v);
// Components that are exactly 0 (either sign) become 1e-9.
tVector3f ReplaceZeroComponents(const tVector3f& v);

bool FractionIsValid(const tFraction& f);
bool MixedFractionIsValid(const tMixedFraction& f);
// The simplest fraction within the tolerance of the value: a decimal with up to three places when one
// lies within it (in lowest terms, so 64.1 is 641/10 and 0.25 is 1/4), else the fraction with the
// smallest denominator (1/3, 2/7). A bounded search of a few dozen steps; a non-finite value or
// tolerance, a negative tolerance, a value outside the 32-bit range or a fraction whose terms would
// leave it gives denominator 0, and callers then print a decimal.
tFraction ApproximateFraction(double value, double tolerance);
// The relative resolution of a Single (2⁻²³) and the least tolerance of the fractions shown.
constexpr double kSingleResolution = 0x1p-23;
constexpr double kFractionMinimumTolerance = 1e-6;
// The tolerance of a stored value's fraction: its own single-precision resolution |s|·2⁻²³, at least
// 1e-6. 64.1 is stored as 64.0999985, which its resolution still takes for 641/10.
double FractionTolerance(double s);
tFraction ToFraction(double s);
// The whole part and the fraction of the rest, with the tolerance of the whole value.
tMixedFraction ToMixedFraction(double s);
