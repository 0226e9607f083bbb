// The Gauss matrix builders, the elimination to row-echelon form and the failure report of the solvers.
#include "TavikGauss.h"

#include "TavikMath.h"

#include <algorithm>
#include <array>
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

// The elimination works on a double copy of the system. Next to every entry it keeps the sum of the
// magnitudes that were added up to form it: the larger of the entry's own magnitude and its row's size to
// begin with, then |f| times the pivot row's sums for every row operation. The entries hold
// single-precision values (of typed decimals, of differences of stored points), each off by about a unit
// in the last place of the coordinates it came from, and an entry that is a residue of its sum
// (IsResidueOf) is what those errors leave of a zero. Random decimal configurations from ±1 to ±10000
// need a tolerance of at least 2⁻²³ to see every zero, and objects 1e-5 of the scene's size apart start
// to count as meeting from 2⁻¹⁸ on; the program's 2⁻²¹ keeps a factor of four to either side.

struct tWorkSystem {
    std::array<std::array<double, tGaussMatrix::kSize>, tGaussMatrix::kSize> Value{};
    std::array<std::array<double, tGaussMatrix::kSize>, tGaussMatrix::kSize> Size{};
    std::array<Single, tGaussMatrix::kSize> RowSize{};

    double& v(int r, int c) { return Value[size_t(r - 1)][size_t(c - 1)]; }
    double& s(int r, int c) { return Size[size_t(r - 1)][size_t(c - 1)]; }
    void SwapRows(int r1, int r2) {
        std::swap(Value[size_t(r1 - 1)], Value[size_t(r2 - 1)]);
        std::swap(Size[size_t(r1 - 1)], Size[size_t(r2 - 1)]);
        std::swap(RowSize[size_t(r1 - 1)], RowSize[size_t(r2 - 1)]);
    }
};

bool IsResidue(tWorkSystem& a, int r, int c) {
    return IsResidueOf(a.v(r, c), a.s(r, c));
}

// The pivot of column `column` among rows from..rows: the largest entry that is no residue, the first of
// equal ones; a NaN entry only when nothing else qualifies. Returns 0 when the column holds only zeros
// and residues there.
int PivotRow(tWorkSystem& a, int from, int rows, int column) {
    int best = 0;
    double bestValue = 0;
    for (int k = from; k <= rows; ++k) {
        const double v = std::fabs(a.v(k, column));
        if (std::isnan(v)) {
            if (best == 0) best = k;
        } else if (v > bestValue && !IsResidue(a, k, column)) {
            best = k;
            bestValue = v;
        }
    }
    return best;
}

// Row `target` minus f times row `source` over every column of the system. Entries are not cleared
// here: a row that is a small multiple of the pivot row must lose that multiple in full, or what is left
// of its right-hand side would look like an inconsistency.
void SubtractRow(tWorkSystem& a, int target, int source, double f, int cols) {
    for (int c = 1; c <= cols; ++c) {
        const double product = f * a.v(source, c); // kept apart so that no fused multiply-add is formed
        a.v(target, c) -= product;
        a.s(target, c) += std::fabs(f) * a.s(source, c);
    }
}

} // namespace

tGaussMatrix TriangulateGaussMatrix(const tGaussMatrix& matrix, int rows, int cols) {
    rows = std::clamp(rows, 0, tGaussMatrix::kSize);
    cols = std::clamp(cols, 0, tGaussMatrix::kSize);
    tWorkSystem a;
    a.RowSize = matrix.RowSizes;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            a.v(r, c) = matrix.m(r, c);
            a.s(r, c) = std::fmax(std::fabs(a.v(r, c)), std::fabs(double(a.RowSize[size_t(r - 1)])));
        }

    // Row i takes the pivot of the leftmost coefficient column that is not zero from row i down; the
    // right-hand side is never a pivot column, so rows that are zero but for it stay where they are.
    int column = 1;
    for (int i = 1; i <= rows && column < cols; ++i) {
        int pivot = 0;
        for (; column < cols; ++column)
            if ((pivot = PivotRow(a, i, rows, column)) != 0) break;
        if (pivot == 0) break;
        if (pivot != i) a.SwapRows(i, pivot);
        for (int j = i + 1; j <= rows; ++j) {
            if (a.v(j, column) == 0) continue;
            SubtractRow(a, j, i, a.v(j, column) / a.v(i, column), cols);
            a.v(j, column) = 0;
        }
        ++column;
    }

    tGaussMatrix result = matrix;
    result.RowSizes = a.RowSize;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            result.m(r, c) = IsResidue(a, r, c) ? Single(0) : static_cast<Single>(a.v(r, c));
    return result;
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
