// Pixel mapping of the preview's views, slider lengths and the camera's viewpoints.
#include "TavikVirtualCOSYMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct tMappingCase {
    const char* Name;
    tVector3f Point;
    int PlaneWidth;
    tCosyPixels Expected;
};

const tMappingCase kMappingCases[] = {
    {"Origin", {0, 0, 0}, 100, {92, 92, 92, true}},
    {"PointOfTheManual", {20, -40, 20}, 100, {18, 129, 55, true}},
    // 92.5 + 92 and −92.5 + 92 are exact halves: they go to the even neighbours 184 and 0.
    {"CornerOfTheViewHalfUp", {50, 50, -50}, 100, {184, 184, 184, true}},
    {"CornerOfTheViewHalfDown", {-50, -50, 50}, 100, {0, 0, 0, true}},
    {"OutsideStaysOutside", {-500, 1000, 0}, 100, {1942, -833, 92, true}},
    {"WiderPlane", {100, 0, 0}, 500, {92, 129, 92, true}},
};

} // namespace

TEST(VirtualCOSYMappingTest, ScenePointsLandOnTheirPixels) {
    for (const tMappingCase& c : kMappingCases)
        EXPECT_EQ(CosyPixelsOfPoint(c.Point, c.PlaneWidth), c.Expected) << c.Name;
}

TEST(VirtualCOSYMappingTest, PixelsMapBackToCoordinates) {
    EXPECT_DOUBLE_EQ(CosyXOfRowTop(92, 100), 0.0);
    EXPECT_DOUBLE_EQ(CosyYOfColumn(18, 100), -74.0 / 185.0 * 100.0);
    EXPECT_DOUBLE_EQ(CosyZOfRowSide(55, 100), 20.0);
    EXPECT_DOUBLE_EQ(CosyXOfRowTop(184, 500), 92.0 / 185.0 * 500.0);
}

TEST(VirtualCOSYMappingTest, PointsWithoutANumberHaveNoPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const tVector3f& p : {tVector3f{nan, 0, 0}, tVector3f{0, inf, 0}, tVector3f{0, 0, -inf}})
        EXPECT_FALSE(CosyPixelsOfPoint(p, 100).Valid);
}

TEST(VirtualCOSYMappingTest, FarPointsAndOddPlaneWidthsStaySafe) {
    const tCosyPixels far = CosyPixelsOfPoint({3e38f, -3e38f, 3e38f}, 100);
    EXPECT_TRUE(far.Valid);
    EXPECT_EQ(far.RowTop, kCosyPixelLimit);
    EXPECT_EQ(far.Column, -kCosyPixelLimit);
    EXPECT_EQ(far.RowSide, -kCosyPixelLimit);
    // A plane width of zero or below (from a damaged file) maps as a width of 1 instead of dividing by 0.
    EXPECT_EQ(CosyPixelsOfPoint({1, 0, 0}, 0).RowTop, 92 + 185);
    EXPECT_EQ(CosyPixelsOfPoint({1, 0, 0}, -40).RowTop, 92 + 185);
    EXPECT_TRUE(std::isfinite(CosyXOfRowTop(0, 0)));
}

TEST(VirtualCOSYMappingTest, HandlesAreClampedToTheirView) {
    EXPECT_EQ(ClampToCosyView(-7), 0);
    EXPECT_EQ(ClampToCosyView(0), 0);
    EXPECT_EQ(ClampToCosyView(184), 184);
    EXPECT_EQ(ClampToCosyView(185), 184);
}

TEST(VirtualCOSYMappingTest, SliderLengthsInPixels) {
    EXPECT_EQ(CosySliderLength(2000, 100), 37); // a radius of 20 at PW 100
    EXPECT_EQ(CosySliderLength(0, 100), 0);
    EXPECT_EQ(CosySliderLength(10000, 500), 37);
    EXPECT_EQ(CosySliderLength(1e30, 100), kCosyPixelLimit);
    EXPECT_EQ(CosySliderLength(std::nan(""), 100), 0);
}

TEST(VirtualCOSYMappingTest, ViewpointsAtTheDefaultOpeningAngle) {
    const tVector3f top = CosyTopViewpoint(100, 45);
    EXPECT_FLOAT_EQ(top.x, 50);
    EXPECT_FLOAT_EQ(top.y, 0);
    EXPECT_FLOAT_EQ(top.z, 150);
    const tVector3f side = CosySideViewpoint(100, 45);
    EXPECT_FLOAT_EQ(side.x, 150);
    EXPECT_FLOAT_EQ(side.y, 0);
    EXPECT_FLOAT_EQ(side.z, 5);
}

// The eye must stay above the plane, at a finite place, and never straight above the origin it looks at
// (a line of sight along the up direction has no defined orientation), for every opening angle the
// settings or a file may bring.
TEST(VirtualCOSYMappingTest, ViewpointsStayAboveThePlaneForEveryOpeningAngle) {
    for (const int angle : {-30, 0, 1, 5, 30, 45, 60, 89, 90, 91, 120, 150, 170, 171, 179, 180, 270, 1000}) {
        for (const int pw : {10, 100, 500}) {
            const tVector3f top = CosyTopViewpoint(pw, angle), side = CosySideViewpoint(pw, angle);
            for (const tVector3f& eye : {top, side}) {
                EXPECT_TRUE(std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z))
                    << "angle " << angle;
                EXPECT_GT(eye.z, 0) << "angle " << angle;
                // Not on the vertical through the look point.
                EXPECT_GT(std::hypot(eye.x, eye.y), 0.01 * pw) << "angle " << angle;
            }
            // The top view looks down from well above the plane, not along it.
            EXPECT_GT(top.z, 0.05 * pw) << "angle " << angle;
        }
    }
}

TEST(VirtualCOSYMappingTest, NarrowerAnglesPutTheEyeFurtherAway) {
    double previous = std::numeric_limits<double>::infinity();
    for (int angle = 1; angle <= 170; ++angle) {
        const double height = CosyTopViewpoint(100, angle).z;
        EXPECT_LT(height, previous) << "angle " << angle;
        previous = height;
    }
}
