// The anti-aliased line primitives: pixel weights, walking direction, clipping and degenerate input.
#include "EquationTestSupport.h"

namespace {

class LinesFixture : public CanvasFixture {
  protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        canvas.SetPenColor(kCanvasBlack);
    }
    int Grey(int x, int y) const { return qRed(image.pixel(x, y)); }
};

TEST_F(LinesFixture, FlatSegmentStartsOneStepPastItsStartWhenWalkingRight) {
    canvas.PaintSegment({10, 10}, {20, 10});
    EXPECT_EQ(Grey(10, 10), 255);
    for (int x = 11; x <= 20; ++x) EXPECT_EQ(Grey(x, 10), 0) << x;
    EXPECT_EQ(Grey(21, 10), 255);
    EXPECT_EQ(Grey(15, 11), 255);
}

TEST_F(LinesFixture, FlatSegmentWalkingLeftStartsOnItsStart) {
    canvas.PaintSegment({20, 10}, {10, 10});
    for (int x = 11; x <= 20; ++x) EXPECT_EQ(Grey(x, 10), 0) << x;
    EXPECT_EQ(Grey(10, 10), 255);
}

TEST_F(LinesFixture, FractionalPositionsShareTheColourBetweenTwoPixels) {
    canvas.PaintSegment({0, 0}, {10, 5});
    // Step 1 lies at x = 1, y = 0.5: half the colour on each pixel, rounded half to even (127.5 → 128).
    EXPECT_EQ(Grey(1, 0), 128);
    EXPECT_EQ(Grey(1, 1), 128);
    // Step 2 lies exactly on row 1.
    EXPECT_EQ(Grey(2, 1), 0);
    EXPECT_EQ(Grey(2, 2), 255);
}

TEST_F(LinesFixture, PenColourGoesIntoTheMatchingChannels) {
    canvas.SetPenColor(0x0000FF); // pure red in the 24-bit encoding
    canvas.PaintSegment({10, 30}, {10, 40});
    EXPECT_EQ(image.pixel(10, 35), qRgb(255, 0, 0));
}

TEST_F(LinesFixture, DegenerateInputDrawsNothing) {
    const QImage before = image.copy();
    canvas.PaintSegment({5, 5}, {5, 5});
    canvas.PaintSegment({5, 5}, {5, 5}, 30);
    canvas.PaintRayThroughPoints({5, 5}, {5, 5});
    canvas.PaintLineThroughPoints({5, 5}, {5, 5});
    canvas.PaintCircle({40, 40}, 0);
    EXPECT_EQ(image, before);
}

TEST_F(LinesFixture, SegmentOfGivenLengthEndsAtTheRoundedPoint) {
    canvas.PaintSegment({10, 10}, {100, 10}, 20);
    EXPECT_EQ(Grey(30, 10), 0);
    EXPECT_EQ(Grey(31, 10), 255);
}

TEST_F(LinesFixture, VerticalRayRunsToTheImageBorder) {
    canvas.PaintRayThroughPoints({50, 50}, {50, 40});
    EXPECT_EQ(Grey(50, 1), 0);
    EXPECT_EQ(Grey(50, 50), 0);
    EXPECT_EQ(Grey(50, 51), 255);
}

TEST_F(LinesFixture, LineThroughTwoPointsCrossesTheWholeImage) {
    canvas.PaintLineThroughPoints({100, 40}, {200, 40});
    EXPECT_EQ(Grey(1, 40), 0);
    EXPECT_EQ(Grey(1499, 40), 0);
}

TEST_F(LinesFixture, SteepLinesFarOutsideTheImageFinishQuickly) {
    canvas.PaintLineThroughPoints({0, 0}, {1, 2000000});
    canvas.PaintRayThroughPoints({700, 40}, {701, -1000000});
    EXPECT_EQ(Grey(0, 0), 255); // walked from (0, 0) downwards: the start pixel is skipped
    EXPECT_LT(Grey(700, 39), 255);
}

TEST_F(LinesFixture, CircleOutlinePassesThroughItsRadius) {
    canvas.PaintCircle({100, 46}, {130, 46});
    // The first corner is (round(129.5), round(45.5)) = (130, 46), halves going to the even neighbour.
    EXPECT_LT(Grey(130, 46), 255);
    EXPECT_LT(Grey(70, 46), 255);
    EXPECT_EQ(Grey(100, 46), 255);
    EXPECT_EQ(Grey(135, 46), 255);
}

TEST_F(LinesFixture, FilledArrowHasASolidHead) {
    canvas.SetBrushColor(kCanvasBlack);
    canvas.PaintArrow({100, 46}, {200, 46}, true);
    // Barbs 20 pixels back at 12 degrees: (180, 42) and (180, 50).
    EXPECT_EQ(Grey(185, 47), 0); // inside the triangle, off the shaft
    canvas.PaintArrow({300, 46}, {400, 46}, false);
    EXPECT_EQ(Grey(385, 47), 255); // open head: only the two barbs
    EXPECT_LT(Grey(390, 48), 255);
}

} // namespace
