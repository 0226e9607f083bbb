// Report canvas: numbers in decimal and fraction notation, points, column vectors, the sphere-coordinate
// vector and the cross product.
#include "TavikCanvasReportProcedures.h"

#include "TavikNotationNumbers.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cmath>

namespace {

// True when the text has no digit from 1 to 9, so a rounded text such as "0.000" counts as zero
// whatever the decimal separator.
bool AllZeroDigits(const std::string& text) {
    return text.find_first_of("123456789") == std::string::npos;
}
} // namespace

// Selects the normal font before each word, so a size or face left behind by an index, a fraction
// or a big bracket never carries into formula text; returns the advanced Posx.
int tCanvasReportProcedures::Word(std::string_view text, tTextRole role) {
    SetFontNormal();
    Pen.TextOut(Posx, Posy, text, role);
    Posx += Pen.TextWidth(text);
    return Posx;
}

// NaN skips the signed branch and prints plainly. Example: -2.5 in signed style gives "-" and the
// text of 2.5, while 0 gives "+".
int tCanvasReportProcedures::PrintNumberText(double number, tNumberStyle style) {
    if (style == tNumberStyle::Signed && !std::isnan(number)) {
        const std::string magnitude = ReportNumberText(std::fabs(number), DecimalSeparator);
        // A value that rounds to zero is written as +0.000, as the unsigned text drops its minus too.
        const char* sign = number < 0 && (std::isinf(number) || !AllZeroDigits(magnitude)) ? "-" : "+";
        // In fraction mode the sign is a separate word and the fraction gets the absolute value,
        // so the fraction never draws a second minus.
        if (!PlotNumbersAsFraction) return Word(sign + magnitude, tTextRole::SignedNumber);
        Word(sign, tTextRole::SignedNumber);
        return PrintMixedFraction(std::fabs(number));
    }
    if (PlotNumbersAsFraction) return PrintMixedFraction(number);
    return Word(ReportNumberText(number, DecimalSeparator), tTextRole::Number);
}

// Pen.FontColor is set back to the canvas's FontColor after each number, plain or signed.
int tCanvasReportProcedures::PrintNumber(double Number) {
    PrintNumberText(Number, tNumberStyle::Plain);
    Pen.FontColor = FontColor;
    return Posx;
}

int tCanvasReportProcedures::PrintNumberWithSign(double Number) {
    PrintNumberText(Number, tNumberStyle::Signed);
    Pen.FontColor = FontColor;
    return Posx;
}

// Zero, negative zero and NaN fail the test and print bare; -3 prints as "( ", the number, then "
// )".
int tCanvasReportProcedures::PrintNumberWithBracketsIfNegative(double Number) {
    if (!(Number < 0)) return PrintNumber(Number);
    Word("( ");
    PrintNumber(Number);
    return Word(" )");
}

// Drawn 1 px left of the pen with 5 px after it. A denominator of 1 is written as a plain whole
// number in the normal font; any other denominator goes to Pen.StackedFraction, whose returned
// width sets the advance.
int tCanvasReportProcedures::PrintFractionParts(int64_t numerator, int64_t denominator) {
    SetFontSize(kFractionPoints);
    Pen.FontKind = tFontKind::Fraction;
    Posx -= 1;
    int w = 0;
    if (denominator == 1) {
        const std::string whole = WholeNumberText(numerator);
        SetFontNormal();
        Pen.TextOut(Posx, Posy, whole, tTextRole::Number);
        w = Pen.TextWidth(whole);
    } else {
        w = Pen.StackedFraction(Posx, Posy, numerator, denominator);
    }
    SetFontNormal();
    Posx += w + 5;
    return Posx;
}

int tCanvasReportProcedures::PrintFraction(double Value) {
    const tSimpleFraction f = SimpleFractionNotation(Value);
    // A denominator of 0 means no fraction was found for the value, so the decimal text is printed
    // instead.
    if (f.Denominator == 0) return Word(ReportNumberText(Value, DecimalSeparator), tTextRole::Number);
    return PrintFractionParts(f.Numerator, f.Denominator);
}

int tCanvasReportProcedures::PrintMixedFraction(double Value) {
    SetFontNormal();
    const tFractionNotation n = MixedFractionNotation(Value);
    switch (n.Form) {
    case tFractionNotation::Decimal:
        Word(ReportNumberText(Value, DecimalSeparator), tTextRole::Number);
        break;
    case tFractionNotation::Zero:
        Word("0", tTextRole::Number);
        break;
    case tFractionNotation::WholeOnly:
    case tFractionNotation::Mixed:
        // Whole numbers get 3 px on each side; a mixed number adds 1 px more before its fraction.
        Posx += 3;
        Word(WholeNumberText(n.Whole), tTextRole::Number);
        Posx += 3;
        if (n.Form == tFractionNotation::Mixed) {
            Posx += 1;
            PrintFractionParts(n.Numerator, n.Denominator);
        }
        break;
    case tFractionNotation::FractionOnly:
        Posx += 3;
        // With no whole part, the minus comes from n.Negative and is drawn as its own word, 3 px
        // before the fraction.
        if (n.Negative) {
            Word("-", tTextRole::Number);
            Posx += 3;
        }
        Posx += 3;
        PrintFractionParts(n.Numerator, n.Denominator);
        break;
    }
    SetFontNormal();
    return Posx;
}

// Uses the numerator/denominator structure, so the Begin/End calls must run in this order; returns
// the x that EndDenominator leaves.
int tCanvasReportProcedures::PrintFraction(std::string_view Numerator, std::string_view Denominator) {
    BeginNumerator();
    Word(Numerator);
    EndNumerator();
    BeginDenominator();
    Word(Denominator);
    return EndDenominator();
}

int tCanvasReportProcedures::PrintPoint(const tVector3f& p) {
    Word(" ( ");
    PrintNumber(p.x);
    Word(" |  ");
    PrintNumber(p.y);
    Word(" |  ");
    PrintNumber(p.z);
    return Word(" )");
}

int tCanvasReportProcedures::Rows3(const int offsets[3], bool centred,
                                   const std::function<void(int row)>& printRow) {
    int widths[3] = {0, 0, 0};
    // When centred, each row is first measured off-canvas and then printed again, so printRow runs
    // twice per row and must draw the same thing both times; for left-aligned vectors the widths
    // stay 0.
    if (centred)
        for (int r = 0; r < 3; ++r)
            widths[r] = Measure([&] {
                printRow(r);
                return Posx;
            });
    const int W = std::max({widths[0], widths[1], widths[2]});
    const int node = Pen.OpenNode(tNodeKind::ColumnVector);
    PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    int widest = a;
    for (int r = 0; r < 3; ++r) {
        const int row = Pen.OpenNode(tNodeKind::Row);
        // Each row starts at a, just after the left bracket, plus half its spare width when
        // centred. Example: widths 30, 50 and 41 give W = 50 and starts at a+10, a and a+4.
        Posx = centred ? a + (W - widths[r]) / 2 : a;
        Posy = y + offsets[r];
        printRow(r);
        widest = std::max(widest, Posx);
        Pen.CloseNode(row);
    }
    // The pen goes back to the line's y. A centred vector closes 1 px after its widest row; a
    // left-aligned one closes after the furthest x any row reached.
    Posy = y;
    Posx = centred ? a + W + 1 : widest;
    PrintRightRoundBracket();
    Pen.CloseNode(node);
    return Posx;
}

int tCanvasReportProcedures::PrintVector(const tVector3f& v) {
    // With textHeightNormal 18, r = round(23.4) = 23, which gives offsets of -23, 0 and 23.
    const int r = RoundHalfEven(1.3 * textHeightNormal);
    const int offsets[3] = {-r, 0, r};
    const double values[3] = {v.x, v.y, v.z};
    return Rows3(offsets, true, [&](int row) { PrintNumber(values[row]); });
}

int tCanvasReportProcedures::PrintStringVector(std::string_view strx, std::string_view stry,
                                               std::string_view strz) {
    const int h = textHeightNormal;
    // With h = 18 the offsets are -22, 2 and 26, so the rows sit a little below the line's centre.
    const int offsets[3] = {-RoundHalfEven(1.24 * h), RoundHalfEven(0.12 * h), RoundHalfEven(1.47 * h)};
    const std::string_view texts[3] = {strx, stry, strz};
    return Rows3(offsets, true, [&](int row) { Word(texts[row]); });
}

int tCanvasReportProcedures::PrintStringVectorWithIndex(std::string_view strx, std::string_view stry,
                                                        std::string_view strz, std::string_view index_x,
                                                        std::string_view index_y, std::string_view index_z) {
    const int h = textHeightNormal;
    // The first row rises higher than in PrintStringVector; with h = 18 the offsets are -24, 1 and
    // 26.
    const int offsets[3] = {-RoundHalfEven(1.35 * h), RoundHalfEven(0.06 * h), RoundHalfEven(1.47 * h)};
    const std::string_view texts[3] = {strx, stry, strz};
    const std::string_view indices[3] = {index_x, index_y, index_z};
    return Rows3(offsets, true, [&](int row) {
        Word(std::string(texts[row]) + " ");
        PrintIndex(indices[row]);
    });
}

int tCanvasReportProcedures::PrintVectorWithSphereCoordinates() {
    const int h = textHeightNormal;
    const int offsets[3] = {-RoundHalfEven(1.24 * h), RoundHalfEven(0.12 * h), RoundHalfEven(1.47 * h)};
    // Left-aligned: the third row stops after cos ϑ, and the closing bracket follows the furthest
    // row end.
    return Rows3(offsets, false, [&](int row) {
        Word(row == 2 ? "cos " : "sin ");
        PrintTheta();
        if (row == 2) return;
        PrintDot();
        Word(row == 0 ? "cos " : "sin ");
        PrintPhi();
    });
}

int tCanvasReportProcedures::PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle,
                                                              const tVector3f& PolarAngle) {
    // Two columns as in the equation panel: sin/sin/cos with ϑ, then cos/sin with ϕ; rows are cells.
    const double theta = PolarAngle.x, phi = AzimuthAngle.x;
    const int h = textHeightNormal;
    const int offsets[3] = {-RoundHalfEven(1.24 * h), RoundHalfEven(0.12 * h), RoundHalfEven(1.47 * h)};
    const int node = Pen.OpenNode(tNodeKind::ColumnVector);
    PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    // Each cell is its own node at an explicit x and its row's offset, and it returns where it
    // ended; all cells of one column share one start x, so the columns align across rows.
    const auto cell = [&](int row, int column, int x, const std::function<void()>& print) {
        const int c = Pen.OpenNode(tNodeKind::Cell, 0, row, column);
        Posx = x;
        Posy = y + offsets[row];
        print();
        Pen.CloseNode(c);
        return Posx;
    };
    int d = a;
    // d is where row 2's "cos " ends; every ϑ cell starts there.
    for (int row = 0; row < 3; ++row) d = cell(row, 1, a, [&] { Word(row == 2 ? "cos " : "sin "); });
    const int e = Measure([&] { return PrintNumber(theta); });
    for (int row = 0; row < 3; ++row)
        cell(row, 2, d, [&] {
            PrintNumber(theta);
            Word("°  ");
            if (row < 2) PrintDot();
        });
    const int gap = Measure([&] {
        Word("°  ");
        return PrintDot();
    });
    // The ϕ words start past the widest ϑ cell: d, plus the number's width e, plus the width of "°
    // " with the dot, plus 8 px.
    const int second = d + e + gap + 8;
    cell(0, 3, second, [&] { Word("cos "); });
    // Only rows 0 and 1 carry ϕ, and both start at l, the end of row 1's padded "sin   "; the
    // closing bracket comes 5 px after the measured ϕ number.
    const int l = cell(1, 3, second, [&] { Word("sin   "); });
    const int m = Measure([&] { return PrintNumber(phi); });
    for (int row = 0; row < 2; ++row)
        cell(row, 4, l, [&] {
            PrintNumber(phi);
            Word("° ");
        });
    Posx = l + m + 5;
    Posy = y;
    PrintRightRoundBracket();
    Pen.CloseNode(node);
    return Posx;
}

int tCanvasReportProcedures::PrintCrossProduct(std::string_view strVec1, std::string_view strVec2,
                                               std::string_view indexVec1, std::string_view indexVec2) {
    const int h = textHeightNormal;
    const int offsets[3] = {-RoundHalfEven(1.24 * h), RoundHalfEven(0.12 * h), RoundHalfEven(1.47 * h)};
    // Row r is a_i · b_j − a_j · b_i with (i, j) = (y, z), (z, x), (x, y).
    static constexpr char kFirst[3] = {'y', 'z', 'x'}, kSecond[3] = {'z', 'x', 'y'};
    // A factor is the name, a space and then the index "index,component": index "1" with 'y' gives
    // "1,y".
    const auto factor = [&](std::string_view name, std::string_view index, char component) {
        Word(std::string(name) + " ");
        PrintIndex(std::string(index) + "," + component);
    };
    return Rows3(offsets, false, [&](int row) {
        factor(strVec1, indexVec1, kFirst[row]);
        PrintDot();
        factor(strVec2, indexVec2, kSecond[row]);
        Word(" - ");
        factor(strVec1, indexVec1, kSecond[row]);
        PrintDot();
        factor(strVec2, indexVec2, kFirst[row]);
    });
}

// component maps 'x' and 'y' to their fields and any other character to z. Only the first factor
// of each row is unbracketed; v1 = (1, 2, 3) and v2 = (4, -5, 6) make row 0 read "2 · 6 - 3 · ( -5
// )".
int tCanvasReportProcedures::PrintCrossProduct(const tVector3f& v1, const tVector3f& v2) {
    const int h = textHeightNormal;
    const int offsets[3] = {-RoundHalfEven(1.24 * h), RoundHalfEven(0.12 * h), RoundHalfEven(1.47 * h)};
    const auto component = [](const tVector3f& v, char c) -> double {
        return c == 'x' ? v.x : c == 'y' ? v.y : v.z;
    };
    static constexpr char kFirst[3] = {'y', 'z', 'x'}, kSecond[3] = {'z', 'x', 'y'};
    return Rows3(offsets, false, [&](int row) {
        PrintNumber(component(v1, kFirst[row]));
        PrintDot();
        PrintNumberWithBracketsIfNegative(component(v2, kSecond[row]));
        Word(" - ");
        PrintNumberWithBracketsIfNegative(component(v1, kSecond[row]));
        PrintDot();
        PrintNumberWithBracketsIfNegative(component(v2, kFirst[row]));
    });
}
