// The Gauss matrix builders, the elimination to row-echelon form and the failure report of the solvers.
#include "TavikGauss.h"

#include "TavikMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

tGaussMatrix ClearGaussMatrix() {
    return tGaussMatrix{};
}

namespace {
tGaussMatrix FromRows(int rows, int cols, std::initializer_list<Single> values) {
    tGaussMatrix a;
    auto it = values.begin();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) a.m(r, c) = *it++;
    return a;
}

void SetColumn(tGaussMatrix& a, int c, const tVector3f& v) {
    a.m(1, c) = v.x;
    a.m(2, c) = v.y;
    a.m(3, c) = v.z;
}
} // namespace

tGaussMatrix MakeGaussMatrix2x4(Single m11, Single m12, Single m13, Single m14, Single m21, Single m22,
                                Single m23, Single m24) {
    return FromRows(2, 4, {m11, m12, m13, m14, m21, m22, m23, m24});
}

tGaussMatrix MakeGaussMatrix3x3(Single m11, Single m12, Single m13, Single m21, Single m22, Single m23,
                                Single m31, Single m32, Single m33) {
    return FromRows(3, 3, {m11, m12, m13, m21, m22, m23, m31, m32, m33});
}

tGaussMatrix MakeGaussMatrix3x4(Single m11, Single m12, Single m13, Single m14, Single m21, Single m22,
                                Single m23, Single m24, Single m31, Single m32, Single m33, Single m34) {
    return FromRows(3, 4, {m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34});
}

tGaussMatrix MakeGaussMatrix3x5(Single m11, Single m12, Single m13, Single m14, Single m15, Single m21,
                                Single m22, Single m23, Single m24, Single m25, Single m31, Single m32,
                                Single m33, Single m34, Single m35) {
    return FromRows(3, 5, {m11, m12, m13, m14, m15, m21, m22, m23, m24, m25, m31, m32, m33, m34, m35});
}

tGaussMatrix MakeGaussMatrix4x5(Single m11, Single m12, Single m13, Single m14, Single m15, Single m21,
                                Single m22, Single m23, Single m24, Single m25, Single m31, Single m32,
                                Single m33, Single m34, Single m35, Single m41, Single m42, Single m43,
                                Single m44, Single m45) {
    return FromRows(4, 5, {m11, m12, m13, m14, m15, m21, m22, m23, m24, m25,
                           m31, m32, m33, m34, m35, m41, m42, m43, m44, m45});
}

tGaussMatrix MakeGaussMatrix3x3FromColumns(const tVector3f& a, const tVector3f& b, const tVector3f& c) {
    tGaussMatrix m;
    SetColumn(m, 1, a);
    SetColumn(m, 2, b);
    SetColumn(m, 3, c);
    return m;
}

tGaussMatrix MakeGaussMatrix3x4FromColumns(const tVector3f& a, const tVector3f& b, const tVector3f& c,
                                           const tVector3f& d) {
    tGaussMatrix m = MakeGaussMatrix3x3FromColumns(a, b, c);
    SetColumn(m, 4, d);
    return m;
}

bool GaussMatricesEqual(const tGaussMatrix& a, const tGaussMatrix& b) {
    for (size_t k = 0; k < a.Entries.size(); ++k)
        if (!(a.Entries[k] == b.Entries[k])) return false;
    return true;
}

namespace {
// The "unchanged" test of the elimination: like GaussMatricesEqual (only the system's entries can
// change), but a NaN entry that stayed NaN counts as unchanged, so that matrices built from invalid
// objects settle too.
bool PassLeftMatrixUnchanged(const tGaussMatrix& a, const tGaussMatrix& b, int rows, int cols) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const Single x = a.m(r, c), y = b.m(r, c);
            if (!(x == y) && !(std::isnan(x) && std::isnan(y))) return false;
        }
    return true;
}

void SwapRows(tGaussMatrix& a, int r1, int r2, int cols) {
    for (int c = 1; c <= cols; ++c) std::swap(a.m(r1, c), a.m(r2, c));
}

// Among rows from..rows the one with the strictly largest |m(k, column)| beats `current`'s magnitude;
// the first of equal candidates wins. Returns 0 when none does.
int LargestBelow(const tGaussMatrix& a, int from, int rows, int column, double current) {
    int best = 0;
    double bestValue = current;
    for (int k = from; k <= rows; ++k) {
        const double v = std::fabs(double(a.m(k, column)));
        if (v > bestValue) {
            best = k;
            bestValue = v;
        }
    }
    return best;
}

// A difference this much smaller than the larger of its two terms is below the resolution of the
// single-precision entries it came from: it is the rounding residue of an entry that cancels, and is
// stored as an exact 0 so that the exact-zero pivot tests see it.
constexpr double kCancellationResidue = 0x1p-20;

// Row `target` minus f times row `source`, over every column of the system (a row operation on part of
// the columns would corrupt rows that still hold entries left of the pivot).
void SubtractRow(tGaussMatrix& a, int target, int source, double f, int cols) {
    for (int c = 1; c <= cols; ++c) {
        const double term = a.m(target, c);
        const double product = f * double(a.m(source, c)); // kept apart so no fused multiply-add
        const double difference = term - product;
        const bool residue =
            std::isfinite(difference) &&
            std::fabs(difference) <= kCancellationResidue * std::fmax(std::fabs(term), std::fabs(product));
        a.m(target, c) = residue ? Single(0) : static_cast<Single>(difference);
    }
}

// Pivot column of step i when m(i, i) is 0 after the exact-zero swap test. When rows i..R are all zero
// left of column i, the leftmost coefficient column holding a non-zero entry in them becomes the pivot
// column, and a row below that leads there is swapped up if row i does not. The right-hand side is never
// a pivot column: a row that is zero but for its right-hand side (no solution) must stay where the
// solvers look for it. Returns 0 (no elimination in this step) when there is no such column or rows
// still hold entries left of i (a later pass cleans those up).
int ShiftedPivotColumn(tGaussMatrix& a, int i, int rows, int cols) {
    for (int k = i; k <= rows; ++k)
        for (int c = 1; c < std::min(i, cols + 1); ++c)
            if (a.m(k, c) != 0) return 0;
    for (int p = i + 1; p <= cols - 1; ++p) {
        bool anyNonZero = false;
        for (int k = i; k <= rows; ++k) anyNonZero = anyNonZero || a.m(k, p) != 0;
        if (!anyNonZero) continue;
        if (a.m(i, p) == 0) {
            const int k = LargestBelow(a, i + 1, rows, p, 0.0);
            if (k == 0) return 0; // only NaN entries in this column
            SwapRows(a, i, k, cols);
        }
        return p;
    }
    return 0;
}

void EliminationPass(tGaussMatrix& a, int rows, int cols) {
    for (int i = 1; i <= rows; ++i) {
        int pivotColumn = i;
        for (int j = i; j <= rows - 1; ++j) {
            if (a.m(j, j) == 0) {
                const int k = LargestBelow(a, j + 1, rows, j, 0.0);
                if (k != 0) SwapRows(a, j, k, cols);
            }
            if (j == i && a.m(i, i) == 0) pivotColumn = ShiftedPivotColumn(a, i, rows, cols);
            const double f = pivotColumn == 0 ? 0.0 : double(a.m(j + 1, pivotColumn)) / a.m(i, pivotColumn);
            SubtractRow(a, j + 1, i, f, cols);
        }
    }
}
} // namespace

tGaussMatrix TriangulateGaussMatrix(const tGaussMatrix& matrix, int rows, int cols) {
    rows = std::clamp(rows, 0, tGaussMatrix::kSize);
    cols = std::clamp(cols, 0, tGaussMatrix::kSize);
    tGaussMatrix a = matrix;
    for (int pass = 0; pass < kMaxTriangulationPasses; ++pass) {
        const tGaussMatrix before = a;
        EliminationPass(a, rows, cols);
        if (PassLeftMatrixUnchanged(a, before, rows, cols)) break;
    }
    return a;
}

tGaussSolution ClearGaussSolution() {
    return tGaussSolution{};
}

std::string UnsolvableMatrixText(const std::string& message, const tGaussMatrix& m) {
    std::string text = message + "\r\r";
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) text += IsZeroCoefficient(m.m(r, c)) ? "0   " : "x   ";
        text += '\r';
    }
    text += "\r\r";
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            char number[64];
            std::snprintf(number, sizeof number, "%.3f", double(m.m(r, c)));
            text += number;
            text += "    I    ";
        }
        text += '\r';
    }
    return text;
}

void ReportUnsolvableMatrix(const std::string& message, const tGaussMatrix& m, tBugReport& report) {
    report.SetErrorMessage(UnsolvableMatrixText(message, m), "ERROR");
}
