// Numbers on the equation canvas: decimal and fraction text, the recorded rectangles of editable numbers,
// points, column vectors and the sphere-coordinate vector.
#include "TavikCanvasProcedures.h"

#include "TavikMath.h"
#include "TavikNumberText.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QString tCanvasEQNProcedures::NumberText(double Value) const {
    // Formatting is left to EquationNumberText with the configured DecimalSeparator.
    return EquationNumberText(Value, DecimalSeparator);
}

// Runs print with the position moved to x 0 and y −100, so its returned end x is the width of what
// it printed; MeasuringDepth is raised only while that call runs.
int tCanvasEQNProcedures::MeasureByPrinting(const std::function<int()>& print) {
    const int savedX = Posx, savedY = Posy;
    // Font colour and position are saved and the normal font is set again afterwards, because
    // printing can change them: PrintNumberCore sets the font colour and PrintFractionParts
    // switches to a small font.
    const tCanvasColor savedColor = CurrentFontColor;
    ++MeasuringDepth;
    Posx = 0;
    Posy = -100;
    const int width = print();
    --MeasuringDepth;
    Posx = savedX;
    Posy = savedY;
    CurrentFontColor = savedColor;
    SetFontNormal();
    return width;
}

int tCanvasEQNProcedures::MeasureNumber(double Number, tNumberStyle style) {
    // Measures a number in the same style that PrintNumberText would print it.
    return MeasureByPrinting([&] { return PrintNumberText(Number, style); });
}

int tCanvasEQNProcedures::PrintNumberText(double Number, tNumberStyle style) {
    if (style == tNumberStyle::Signed) {
        // In the signed style, non-finite values print as "---", and every other value gets an
        // explicit sign. Zero and −0 both get +, because signbit alone would be true for −0. A
        // value of −2.5 prints "-" followed by the text of 2.5.
        if (!std::isfinite(Number)) return PrintText(QStringLiteral("---"));
        const QString sign = std::signbit(Number) && Number != 0 ? QStringLiteral("-") : QStringLiteral("+");
        if (!PlotNumbersAsFraction) return PrintText(sign + NumberText(std::fabs(Number)));
        Posx = PrintText(sign);
        return PrintMixedFraction(std::fabs(Number));
    }
    // In the plain style the fraction form is used when PlotNumbersAsFraction is set, otherwise
    // the decimal text, and the sign is left to the formatter.
    if (PlotNumbersAsFraction) return PrintMixedFraction(Number);
    return PrintText(NumberText(Number));
}

int tCanvasEQNProcedures::PrintNumberCore(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                          bool AllowHighlight, bool AllowMinus, tNumberStyle style) {
    // The box geometry is relative to the baseline: with a text height of 20, top is Posy − 6 and
    // the bottom lies 21 below Posy.
    const int h = currentTextHeight;
    const int top = Posy - RoundHalfEven(0.3 * h);
    const int bottomOffset = h + RoundHalfEven(0.05 * h);
    tCanvasVectorBound bound;
    // The clickable rectangle is only filled and recorded when editing is allowed; its left and
    // right edges sit one pixel inside the printed text.
    if (AllowEdit) {
        bound.ObjectVectorNr = VectorNr;
        bound.VectorComponent = VectorComponent;
        bound.AllowMinus = AllowMinus;
        bound.Left = Posx + 1;
        bound.Top = top;
    }
    // The rounded highlight box is drawn only when both flags are set, sized by a measurement of
    // the number in its final style.
    if (AllowHighlight) {
        const int savedX = Posx, savedY = Posy;
        if (AllowEdit) {
            // The editable colour is set before measuring; MeasureByPrinting restores
            // CurrentFontColor to this value, so the real print below still uses it.
            SetFontColor(kEditableNumberColor);
            const int width = MeasureNumber(Number, style);
            // Pen colour, brush colour and brush style are saved and put back, so later drawing
            // looks as it did before the box.
            const tCanvasColor pen = CurrentPenColor, brush = CurrentBrushColor;
            const Qt::BrushStyle brushStyle = CurrentBrushStyle;
            SetPenColor(HighlightEditableNumberBorder);
            SetBrushColor(HighlightEditableNumberFill);
            RoundRect(Posx - 1, top, Posx + width + 1, Posy + bottomOffset, 8, 8);
            SetPenColor(pen);
            CurrentBrushColor = brush;
            CurrentBrushStyle = brushStyle;
        }
        // The position is reset so the number prints at the same spot the box was measured for.
        Posx = savedX;
        Posy = savedY;
    }
    Posx = PrintNumberText(Number, style);
    if (AllowEdit) {
        bound.Right = Posx - 1;
        bound.Bottom = Posy + bottomOffset;
        // VectorBounds gets one entry per editable number, in print order.
        VectorBounds.push_back(bound);
    }
    // The font colour returns to FontColor after every number. Callers that want the editable
    // colour on a number without a highlight must set it before each call.
    SetFontColor(FontColor);
    return Posx;
}

int tCanvasEQNProcedures::PrintNumber(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                      bool AllowDrawHighlightUnderEditableValue, bool AllowMinus) {
    return PrintNumberCore(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                           AllowMinus, tNumberStyle::Plain);
}

int tCanvasEQNProcedures::PrintNumberWithSign(Single Number, int VectorNr, char VectorComponent,
                                              bool AllowEdit, bool AllowDrawHighlightUnderEditableValue,
                                              bool AllowMinus) {
    return PrintNumberCore(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                           AllowMinus, tNumberStyle::Signed);
}

int tCanvasEQNProcedures::PrintNumberWithBracketsIfNegative(Single Number, int VectorNr, char VectorComponent,
                                                            bool AllowEdit,
                                                            bool AllowDrawHighlightUnderEditableValue,
                                                            bool AllowMinus) {
    // The negated test lets NaN and zeros through without brackets; −3 prints as "( -3 )".
    if (!(Number < 0))
        return PrintNumber(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                           AllowMinus);
    Posx = PrintText(QStringLiteral("( "));
    Posx = PrintNumber(Number, VectorNr, VectorComponent, AllowEdit, AllowDrawHighlightUnderEditableValue,
                       AllowMinus);
    Posx = PrintText(QStringLiteral(" )"));
    return Posx;
}

int tCanvasEQNProcedures::PrintPoint(const tVector3f& p, int VectorNr, bool AllowEdit) {
    Posx = PrintText(QStringLiteral(" ( "));
    // Each coordinate is recorded under the same VectorNr with its own component letter, and is
    // highlighted with minus allowed.
    Posx = PrintNumber(p.x, VectorNr, 'x', AllowEdit, true, true);
    Posx = PrintText(QStringLiteral(" |  "));
    Posx = PrintNumber(p.y, VectorNr, 'y', AllowEdit, true, true);
    Posx = PrintText(QStringLiteral(" |  "));
    Posx = PrintNumber(p.z, VectorNr, 'z', AllowEdit, true, true);
    Posx = PrintText(QStringLiteral(" )"));
    return Posx;
}

int tCanvasEQNProcedures::PrintVector(const tVector3f& v, int VectorNr, bool AllowEdit) {
    Posx = PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    // All three widths are measured first, then each row is indented by half its shortfall against
    // the widest. For example, W = 30 and wx = 20 start x five pixels right of a.
    const int wx = MeasureNumber(v.x, tNumberStyle::Plain);
    const int wy = MeasureNumber(v.y, tNumberStyle::Plain);
    const int wz = MeasureNumber(v.z, tNumberStyle::Plain);
    const int W = std::max({wx, wy, wz});
    // The outer rows lie 1.5 text heights above and below the middle baseline.
    const int r = RoundHalfEven(1.5 * currentTextHeight);
    SetXYCoordinate(a + (W - wx) / 2, y - r);
    PrintNumber(v.x, VectorNr, 'x', AllowEdit, true, true);
    SetXYCoordinate(a + (W - wy) / 2, y);
    PrintNumber(v.y, VectorNr, 'y', AllowEdit, true, true);
    SetXYCoordinate(a + (W - wz) / 2, y + r);
    PrintNumber(v.z, VectorNr, 'z', AllowEdit, true, true);
    // The closing bracket sits one pixel right of the widest row, back on the middle baseline.
    SetXYCoordinate(a + W + 1, y);
    Posx = PrintRightRoundBracket();
    return Posx;
}

int tCanvasEQNProcedures::PrintStringVector(const QString& strx, const QString& stry, const QString& strz) {
    Posx = PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    // This builds the same centred column as PrintVector, for three texts; nothing is clickable
    // and no bounds are recorded.
    const int wx = MeasureByPrinting([&] { return PrintText(strx); });
    const int wy = MeasureByPrinting([&] { return PrintText(stry); });
    const int wz = MeasureByPrinting([&] { return PrintText(strz); });
    const int W = std::max({wx, wy, wz});
    const int r = RoundHalfEven(1.5 * currentTextHeight);
    SetXYCoordinate(a + (W - wx) / 2, y - r);
    PrintText(strx);
    SetXYCoordinate(a + (W - wy) / 2, y);
    PrintText(stry);
    SetXYCoordinate(a + (W - wz) / 2, y + r);
    PrintText(strz);
    SetXYCoordinate(a + W + 1, y);
    Posx = PrintRightRoundBracket();
    return Posx;
}

int tCanvasEQNProcedures::PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle,
                                                           const tVector3f& PolarAngle,
                                                           int VectorNrAzimuthAngle, int VectorNrPolarAngle,
                                                           bool AllowEdit) {
    // Only the x components of the two vectors are used: theta from the polar vector and phi from
    // the azimuth vector.
    const Single theta = PolarAngle.x, phi = AzimuthAngle.x;
    Posx = PrintLeftRoundBracket();
    const int a = Posx, y = Posy;
    const int r = RoundHalfEven(1.5 * currentTextHeight);
    const int rows[3] = {y - r, y, y + r};
    // The first column prints sin, sin and cos on the three rows; d, the end x of "cos ", becomes
    // the left edge of the theta numbers in every row.
    SetXYCoordinate(a, rows[0]);
    PrintText(QStringLiteral("sin "));
    SetXYCoordinate(a, rows[1]);
    PrintText(QStringLiteral("sin "));
    SetXYCoordinate(a, rows[2]);
    const int d = PrintText(QStringLiteral("cos "));
    // Posy is brought back to the middle baseline after the labels.
    Posy = y;

    const auto highlightBox = [&](int x1, int y1, int x2, int y2) {
        const tCanvasColor pen = CurrentPenColor, brush = CurrentBrushColor;
        const Qt::BrushStyle brushStyle = CurrentBrushStyle;
        SetPenColor(HighlightEditableNumberBorder);
        SetBrushColor(HighlightEditableNumberFill);
        RoundRect(x1, y1, x2, y2, 8, 8);
        SetPenColor(pen);
        CurrentBrushColor = brush;
        CurrentBrushStyle = brushStyle;
    };
    // One highlight box spans all three theta rows, using fixed pixel offsets from y − 32 to y +
    // 54 rather than the text height; the numbers themselves are printed without their own
    // highlight.
    const int e = MeasureNumber(theta, tNumberStyle::Plain);
    if (AllowEdit) highlightBox(d - 1, y - 32, d + e, y + 54);
    for (int row = 0; row < 3; ++row) {
        SetXYCoordinate(d, rows[row]);
        // The editable colour is set for each row because every PrintNumber call resets the font
        // colour to FontColor.
        if (AllowEdit) SetFontColor(kEditableNumberColor);
        Posx = PrintNumber(theta, VectorNrPolarAngle, 'x', AllowEdit, false, true);
        Posx = PrintText(QStringLiteral("°  "));
        // A dot joins each theta factor to the next row's factor; the last row gets none.
        if (row < 2) Posx = PrintDot();
    }
    // The gap is the measured width of the degree sign, spaces and dot, so the second column
    // starts 8 pixels past that width after the theta numbers.
    const int gap = MeasureByPrinting([&] {
        Posx = PrintText(QStringLiteral("°  "));
        return PrintDot();
    });
    const int second = d + e + gap + 8;
    SetXYCoordinate(second, rows[0]);
    PrintText(QStringLiteral("cos "));
    SetXYCoordinate(second, rows[1]);
    // The second column has cos and sin on the first two rows only; l, the end of "sin   ", is the
    // left edge of the phi numbers, and their box covers y − 32 to y + 25.
    const int l = PrintText(QStringLiteral("sin   "));
    Posy = y;
    const int m = MeasureNumber(phi, tNumberStyle::Plain);
    if (AllowEdit) highlightBox(l - 1, y - 32, l + m, y + 25);
    for (int row = 0; row < 2; ++row) {
        SetXYCoordinate(l, rows[row]);
        if (AllowEdit) SetFontColor(kEditableNumberColor);
        Posx = PrintNumber(phi, VectorNrAzimuthAngle, 'x', AllowEdit, false, true);
        Posx = PrintText(QStringLiteral("° "));
    }
    // The closing bracket goes 5 pixels past the phi numbers, on the middle baseline.
    SetXYCoordinate(l + m + 5, y);
    SetFontColor(FontColor);
    Posx = PrintRightRoundBracket();
    return Posx;
}

int tCanvasEQNProcedures::PrintFractionParts(int64_t numerator, int64_t denominator) {
    // The fraction parts use pixel size 11 and their own font kind, and the text height is
    // measured again from "H" so both halves are placed for the small font.
    CurrentFont.setPixelSize(11); // size 8, face unchanged
    CurrentFontKind = tCanvasFontKind::Fraction;
    currentTextHeight = TextHeight(QStringLiteral("H"));
    const int h = currentTextHeight;
    Posx -= 1;
    int w = 0;
    // A denominator of 1 prints just the numerator as a whole number in the small font.
    if (denominator == 1) {
        const QString whole = QString::number(numerator);
        PrintText(whole);
        w = TextWidth(whole);
    } else {
        const QString n = QString::number(numerator), d = QString::number(denominator);
        // Numerator and denominator are centred over the wider of the two. Widths 12 and 6 put the
        // numerator at Posx + 1 and the denominator at Posx + 4, half a text height above and
        // below the baseline. The bar is two pixels longer than the wider part.
        const int wn = TextWidth(n), wd = TextWidth(d);
        w = std::max(wn, wd);
        TextOut(Posx + (w - wn) / 2 + 1, Posy - h / 2, n + QStringLiteral(" "));
        TextOut(Posx + (w - wd) / 2 + 1, Posy + h / 2, d + QStringLiteral(" "));
        MoveTo(Posx, Posy + h / 2);
        LineTo(Posx + w + 2, Posy + h / 2);
        w += 2;
    }
    SetFontNormal();
    // Posx was moved back one pixel above, and the return adds 5 pixels of spacing after the wider
    // part.
    return Posx + w + 5;
}

int tCanvasEQNProcedures::PrintFraction(double Value) {
    const tFraction f = ToFraction(Value);
    // When ToFraction gives no valid fraction, the decimal text is printed instead.
    if (!FractionIsValid(f)) return PrintText(NumberText(Value)); // no fraction found: decimals
    return PrintFractionParts(f.Numerator, f.Denominator);
}

int tCanvasEQNProcedures::PrintMixedFraction(double Value) {
    SetFontNormal();
    // NaN is handled first and prints as "---".
    if (std::isnan(Value)) {
        Posx = PrintText(QStringLiteral("---"));
        return Posx;
    }
    tMixedFraction m = ToMixedFraction(Value);
    if (!MixedFractionIsValid(m)) {
        // Too large for a 32-bit whole part, infinite or not found within the search limit.
        Posx = PrintText(NumberText(Value));
        return Posx;
    }
    int64_t whole = m.Whole;
    // Only the numerator's magnitude is kept; the sign is carried by whole or printed separately
    // below.
    int64_t numerator = std::llabs(static_cast<int64_t>(m.Numerator));
    const int64_t denominator = m.Denominator;
    if (numerator != 0 && numerator == denominator) {
        // A fractional part within the tolerance below 1 (2.9999998) is the next whole number.
        whole += Value < 0 ? -1 : 1;
        numerator = 0;
    }
    // There are three layouts: a lone 0; a whole number padded by 3 pixels on each side, with the
    // fraction one pixel further right; or, with no whole part, an optional minus and the fraction
    // alone, so −0.5 prints as "-" and ½.
    if (whole == 0 && numerator == 0) {
        Posx = PrintText(QStringLiteral("0"));
    } else if (whole != 0) {
        Posx += 3;
        Posx = PrintText(QString::number(whole));
        Posx += 3;
        if (numerator != 0) {
            Posx += 1;
            Posx = PrintFractionParts(numerator, denominator);
        }
    } else {
        Posx += 3;
        if (Value < 0) {
            Posx = PrintText(QStringLiteral("-"));
            Posx += 3;
        }
        Posx += 3;
        Posx = PrintFractionParts(numerator, denominator);
    }
    // The normal font is set again before returning, as on entry.
    SetFontNormal();
    return Posx;
}
