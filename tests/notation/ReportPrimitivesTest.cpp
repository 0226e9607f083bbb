// Primitive printers of the report canvas: where indices, powers, vector letters, Greek letters, signs and
// brackets are placed relative to the pen and the font heights, and how far each advances the pen.
#include "ReportCanvasFixture.h"

namespace {

// Tests the small printers of the canvas against the fixture's fixed font metrics. At 11 points
// the text face is 15 px with a 17 px line height, the 7-point small font is 9 px with 10, the
// symbol font is 16 px with 18, and a big bracket is 67 px with 77. Each test sets the pen, calls
// one printer, and checks the item's left, top, font and role along with the returned or current
// pen x. Offsets are rounded fractions of a line height. Most printers put the text face and
// normal size back afterwards, but the brackets leave their big size set. The last two tests check
// the font kind recorded on items and the heights set by the font calls.
TEST_F(ReportCanvasTest, IndexHangsBelowAndPowerAboveTheLine) {
    canvas.SetXYCoordinate(100, 200);
    canvas.PrintText("p");
    const int x = canvas.GetXCoordinate();
    // PrintIndex returns the start x plus the width of the index in the 9 px font. The item itself
    // starts 3 px left of x and so tucks under the letter; the returned pen therefore lies 3 px
    // past the index's right edge.
    EXPECT_EQ(canvas.PrintIndex("12"), x + metrics.TextWidth({tFontFace::Text, false, 9}, "12"));
    const tLayoutItem index = Texts().back();
    EXPECT_EQ(index.Left, x - 3);
    EXPECT_EQ(index.Top, 210); // round(0.6 × 17)
    EXPECT_EQ(index.Font.PixelSize, 9);
    EXPECT_EQ(index.Role, tTextRole::Index);
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 17); // back to 11 points

    // y holds the pen x after the index, not a vertical coordinate.
    const int y = canvas.GetXCoordinate();
    // The power also starts 2 px left of the pen but adds 3 px after its width, so the pen ends 5
    // px past its right edge.
    EXPECT_EQ(canvas.PrintPower("2"), y + metrics.TextWidth({tFontFace::Text, false, 9}, "2") + 3);
    const tLayoutItem power = Texts().back();
    EXPECT_EQ(power.Left, y - 2);
    EXPECT_EQ(power.Top, 197); // round(0.18 × 17)
    EXPECT_EQ(power.Font.PixelSize, 9);
    EXPECT_EQ(canvas.GetFont().PixelSize, 15);
}

// After a bracket the line height is 77, yet the big power is set in the 15 px font and raised by
// 1.5 line heights of 17, not 77.
TEST_F(ReportCanvasTest, BigPowerSitsAtTheTopOfABracketInTheNormalFont) {
    canvas.SetXYCoordinate(100, 200);
    canvas.PrintRightRoundBracket();
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 77); // the bracket leaves the size at 50 points
    const int x = canvas.GetXCoordinate();
    canvas.PrintBigPower("2");
    const tLayoutItem power = Texts().back();
    EXPECT_EQ(power.Font.PixelSize, 15);
    EXPECT_EQ(power.Left, x - 4);
    EXPECT_EQ(power.Top, 200 - 26); // round(1.5 × 17) = 25.5 → 26
    // The power starts 4 px left of x and the pen advances width + 3 from x, so it ends 7 px past
    // the power's right edge.
    EXPECT_EQ(canvas.GetXCoordinate(), power.Right - power.Left + x + 3);
}

// The arrow is drawn twice, at the pen's y and one pixel above it. Each stroke runs along the
// shaft to 3 px past the letter's width, then traces a triangular head 6 px tall back to the tip.
TEST_F(ReportCanvasTest, VectorLetterIsItalicWithAnArrowAtItsTop) {
    canvas.SetXYCoordinate(100, 200);
    const int end = canvas.PrintVectorLetter("x");
    const tLayoutItem letter = Texts().back();
    EXPECT_TRUE(letter.Font.Italic);
    EXPECT_EQ(letter.Top, 200);
    const int w = letter.Right - letter.Left;
    // The returned pen lies 4 px past the letter's width, and the italic flag is cleared again
    // afterwards.
    EXPECT_EQ(end, 100 + w + 4); // the fixed metrics give italic and upright the same width
    EXPECT_FALSE(canvas.GetFont().Italic);
    const std::vector<tLayoutItem> arrows = ItemsOf(tItemKind::Polyline);
    ASSERT_EQ(arrows.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int y = i == 0 ? 200 : 199;
        const auto points = image.PointsOf(arrows[i]);
        EXPECT_EQ(std::vector<tLayoutPoint>(points.begin(), points.end()),
                  (std::vector<tLayoutPoint>{
                      {100, y}, {103 + w, y}, {100 + w, y - 3}, {100 + w, y + 3}, {103 + w, y}}));
    }
}

struct GreekCase {
    const char* name;
    const char* drawn;
    tFontFace face;
};

class GreekLetterTest : public ReportCanvasTest, public ::testing::WithParamInterface<GreekCase> {};

// Greek names draw one symbol-face glyph, while x, y and z pass through in the text face. In both
// cases the glyph is raised one pixel, no gap follows it, and the text face is restored.
TEST_P(GreekLetterTest, DrawsTheLetterAndAdvancesByItsWidth) {
    const GreekCase& c = GetParam();
    canvas.SetXYCoordinate(100, 200);
    const int end = canvas.PrintGreekLetter(c.name);
    const tLayoutItem letter = Texts().back();
    EXPECT_EQ(TextOf(letter), c.drawn);
    EXPECT_EQ(letter.Font.Face, c.face);
    EXPECT_EQ(letter.Font.PixelSize, 15);
    EXPECT_EQ(letter.Top, 199); // round(0.06 × h)
    EXPECT_EQ(end, letter.Right);
    EXPECT_EQ(canvas.GetFont().Face, tFontFace::Text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GreekLetterTest,
    ::testing::Values(
        GreekCase{"alpha", "\u03B1", tFontFace::Symbol}, GreekCase{"beta", "\u03B2", tFontFace::Symbol},
        GreekCase{"gamma", "\u03B3", tFontFace::Symbol}, GreekCase{"delta", "\u03B4", tFontFace::Symbol},
        GreekCase{"phi", "\u03D5", tFontFace::Symbol}, GreekCase{"pi", "\u03C0", tFontFace::Symbol},
        GreekCase{"lambda", "\u03BB", tFontFace::Symbol}, GreekCase{"mu", "\u03BC", tFontFace::Symbol},
        GreekCase{"sigma", "\u03C3", tFontFace::Symbol}, GreekCase{"theta", "\u03D1", tFontFace::Symbol},
        GreekCase{"tau", "\u03C4", tFontFace::Symbol}, GreekCase{"kappa", "\u03BA", tFontFace::Symbol},
        GreekCase{"x", "x", tFontFace::Text}, GreekCase{"y", "y", tFontFace::Text},
        GreekCase{"z", "z", tFontFace::Text}),
    [](const auto& info) { return std::string(info.param.name); });

// Names are matched exactly and in lower case, so "Lambda", "l", "omega" and the empty string
// return the unchanged pen x and add no item.
TEST_F(ReportCanvasTest, UnknownGreekNamesPrintNothingAndStay) {
    canvas.SetXYCoordinate(100, 200);
    for (const char* name : {"omega", "", "Lambda", "l"})
        EXPECT_EQ(canvas.PrintGreekLetter(name), 100) << name;
    EXPECT_TRUE(image.Items().empty());
}

// gap is the space added after the glyph's right edge; raise is how far the glyph's top sits above
// the pen's y.
TEST_F(ReportCanvasTest, NamedLettersAndSignsUseTheirGaps) {
    struct Case {
        int (tCanvasReportProcedures::*print)();
        const char* drawn;
        int gap;
        int raise; // in the symbol face at 11 points: line height 17
    };
    const Case cases[] = {
        {&tCanvasReportProcedures::PrintLambda, "\u03BB", 0, 1},
        {&tCanvasReportProcedures::PrintMu, "\u03BC", 0, 1},
        {&tCanvasReportProcedures::PrintTheta, "\u03D1", 0, 1},
        {&tCanvasReportProcedures::PrintPhi, "\u03D5", 0, 1},
        {&tCanvasReportProcedures::PrintDelta, "\u0394", 3, 2},
        {&tCanvasReportProcedures::PrintLessEqual, "\u2264", 3, 2},
        {&tCanvasReportProcedures::PrintGreaterEqual, "\u2265", 3, 2},
        {&tCanvasReportProcedures::PrintDot, " \u00B7", 8, 2},
        {&tCanvasReportProcedures::PrintVecDot, "\u00D7", 8, 2}, // 12 points: round(0.12 × 18)
        {&tCanvasReportProcedures::PrintIsElement, "\u2208", 0, 1},
        {&tCanvasReportProcedures::PrintIsNotElement, "\u2209", 0, 1},
    };
    for (const Case& c : cases) {
        canvas.SetXYCoordinate(100, 200);
        const int end = (canvas.*c.print)();
        const tLayoutItem sign = Texts().back();
        EXPECT_EQ(TextOf(sign), c.drawn);
        EXPECT_EQ(sign.Font.Face, tFontFace::Symbol) << c.drawn;
        EXPECT_EQ(sign.Left, 100) << c.drawn;
        EXPECT_EQ(sign.Top, 200 - c.raise) << c.drawn;
        EXPECT_EQ(end, sign.Right + c.gap) << c.drawn;
        EXPECT_EQ(canvas.GetFont().Face, tFontFace::Text) << c.drawn;
    }
    // The last sign drawn, ∉, is 15 px, while × alone is set at 16 px.
    EXPECT_EQ(Texts().back().Font.PixelSize, 15);
    EXPECT_EQ(Text("\u00D7").Font.PixelSize, 16);
}

// Each bracket is 67 px, with its top 35 px above the pen so that it spans the line. The pen
// advances 3 px past the bracket, and the 67 px size stays set afterwards.
TEST_F(ReportCanvasTest, BigBracketsAreCentredOnTheLineAndKeepTheirSize) {
    const char* drawn[] = {"(", ")", "[", "]", "|"};
    int (tCanvasReportProcedures::*printers[])() = {
        &tCanvasReportProcedures::PrintLeftRoundBracket, &tCanvasReportProcedures::PrintRightRoundBracket,
        &tCanvasReportProcedures::PrintLeftSquareBracket, &tCanvasReportProcedures::PrintRightSquareBracket,
        &tCanvasReportProcedures::PrintABS};
    for (int i = 0; i < 5; ++i) {
        canvas.SetXYCoordinate(100, 200);
        const int end = (canvas.*printers[i])();
        const tLayoutItem bracket = Texts().back();
        EXPECT_EQ(TextOf(bracket), drawn[i]);
        EXPECT_EQ(bracket.Font.PixelSize, 67);
        EXPECT_EQ(bracket.Top, 200 - 35); // round(0.45 × 77)
        EXPECT_EQ(end, bracket.Right + 3);
        EXPECT_EQ(canvas.GetFont().PixelSize, 67);
    }
}

// The font colour set beforehand carries into the item; the glyph is raised one pixel and the text
// face comes back.
TEST_F(ReportCanvasTest, SymbolTextIsDrawnOnePixelUpInTheSymbolFace) {
    canvas.SetXYCoordinate(100, 200);
    canvas.SetFontColor(0x00FF00);
    const int end = canvas.PrintSymbol("\u21D4");
    const tLayoutItem sign = Texts().back();
    EXPECT_EQ(sign.Top, 199);
    EXPECT_EQ(sign.Font.Face, tFontFace::Symbol);
    EXPECT_EQ(sign.Color, 0x00FF00u);
    EXPECT_EQ(end, sign.Right);
    EXPECT_EQ(canvas.GetFont().Face, tFontFace::Text);
}

// In fraction mode 2.75 gives three items: the whole part in the normal font, then numerator and
// denominator in the fraction font. The vector letter, index, dot, matrix bracket and small text
// each record their own kind.
TEST_F(ReportCanvasTest, TextsRecordWhichOfTheCanvasFontsTheyWereSetIn) {
    canvas.PlotNumbersAsFraction = true;
    canvas.PrintVectorLetter("p");
    canvas.PrintIndex("1");
    canvas.PrintDot();
    canvas.PrintLeftMatrixBracket(3);
    canvas.PrintNumber(2.75);
    canvas.PrintSmallText("klein");
    std::vector<tFontKind> kinds;
    for (const tLayoutItem& item : Texts()) kinds.push_back(item.FontKind);
    EXPECT_EQ(kinds, (std::vector<tFontKind>{tFontKind::Normal, tFontKind::Small, tFontKind::Symbol,
                                             tFontKind::Big, tFontKind::Normal, tFontKind::Fraction,
                                             tFontKind::Fraction, tFontKind::Other}));
}

// SetFontSizeSmall also switches back to the text face, so it clears the symbol face set just
// before.
TEST_F(ReportCanvasTest, FontOperationsSetTheCurrentHeight) {
    canvas.SetFontSymbol();
    EXPECT_EQ(canvas.GetFont(), (tNotationFont{tFontFace::Symbol, false, 16}));
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 18);
    canvas.SetFontSizeSmall();
    EXPECT_EQ(canvas.GetFont(), (tNotationFont{tFontFace::Text, false, 9}));
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 10);
    canvas.SetFontNormal();
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 17);
}

} // namespace
