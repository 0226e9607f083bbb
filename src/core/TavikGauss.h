// Small linear systems of the geometry: the fixed-size matrix, Gaussian elimination and one classifying
// solver per system shape.
#pragma once

#include "TavikBugReport.h"
#include "TavikData.h"

#include <array>
#include <string>

// A system of R equations in N unknowns occupies rows 1..R and columns 1..N+1 (the last used column is
// the right-hand side); every other entry stays 0. Rows follow each other in memory.
struct tGaussMatrix {
    static constexpr int kSize = 10;
    std::array<Single, kSize * kSize> Entries{};
    // How large the coordinates were that the equation of each row was formed from (0: as large as its
    // entries). A difference of two stored points carries their rounding, not its own: P2 − P1 = (0.5, …)
    // of two points near 5000 is known only to about 5000 · 2⁻²⁴. The elimination weighs its residue tests
    // with it; it is no entry of the matrix.
    std::array<Single, kSize> RowSizes{};

    // 1-based row and column, as in m(r, c).
    Single& m(int r, int c) { return Entries[static_cast<size_t>((r - 1) * kSize + (c - 1))]; }
    Single m(int r, int c) const { return Entries[static_cast<size_t>((r - 1) * kSize + (c - 1))]; }
};

enum tGaussSolutionType : int {
    SOLUTION_ERROR,
    SOLUTION_UNIQUE,
    SOLUTION_NONE,
    SOLUTION_INF,
    SOLUTION_INTERSECTION_POINT,
    SOLUTION_INTERSECTION_LINE,
    SOLUTION_LINE_PARALLEL,
    SOLUTION_LINE_SKEW,
    SOLUTION_LINE_EQUAL,
    SOLUTION_PLANE_PARALLEL,
    SOLUTION_PLANE_EQUAL,
};

// r, g, b, a stand for the unknowns 1 to 4 in column order (lambda, mu, sigma, phi). A point-like result
// has its values in SolutionConstants and zero factors; a line-like result is Constants + t * Factors.
struct tGaussSolution {
    tGaussSolutionType SolutionType = SOLUTION_ERROR;
    tVector4f SolutionConstants{};
    tVector4f SolutionFactors{};
};

tGaussMatrix ClearGaussMatrix();
tGaussMatrix MakeGaussMatrix2x4(Single m11, Single m12, Single m13, Single m14, Single m21, Single m22,
                                Single m23, Single m24);
tGaussMatrix MakeGaussMatrix3x3(Single m11, Single m12, Single m13, Single m21, Single m22, Single m23,
                                Single m31, Single m32, Single m33);
tGaussMatrix MakeGaussMatrix3x4(Single m11, Single m12, Single m13, Single m14, Single m21, Single m22,
                                Single m23, Single m24, Single m31, Single m32, Single m33, Single m34);
tGaussMatrix MakeGaussMatrix3x5(Single m11, Single m12, Single m13, Single m14, Single m15, Single m21,
                                Single m22, Single m23, Single m24, Single m25, Single m31, Single m32,
                                Single m33, Single m34, Single m35);
tGaussMatrix MakeGaussMatrix4x5(Single m11, Single m12, Single m13, Single m14, Single m15, Single m21,
                                Single m22, Single m23, Single m24, Single m25, Single m31, Single m32,
                                Single m33, Single m34, Single m35, Single m41, Single m42, Single m43,
                                Single m44, Single m45);
// Column 1 = a (down rows 1 to 3), column 2 = b, column 3 = c (and column 4 = d).
tGaussMatrix MakeGaussMatrix3x3FromColumns(const tVector3f& a, const tVector3f& b, const tVector3f& c);
tGaussMatrix MakeGaussMatrix3x4FromColumns(const tVector3f& a, const tVector3f& b, const tVector3f& c,
                                           const tVector3f& d);

// Exact comparison of all 100 entries (not the row sizes): NaN equals nothing, -0 equals 0.
bool GaussMatricesEqual(const tGaussMatrix& a, const tGaussMatrix& b);

// Brings rows 1..rows, columns 1..cols to row-echelon form in the coefficient columns 1..cols-1, in
// double precision, storing the result as Single:
// - each step takes the leftmost coefficient column that is not zero from the current row down and, as
//   its pivot, the row with the largest entry there (the first of equal ones), swapped up; so no
//   multiplier exceeds 1 and rounding stays small against the entries;
// - the multiples of the pivot row are subtracted from the rows below over all columns;
// - an entry that cancels to within a few single-precision units of the magnitudes that formed it (its
//   row's size included) is stored as an exact 0: the residue that single-precision inputs leave of a
//   zero, whatever the size of the numbers, so that the solvers see a zero where the typed values give
//   one;
// - the right-hand side column is never a pivot column: rows that are zero but for it stay in place.
// One pass settles the matrix: triangulating the result again leaves it unchanged. NaN and infinite
// entries pass through the arithmetic. Entries outside rows x cols are never written.
tGaussMatrix TriangulateGaussMatrix(const tGaussMatrix& matrix, int rows, int cols);

tGaussSolution ClearGaussSolution();

// The solvers read a matrix triangulated with the same shape. The ones that can fail report the matrix
// to `report` (module "ERROR") and return SOLUTION_ERROR; the caller decides what its result shows.
// None guards its divisions beyond its classification tests: infinite and NaN values reach the caller.
// SolveGauss3x4 classifies a last pivot that counts as zero as LINE_EQUAL (m34 counts as zero too) or
// LINE_PARALLEL, with NaN constants; SolveGauss4x5 answers NONE when any pivot counts as zero.
tGaussSolution SolveGauss2x3(const tGaussMatrix& m, tBugReport& report); // UNIQUE / INF / NONE
tGaussSolution SolveGauss2x4(const tGaussMatrix& m);                     // two planes in coordinate form
tGaussSolution SolveGauss3x3(const tGaussMatrix& m, tBugReport& report); // two lines
tGaussSolution SolveGauss3x4(const tGaussMatrix& m);                     // line and parametric plane
tGaussSolution SolveGauss3x5(const tGaussMatrix& m, tBugReport& report); // two parametric planes
tGaussSolution SolveGauss4x5(const tGaussMatrix& m);                     // sphere through four points

// The text of a failure report: the message, "\r\r", the top-left 5 x 5 corner as a pattern ("0" for an
// entry that counts as zero in the solver, else "x", each followed by three blanks; every row ends with
// "\r"), "\r\r", then the same 25 entries with three decimals (decimal separator of the C library's
// numeric locale), each followed by "    I    ", every row ending with "\r".
std::string UnsolvableMatrixText(const std::string& message, const tGaussMatrix& m);
// Hands UnsolvableMatrixText to the error report with the module "ERROR".
void ReportUnsolvableMatrix(const std::string& message, const tGaussMatrix& m, tBugReport& report);
