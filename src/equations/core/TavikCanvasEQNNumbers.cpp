// Equation canvas: numbers in decimal and fraction notation, the number boxes of editable numbers, points,
// column vectors and the unit vector of two sphere angles.
#include "TavikCanvasEQNLayout.h"

#include "TavikMath.h"
#include "TavikNotationNumbers.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Point size given to Pen.SetPoints by PrintFractionParts for the digits of a fraction.
// SetFontNormal at the end of that method switches back to the normal size.
constexpr int kFractionPoints = 8; // the size of a stacked fraction's digits
} // namespace

// Every decimal output in this file passes through here, including the fallbacks of the fraction
// printers. The text uses the layout's DecimalSeparator.
std::string tCanvasEQNLayout::NumberText(double Value) const {
    return EquationPanelNumberText(Value, DecimalSeparator);
}

// Returns a width, not a position. MeasureByPrinting starts the pass at Posx = 0, so the end x it
// gets back is the width. It then rewinds the image and restores position, font and ink, so
// nothing stays drawn.
int tCanvasEQNLayout::MeasureNumber(double Number, tNumberStyle style) {
    return MeasureByPrinting([&] { return PrintNumberText(Number, style); });
}

// Returns the x after the number and leaves Posx alone, except in the signed fraction case. Signed
// style writes "-" only for values below zero and "+" otherwise, then the magnitude. For example,
// -2.5 prints as "-" followed by NumberText(2.5), and 3 prints as "+3".
int tCanvasEQNLayout::PrintNumberText(double Number, tNumberStyle style) {
    if (style == tNumberStyle::Signed) {
        // NaN and both infinities print as "---" in signed style. Plain style hands them to
        // PrintMixedFraction or NumberText instead.
        if (!std::isfinite(Number)) return PrintWord("---", tTextRole::SignedNumber);
        // -0.0 has its sign bit set but compares equal to 0, so it gets "+" rather than "-".
        const char* sign = std::signbit(Number) && Number != 0 ? "-" : "+";
        if (!PlotNumbersAsFraction)
            return PrintWord(sign + NumberText(std::fabs(Number)), tTextRole::SignedNumber);
        // The sign is its own word, and Posx must move past it, because PrintMixedFraction starts
        // at Posx.
        Posx = PrintWord(sign, tTextRole::SignedNumber);
        return PrintMixedFraction(std::fabs(Number));
    }
    if (PlotNumbersAsFraction) return PrintMixedFraction(Number);
    return PrintWord(NumberText(Number), tTextRole::Number);
}

// Draws a filled rounded rectangle in the two highlight colours. It then writes the caller's pen
// colour, brush colour and brush solidity straight back to Pen, so the drawing state after the
// call matches the state before it.
void tCanvasEQNLayout::HighlightBox(int x1, int y1, int x2, int y2) {
    const tCanvasColor pen = Pen.PenColor, brush = Pen.BrushColor;
    const bool solid = Pen.BrushSolid;
    SetPenColor(HighlightEditableNumberBorder);
    SetBrushColor(HighlightEditableNumberFill);
    Pen.RoundRect(x1, y1, x2, y2, 8, 8);
    Pen.PenColor = pen;
    Pen.BrushColor = brush;
    Pen.BrushSolid = solid;
}

// Prints one number and, when editable, records the area that the hit test later finds. For h =
// 20, top is Posy - 6 and the bottom is Posy + 21; for h = 16, they are Posy - 5 and Posy + 17.
// With highlighting, the box is drawn before the text so the digits lie on top of it. A number
// that is editable but not highlighted still gets its number box, just in the current font colour.
int tCanvasEQNLayout::PrintNumberCore(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                      bool AllowHighlight, bool AllowMinus, tNumberStyle style) {
    const int h = currentTextHeight;
    // left is taken before printing, because PrintNumberText moves Posx to the end of the number.
    const int left = Posx + 1, top = Posy - RoundHalfEven(0.3 * h);
    const int bottomOffset = h + RoundHalfEven(0.05 * h);
    if (AllowHighlight && AllowEdit) {
        SetFontColor(kEditableNumberColor);
        // The width is measured in the same style as the later print, so the highlight fits signed
        // numbers and fractions too.
        const int width = MeasureNumber(Number, style);
        // The highlight reaches one pixel past the measured number on each side.
        HighlightBox(Posx - 1, top, Posx + width + 1, Posy + bottomOffset);
    }
    Posx = PrintNumberText(Number, style);
    // The box runs from one pixel after the start to one pixel before the new Posx. It carries
    // VectorNr and the component letter, which GetVectorBounds and GetVectorDataFromCurPos read
    // back.
    if (AllowEdit)
        Pen.NumberBox(left, top, Posx - 1, Posy + bottomOffset, VectorNr, VectorComponent, AllowMinus, true);
    SetFontColor(FontColor);
    return Posx;
}

int tCanvasEQNLayout::PrintNumber(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                  bool AllowDrawHighlightUnderEditableValue, bool AllowMinus) {
    return PrintNumberCore(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                           AllowMinus, tNumberStyle::Plain);
}

// Same as PrintNumber, except that values not below zero get an explicit "+". This lets the number
// follow another term, as in "a + λ".
int tCanvasEQNLayout::PrintNumberWithSign(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                          bool AllowDrawHighlightUnderEditableValue, bool AllowMinus) {
    return PrintNumberCore(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                           AllowMinus, tNumberStyle::Signed);
}

// The brackets are plain text outside the number, so they are not part of the number box or the
// highlight.
int tCanvasEQNLayout::PrintNumberWithBracketsIfNegative(Single Number, int VectorNr, char VectorComponent,
                                                        bool AllowEdit,
                                                        bool AllowDrawHighlightUnderEditableValue,
                                                        bool AllowMinus) {
    // Comparisons with NaN are false, and -0.0 < 0 is false too, so neither value gets brackets.
    const bool negative = Number < 0; // NaN gets no brackets
    if (negative) Posx = PrintText("( ");
    Posx = PrintNumber(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                       AllowMinus);
    if (negative) Posx = PrintText(" )");
    return Posx;
}

// Prints the point inline as "( x |  y |  z )". The three components are separate numbers sharing
// VectorNr but tagged 'x', 'y' and 'z'. Each gets its own highlight and box, and each may go
// negative.
int tCanvasEQNLayout::PrintPoint(const tVector3f& p, int VectorNr, bool AllowEdit) {
    const Single values[3] = {p.x, p.y, p.z};
    const char components[3] = {'x', 'y', 'z'};
    Posx = PrintText(" ( ");
    for (int i = 0; i < 3; ++i) {
        if (i > 0) Posx = PrintText(" |  ");
        Posx = PrintNumber(values[i], VectorNr, components[i], AllowEdit, true, true);
    }
    Posx = PrintText(" )");
    return Posx;
}

// Lays out three rows centred on the widest one, at y - r, y and y + r, where r = round(1.5 · text
// height). For example, h = 16 gives r = 24. Widths 30, 40 and 20 give W = 40, so row 0 starts at
// a + 5 and row 2 at a + 10. printRow runs twice per row, once to measure and once to draw, so it
// must give the same result both times.
int tCanvasEQNLayout::PrintColumn(const std::function<int(int row)>& printRow) {
    const int node = Pen.OpenNode(tNodeKind::ColumnVector);
    Posx = PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    int widths[3];
    // These calls run in a measurement pass whose image items are rewound. Any number boxes they
    // record are removed again, and only the second call's boxes remain.
    for (int row = 0; row < 3; ++row) widths[row] = MeasureByPrinting([&] { return printRow(row); });
    const int W = std::max({widths[0], widths[1], widths[2]});
    const int r = RoundHalfEven(1.5 * currentTextHeight);
    for (int row = 0; row < 3; ++row) {
        const int rowNode = Pen.OpenNode(tNodeKind::Row);
        // The integer division drops half a pixel for odd width differences.
        SetXYCoordinate(a + (W - widths[row]) / 2, y + (row - 1) * r);
        printRow(row);
        Pen.CloseNode(rowNode);
    }
    // The right bracket goes at the column's right edge, not at the Posx left by the last row, so
    // it lines up however wide that row was.
    SetXYCoordinate(a + W + 1, y);
    Posx = PrintRightRoundBracket();
    Pen.CloseNode(node);
    return Posx;
}

// Each component of the column gets its own highlight and number box under VectorNr, tagged 'x',
// 'y' or 'z', and may go negative.
int tCanvasEQNLayout::PrintVector(const tVector3f& v, int VectorNr, bool AllowEdit) {
    const Single values[3] = {v.x, v.y, v.z};
    const char components[3] = {'x', 'y', 'z'};
    return PrintColumn(
        [&](int row) { return PrintNumber(values[row], VectorNr, components[row], AllowEdit, true, true); });
}

// Same column layout with fixed texts. No numbers are printed, so nothing here is editable.
int tCanvasEQNLayout::PrintStringVector(std::string_view strx, std::string_view stry, std::string_view strz) {
    const std::string_view texts[3] = {strx, stry, strz};
    return PrintColumn([&](int row) { return PrintText(texts[row]); });
}

// ( sin θ° · cos φ° | sin θ° · sin φ° | cos θ° ). The columns are placed first and the rows then printed
// one after the other, so the layout reads row by row; the angles' number boxes are recorded in the
// order θ on its three rows, then φ on its two.
int tCanvasEQNLayout::PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle,
                                                       const tVector3f& PolarAngle, int VectorNrAzimuthAngle,
                                                       int VectorNrPolarAngle, bool AllowEdit) {
    // Only the x component of each angle vector is used: θ from PolarAngle and φ from
    // AzimuthAngle.
    const Single theta = PolarAngle.x, phi = AzimuthAngle.x;
    const int node = Pen.OpenNode(tNodeKind::ColumnVector);
    Posx = PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    const int r = RoundHalfEven(1.5 * currentTextHeight);
    const int rows[3] = {y - r, y, y + r};
    // d is where the θ numbers start in every row, after the width of "cos ". The θ column lines
    // up even though rows 0 and 1 begin with the narrower "sin ".
    const int d = a + TextWidth("cos ");
    const int e = MeasureNumber(theta, tNumberStyle::Plain);
    const int gap = MeasureByPrinting([&] {
        Posx = PrintText("°  ");
        return PrintDot();
    });
    // second is where the φ half of rows 0 and 1 starts: θ's width, plus the measured "°  " and
    // dot, plus eight pixels. l then sits after "sin   ", the wider of the two φ labels.
    const int second = d + e + gap + 8;
    const int l = second + TextWidth("sin   ");
    const int m = MeasureNumber(phi, tNumberStyle::Plain);
    if (AllowEdit) {
        // The boxes use fixed pixel offsets from the middle row. The θ box reaches further down
        // than the φ box because θ sits on all three rows and φ only on the first two.
        HighlightBox(d - 1, y - 32, d + e, y + 54);
        HighlightBox(l - 1, y - 32, l + m, y + 25);
    }
    const char* const firstColumn[3] = {"sin ", "sin ", "cos "};
    const char* const secondColumn[2] = {"cos ", "sin   "};
    const auto angle = [&](Single value, int x, int rowY, const char* degrees) {
        SetXYCoordinate(x, rowY);
        if (AllowEdit) SetFontColor(kEditableNumberColor);
        Posx = PrintNumber(value, 0, 'x', false, false, true);
        SetFontColor(FontColor);
        Posx = PrintText(degrees);
    };
    for (int row = 0; row < 3; ++row) {
        const int rowNode = Pen.OpenNode(tNodeKind::Row);
        SetXYCoordinate(a, rows[row]);
        PrintText(firstColumn[row]);
        angle(theta, d, rows[row], "°  ");
        // The third row, cos θ, has no φ factor.
        if (row < 2) {
            PrintDot();
            SetXCoordinate(second);
            PrintText(secondColumn[row]);
            angle(phi, l, rows[row], "° ");
        }
        Pen.CloseNode(rowNode);
    }
    if (AllowEdit) {
        // Box tops and bottoms per row use the formula from PrintNumberCore. Left and right edges
        // come from the column starts d and l and the measured widths e and m, one pixel inside
        // each.
        const int h = currentTextHeight, top = RoundHalfEven(0.3 * h), bottom = h + RoundHalfEven(0.05 * h);
        for (int row = 0; row < 3; ++row)
            Pen.NumberBox(d + 1, rows[row] - top, d + e - 1, rows[row] + bottom, VectorNrPolarAngle, 'x',
                          true, true);
        for (int row = 0; row < 2; ++row)
            Pen.NumberBox(l + 1, rows[row] - top, l + m - 1, rows[row] + bottom, VectorNrAzimuthAngle, 'x',
                          true, true);
    }
    // The bracket closes after the φ column, the widest right edge. The θ-only third row ends
    // further left.
    SetXYCoordinate(l + m + 5, y);
    SetFontColor(FontColor);
    Posx = PrintRightRoundBracket();
    Pen.CloseNode(node);
    return Posx;
}

// Prints numerator over denominator in the fraction font and returns Posx + width + 5. Posx itself
// is moved one pixel left first, and the return value is based on that shifted position. A
// denominator of 1 prints just the whole number.
int tCanvasEQNLayout::PrintFractionParts(int64_t numerator, int64_t denominator) {
    Pen.SetPoints(kFractionPoints); // face unchanged
    Pen.FontKind = tFontKind::Fraction;
    // currentTextHeight follows the smaller face while the fraction is printed. SetFontNormal
    // restores it at the end.
    currentTextHeight = Pen.TextHeight();
    Posx -= 1;
    int w = 0;
    if (denominator == 1) {
        const std::string whole = WholeNumberText(numerator);
        PrintWord(whole, tTextRole::Number);
        w = TextWidth(whole);
    } else {
        w = Pen.StackedFraction(Posx, Posy, numerator, denominator);
    }
    SetFontNormal();
    return Posx + w + 5;
}

// Falls back to decimals when ToFraction finds no valid fraction.
int tCanvasEQNLayout::PrintFraction(double Value) {
    const tFraction f = ToFraction(Value);
    if (!FractionIsValid(f)) return PrintWord(NumberText(Value), tTextRole::Number); // no fraction: decimals
    return PrintFractionParts(f.Numerator, f.Denominator);
}

// Splits a value into a whole part and a proper fraction, for example 2 and 1/3. The whole part
// shows the sign. A value with no whole part gets a separate "-". NaN prints as "---", and values
// with no valid mixed fraction print as decimals. Both update Posx and return it.
int tCanvasEQNLayout::PrintMixedFraction(double Value) {
    SetFontNormal();
    if (std::isnan(Value)) return Posx = PrintWord("---", tTextRole::Number);
    const tMixedFraction m = ToMixedFraction(Value);
    if (!MixedFractionIsValid(m)) {
        // Too large for a 32-bit whole part, infinite or not found within the search limit.
        return Posx = PrintWord(NumberText(Value), tTextRole::Number);
    }
    int64_t whole = m.Whole;
    int64_t numerator = std::llabs(static_cast<int64_t>(m.Numerator));
    const int64_t denominator = m.Denominator;
    if (numerator != 0 && numerator == denominator) {
        // A fractional part within the tolerance below 1 (2.9999998) is the next whole number.
        whole += Value < 0 ? -1 : 1;
        numerator = 0;
    }
    // Both parts zero, after the carry above, print as a single "0" with no fraction.
    if (whole == 0 && numerator == 0) {
        Posx = PrintWord("0", tTextRole::Number);
    } else if (whole != 0) {
        // The whole number gets three pixels on each side, and the fraction one more, so it is set
        // apart from the digits.
        Posx += 3;
        Posx = PrintWord(WholeNumberText(whole), tTextRole::Number);
        Posx += 3;
        if (numerator != 0) {
            Posx += 1;
            Posx = PrintFractionParts(numerator, denominator);
        }
    } else {
        Posx += 3;
        // With no whole number to carry the sign, a negative value such as -0.5 (whole 0, fraction
        // 1/2) prints "-" before the fraction.
        if (Value < 0) {
            Posx = PrintWord("-", tTextRole::SignedNumber);
            Posx += 3;
        }
        Posx += 3;
        Posx = PrintFractionParts(numerator, denominator);
    }
    // Leaves the normal font selected for the next print, whichever branch ran.
    SetFontNormal();
    return Posx;
}
