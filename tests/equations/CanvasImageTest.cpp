// The equation canvas's image: activation, when printed elements reach the pixels, the text trace, trimming,
// and line primitives drawn over what was printed before them.
#include "EquationTestSupport.h"

namespace {

TEST_F(CanvasFixture, ActivatingAnImageFillsItWithTheThemeBackground) {
    canvas.SetThemeColors(kCanvasBlack, kCanvasWhite);
    canvas.SetActiveImage(&image);
    EXPECT_EQ(image.width(), 1500);
    EXPECT_EQ(image.height(), 93);
    EXPECT_EQ(image.pixel(700, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.GetFontColor(), kCanvasWhite);
}

TEST_F(CanvasFixture, PrintedElementsReachThePixelsWhenPainted) {
    canvas.SetXYCoordinate(20, 50);
    canvas.PrintVectorLetter("x");
    EXPECT_EQ(image.pixel(20, 47), qRgb(255, 255, 255)); // recorded, not yet painted
    EXPECT_TRUE(printed.empty());
    canvas.PaintPending();
    // The arrow's two lines at Posy − 3 and Posy − 2 start at Posx.
    EXPECT_EQ(image.pixel(20, 47), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 48), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(19, 47), qRgb(255, 255, 255));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Text, "x");
    EXPECT_TRUE(printed[0].Italic);
    EXPECT_EQ(printed[0].X, 20);
    EXPECT_EQ(printed[0].Y, 47);
    canvas.PaintPending(); // nothing is painted or reported twice
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(CanvasFixture, TrimImageCropsToThePrintedWidthAndKeepsTheContent) {
    canvas.SetXYCoordinate(10, 50);
    canvas.SetXCoordinate(canvas.PrintText("Hello"));
    canvas.PaintPending();
    const QImage before = image.copy(0, 0, canvas.GetXCoordinate() + 15, 93);
    int inked = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) inked += before.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 20); // the text is on it
    canvas.ForceUpdateCanvas = true;
    canvas.TrimImage();
    EXPECT_EQ(image.width(), canvas.GetXCoordinate() + 15);
    EXPECT_EQ(image.height(), 93);
    EXPECT_EQ(image, before);
    EXPECT_FALSE(canvas.ForceUpdateCanvas);
}

TEST_F(CanvasFixture, LinePrimitiveDrawsOverWhatWasPrintedBeforeIt) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintLeftSquareBracket(); // a tall dark bracket left of x = 40
    canvas.SetPenColor(0x0000FF);    // red
    canvas.PaintSegment({0, 50}, {60, 50});
    // The bracket was painted first, the red line over it.
    EXPECT_EQ(image.pixel(30, 50), qRgb(255, 0, 0));
    bool bracketShows = false;
    for (int y = 20; y < 80 && !bracketShows; ++y)
        for (int x = 10; x < 40; ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) bracketShows = true;
    EXPECT_TRUE(bracketShows);
}

} // namespace
