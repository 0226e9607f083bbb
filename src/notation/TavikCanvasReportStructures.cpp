// Report canvas: square roots, stacked fractions, hand-built column vectors and matrix brackets.
#include "TavikCanvasReportProcedures.h"

#include "TavikRounding.h"

#include <algorithm>

// Draws the radical as one polyline: a short foot stroke 0.3 text heights below Posy, down to the
// bottom of the text line, then up above the content. The top point is saved for EndSqrt's
// overline, and the content starts 17 pixels right. Example: hN 20 puts the foot at Posy+6 and the
// top at Posy-5, 13 pixels right of the start.
int tCanvasReportProcedures::BeginSqrt() {
    const int hN = textHeightNormal;
    SqrtNode = Pen.OpenNode(tNodeKind::Root);
    const int foot = Posy + RoundHalfEven(0.3 * hN);
    SavedBeginSqrt = {Posx + 13, Posy - RoundHalfEven(0.25 * hN)};
    Pen.Polyline({{Posx + 3, foot}, {Posx + 6, foot}, {Posx + 9, Posy + hN}, SavedBeginSqrt});
    Posx += 17;
    return Posx;
}

int tCanvasReportProcedures::EndSqrt() {
    // The overline from the top of the radical to just past the content, and a 3-pixel tick down at its end.
    const int y = SavedBeginSqrt.y;
    Pen.Polyline({SavedBeginSqrt, {Posx + 2, y}, {Posx + 2, y + 3}});
    Pen.CloseNode(SqrtNode);
    SqrtNode = -1;
    // The overline and tick end at Posx+2; 3 more pixels separate what follows.
    Posx += 5;
    return Posx;
}

// Opens the fraction and its numerator and remembers the start. The numerator is raised by half a
// normal text height, e.g. 9 pixels at hN 18.
int tCanvasReportProcedures::BeginNumerator() {
    FractionNode = Pen.OpenNode(tNodeKind::Fraction);
    FractionBar = -1;
    FractionPartNode = Pen.OpenNode(tNodeKind::Numerator);
    SavedBeginNumerator = {Posx, Posy};
    Posy -= RoundHalfEven(0.5 * textHeightNormal);
    return Posx;
}

// The bar lies half a normal height below the saved start, at that start's y + 0.5 h. Comparing
// LastItem before and after tells whether a line item was actually recorded; FractionBar keeps its
// index, or -1, for EndDenominator to extend.
int tCanvasReportProcedures::EndNumerator() {
    SavedEndNumerator = {Posx, Posy};
    Pen.CloseNode(FractionPartNode);
    FractionPartNode = -1;
    const int barY = SavedBeginNumerator.y + RoundHalfEven(0.5 * textHeightNormal);
    const int before = Pen.LastItem();
    Pen.MoveTo(SavedBeginNumerator.x, barY);
    Pen.LineTo(SavedEndNumerator.x, barY);
    FractionBar = Pen.LastItem() != before ? Pen.LastItem() : -1;
    Posy = SavedBeginNumerator.y;
    return Posx;
}

// The denominator starts under the numerator's start, 0.9 text heights below the baseline, i.e.
// 0.4 heights under the bar.
int tCanvasReportProcedures::BeginDenominator() {
    Posx = SavedBeginNumerator.x;
    Posy = SavedBeginNumerator.y + RoundHalfEven(0.9 * textHeightNormal);
    SavedBeginDenominator = {Posx, Posy};
    FractionPartNode = Pen.OpenNode(tNodeKind::Denominator);
    return Posx;
}

// The bar must span the longer part. The bar from EndNumerator is extended in place when its index
// still names a line at the bar's height. Otherwise a second bar is drawn over the denominator's
// width. Posx ends at the further end: a numerator ending at 140 and a denominator at 160 give a
// bar reaching 160 and Posx 160.
int tCanvasReportProcedures::EndDenominator() {
    SavedEndDenominator = {Posx, Posy};
    const int barY = SavedBeginNumerator.y + RoundHalfEven(0.5 * textHeightNormal);
    // The bar is drawn again to the denominator's end: one bar that spans the longer part.
    tNotationLayout* image = ActiveImage;
    if (image && FractionBar >= 0 && FractionBar < static_cast<int>(image->Items().size()) &&
        image->Items()[static_cast<size_t>(FractionBar)].Kind == tItemKind::Line &&
        image->Items()[static_cast<size_t>(FractionBar)].Top == barY) {
        tLayoutItem& bar = image->MutableItem(static_cast<size_t>(FractionBar));
        bar.Right = std::max(bar.Right, SavedEndDenominator.x);
    } else {
        Pen.MoveTo(SavedBeginNumerator.x, barY);
        Pen.LineTo(SavedEndDenominator.x, barY);
    }
    Pen.CloseNode(FractionNode);
    FractionNode = FractionBar = FractionPartNode = -1;
    Posy = SavedBeginNumerator.y;
    Posx = std::max(SavedEndNumerator.x, SavedEndDenominator.x);
    return Posx;
}

// The three rows sit relative to the saved y: the first 1.35 heights above, the second 0.06 below,
// the third 1.47 below. At hN 20 these are -27, +1 and +29.
int tCanvasReportProcedures::BeginFirstVectorRow() {
    SavedBeginVectorRowPosx = Posx;
    SavedBeginVectorRowPosy = Posy;
    // Zero makes the first EndVectorRow's max take that row's end.
    SavedEndVectorRowPosx = 0;
    VectorRowsNode = Pen.OpenNode(tNodeKind::ColumnVector);
    VectorRowsEnded = 0;
    VectorRowNode = Pen.OpenNode(tNodeKind::Row);
    Posy -= RoundHalfEven(1.35 * textHeightNormal);
    return Posx;
}

int tCanvasReportProcedures::BeginSecondVectorRow() {
    // If the column vector node is not open, a new one is opened so the row has a vector parent.
    if (!ActiveImage || !ActiveImage->IsOpen(VectorRowsNode))
        VectorRowsNode = Pen.OpenNode(tNodeKind::ColumnVector);
    VectorRowNode = Pen.OpenNode(tNodeKind::Row);
    Posx = SavedBeginVectorRowPosx;
    Posy = SavedBeginVectorRowPosy + RoundHalfEven(0.06 * textHeightNormal);
    return Posx;
}

int tCanvasReportProcedures::BeginThirdVectorRow() {
    if (!ActiveImage || !ActiveImage->IsOpen(VectorRowsNode))
        VectorRowsNode = Pen.OpenNode(tNodeKind::ColumnVector);
    VectorRowNode = Pen.OpenNode(tNodeKind::Row);
    Posx = SavedBeginVectorRowPosx;
    Posy = SavedBeginVectorRowPosy + RoundHalfEven(1.47 * textHeightNormal);
    return Posx;
}

// Posx becomes the widest row end so far and Posy returns to the saved baseline, so the next row
// starts level and the vector ends after its widest row. The vector node is closed only when the
// third row ends.
int tCanvasReportProcedures::EndVectorRow() {
    SavedEndVectorRowPosx = std::max(SavedEndVectorRowPosx, Posx);
    Posx = SavedEndVectorRowPosx;
    Posy = SavedBeginVectorRowPosy;
    Pen.CloseNode(VectorRowNode);
    VectorRowNode = -1;
    if (++VectorRowsEnded == 3) {
        Pen.CloseNode(VectorRowsNode);
        VectorRowsNode = -1;
    }
    return Posx;
}

int tCanvasReportProcedures::PrintMatrixBracket(int rows, bool left) {
    // Brackets sized to span 2, 3 or 4 rows of numbers 1.47 text heights apart. A single row gets a
    // bracket of the text's size on its line; more rows than four a bracket grown in proportion.
    int points = 11;
    int top = Posy;
    switch (rows) {
    case 2:
        SelectFont(tFontFace::Text, 34, false);
        top = Posy - 7;
        break;
    case 3:
        SelectFont(tFontFace::Text, 54, false);
        top = Posy - 13;
        break;
    case 4:
        SelectFont(tFontFace::Text, 80, false);
        top = Posy - RoundHalfEven(0.18 * currentTextHeight);
        break;
    default:
        // Example: 6 rows give 120 points; any count above 10 is capped at 200.
        if (rows >= 5) points = 20 * std::min(rows, 10);
        SelectFont(tFontFace::Text, points, false);
        if (rows >= 5) top = Posy - RoundHalfEven(0.18 * currentTextHeight);
        break;
    }
    const std::string_view bracket = left ? "(" : ")";
    // A right bracket sits 5 pixels right of Posx. Either bracket advances Posx by its width plus
    // 20.
    Pen.TextOut(left ? Posx : Posx + 5, top, bracket, tTextRole::Bracket);
    Posx += Pen.TextWidth(bracket) + 20;
    return Posx;
}

int tCanvasReportProcedures::PrintLeftMatrixBracket(int Rows) {
    // The matrix node records the row count; the first row is opened right after the left bracket.
    MatrixNode = Pen.OpenNode(tNodeKind::Matrix, 0, Rows, 0);
    PrintMatrixBracket(Rows, true);
    SavedMatrixLinePosx = Posx;
    MatrixRowNode = Pen.OpenNode(tNodeKind::Row);
    return Posx;
}

// Closes the current row and returns to the x after the left bracket; Posy is left for the caller.
// A new row is opened only while the matrix node is still open.
int tCanvasReportProcedures::NewMatrixLine() {
    Pen.CloseNode(MatrixRowNode);
    Posx = SavedMatrixLinePosx;
    MatrixRowNode = ActiveImage && ActiveImage->IsOpen(MatrixNode) ? Pen.OpenNode(tNodeKind::Row) : -1;
    return Posx;
}

int tCanvasReportProcedures::PrintRightMatrixBracket(int Rows) {
    Pen.CloseNode(MatrixRowNode);
    MatrixRowNode = -1;
    PrintMatrixBracket(Rows, false);
    Pen.CloseNode(MatrixNode);
    MatrixNode = -1;
    return Posx;
}
