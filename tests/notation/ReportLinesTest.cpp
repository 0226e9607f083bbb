// Lines of a report: the nine transitions, wrapped paragraphs and the pen after them, empty texts, the
// margin signs, trimming and the list of lines with the report texts they came from.
#include "ReportCanvasFixture.h"

#include "TavikGauss.h"
#include "TavikReportTexts.h"

#include <algorithm>

namespace {

// One transition: the member function called, how far it moves the pen down, the x it starts the
// next line at, and the kinds of the lines before and after.
struct TransitionCase {
    const char* name;
    void (tCanvasReportProcedures::*transition)();
    int down; // with normal text 17 and the bracket font 77 pixels high
    int x;
    tLineKind from, to;
};

class TransitionTest : public ReportCanvasTest, public ::testing::WithParamInterface<TransitionCase> {};

// One line is printed at (400, 300), then the transition runs and a second line is printed.
// Trimming and reading must then give exactly those two lines, with the expected kinds.
TEST_P(TransitionTest, MovesThePenDownAndToTheStartOfTheNextLine) {
    const TransitionCase& c = GetParam();
    ASSERT_EQ(canvas.GetTextHeightNormal(), 17);
    ASSERT_EQ(canvas.GetTextHeightEQN(), 77);
    canvas.SetXYCoordinate(400, 300);
    canvas.PrintText("vorher");
    (canvas.*c.transition)();
    EXPECT_EQ(canvas.GetYCoordinate(), 300 + c.down);
    EXPECT_EQ(canvas.GetXCoordinate(), c.x);
    canvas.PrintText("nachher");
    canvas.TrimImage();
    const std::vector<tReportLine> lines = ReportLines(image);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Kind, c.from);
    EXPECT_EQ(lines[1].Kind, c.to);
    EXPECT_EQ(lines[1].Text, "nachher");
}

// Transitions into a text line start at x 10, and those into either formula kind start at x 50.
// The distance down depends on both the old and the new line kind.
INSTANTIATE_TEST_SUITE_P(
    AllNine, TransitionTest,
    ::testing::Values(TransitionCase{"TextToText", &tCanvasReportProcedures::NewLineTextToText, 20, 10,
                                     tLineKind::Text, tLineKind::Text},
                      TransitionCase{"TextToEQNSingle", &tCanvasReportProcedures::NewLineTextToEQNSingle, 37,
                                     50, tLineKind::Text, tLineKind::EQNSingle},
                      TransitionCase{"TextToEQN", &tCanvasReportProcedures::NewLineTextToEQN, 54, 50,
                                     tLineKind::Text, tLineKind::EQN},
                      TransitionCase{"EQNSingleToText", &tCanvasReportProcedures::NewLineEQNSingleToText, 37,
                                     10, tLineKind::EQNSingle, tLineKind::Text},
                      // 1.5 × 17 = 25.5: the half goes to the even neighbour.
                      TransitionCase{"EQNSingleToEQNSingle",
                                     &tCanvasReportProcedures::NewLineEQNSingleToEQNSingle, 26, 50,
                                     tLineKind::EQNSingle, tLineKind::EQNSingle},
                      TransitionCase{"EQNSingleToEQN", &tCanvasReportProcedures::NewLineEQNSingleToEQN, 54,
                                     50, tLineKind::EQNSingle, tLineKind::EQN},
                      TransitionCase{"EQNToEQN", &tCanvasReportProcedures::NewLineEQNToEQN, 85, 50,
                                     tLineKind::EQN, tLineKind::EQN},
                      TransitionCase{"EQNToText", &tCanvasReportProcedures::NewLineEQNToText, 69, 10,
                                     tLineKind::EQN, tLineKind::Text},
                      TransitionCase{"EQNToEQNSingle", &tCanvasReportProcedures::NewLineEQNToEQNSingle, 62,
                                     50, tLineKind::EQN, tLineKind::EQNSingle}),
    [](const auto& info) { return std::string(info.param.name); });

// ClearCanvas moves the pen back to (10, 10), whatever it was, as well as emptying the items and
// setting the background.
TEST_F(ReportCanvasTest, AReportBeginsAtTenTenAndIndentMovesToTheFormulaColumn) {
    canvas.SetXYCoordinate(300, 300);
    canvas.ClearCanvas(kCanvasBlack);
    EXPECT_EQ(canvas.GetXCoordinate(), 10);
    EXPECT_EQ(canvas.GetYCoordinate(), 10);
    EXPECT_EQ(image.Background, kCanvasBlack);
    EXPECT_TRUE(image.Items().empty());
    canvas.Indent();
    EXPECT_EQ(canvas.GetXCoordinate(), 50);
}

// A box of 200 pixels: the image is 300 wide.
class ParagraphTest : public ReportCanvasTest {
  protected:
    // The width is set before the base SetUp runs SetActiveImage and ClearCanvas on the image.
    void SetUp() override {
        image.Width = 300;
        ReportCanvasTest::SetUp();
    }
    static constexpr std::string_view kText =
        "Es soll der Abstand zwischen zwei Punkten berechnet werden, deren Ortsvektoren wie folgt aussehen:";
};

// Each wrapped line starts at x 10, 17 below the one before, with no blank at either end. Joined
// with single blanks, the lines give back the text. The return value and the pen's x are 10 plus
// the widest line, and the pen's y is the last line's top.
TEST_F(ParagraphTest, WrapsAtWordsInsideTheBoxAndLeavesThePenAtTheLastLine) {
    const int x = canvas.PrintText(kText);
    const std::vector<tLayoutItem> lines = Texts();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Left, 10);
        EXPECT_EQ(lines[i].Top, 10 + 17 * static_cast<int>(i)) << "line " << i;
        EXPECT_LE(lines[i].Right - lines[i].Left, 200) << TextOf(lines[i]);
        const std::string text = TextOf(lines[i]);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        joined += (i ? " " : "") + text;
        widest = std::max(widest, lines[i].Right - lines[i].Left);
    }
    EXPECT_EQ(joined, kText);
    // The next word of each line would not have fitted.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // The first word of the following line, cut at its first blank.
        const std::string next = TextOf(lines[i + 1]).substr(0, TextOf(lines[i + 1]).find(' '));
        EXPECT_GT(metrics.TextWidth(canvas.GetFont(), TextOf(lines[i]) + " " + next), 200);
    }
    EXPECT_EQ(x, 10 + widest);
    EXPECT_EQ(canvas.GetXCoordinate(), 10 + widest);
    EXPECT_EQ(canvas.GetYCoordinate(), lines.back().Top);

    canvas.NewLineTextToText();
    canvas.PrintText("Weiter.");
    // A text-to-text transition moves 20 down, which is more than the 17-pixel line height, so the
    // next text starts below the last line's bottom.
    EXPECT_EQ(Texts().back().Top, lines.back().Top + 20);
    EXPECT_GE(Texts().back().Top, lines.back().Bottom);
}

// The long word gets a line of its own and the pen ends at its right edge. A tab pads "a" with
// seven blanks to column eight, and "\n" starts a new line one text height lower.
TEST_F(ParagraphTest, AWordWiderThanTheBoxStandsAloneAndLineBreaksAndTabsAreKept) {
    canvas.PrintText("kurz Donaudampfschifffahrtsgesellschaftskapitänsmütze kurz");
    ASSERT_EQ(Texts().size(), 3u);
    EXPECT_EQ(TextOf(Texts()[1]), "Donaudampfschifffahrtsgesellschaftskapitänsmütze");
    EXPECT_EQ(canvas.GetXCoordinate(), Texts()[1].Right);

    canvas.NewLineTextToText();
    const size_t before = ItemCount();
    canvas.PrintText("a\tb\nc");
    const std::vector<tLayoutItem> lines = Texts(before);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(TextOf(lines[0]), "a       b");
    EXPECT_EQ(TextOf(lines[1]), "c");
    EXPECT_EQ(lines[1].Top, lines[0].Top + 17);
}

// Trailing blanks count in the returned end, and a text that fits leaves the pen on its line.
TEST_F(ReportCanvasTest, AShortTextKeepsItsBlanksAndTheLineItStandsOn) {
    canvas.SetXYCoordinate(50, 200);
    const int end = canvas.PrintText("G:  ");
    EXPECT_EQ(end, 50 + metrics.TextWidth(canvas.GetFont(), "G:  "));
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
}

// Each printing call given an empty text returns the current x, records no item and leaves y as it
// was.
TEST_F(ReportCanvasTest, EmptyTextsPrintNothingAndMoveNothing) {
    canvas.SetXYCoordinate(123, 456);
    EXPECT_EQ(canvas.PrintText(""), 123);
    EXPECT_EQ(canvas.PrintSmallText(""), 123);
    EXPECT_EQ(canvas.PrintSymbol(""), 123);
    EXPECT_EQ(canvas.PrintIndex(""), 123);
    EXPECT_EQ(canvas.PrintPower(""), 123);
    EXPECT_EQ(canvas.PrintBigPower(""), 123);
    EXPECT_EQ(canvas.PrintVectorLetter(""), 123);
    EXPECT_EQ(canvas.GetYCoordinate(), 456);
    EXPECT_TRUE(image.Items().empty());
}

// Small text is the italic 11-point face, and its lines are spaced by that face's height. The
// canvas font goes back to non-italic afterwards.
TEST_F(ReportCanvasTest, SmallTextIsItalicAndWrapsByItsOwnLineHeight) {
    image.Width = 200;
    canvas.PrintSmallText("eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf");
    const std::vector<tLayoutItem> lines = Texts();
    ASSERT_GE(lines.size(), 2u);
    const int h = metrics.TextHeight({tFontFace::Text, true, 11});
    EXPECT_EQ(lines[0].Font, (tNotationFont{tFontFace::Text, true, 11}));
    EXPECT_EQ(lines[1].Top - lines[0].Top, h);
    EXPECT_EQ(canvas.GetYCoordinate(), lines.back().Top);
    EXPECT_FALSE(canvas.GetFont().Italic);
}

// The equivalence sign is placed at x 10 and one pixel above the line top, in the symbol face. It
// returns and keeps the pen's x, so the formula continues where "G:  " ended.
TEST_F(ReportCanvasTest, MarginSignsStandAtTenAndLeaveThePen) {
    canvas.NewLineTextToEQN();
    const int y = canvas.GetYCoordinate();
    canvas.PrintText("G:  ");
    const int x = canvas.GetXCoordinate();
    EXPECT_EQ(canvas.PrintEquivalent(), x);
    EXPECT_EQ(canvas.GetXCoordinate(), x);
    const tLayoutItem sign = Text("\u21D4");
    EXPECT_EQ(sign.Left, 10);
    EXPECT_EQ(sign.Top, y - 1);
    EXPECT_EQ(sign.Font.Face, tFontFace::Symbol);
    canvas.PrintEqual();
    EXPECT_EQ(Text("=").Left, 10);
    // The margin is read first, whenever it was printed.
    EXPECT_EQ(ReportLines(image).back().Text, "\u21D4 = G:");
}

// 51 is three normal text heights of 17 below the pen. Trimming also clears ForceUpdateCanvas.
TEST_F(ReportCanvasTest, TrimmedImageEndsThreeTextHeightsBelowTheLastLine) {
    canvas.PrintText("Text");
    canvas.NewLineTextToEQNSingle();
    canvas.PrintNumber(1);
    canvas.TrimImage();
    EXPECT_EQ(image.Height, canvas.GetYCoordinate() + 51);
    EXPECT_FALSE(canvas.ForceUpdateCanvas);
}

// The fourth row of the system ends at y + 92. That is below y + 51, so the trimmed height must
// follow what was drawn, not the pen.
TEST_F(ReportCanvasTest, TrimmingNeverCutsOffWhatALastLinearSystemDraws) {
    canvas.NewLineTextToEQN();
    const int y = canvas.GetYCoordinate();
    canvas.PrintEquation_LES(MakeGaussMatrix4x5(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5),
                             4, 5, "lambda", "mu", "sigma", "phi");
    canvas.TrimImage();
    EXPECT_EQ(image.Height, y + 75 + 17); // the fourth row's bottom, below y + 3 × 17
}

// 600 transitions of 20 pixels reach about 12000, beyond the image's initial height of 8000.
// Trimming must grow the height so the content still fits inside it.
TEST_F(ReportCanvasTest, ALongReportIsNeverCutAt8000Pixels) {
    for (int i = 0; i < 600; ++i) {
        canvas.PrintText("Eine Zeile eines sehr langen Berichts.");
        canvas.NewLineTextToText();
    }
    canvas.PrintText("Letzte Zeile.");
    canvas.TrimImage();
    EXPECT_GT(image.Height, 8000);
    EXPECT_LE(image.ContentBounds().Bottom, image.Height);
    EXPECT_EQ(ReportLines(image).size(), 601u);
}

// An empty text line between paragraphs is not counted, so three lines remain. Only the
// report-text lines list their text numbers. LinearText is the line texts joined by newlines.
TEST_F(ReportCanvasTest, ReportLinesCarryTheirKindAndTheNumbersOfTheirTexts) {
    canvas.PrintReportText(5000);
    canvas.NewLineTextToEQN();
    canvas.PrintEquation_VECTOR("p", "1", {1, 2, 3});
    canvas.NewLineEQNToText();
    canvas.NewLineTextToText(); // an empty line between two paragraphs is no line of the report
    canvas.PrintReportText(5001);
    canvas.PrintText(" Mehr.");
    canvas.TrimImage();
    const std::vector<tReportLine> lines = ReportLines(image);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Kind, tLineKind::Text);
    EXPECT_EQ(lines[0].TextNumbers, std::vector<int>{5000});
    EXPECT_EQ(lines[0].Text, LookUpReportText(ReportTexts(), 5000));
    EXPECT_EQ(lines[1].Kind, tLineKind::EQN);
    EXPECT_TRUE(lines[1].TextNumbers.empty());
    EXPECT_EQ(lines[1].Text, "p\u20D7\u2081 = (1.000 | 2.000 | 3.000)");
    EXPECT_LT(lines[1].Top, lines[1].Bottom);
    EXPECT_EQ(lines[2].TextNumbers, std::vector<int>{5001});
    EXPECT_EQ(std::string(LineKindName(lines[2].Kind)), "Text");
    EXPECT_EQ(LinearText(image), lines[0].Text + "\n" + lines[1].Text + "\n" + lines[2].Text);
}

// A report text is taken from the injected function, and its paragraph node records the text
// number 7.
TEST_F(ReportCanvasTest, ReportTextsComeFromTheInjectedSource) {
    canvas.SetReportTextSource([](int n) { return "Satz " + std::to_string(n); });
    canvas.PrintReportText(7);
    EXPECT_EQ(TextOf(Texts().back()), "Satz 7");
    EXPECT_EQ(image.Nodes()[static_cast<size_t>(NodeOf(tNodeKind::Paragraph))].Number, 7);
}

// Text printed before any report text creates no paragraph node, and the first line keeps the
// single-formula kind.
TEST_F(ReportCanvasTest, AFormulaAsTheFirstLineHasNoParagraphs) {
    canvas.Indent();
    canvas.PrintText("L = ");
    canvas.PrintNumber(2);
    canvas.NewLineEQNSingleToText();
    EXPECT_EQ(NodeOf(tNodeKind::Paragraph), -1);
    EXPECT_EQ(ReportLines(image)[0].Kind, tLineKind::EQNSingle);
}

// SetActiveImage resets the lock, keeps the image's own size and measures the normal, equation and
// small heights as 17, 77 and 10. The current height is the normal one.
TEST_F(ReportCanvasTest, SetActiveImageClearsTheLockAndMeasuresTheThreeHeights) {
    tNotationLayout other(758, 75);
    canvas.LockUpdateCanvas = true;
    canvas.SetActiveImage(other);
    EXPECT_FALSE(canvas.LockUpdateCanvas);
    EXPECT_EQ(canvas.GetActiveImage(), &other);
    EXPECT_EQ(other.Width, 758);
    EXPECT_EQ(other.Height, 75);
    EXPECT_EQ(canvas.GetTextHeightNormal(), 17);
    EXPECT_EQ(canvas.GetTextHeightEQN(), 77);
    EXPECT_EQ(canvas.GetTextHeightSmall(), 10);
    EXPECT_EQ(canvas.GetCurrentTextHeight(), 17);
}

// The line and the rectangle ignore the font colour and are drawn black. The horizontal line spans
// the full width, 0 to 892, at the current y. The rectangle is not filled.
TEST_F(ReportCanvasTest, RectangleAndHorizontalLineAreBlack) {
    canvas.SetFontColor(0x123456);
    canvas.SetYCoordinate(40);
    canvas.DrawHorizontalLine();
    canvas.DrawRectangle(1, 2, 30, 40);
    const std::vector<tLayoutItem> lines = ItemsOf(tItemKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Color, kCanvasBlack);
    EXPECT_EQ(lines[0].Left, 0);
    EXPECT_EQ(lines[0].Right, 892);
    EXPECT_EQ(lines[0].Top, 40);
    const std::vector<tLayoutItem> boxes = ItemsOf(tItemKind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Color, kCanvasBlack);
    EXPECT_FALSE(boxes[0].Flags & kItemFilled);
}

} // namespace

// A sphere's equation opens with a big bracket; right after a text line it is still a line of its own.
TEST_F(ReportCanvasTest, AFormulaThatOpensWithABigBracketAfterATextIsReadAsItsOwnLine) {
    // Variants alternate between the two formula transitions, odd for the single kind. The first
    // two variants use a numeric sphere and the last two a symbolic one. Each variant adds three
    // lines: the text, the formula and "danach".
    canvas.SetXYCoordinate(10, 10);
    for (int variant = 0; variant < 4; ++variant) {
        if (variant > 0) canvas.NewLineTextToText();
        canvas.PrintText("Die Kugel lautet:");
        if (variant % 2) canvas.NewLineTextToEQNSingle(); else canvas.NewLineTextToEQN();
        if (variant < 2) canvas.PrintEquation_SPHERE_PointRadius(tVector3f{1, 2, 3}, 4.0);
        else canvas.PrintEquation_SPHERE_PointVector(tVectorSymbol{"m", ""}, tVectorSymbol{"r", ""});
        if (variant % 2) canvas.NewLineEQNSingleToText(); else canvas.NewLineEQNToText();
        canvas.PrintText("danach");
    }
    canvas.TrimImage();
    const std::vector<tReportLine> lines = ReportLines(image);
    // Four variants of three lines each give 12. A formula merged into the text line before it
    // would lower the count.
    ASSERT_EQ(lines.size(), 12u);
}
