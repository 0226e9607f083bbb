// The painted grid textures (lines, axes, arrowheads, names, numbers, both themes) and the label tags.
#include "GLTestSupport.h"
#include "TavikGridTextures.h"
#include "TavikLabelTagImages.h"

namespace {

class GridTextureTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureGuiApplication(); }
};

bool Is(const QImage& image, int x, int y, int r, int g, int b) {
    const tRgb p = PixelAt(image, x, y);
    return p.r == r && p.g == g && p.b == b;
}

// Pixels of a colour inside a rectangle.
int Count(const QImage& image, const QRect& rect, int r, int g, int b) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += Is(image, x, y, r, g, b);
    return n;
}

// Pixels differing from the background inside a rectangle.
int Ink(const QImage& image, const QRect& rect, int background) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += !Is(image, x, y, background, background, background);
    return n;
}

TEST_F(GridTextureTest, LightXYGridHasLinesAxesAndArrowheads) {
    const QImage xy = PaintPlaneGridTexture(tGridPlane::XY, 100, 1, false);
    ASSERT_EQ(xy.size(), QSize(2048, 2048));
    // Between lines: background. Unit line at 1024 + 20.48 → 1044 (pen 2: columns 1043 and 1044).
    EXPECT_TRUE(Is(xy, 1034, 300, 255, 255, 255));
    EXPECT_TRUE(Is(xy, 1044, 300, 204, 204, 204) || Is(xy, 1043, 300, 204, 204, 204));
    // 5-unit line at 1024 + 102.4 → 1126; 10-unit line at 1024 + 204.8 → 1229 is foreground.
    EXPECT_TRUE(Is(xy, 1126, 300, 153, 153, 153) || Is(xy, 1125, 300, 153, 153, 153));
    EXPECT_TRUE(Is(xy, 1229, 300, 0, 0, 0) || Is(xy, 1228, 300, 0, 0, 0));
    // The axes through the centre.
    EXPECT_TRUE(Is(xy, 1024, 700, 0, 0, 0));
    EXPECT_TRUE(Is(xy, 700, 1024, 0, 0, 0));
    // Arrowheads: filled at the right and bottom edges, nothing like it at the left and top.
    EXPECT_TRUE(Is(xy, 2030, 1020, 0, 0, 0));
    EXPECT_TRUE(Is(xy, 1020, 2030, 0, 0, 0));
    EXPECT_FALSE(Is(xy, 20, 1019, 0, 0, 0));
    // Axis names near (1044, 2008) and (2018, 1037).
    EXPECT_GT(Ink(xy, QRect(1044, 2008, 16, 22), 255), 15);
    EXPECT_GT(Ink(xy, QRect(2018, 1037, 16, 22), 255), 15);
}

TEST_F(GridTextureTest, NumbersSitBesideTheAxesAndSkipTheEdges) {
    const QImage xy = PaintPlaneGridTexture(tGridPlane::XY, 100, 1, false);
    // The number 10 on the horizontal axis: centred on x = 1229, top at 1029, on a background box.
    EXPECT_GT(Ink(xy, QRect(1212, 1030, 34, 20), 255), 30);
    // −40 on the low side at x = 1024 − 819 = 205.
    EXPECT_GT(Ink(xy, QRect(185, 1030, 40, 20), 255), 30);
    // −50 would sit on the left edge: its text would not fit, so nothing is written there.
    EXPECT_LT(Ink(xy, QRect(1, 1030, 14, 18), 255), 40);
}

TEST_F(GridTextureTest, DarkThemeSwapsTheColours) {
    const QImage dark = PaintPlaneGridTexture(tGridPlane::YZ, 100, 1, true);
    EXPECT_TRUE(Is(dark, 1034, 300, 0, 0, 0));
    EXPECT_TRUE(Is(dark, 1044, 300, 51, 51, 51) || Is(dark, 1043, 300, 51, 51, 51));
    EXPECT_TRUE(Is(dark, 1024, 700, 255, 255, 255));
    const QImage axes = PaintAxesGridTexture(200, true);
    EXPECT_TRUE(Is(axes, 10, 2048, 255, 255, 255));
    EXPECT_TRUE(Is(axes, 10, 2058, 0, 0, 0));
}

TEST_F(GridTextureTest, SecondAxisLabellingWritesIndexDigits) {
    const QImage one = PaintPlaneGridTexture(tGridPlane::XY, 100, 1, false);
    const QImage two = PaintPlaneGridTexture(tGridPlane::XY, 100, 2, false);
    // The index "1" of x1 at (1057, 2018) exists only in the second labelling.
    EXPECT_GT(Ink(two, QRect(1057, 2020, 12, 16), 255), Ink(one, QRect(1057, 2020, 12, 16), 255) + 5);
    // The second name moves from (2018, 1037) to "x" at (2008, 1037) with "2" at (2018, 1050).
    EXPECT_GT(Ink(two, QRect(2018, 1052, 12, 16), 255), 5);
}

TEST_F(GridTextureTest, XZGridIsMirroredWithItsArrowheadOnTheRight) {
    const QImage xz = PaintPlaneGridTexture(tGridPlane::XZ, 100, 1, false);
    // Drawn at the left edge, mirrored to the right.
    EXPECT_TRUE(Is(xz, 2030, 1024, 0, 0, 0));
    EXPECT_TRUE(Is(xz, 1020, 10, 0, 0, 0) || Is(xz, 1027, 10, 0, 0, 0));
}

TEST_F(GridTextureTest, OddPlaneWidthsKeepLinesOnWholeUnits) {
    const QImage grid = PaintPlaneGridTexture(tGridPlane::XY, 25, 1, false);
    // 81.92 pixels per unit: the first unit line right of the centre at 1106.
    EXPECT_TRUE(Is(grid, 1106, 300, 204, 204, 204) || Is(grid, 1105, 300, 204, 204, 204));
    EXPECT_TRUE(Is(grid, 1066, 300, 255, 255, 255));
}

TEST_F(GridTextureTest, AxesTextureHasHorizontalStripesOnly) {
    const QImage axes = PaintAxesGridTexture(200, false);
    ASSERT_EQ(axes.height(), 4096);
    for (int y : {2048, 2068, 2150, 2252}) {
        const tRgb left = PixelAt(axes, 0, y), right = PixelAt(axes, axes.width() - 1, y);
        EXPECT_EQ(left.r, right.r) << y;
    }
    EXPECT_TRUE(Is(axes, 5, 2048, 0, 0, 0) || Is(axes, 5, 2047, 0, 0, 0)); // the 0 line, foreground
    EXPECT_TRUE(Is(axes, 5, 2150, 153, 153, 153) || Is(axes, 5, 2149, 153, 153, 153)); // 5 units: 102.4
    EXPECT_TRUE(Is(axes, 5, 2068, 204, 204, 204) || Is(axes, 5, 2067, 204, 204, 204)); // 1 unit: 20.48
    EXPECT_TRUE(Is(axes, 5, 2058, 255, 255, 255));
}

TEST_F(GridTextureTest, LabelTagsAreYellowWithAPointerOnATransparentKey) {
    for (const tLabelTag& tag : LabelTags()) {
        const QImage painted = PaintLabelTag(tag);
        ASSERT_EQ(painted.size(), QSize(33, 32)) << tag.Label;
        EXPECT_TRUE(Is(painted, 0, 0, 255, 0, 255)) << tag.Label;
        const QImage keyed = ApplyMagentaColorKey(painted);
        EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(keyed.pixel(32, 31)), 0);
        EXPECT_EQ(qAlpha(keyed.pixel(3, 12)), 255);
        // The pointer reaches down at the bottom centre.
        EXPECT_EQ(qAlpha(keyed.pixel(16, 29)), 255) << tag.Label;
        EXPECT_EQ(qAlpha(keyed.pixel(6, 29)), 0) << tag.Label;
        const tRgb body = PixelAt(painted, 4, 20);
        EXPECT_GT(body.r, 200);
        EXPECT_GT(body.g, 180);
        EXPECT_LT(body.b, 120);
        // Dark ink for the label in the middle.
        EXPECT_GT(Count(painted, QRect(6, 4, 21, 18), 20, 20, 20) + Ink(painted, QRect(6, 4, 21, 18), 255),
                  10);
    }
    // Vector tags carry their arrow over the letter; point tags do not.
    auto arrowInk = [](const QImage& image) {
        int n = 0;
        for (int x = 8; x < 26; ++x) {
            const tRgb p = PixelAt(image, x, 6);
            n += p.r < 120;
        }
        return n;
    };
    EXPECT_GT(arrowInk(PaintLabelTag(LabelTags()[size_t(FindLabelTag("v"))])), 4);
    EXPECT_EQ(arrowInk(PaintLabelTag(LabelTags()[size_t(FindLabelTag("P"))])), 0);
}

} // namespace
