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

// Exact comparison of all 100 entries: NaN equals nothing, -0 equals 0.
bool GaussMatricesEqual(const tGaussMatrix& a, const tGaussMatrix& b);

// The elimination repeats its pass until a pass leaves the matrix unchanged; this bounds the number of
// passes, so that no matrix can keep it running. Random matrices of up to ten rows, NaN, infinite,
// huge and subnormal entries included, settle within six passes (systems of the geometry within
// four); a matrix that reached the bound is solved as the last pass left it.
constexpr int kMaxTriangulationPasses = 32;

// Brings rows 1..rows, columns 1..cols to row-echelon form in the coefficient columns 1..cols-1:
// - row j is swapped with the row below holding the largest entry in column j only when m(j, j) is
//   exactly 0 (the first of equal candidates wins);
// - row i's multiples are subtracted from the rows below over all columns, with factors held in double
//   and entries stored as Single; a difference that cancels below single precision is stored as 0;
// - when column i holds only zeros from row i down, the next column with a non-zero entry there is
//   the pivot column (its row moved up to row i); the right-hand side column never is;
// - the pass repeats until it leaves the matrix unchanged (NaN entries that stay NaN count as
//   unchanged) or kMaxTriangulationPasses have run.
// Entries outside rows x cols are never written.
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
