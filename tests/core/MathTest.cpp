// Value records, vector operations, zero tolerances, spherical angles, colours, fractions and random vectors.
#include "TavikData.h"
#include "TavikMath.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>

namespace {
// Quiet NaN and infinity of Single. Table cases use them beside NegativeNaN(), so NaNs made both
// ways are covered.
const Single kNaN = std::numeric_limits<Single>::quiet_NaN();
const Single kInf = std::numeric_limits<Single>::infinity();

// Checks each component on its own against the same absolute tolerance, so a failure names the
// component that is off. EXPECT_NEAR does not stop the test, so all three components are reported,
// and a NaN component always fails.
void ExpectVectorNear(const tVector3f& actual, const tVector3f& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

// --- Records and builders ---------------------------------------------------------------------------

TEST(DataRecords, NegativeNaNHasTheMarkerBitPattern) {
    // Bits are compared rather than values because a NaN never compares equal, not even to itself.
    // NaNVector() must carry exactly the pattern of NegativeNaN() in all three components.
    EXPECT_EQ(std::bit_cast<uint32_t>(NegativeNaN()), 0xFFC00000u);
    const tVector3f v = NaNVector();
    EXPECT_EQ(std::bit_cast<uint32_t>(v.x), 0xFFC00000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(v.y), 0xFFC00000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(v.z), 0xFFC00000u);
}

TEST(DataRecords, DefaultsAndBuildersKeepFieldOrder) {
    const tValueBounds bounds;
    EXPECT_EQ(bounds.Min, -99999.0f);
    EXPECT_EQ(bounds.Max, 99999.0f);

    // The arguments reach the fields in order: ambient ends at ambientA with 4, diffuse starts at
    // 5, specular ends at 12, then come the power and the solid flag. Checking the ends of each
    // group catches any shift by one.
    const tMaterial m = MakeMaterial(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, true);
    EXPECT_EQ(m.ambientR, 1);
    EXPECT_EQ(m.ambientA, 4);
    EXPECT_EQ(m.diffuseR, 5);
    EXPECT_EQ(m.specularA, 12);
    EXPECT_EQ(m.specPower, 13);
    EXPECT_TRUE(m.solid);

    // MakeMatrix3f fills row by row, so row i of the product is row i of the arguments.
    const tMatrix3f M = MakeMatrix3f(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Worked: row (1,2,3) against (1,10,100) gives 1 + 20 + 300 = 321. A column-wise fill would
    // give 741, 852, 963 instead.
    EXPECT_EQ(MultiplyMatrixVector(M, MakeVector3f(1, 10, 100)), MakeVector3f(321, 654, 987));

    // The copy must not share its name with the original: renaming the original afterwards leaves
    // the copy's TextureName unchanged.
    tTexture original{true, "TEXTURE_GRID_XY"};
    tTexture copy = original;
    original.TextureName = "changed";
    EXPECT_EQ(copy.TextureName, "TEXTURE_GRID_XY");
    // The third argument of the four-component builder lands in the b field.
    EXPECT_EQ(MakeVector4f(0.1f, 0.2f, 0.3f, 0.4f).b, 0.3f);
}

// --- Zero tests -------------------------------------------------------------------------------------

struct ZeroVectorCase {
    std::string name;
    tVector3f v;
    bool isZero;
    // Lets gtest print a failing case by its name alone instead of the raw bytes of the vector.
    friend void PrintTo(const ZeroVectorCase& c, std::ostream* os) { *os << c.name; }
};

class ZeroVectorTable : public testing::TestWithParam<ZeroVectorCase> {};

// Each row of the table below runs as its own test, named after its case by the lambda at the end
// of the instantiation.
TEST_P(ZeroVectorTable, ComponentsBelowTheBoundCountAsZero) {
    EXPECT_EQ(IsZeroVector(GetParam().v), GetParam().isZero);
}

// The bound is 1e-5 and strict: a component of exactly 1e-5, of either sign and on any axis, makes
// the vector nonzero, while 9.9e-6 still counts as zero. NaN components count as zero, so an
// all-NaN vector is zero. A NaN beside a 1 is still nonzero, and infinity is never zero.
INSTANTIATE_TEST_SUITE_P(Math, ZeroVectorTable,
                         testing::Values(ZeroVectorCase{"TinyComponents", {1e-6f, -9.9e-6f, 0}, true},
                                         ZeroVectorCase{"BoundIsStrictX", {1e-5f, 0, 0}, false},
                                         ZeroVectorCase{"BoundIsStrictNegativeY", {0, -1e-5f, 0}, false},
                                         ZeroVectorCase{"BoundIsStrictZ", {0, 0, 1e-5f}, false},
                                         ZeroVectorCase{"NegativeZeros", {-0.0f, -0.0f, -0.0f}, true},
                                         ZeroVectorCase{"AllNaN", {kNaN, kNaN, kNaN}, true},
                                         ZeroVectorCase{"NaNBesideZeros", {0, NegativeNaN(), 0}, true},
                                         ZeroVectorCase{"NaNBesideOne", {kNaN, 1, 0}, false},
                                         ZeroVectorCase{"Infinity", {0, 0, kInf}, false}),
                         [](const auto& info) { return info.param.name; });

// Single values use the same strict 1e-5 bound as vector components, checked on doubles and on
// Singles alike.
TEST(ZeroTests, ValueBoundIsStrictAndNaNCountsAsZero) {
    EXPECT_TRUE(IsZeroValue(9.9e-6));
    EXPECT_TRUE(IsZeroValue(-9.9e-6));
    EXPECT_FALSE(IsZeroValue(1e-5));
    // Once widened, the Single nearest 1e-5 is not exactly 1e-5. This line checks the bound on the
    // value as a Single holds it, which is what the vector cases pass in.
    EXPECT_FALSE(IsZeroValue(1e-5f)) << "a stored 1e-5 must agree with IsZeroVector";
    EXPECT_FALSE(IsZeroValue(-1e-5f));
    // A NaN from std::nan counts as zero just like NegativeNaN().
    EXPECT_TRUE(IsZeroValue(std::nan("")));
    EXPECT_TRUE(IsZeroValue(NegativeNaN()));
    EXPECT_FALSE(IsZeroValue(-kInf));
}

// Coefficients have a looser strict bound of 1e-4: 9.9e-5 and 5e-5 are zero, while 1e-4 of either
// sign is not. NaN is zero, infinity is not.
TEST(ZeroTests, CoefficientBoundIsStrictAndNaNCountsAsZero) {
    EXPECT_TRUE(IsZeroCoefficient(9.9e-5));
    EXPECT_TRUE(IsZeroCoefficient(5e-5f));
    EXPECT_FALSE(IsZeroCoefficient(1e-4));
    EXPECT_FALSE(IsZeroCoefficient(1e-4f));
    EXPECT_FALSE(IsZeroCoefficient(-1e-4f));
    EXPECT_TRUE(IsZeroCoefficient(std::nan("")));
    EXPECT_FALSE(IsZeroCoefficient(kInf));
}

// One NaN component is enough; infinities of either sign are not NaN.
TEST(ZeroTests, VectorHasNaNSeesAnyComponent) {
    EXPECT_TRUE(VectorHasNaN({kNaN, kNaN, kNaN}));
    EXPECT_TRUE(VectorHasNaN({1, 2, NegativeNaN()}));
    EXPECT_FALSE(VectorHasNaN({kInf, 0, -kInf}));
}

TEST(ZeroTests, ReplaceZeroComponentsTreatsNegativeZeroAsZero) {
    // Exact zeros of either sign are replaced by positive 1e-9; nonzero components keep their
    // value.
    EXPECT_EQ(ReplaceZeroComponents({0, -0.0f, 2}), MakeVector3f(1e-9f, 1e-9f, 2));
    // Near-zero and NaN components pass through unchanged. Unlike IsZeroValue, this function
    // applies no tolerance and gives NaN no special treatment.
    const tVector3f r = ReplaceZeroComponents({1e-12f, kNaN, -3});
    EXPECT_EQ(r.x, 1e-12f) << "only exact zeros are replaced";
    EXPECT_TRUE(std::isnan(r.y));
    EXPECT_EQ(r.z, -3);
    // A replaced negative zero must come out as positive 1e-9, not as a negative value.
    EXPECT_FALSE(std::signbit(ReplaceZeroComponents({-0.0f, 0, 0}).x));
}

// --- Spherical angles -------------------------------------------------------------------------------

struct SphericalCase {
    std::string name;
    tVector3f direction;
    tVector3f expected; // length, elevation, heading
    friend void PrintTo(const SphericalCase& c, std::ostream* os) { *os << c.name; }
};

class SphericalAngleTable : public testing::TestWithParam<SphericalCase> {};

// Components below the 1e-5 zero bound are cleared before the angles are taken. So (0.000001, 1,
// 0) points straight up, and (3, 5e-6, 0) is level with heading 90.
TEST_P(SphericalAngleTable, LengthElevationHeading) {
    const tVector3f d = GetParam().direction;
    // The 1e-4 tolerance applies to the length and to both angles, which are in degrees.
    ExpectVectorNear(VectorToSphericalAngles(d.x, d.y, d.z), GetParam().expected, 1e-4);
}

const double kSqrt3 = std::sqrt(3.0);
// atan(1/sqrt 2) in degrees, about 35.26. This is the size of the elevation of (1, -1, 1), whose
// horizontal length is sqrt 2 and whose height is -1.
const double kAtanHalfSqrt2 = std::atan(1 / std::sqrt(2.0)) * 180 / 3.141592653589793;

// Heading is measured in the x-z plane from +Z towards +X: +Z is 0, +X is 90, -Z is 180. On the -X
// side, headings near +Z are negative (-45, -90), while those towards -Z pass 180 (210, 225)
// instead of becoming -150 or -135. A zero vector gives elevation 90 and heading 0. Worked: (3, 4,
// 0) has length 5 and elevation atan(4/3), about 53.13.
INSTANTIATE_TEST_SUITE_P(
    Math, SphericalAngleTable,
    testing::Values(SphericalCase{"ZeroVectorPointsUp", {0, 0, 0}, {0, 90, 0}},
                    SphericalCase{"StraightDown", {0, -3, 0}, {3, -90, 0}},
                    SphericalCase{"StraightUp", {0, 2, 0}, {2, 90, 0}},
                    SphericalCase{"TinyXClearedFirst", {0.000001f, 1, 0}, {1, 90, 0}},
                    SphericalCase{"TinyYClearedFirst", {3, 5e-6f, 0}, {3, 0, 90}},
                    SphericalCase{"PlusXOnly", {2, 0, 0}, {2, 0, 90}},
                    SphericalCase{"MinusXOnly", {-2, 0, 0}, {2, 0, -90}},
                    SphericalCase{"PlusZOnly", {0, 0, 2}, {2, 0, 0}},
                    SphericalCase{"MinusZOnly", {0, 0, -2}, {2, 0, 180}},
                    SphericalCase{"PlusXPlusZ", {1, 0, 1}, {float(std::sqrt(2.0)), 0, 45}},
                    SphericalCase{"MinusXPlusZ", {-1, 0, 1}, {float(std::sqrt(2.0)), 0, -45}},
                    SphericalCase{"PlusXMinusZ", {1, 0, -1}, {float(std::sqrt(2.0)), 0, 135}},
                    SphericalCase{"MinusXMinusZ", {-1, 0, -1}, {float(std::sqrt(2.0)), 0, 225}},
                    SphericalCase{"PlusXMinusZSteep", {float(kSqrt3), 0, -1}, {2, 0, 120}},
                    SphericalCase{"MinusXMinusZFlat", {-1, 0, float(-kSqrt3)}, {2, 0, 210}},
                    SphericalCase{"ElevationWithOneHorizontalZero", {3, 4, 0}, {5, 53.130102f, 90}},
                    SphericalCase{
                        "ElevationNegative", {1, -1, 1}, {float(kSqrt3), float(-kAtanHalfSqrt2), 45}}),
    [](const auto& info) { return info.param.name; });

// Although IsZeroValue treats NaN as zero, a NaN component is not cleared here: it reaches the
// length, which comes out NaN.
TEST(SphericalAngles, NaNPropagates) {
    const tVector3f r = VectorToSphericalAngles(kNaN, 1, 1);
    EXPECT_TRUE(std::isnan(r.x));
}

// --- Vector operations ------------------------------------------------------------------------------

TEST(VectorOperations, ArithmeticAndProducts) {
    // Small whole numbers keep every result exact in Single, so these exact comparisons are valid.
    const tVector3f a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(AddVectors(a, b), MakeVector3f(5, 7, 9));
    EXPECT_EQ(SubtractVectors(a, b), MakeVector3f(-3, -3, -3));
    EXPECT_EQ(AddVectors3(a, b, a), MakeVector3f(6, 9, 12));
    EXPECT_EQ(AddVectors4(a, b, a, b), MakeVector3f(10, 14, 18));
    EXPECT_EQ(ScaleVector(a, -2), MakeVector3f(-2, -4, -6));
    EXPECT_EQ(SwapXY(a), MakeVector3f(2, 1, 3));
    EXPECT_EQ(CrossProduct(UnitVectorX(), MakeVector3f(0, 1, 0)), MakeVector3f(0, 0, 1));
    // Worked: (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3). Together with x cross y = z above,
    // this pins the operand order.
    EXPECT_EQ(CrossProduct(a, b), MakeVector3f(-3, 6, -3));
    // 4 + 10 + 18 = 32.
    EXPECT_EQ(DotProduct(a, b), 32);
    // 9 + 16 + 144 = 169, whose root is 13.
    EXPECT_EQ(VectorLength({3, 4, 12}), 13);
    EXPECT_EQ(ZeroVector(), MakeVector3f(0, 0, 0));
    EXPECT_EQ(OneVector(), MakeVector3f(1, 1, 1));
}

TEST(VectorOperations, SumsKeepDoubleIntermediates) {
    // In single precision 1e8 + 1 is 1e8 again; the sum is rounded once, when it is stored.
    const tVector3f big{1e8f, 0, 0}, one{1, 0, 0}, minusBig{-1e8f, 0, 0};
    // Singles near 1e8 are 8 apart, so a sum kept in Single would give (1e8 + 1) - 1e8 = 0. The
    // expected 1 shows that the partial sums are held wider.
    EXPECT_EQ(AddVectors3(big, one, minusBig).x, 1);
    // Two ones give 2, so every operand joins the wide sum, not only the first pair.
    EXPECT_EQ(AddVectors4(big, one, one, minusBig).x, 2);
    // The dot product's sum of products is held wider in the same way.
    EXPECT_EQ(DotProduct({1e8f, 1, -1e8f}, {1, 1, 1}), 1);
}

// A vector of zero length returns the zero vector instead of dividing by zero, and negative zeros
// count as zero length.
TEST(VectorOperations, NormalizingAZeroVectorGivesZeroNotNaN) {
    EXPECT_EQ(NormalizeVector({0, 0, 0}), ZeroVector());
    EXPECT_EQ(NormalizeVector({-0.0f, 0, -0.0f}), ZeroVector());
    // Scaling a zero vector to any length leaves it zero.
    EXPECT_EQ(ScaleVectorToLength({0, 0, 0}, 5), ZeroVector());
    // A NaN component is not mistaken for zero length; it carries into the result.
    EXPECT_TRUE(VectorHasNaN(NormalizeVector({kNaN, 1, 0})));
    // The 3-4-5 triangle has length 5, which gives (0.6, 0, -0.8). The tolerance covers 0.6 and
    // 0.8 not being exact in Single.
    ExpectVectorNear(NormalizeVector({3, 0, -4}), {0.6f, 0, -0.8f}, 1e-7);
    ExpectVectorNear(ScaleVectorToLength({3, 0, 4}, 10), {6, 0, 8}, 1e-6);
    // Very small vectors still normalise: the length is formed in double precision.
    ExpectVectorNear(NormalizeVector({1e-30f, 0, 0}), {1, 0, 0}, 1e-7);
}

// --- Colours ----------------------------------------------------------------------------------------

struct ColorCase {
    std::string name;
    Single r, g, b;
    // The packed 32-bit word the three channels must produce.
    uint32_t expected;
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }
};

class ColorTable : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorTable, AlphaRedGreenBlueWord) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(ColorFromRGB(c.r, c.g, c.b), c.expected);
}

// Each channel is scaled by 255, rounded to nearest and cut to its low byte. The bytes are packed
// as alpha, red, green, blue, with alpha always 0xFF. Worked: 0.2*255 = 51 = 0x33; 0.7/255*255 =
// 0.7 rounds to 1; 0.498*255 = 126.99 rounds to 127 = 0x7F. Values out of range wrap instead of
// clamping: 2*255 = 510 keeps 254 = 0xFE, and -1 keeps 255 = 0xFF.
INSTANTIATE_TEST_SUITE_P(Math, ColorTable,
                         testing::Values(ColorCase{"Red", 1, 0, 0, 0xFFFF0000u},
                                         ColorCase{"Green", 0, 1, 0, 0xFF00FF00u},
                                         ColorCase{"Blue", 0, 0, 1, 0xFF0000FFu},
                                         ColorCase{"Black", 0, 0, 0, 0xFF000000u},
                                         ColorCase{"White", 1, 1, 1, 0xFFFFFFFFu},
                                         ColorCase{"RoundsToNearest", 0.2f, 0.7f / 255, 0.498f, 0xFF33017Fu},
                                         // 382.5 goes to the even 382, whose low byte is 126.
                                         ColorCase{"TieToEvenAndWrap", 0, 0, 1.5f, 0xFF00007Eu},
                                         // -382.5 goes to -382; its low byte is 130.
                                         ColorCase{"NegativeTieAndWrap", 0, 0, -1.5f, 0xFF000082u},
                                         ColorCase{"WrapAbove", 2, 0, 0, 0xFFFE0000u},
                                         ColorCase{"WrapBelow", 0, -1.0f / 255, 0, 0xFF00FF00u}),
                         [](const auto& info) { return info.param.name; });

// --- Fractions --------------------------------------------------------------------------------------

TEST(Fractions, ToFractionExamples) {
    // The sign always goes on the numerator, whole numbers come back over 1, and zero is 0/1.
    EXPECT_EQ(ToFraction(0.75), (tFraction{3, 4}));
    EXPECT_EQ(ToFraction(-0.2), (tFraction{-1, 5}));
    EXPECT_EQ(ToFraction(2), (tFraction{2, 1}));
    EXPECT_EQ(ToFraction(0), (tFraction{0, 1}));
    EXPECT_EQ(ToFraction(-7), (tFraction{-7, 1}));
    EXPECT_EQ(ToFraction(0.3333333), (tFraction{1, 3})) << "the first fraction within the tolerance";
    // A value just under 1 becomes 1/1, not a fraction with a huge denominator.
    EXPECT_EQ(ToFraction(0.9999999), (tFraction{1, 1}));
    EXPECT_EQ(ToFraction(-0.3333333f), (tFraction{-1, 3})) << "a stored Single";
}

TEST(Fractions, ToMixedFractionExamples) {
    // The whole part carries the sign and the fraction stays positive.
    EXPECT_EQ(ToMixedFraction(-1.25), (tMixedFraction{-1, 1, 4}));
    EXPECT_EQ(ToMixedFraction(-2.5), (tMixedFraction{-2, 1, 2}));
    // When the whole part is 0 it cannot carry the sign, so the sign moves to the numerator.
    EXPECT_EQ(ToMixedFraction(-0.5), (tMixedFraction{0, -1, 2}));
    EXPECT_EQ(ToMixedFraction(3.75), (tMixedFraction{3, 3, 4}));
    // A whole number comes back with the rest 0/1.
    EXPECT_EQ(ToMixedFraction(4), (tMixedFraction{4, 0, 1}));
    // The whole part is not raised to 3, and the rest is not set to 0/1.
    EXPECT_EQ(ToMixedFraction(2.9999999), (tMixedFraction{2, 1, 1})) << "n/n comes back as it is";
}

TEST(Fractions, ApproximateFractionKeepsTheSearchOrder) {
    EXPECT_EQ(ApproximateFraction(0.3333333, 1e-6), (tFraction{1, 3}));
    EXPECT_EQ(ApproximateFraction(-0.75, 1e-6), (tFraction{-3, 4}));
    // 1/2 lies 0.1 from 0.4, inside the tolerance of 0.2, and the search reaches it before 2/5.
    EXPECT_EQ(ApproximateFraction(0.4, 0.2), (tFraction{1, 2})) << "a loose tolerance stops early";
    // With a tight tolerance the same value still gives a valid fraction.
    EXPECT_TRUE(FractionIsValid(ApproximateFraction(0.4, 1e-6)));
}

struct HopelessFractionCase {
    std::string name;
    double value, tolerance;
    friend void PrintTo(const HopelessFractionCase& c, std::ostream* os) { *os << c.name; }
};

class HopelessFractionTable : public testing::TestWithParam<HopelessFractionCase> {};

// Any input the search cannot represent returns Denominator 0, and FractionIsValid rejects that
// result.
TEST_P(HopelessFractionTable, SearchGivesUpWithDenominatorZero) {
    const tFraction f = ApproximateFraction(GetParam().value, GetParam().tolerance);
    EXPECT_EQ(f.Denominator, 0);
    EXPECT_FALSE(FractionIsValid(f));
}

// Worked: 3e9 exceeds the Int32 maximum of 2147483647. Fitting 1e-12 within 1e-20 needs a
// denominator near 1e12, and 2e9 + 1/3 needs a numerator near 6e9 over 3. A negative or NaN
// tolerance can never be met, so even 0.5 fails.
INSTANTIATE_TEST_SUITE_P(
    Math, HopelessFractionTable,
    testing::Values(HopelessFractionCase{"NaN", std::nan(""), 1e-6},
                    HopelessFractionCase{"PlusInfinity", std::numeric_limits<double>::infinity(), 1e-6},
                    HopelessFractionCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), 1e-6},
                    HopelessFractionCase{"Huge", 1e300, 1e-6}, HopelessFractionCase{"BeyondInt32", 3e9, 1e-6},
                    HopelessFractionCase{"DenominatorBeyondInt32", 1e-12, 1e-20},
                    HopelessFractionCase{"NumeratorBeyondInt32", 2e9 + 1.0 / 3, 1e-9},
                    HopelessFractionCase{"NegativeTolerance", 0.5, -1},
                    HopelessFractionCase{"NaNTolerance", 0.5, std::nan("")}),
    [](const auto& info) { return info.param.name; });

// The search takes a few dozen steps whatever the value: whole numbers across the 32-bit range and
// denominators in the millions, which a step-by-step search could not reach, come back at once.
TEST(Fractions, BoundedSearchReachesLargeTermsAtOnce) {
    // Whole numbers come back over 1, even near the Int32 maximum.
    EXPECT_EQ(ApproximateFraction(4194305, 1e-6), (tFraction{4194305, 1}));
    EXPECT_EQ(ApproximateFraction(2147483000, 1e-6), (tFraction{2147483000, 1}));
    // Worked: 1/9999901 is about 1.0000099e-7, off by about 9.9e-13, which is inside 1e-12. The
    // exact 1/10000000 has the larger denominator.
    EXPECT_EQ(ApproximateFraction(1e-7, 1e-12), (tFraction{1, 9999901})) << "the simplest within 1e-12";
    // 1/65537 must be found exactly under a tolerance of 1e-13.
    EXPECT_EQ(ApproximateFraction(1.0 / 65537, 1e-13), (tFraction{1, 65537}));
}

struct StoredFractionCase {
    std::string name;
    Single stored; // the value as the program holds it
    tFraction expected;
    friend void PrintTo(const StoredFractionCase& c, std::ostream* os) { *os << c.name; }
};

class StoredFractionTable : public testing::TestWithParam<StoredFractionCase> {};

// A stored Single differs from what was typed by up to half a unit in its last place (64.1 is held as
// 64.0999985); the fraction shown is the one that was typed.
TEST_P(StoredFractionTable, ShowsTheTypedFraction) {
    EXPECT_EQ(ToFraction(GetParam().stored), GetParam().expected);
}

// Worked: 12.25 reduces from 1225/100 to 49/4. Non-decimal values such as 1.0f/3 still come back
// as 1/3.
INSTANTIATE_TEST_SUITE_P(
    Math, StoredFractionTable,
    testing::Values(StoredFractionCase{"SixtyFourPointOne", 64.1f, {641, 10}},
                    StoredFractionCase{"ThreeDecimals", 99.123f, {99123, 1000}},
                    StoredFractionCase{"NegativeThreeDecimals", -99.123f, {-99123, 1000}},
                    StoredFractionCase{"LowestTerms", 12.25f, {49, 4}},
                    StoredFractionCase{"NearTheTop", 999.999f, {999999, 1000}},
                    StoredFractionCase{"OneThird", 1.0f / 3, {1, 3}},
                    StoredFractionCase{"TwoSevenths", 2.0f / 7, {2, 7}},
                    StoredFractionCase{"HundredThirds", 100.0f / 3, {100, 3}},
                    StoredFractionCase{"MinusFiveNinths", -5.0f / 9, {-5, 9}},
                    StoredFractionCase{"ElevenSeventeenths", 11.0f / 17, {11, 17}}),
    [](const auto& info) { return info.param.name; });

// Every value typed with up to three decimals in -1000 … 1000 shows as its fraction in lowest terms, and
// as its whole part with that fraction's rest.
TEST(Fractions, EveryThreeDecimalValueShowsInLowestTerms) {
    // Failures are counted over all values, and only the first is described, so one expectation
    // reports the sweep instead of millions of messages.
    int wrong = 0, wrongMixed = 0;
    std::string first;
    for (int32_t k = -1000000; k <= 1000000; ++k) {
        // The quotient is formed in double and rounded once to Single, giving the value as a
        // program holds a typed decimal.
        const Single stored = static_cast<Single>(k / 1000.0);
        // std::gcd is non-negative for negative k, so the sign stays on the numerator. For k = 0
        // the gcd is 1000, which gives 0/1.
        const int32_t divisor = std::gcd(k, 1000);
        const tFraction expected{k / divisor, 1000 / divisor};
        const tFraction f = ToFraction(stored);
        // The ++wrong == 1 test describes only the first mismatch.
        if (f != expected && ++wrong == 1)
            first = std::to_string(k) + "/1000 gave " + std::to_string(f.Numerator) + "/" +
                    std::to_string(f.Denominator);
        // Whole part and rest come from |k|, so the rest is never negative. Worked: k = -1250
        // gives whole 1 and rest 250, reduced to 1/4, matching ToMixedFraction(-1.25).
        const int32_t whole = std::abs(k) / 1000, rest = std::abs(k) % 1000;
        const int32_t restDivisor = std::gcd(rest, 1000);
        // A rest of 0 has gcd 1000 with 1000, which gives 0/1 as in ToMixedFraction(4).
        tMixedFraction mixed{k < 0 ? -whole : whole, rest / restDivisor, 1000 / restDivisor};
        // From -0.999 to -0.001 the whole part is 0, so the sign moves to the numerator as in the
        // -0.5 case.
        if (k < 0 && whole == 0) mixed.Numerator = -mixed.Numerator;
        if (ToMixedFraction(stored) != mixed) ++wrongMixed;
    }
    EXPECT_EQ(wrong, 0) << "first: " << first;
    EXPECT_EQ(wrongMixed, 0);
}

// Fractions with small denominators that are no decimals come back in lowest terms, and what the search
// returns always lies within the tolerance.
TEST(Fractions, SmallDenominatorsAndTheTolerance) {
    // A fixed seed makes each run draw the same cases.
    tRandomGenerator rng(97);
    for (int t = 0; t < 20000; ++t) {
        // q starts at 1, so p/q never divides by zero.
        const int q = rng.UniformInt(1, 97), p = rng.UniformInt(-2000, 2000);
        const Single stored = static_cast<Single>(double(p) / q);
        const tFraction f = ToFraction(stored);
        ASSERT_TRUE(FractionIsValid(f)) << p << "/" << q;
        // The distance is measured from the stored Single, not from p/q, because the stored value
        // is all that ToFraction sees.
        ASSERT_LE(std::fabs(double(f.Numerator) / f.Denominator - stored), FractionTolerance(stored))
            << p << "/" << q;
        // In lowest terms and never more complicated than the fraction it came from.
        ASSERT_EQ(std::gcd(f.Numerator, f.Denominator), 1) << p << "/" << q;
        // The denominator may not exceed the reduced q, or 1000 when that is larger, which allows
        // three-decimal results. For p = 0, gcd(0, q) is q, so the bound is 1000.
        ASSERT_LE(f.Denominator, std::max(q / std::gcd(p, q), 1000)) << p << "/" << q;
        const double value = rng.UniformReal() * 200 - 100;
        // The tolerance is a power of ten from 1e-3 to 1e-12.
        const double tolerance = std::pow(10.0, -rng.UniformInt(3, 12));
        const tFraction g = ApproximateFraction(value, tolerance);
        // Only valid results are checked, since the search may give up. The factor 1 + 1e-9
        // absorbs rounding in the division that forms the check.
        if (FractionIsValid(g)) {
            ASSERT_LE(std::fabs(double(g.Numerator) / g.Denominator - value), tolerance * (1 + 1e-9))
                << value << " within " << tolerance;
        }
    }
}

// ToFraction reports failure as Denominator 0, and ToMixedFraction as a mixed fraction that
// MixedFractionIsValid rejects. -1e20 and -5e9 lie beyond Int32, while 123456.5 is within it.
TEST(Fractions, CallersSeeTheFailure) {
    EXPECT_EQ(ToFraction(std::nan("")).Denominator, 0);
    EXPECT_EQ(ToFraction(-1e20).Denominator, 0);
    EXPECT_FALSE(MixedFractionIsValid(ToMixedFraction(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(MixedFractionIsValid(ToMixedFraction(std::nan(""))));
    EXPECT_FALSE(MixedFractionIsValid(ToMixedFraction(-5e9)));
    EXPECT_TRUE(MixedFractionIsValid(ToMixedFraction(123456.5)));
}

// --- Random vectors ---------------------------------------------------------------------------------

TEST(RandomVectors, WholeNumbersInRangeAndZNeverNegative) {
    tRandomGenerator rng(20240501);
    bool sawNegativeX = false, sawNegativeY = false, sawZeroZ = false, sawTopZ = false;
    for (int i = 0; i < 5000; ++i) {
        // x and y are whole numbers from -20 to 20, z a whole number from 0 to 20.
        const tVector3f v = RandomVector(20, rng);
        ASSERT_GE(v.z, 0) << "draw " << i;
        ASSERT_LE(v.z, 20);
        ASSERT_GE(v.x, -20);
        ASSERT_LE(v.x, 20);
        ASSERT_GE(v.y, -20);
        ASSERT_LE(v.y, 20);
        // Comparing with floor catches any fractional component.
        ASSERT_EQ(v.x, std::floor(v.x));
        ASSERT_EQ(v.y, std::floor(v.y));
        ASSERT_EQ(v.z, std::floor(v.z));
        sawNegativeX |= v.x < 0;
        sawNegativeY |= v.y < 0;
        sawZeroZ |= v.z == 0;
        sawTopZ |= v.z == 20;
    }
    // The flags, checked once after the loop, require negative x and y and both ends of the z
    // range to appear.
    EXPECT_TRUE(sawNegativeX && sawNegativeY && sawZeroZ && sawTopZ) << "the whole range is used";
}

TEST(RandomVectors, DrawsXThenYThenZFromTheInjectedGenerator) {
    // Equal seeds keep the two generators in step. a feeds RandomVector, while b replays
    // UniformInt(-5, 5) twice and then UniformInt(0, 5). Any other order, bound or extra draw
    // makes the sequences drift apart.
    tRandomGenerator a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        const tVector3f v = RandomVector(5, a);
        const int x = b.UniformInt(-5, 5);
        const int y = b.UniformInt(-5, 5);
        const int z = b.UniformInt(0, 5);
        ASSERT_EQ(v, MakeVector3f(Single(x), Single(y), Single(z)));
    }
}
