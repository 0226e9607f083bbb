// Report canvas: matrices, linear equation systems and the parameter of the foot of the perpendicular
// from a point to a plane.
#include "TavikCanvasReportProcedures.h"

#include "TavikRounding.h"

#include <algorithm>

namespace {
// The matrix has room for this many rows and columns; larger counts are cut to it.
int ClampToMatrix(int n) {
    // Negative counts become 0, so the fill loops do not run.
    return std::clamp(n, 0, tGaussMatrix::kSize);
}
constexpr int kColumnGap = 30; // each column starts this far right of the widest entry so far
} // namespace

// Fills the matrix column by column. Each cell goes 1.47 normal heights below the previous row,
// and each column starts 30 pixels right of the widest entry so far. Example: if column 1's
// entries end at 120 at most, column 2 starts at 150.
int tCanvasReportProcedures::PrintEquation_MATRIX(const tGaussMatrix& Matrix, int Rows, int Cols) {
    const int rows = ClampToMatrix(Rows), cols = ClampToMatrix(Cols);
    const int node = Pen.OpenNode(tNodeKind::Matrix, 0, rows, cols);
    // The brackets are sized by the caller's Rows, not the clamped count.
    PrintMatrixBracket(Rows, true);
    const int y = Posy;
    // The first column starts 15 pixels left of the position after the bracket, taking back part
    // of its 20-pixel gap.
    int x = Posx - 15;
    int widest = x;
    for (int c = 1; c <= cols; ++c) {
        for (int r = 1; r <= rows; ++r) {
            const int cell = Pen.OpenNode(tNodeKind::Cell, 0, r, c);
            Posx = x;
            Posy = y + RoundHalfEven(1.47 * textHeightNormal * (r - 1));
            widest = std::max(widest, PrintNumber(Matrix.m(r, c)));
            Pen.CloseNode(cell);
        }
        x = widest + kColumnGap;
    }
    // Posx is moved to the end of the widest entry, so the right bracket follows the last column.
    Posx = widest;
    Posy = y;
    PrintMatrixBracket(Rows, false);
    Pen.CloseNode(node);
    return Posx;
}

// Prints a linear system column by column, rows 25 pixels apart. Every column but the last holds a
// coefficient, a dot and that column's letter. The first coefficient has no sign and later ones
// carry theirs. The last column holds " = " and the constant.
int tCanvasReportProcedures::PrintEquation_LES(const tGaussMatrix& Matrix, int Rows, int Cols,
                                               std::string_view LetterCol1, std::string_view LetterCol2,
                                               std::string_view LetterCol3, std::string_view LetterCol4,
                                               std::string_view LetterCol5) {
    const std::string_view letters[5] = {LetterCol1, LetterCol2, LetterCol3, LetterCol4, LetterCol5};
    const int rows = ClampToMatrix(Rows), cols = ClampToMatrix(Cols);
    const int node = Pen.OpenNode(tNodeKind::LinearSystem, 0, rows, cols);
    const int y = Posy;
    int x = Posx + 35;
    int widest = x;
    for (int c = 1; c <= cols; ++c) {
        for (int r = 1; r <= rows; ++r) {
            const int cell = Pen.OpenNode(tNodeKind::Cell, 0, r, c);
            Posx = x;
            Posy = y + 25 * (r - 1);
            if (c < cols) {
                if (c == 1)
                    PrintNumber(Matrix.m(r, c));
                else
                    PrintNumberWithSign(Matrix.m(r, c));
                PrintDot();
                // Only five letters exist, so columns past the fifth print no letter.
                if (c <= 5) PrintGreekLetter(letters[c - 1]);
            } else {
                Word("   =   ");
                PrintNumber(Matrix.m(r, c));
            }
            // Posx after the cell is its right end; the widest end sets where the next column
            // starts.
            widest = std::max(widest, Posx);
            Pen.CloseNode(cell);
        }
        x = widest + kColumnGap;
    }
    Pen.CloseNode(node);
    Posx = widest;
    Posy = y;
    return Posx;
}

// Prints PrintLambda and " = ", then a fraction built from the two callbacks. The numerator is
// raised by NumeratorRise. The denominator starts at the numerator's midpoint less
// DenominatorShift and is lowered by DenominatorDrop. Example: a numerator from 100 to 200 with
// shift 30 puts the denominator at x 120.
int tCanvasReportProcedures::PrintLambdaFraction(int NumeratorRise, int DenominatorDrop, int DenominatorShift,
                                                 const std::function<void()>& Numerator,
                                                 const std::function<void()>& Denominator) {
    PrintLambda();
    Word(" = ");
    const int y = Posy, start = Posx;
    const int node = Pen.OpenNode(tNodeKind::Fraction);
    const int numerator = Pen.OpenNode(tNodeKind::Numerator);
    Posy = y - NumeratorRise;
    Numerator();
    const int end = Posx;
    Pen.CloseNode(numerator);
    const int denominator = Pen.OpenNode(tNodeKind::Denominator);
    Posx = (start + end) / 2 - DenominatorShift;
    Posy = y + DenominatorDrop;
    Denominator();
    Pen.CloseNode(denominator);
    // The bar is 8 pixels below the baseline and spans only the numerator's width.
    Pen.MoveTo(start, y + 8);
    Pen.LineTo(end, y + 8);
    Pen.CloseNode(node);
    // Posx continues after the numerator even if the denominator reaches further.
    Posx = end;
    Posy = y;
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_LambdaForDistancePointPlane(double d, const tVector3f& n,
                                                                       const tVector3f& p) {
    // The numeric form places its parts with the EQN text height and shifts the denominator 30
    // pixels left of centre.
    return PrintLambdaFraction(
        RoundHalfEven(0.5 * textHeightEQN), RoundHalfEven(0.45 * textHeightEQN), 30,
        [&] {
            PrintNumber(d);
            Word(" - ");
            PrintVector(n);
            PrintDot();
            PrintVector(p);
        },
        [&] {
            PrintVector(n);
            PrintBigPower("2");
        });
}

int tCanvasReportProcedures::PrintEquation_LambdaForDistancePointPlane(std::string_view d, tVectorSymbol n,
                                                                       tVectorSymbol p) {
    // The symbolic form uses the normal text height and a 10-pixel shift.
    return PrintLambdaFraction(
        RoundHalfEven(0.6 * textHeightNormal), RoundHalfEven(0.7 * textHeightNormal), 10,
        [&] {
            // d − n⃗ · p⃗ with one minus sign.
            Word(d);
            Word(" - ");
            VectorSymbol(n);
            PrintDot();
            VectorSymbol(p);
        },
        [&] {
            VectorSymbol(n);
            PrintPower(" 2");
        });
}
