// Report canvas: set-up, fonts, the report's lines and paragraphs, trimming and measuring.
#include "TavikCanvasReportProcedures.h"

#include "TavikNotationSymbols.h"
#include "TavikReportTexts.h"
#include "TavikRounding.h"
#include "TavikTextWrap.h"

#include <algorithm>
#include <optional>

namespace {
// Besides starting paragraphs, this is the x where ClearCanvas puts the pen and where
// PrintEquivalent and PrintEqual write their margin sign.
constexpr int kTextStartX = 10;    // paragraphs start here
// Indent and every NewLine helper that enters a formula line move Posx here.
constexpr int kFormulaStartX = 50; // formula lines start here
// PrintWrapped wraps to at least 1 pixel, so an image narrower than this margin, or no image at
// all, gets a 1-pixel box.
constexpr int kBoxMargin = 100;    // a paragraph's box is the image width less this
} // namespace

// The normal font is selected here, so textHeightNormal is known before any image exists;
// textHeightEQN and textHeightSmall are only measured in SetActiveImage.
tCanvasReportProcedures::tCanvasReportProcedures(const tFontMetrics& metrics, tCanvasColor canvasColor,
                                                 tCanvasColor fontColor)
    : DefaultCanvasColor(canvasColor), DefaultFontColor(fontColor), PlotNumbersAsFraction(true), Pen(metrics),
      FontColor(fontColor) {
    // The default source looks the number up in ReportTexts(); SetReportTextSource can replace it.
    ReportText = [](int number) { return LookUpReportText(ReportTexts(), number); };
    // Text and drawn lines share one colour, so radicals and fraction bars come out in the font
    // colour.
    Pen.FontColor = Pen.PenColor = fontColor;
    SetFontNormal();
    textHeightNormal = currentTextHeight;
}

void tCanvasReportProcedures::SetReportTextSource(std::function<std::string(int number)> source) {
    // An empty function is ignored, so ReportText stays callable after any call.
    if (source) ReportText = std::move(source);
}

// Each SelectFont runs FontChanged, which refreshes currentTextHeight, so every height is read
// right after its font is chosen. The order matters: normal, big (EQN), small, then back to
// normal, so printing starts in the normal font.
void tCanvasReportProcedures::SetActiveImage(tNotationLayout& image) {
    ActiveImage = &image;
    Pen.SetLayout(&image);
    LockUpdateCanvas = false;
    SetFontNormal();
    textHeightNormal = currentTextHeight;
    SelectFont(tFontFace::Text, kBigPoints, false);
    textHeightEQN = currentTextHeight;
    SetFontSizeSmall();
    textHeightSmall = currentTextHeight;
    SetFontNormal();
}

// Every structure index is reset to -1 (none open), so no later Begin/End call reaches a node of
// the cleared content. The pen restarts at (10, 10) with a line of kind None, whose kind the first
// NewLine settles.
void tCanvasReportProcedures::ClearCanvas(tCanvasColor BackgroundColor) {
    if (ActiveImage) ActiveImage->Clear(BackgroundColor);
    LineNode = SqrtNode = FractionNode = FractionPartNode = FractionBar = VectorRowsNode = VectorRowNode = -1;
    MatrixNode = MatrixRowNode = -1;
    VectorRowsEnded = 0;
    Posx = kTextStartX;
    Posy = 10;
    OpenLine(tLineKind::None);
}

// Font and pen colour change together. Lines drawn afterwards, such as bars and radicals,
// therefore match the text.
void tCanvasReportProcedures::SetFontColor(tCanvasColor color) {
    FontColor = color;
    Pen.FontColor = Pen.PenColor = color;
    Pen.BrushSolid = false;
}

// Face and italic are set before the size, because SetFontSize's FontChanged reads the face to
// pick the font kind.
void tCanvasReportProcedures::SelectFont(tFontFace face, int points, bool italic) {
    Pen.SetFace(face);
    Pen.SetItalic(italic);
    Pen.BrushSolid = false;
    SetFontSize(points);
}

void tCanvasReportProcedures::SetFontSize(int points) {
    CurrentPoints = points;
    Pen.SetPoints(points);
    FontChanged();
}

void tCanvasReportProcedures::SetFontFace(tFontFace face) {
    Pen.SetFace(face);
    FontChanged();
}

// The face is checked first, so a Symbol face is Symbol at any size. Then the exact normal and
// small sizes are matched. Any other size of 34 points or more is Big, which covers the 34-, 54-
// and 80-point brackets of PrintMatrixBracket. Everything else is Other.
void tCanvasReportProcedures::FontChanged() {
    currentTextHeight = Pen.TextHeight();
    if (Pen.Font().Face == tFontFace::Symbol)
        Pen.FontKind = tFontKind::Symbol;
    else if (CurrentPoints == kNormalPoints)
        Pen.FontKind = tFontKind::Normal;
    else if (CurrentPoints == kSmallPoints)
        Pen.FontKind = tFontKind::Small;
    else if (CurrentPoints >= 34)
        Pen.FontKind = tFontKind::Big;
    else
        Pen.FontKind = tFontKind::Other;
}

void tCanvasReportProcedures::SetFontNormal() {
    SelectFont(tFontFace::Text, kNormalPoints, false);
}
void tCanvasReportProcedures::SetFontSizeSmall() {
    SelectFont(tFontFace::Text, kSmallPoints, false);
}
void tCanvasReportProcedures::SetFontSymbol() {
    SelectFont(tFontFace::Symbol, kSymbolPoints, false);
}

// All open nodes are closed first, so the last line is no longer open and DropIfLastAndEmpty can
// remove it when nothing was printed on it.
void tCanvasReportProcedures::TrimImage() {
    if (ActiveImage) {
        ActiveImage->CloseAllNodes();
        ActiveImage->DropIfLastAndEmpty(LineNode);
        // Three text heights below the last line, and never above anything drawn (a linear system printed
        // last reaches further down than that).
        const tLayoutRect drawn = ActiveImage->ContentBounds();
        // Example: Posy 400 with a 17-pixel text height gives 400 + 51 = 451, unless drawn content
        // reaches lower. The height is at least 1.
        ActiveImage->Height = std::max({1, Posy + RoundHalfEven(3.0 * currentTextHeight), drawn.Bottom});
    }
    // With LineNode at -1, a later NewLine skips closing and only opens a new line.
    LineNode = -1;
    ForceUpdateCanvas = false;
}

// The outline is always black and unfilled; the caller's pen colour and brush are restored
// afterwards.
void tCanvasReportProcedures::DrawRectangle(int x1, int y1, int x2, int y2) {
    const tCanvasColor pen = Pen.PenColor;
    const bool solid = Pen.BrushSolid;
    Pen.PenColor = kCanvasBlack;
    Pen.BrushSolid = false;
    Pen.Rectangle(x1, y1, x2, y2);
    Pen.PenColor = pen;
    Pen.BrushSolid = solid;
}

void tCanvasReportProcedures::DrawHorizontalLine() {
    const tCanvasColor pen = Pen.PenColor;
    Pen.PenColor = kCanvasBlack;
    Pen.MoveTo(0, Posy);
    // The line spans the whole image width at Posy; with no image it ends at x 0.
    Pen.LineTo(ActiveImage ? ActiveImage->Width : 0, Posy);
    Pen.PenColor = pen;
}

// Runs print at a throw-away position and takes its return value as the width. It then rewinds the
// image to the mark taken before, removing every item and node print recorded. Finally it puts
// back the position, font, font kind, points, text height and both colours, so the call leaves no
// trace.
int tCanvasReportProcedures::Measure(const std::function<int()>& print) {
    const int savedX = Posx, savedY = Posy, savedHeight = currentTextHeight, savedPoints = CurrentPoints;
    const tNotationFont savedFont = Pen.Font();
    const tFontKind savedKind = Pen.FontKind;
    const tCanvasColor savedInk = Pen.FontColor, savedPen = Pen.PenColor;
    std::optional<tNotationLayout::tMark> mark;
    if (ActiveImage) mark = ActiveImage->Mark();
    // Starting at x 0 means a print that returns its end Posx returns its width.
    Posx = 0;
    Posy = -100;
    const int width = print();
    if (mark) ActiveImage->Rewind(*mark);
    Posx = savedX;
    Posy = savedY;
    Pen.SetFont(savedFont);
    Pen.FontKind = savedKind;
    CurrentPoints = savedPoints;
    currentTextHeight = savedHeight;
    Pen.FontColor = savedInk;
    Pen.PenColor = savedPen;
    return width;
}

// ---- Lines and paragraphs

void tCanvasReportProcedures::OpenLine(tLineKind kind) {
    // Without an image LineNode keeps its value.
    if (!ActiveImage) return;
    LineNode = ActiveImage->OpenNode(tNodeKind::Line);
    ActiveImage->MutableNode(LineNode).LineKind = kind;
}

// Settles the kind of the current line if it is still None, closes it, and drops it when nothing
// was recorded in it. Then it resets the structure indexes, moves down by advance and to x, and
// opens a line of kind `to`. Example: NewLineTextToText with textHeightNormal 17 advances 1.2 × 17
// = 20.4, rounded to 20, and returns to x 10.
void tCanvasReportProcedures::NewLine(tLineKind from, tLineKind to, int advance, int x) {
    if (ActiveImage && LineNode >= 0) {
        tLayoutNode& line = ActiveImage->MutableNode(LineNode);
        // Only the line opened by ClearCanvas has kind None.
        if (line.LineKind == tLineKind::None) {
            line.LineKind = from;
            // The first line turned out to be a formula: its texts are no paragraphs.
            if (from != tLineKind::Text)
                for (int n = LineNode + 1; n < static_cast<int>(ActiveImage->Nodes().size()); ++n)
                    if (ActiveImage->Nodes()[static_cast<size_t>(n)].Kind == tNodeKind::Paragraph)
                        ActiveImage->MutableNode(n).Kind = tNodeKind::Group;
        }
        ActiveImage->CloseNode(LineNode);
        // An empty line is only removed while it is the last node. A line that contains nested
        // nodes is not last, so it stays.
        ActiveImage->DropIfLastAndEmpty(LineNode);
    }
    // Structure indexes from the previous line would otherwise point at closed nodes.
    SqrtNode = FractionNode = FractionPartNode = FractionBar = VectorRowsNode = VectorRowNode = MatrixNode =
        MatrixRowNode = -1;
    Posy += advance;
    Posx = x;
    OpenLine(to);
}

// Each helper names the kind being left and the kind entered. The advance scales the EQN text
// height whenever an EQN line is on either side, and the normal height otherwise. x goes back to
// 10 for text and 50 for formulas.
void tCanvasReportProcedures::NewLineTextToText() {
    NewLine(tLineKind::Text, tLineKind::Text, RoundHalfEven(1.2 * textHeightNormal), kTextStartX);
}
void tCanvasReportProcedures::NewLineTextToEQNSingle() {
    NewLine(tLineKind::Text, tLineKind::EQNSingle, RoundHalfEven(2.2 * textHeightNormal), kFormulaStartX);
}
void tCanvasReportProcedures::NewLineTextToEQN() {
    NewLine(tLineKind::Text, tLineKind::EQN, RoundHalfEven(0.7 * textHeightEQN), kFormulaStartX);
}
void tCanvasReportProcedures::NewLineEQNSingleToText() {
    NewLine(tLineKind::EQNSingle, tLineKind::Text, RoundHalfEven(2.2 * textHeightNormal), kTextStartX);
}
void tCanvasReportProcedures::NewLineEQNSingleToEQNSingle() {
    NewLine(tLineKind::EQNSingle, tLineKind::EQNSingle, RoundHalfEven(1.5 * textHeightNormal),
            kFormulaStartX);
}
void tCanvasReportProcedures::NewLineEQNSingleToEQN() {
    NewLine(tLineKind::EQNSingle, tLineKind::EQN, RoundHalfEven(0.7 * textHeightEQN), kFormulaStartX);
}
void tCanvasReportProcedures::NewLineEQNToEQN() {
    NewLine(tLineKind::EQN, tLineKind::EQN, RoundHalfEven(1.1 * textHeightEQN), kFormulaStartX);
}
void tCanvasReportProcedures::NewLineEQNToText() {
    NewLine(tLineKind::EQN, tLineKind::Text, RoundHalfEven(0.9 * textHeightEQN), kTextStartX);
}
void tCanvasReportProcedures::NewLineEQNToEQNSingle() {
    NewLine(tLineKind::EQN, tLineKind::EQNSingle, RoundHalfEven(0.8 * textHeightEQN), kFormulaStartX);
}

// Wraps text to the image width less the margin and writes one line per text height from the
// current position. Posx then moves by the widest line and Posy lands on the last line, so a
// following NewLine advances below it. Example: three lines at h 17 move Posy by 34. Empty text
// changes nothing and returns Posx.
int tCanvasReportProcedures::PrintWrapped(std::string_view text, int number, int points, bool italic) {
    if (text.empty()) return Posx;
    SelectFont(tFontFace::Text, points, italic);
    const int h = currentTextHeight;
    const int boxWidth = std::max(1, (ActiveImage ? ActiveImage->Width : 0) - kBoxMargin);
    const std::vector<tWrappedLine> lines = WrapText(Pen.Metrics(), Pen.Font(), text, boxWidth);
    // The font has already been switched even when nothing is printed.
    if (lines.empty()) return Posx;
    int paragraph = -1;
    // The line counts as text when its kind is ordered at or before Text, which includes a first
    // line still of kind None.
    const bool inText = ActiveImage && LineNode >= 0 &&
                        ActiveImage->Nodes()[static_cast<size_t>(LineNode)].LineKind <= tLineKind::Text;
    // A paragraph node is opened for text lines, or whenever a report-text number is given, so
    // numbered texts are found even inside formula lines.
    if (inText || number != 0) paragraph = Pen.OpenNode(tNodeKind::Paragraph, number);
    int widest = 0, y = Posy;
    for (const tWrappedLine& line : lines) {
        Pen.TextOut(Posx, y, line.Text);
        widest = std::max(widest, line.Width);
        y += h;
    }
    Pen.CloseNode(paragraph);
    // Following output continues after the widest line, even when the text wrapped.
    Posx += widest;
    Posy += (static_cast<int>(lines.size()) - 1) * h;
    return Posx;
}

int tCanvasReportProcedures::PrintText(std::string_view Text) {
    return PrintWrapped(Text, 0, kNormalPoints, false);
}

// Passing the number makes PrintWrapped open a numbered paragraph node.
int tCanvasReportProcedures::PrintReportText(int Number) {
    const std::string text = ReportText(Number);
    return PrintWrapped(text, Number, kNormalPoints, false);
}

int tCanvasReportProcedures::PrintSmallText(std::string_view Text) {
    if (Text.empty()) return Posx;
    PrintWrapped(Text, 0, kSmallTextPoints, true);
    // Italic is reset because the symbol printers afterwards change only size and face, and would
    // otherwise inherit it.
    Pen.SetItalic(false);
    return Posx;
}

// Draws in the symbol face at normal size, one pixel higher than text, and advances Posx by the
// run's width. Only the face goes back to Text, so the font stays at normal size.
int tCanvasReportProcedures::PrintSymbolRun(std::string_view text, tTextRole role) {
    if (text.empty()) return Posx;
    SetFontSize(kNormalPoints);
    SetFontFace(tFontFace::Symbol);
    Pen.TextOut(Posx, Posy - 1, text, role);
    Posx += Pen.TextWidth(text);
    SetFontFace(tFontFace::Text);
    return Posx;
}

int tCanvasReportProcedures::PrintSymbol(std::string_view Text) {
    return PrintSymbolRun(Text, tTextRole::Plain);
}

void tCanvasReportProcedures::Indent() {
    Posx = kFormulaStartX;
}

// The sign goes at the left margin (x 10) and Posx is not moved, so the formula continues where it
// was.
int tCanvasReportProcedures::PrintEquivalent() {
    SetFontSize(kNormalPoints);
    SetFontFace(tFontFace::Symbol);
    Pen.TextOut(kTextStartX, Posy - 1, notation::kEquivalent, tTextRole::Margin);
    SetFontFace(tFontFace::Text);
    return Posx;
}

int tCanvasReportProcedures::PrintEqual() {
    SetFontNormal();
    // Like PrintEquivalent, the sign sits at the margin and Posx is returned unchanged.
    Pen.TextOut(kTextStartX, Posy, "=", tTextRole::Margin);
    return Posx;
}

int tCanvasReportProcedures::PrintIsElement() {
    return PrintSymbolRun(notation::kIsElement, tTextRole::Operator);
}

int tCanvasReportProcedures::PrintIsNotElement() {
    return PrintSymbolRun(notation::kIsNotElement, tTextRole::Operator);
}
