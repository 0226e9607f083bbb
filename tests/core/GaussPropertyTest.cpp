// Triangulate + solve on random whole-number systems of every shape, checked against ranks computed
// exactly in integers and by putting the solutions back into the original equations.
#include "TavikGauss.h"
#include "TavikMath.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using tIntRows = std::vector<std::vector<int64_t>>;

// Rank of the first `cols` columns by fraction-free elimination (exact for these small entries).
int ExactRank(tIntRows a, int cols) {
    // Fraction-free (Bareiss) elimination: each new entry is a 2x2 determinant divided by the
    // previous pivot, and that division is exact, so every entry stays a whole number. The rows
    // arrive by value, so swapping and overwriting them leaves the caller's copy untouched. The
    // rank can never exceed the number of rows.
    const int rows = static_cast<int>(a.size());
    int rank = 0;
    // The first step divides by 1, so it is a plain cross-multiplication.
    int64_t previous = 1;
    for (int c = 0; c < cols && rank < rows; ++c) {
        // The search starts at row `rank`, because rows above it already hold pivots. A column
        // that is zero from there down is skipped and the rank does not grow.
        int pivot = rank;
        while (pivot < rows && a[pivot][c] == 0) ++pivot;
        if (pivot == rows) continue;
        std::swap(a[pivot], a[rank]);
        // Example: rows (2, 1) and (4, 3) with cols 2. At c = 0 the pivot is 2, and a[1][1]
        // becomes (2·3 − 4·1) / 1 = 2. At c = 1 that 2 is the pivot, so the rank is 2.
        for (int r = rank + 1; r < rows; ++r) {
            for (int k = c + 1; k < cols; ++k)
                a[r][k] = (a[rank][c] * a[r][k] - a[r][c] * a[rank][k]) / previous;
            // The formula would also give 0 here, but the inner loop starts right of c, so the
            // zero is written directly.
            a[r][c] = 0;
        }
        // The pivot just used becomes the exact divisor for the next column's step.
        previous = a[rank][c];
        ++rank;
    }
    return rank;
}

// Keeps the whole-number rows beside the Single matrix, so the expected classification comes from
// exact ranks rather than from floating-point elimination.
struct tRandomSystem {
    tIntRows Rows;
    tGaussMatrix Matrix;
    int RankA = 0;   // rank of the coefficient columns
    int RankAug = 0; // rank with the right-hand side
};

// The last of the `cols` columns is the right-hand side. Independent rows draw entries from [-n,
// n]. Combined rows can exceed that range, since each factor is at most 2 in size.
tRandomSystem MakeSystem(tRandomGenerator& rng, int rows, int cols, int n) {
    tRandomSystem s;
    s.Rows.assign(rows, std::vector<int64_t>(cols, 0));
    // A quarter of the rows combine two rows before them in their coefficients (a rank deficit), with
    // a right-hand side that fits the combination or not.
    for (int r = 0; r < rows; ++r) {
        auto& row = s.Rows[r];
        // Row 0 has no earlier rows to combine, so it is always independent.
        if (r > 0 && rng.UniformInt(0, 3) == 0) {
            // b1 and b2 may be the same row, and a1 or a2 may be 0, so a combined row can even be
            // all zero.
            const auto& b1 = s.Rows[rng.UniformInt(0, r - 1)];
            const auto& b2 = s.Rows[rng.UniformInt(0, r - 1)];
            const int a1 = rng.UniformInt(-2, 2), a2 = rng.UniformInt(-2, 2);
            for (int c = 0; c < cols; ++c) row[c] = a1 * b1[c] + a2 * b2[c];
            // Half the combined rows get a shift in their right-hand side. A shift of 0 leaves
            // them consistent, so the exact ranks below decide the case, not this branch.
            if (rng.UniformInt(0, 1) == 0) row[cols - 1] += rng.UniformInt(-n, n);
        } else {
            for (int c = 0; c < cols; ++c) row[c] = rng.UniformInt(-n, n);
        }
    }
    // The matrix is 1-based, so row r, column c lands at (r + 1, c + 1).
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) s.Matrix.m(r + 1, c + 1) = static_cast<Single>(s.Rows[r][c]);
    // RankAug is RankA or RankA + 1. The larger value means the right-hand side is not a
    // combination of the coefficient columns, so there is no solution.
    s.RankA = ExactRank(s.Rows, cols - 1);
    s.RankAug = ExactRank(s.Rows, cols);
    return s;
}

bool ColumnIsZero(const tIntRows& rows, int c) {
    for (const auto& row : rows)
        if (row[c] != 0) return false;
    return true;
}

// Rank of two chosen columns only. A value of 2 means the two spanning vectors they hold are
// independent.
int ColumnsRank(const tIntRows& rows, int c1, int c2) {
    tIntRows sub;
    for (const auto& row : rows) sub.push_back({row[c1], row[c2]});
    return ExactRank(sub, 2);
}

// |row · (x, -1)| relative to the size of the terms, for every equation of the original system.
bool Satisfies(const tIntRows& rows, const std::vector<double>& x) {
    for (const auto& row : rows) {
        // The sum starts at −rhs and the size at |rhs|. Example: row (1, 1, 3) with x = (1, 2)
        // gives sum −3 + 1 + 2 = 0 and size 3 + 1 + 2 = 6, so up to 1e-4 · 7 is accepted.
        double sum = -double(row.back()), size = std::fabs(double(row.back()));
        for (size_t k = 0; k < x.size(); ++k) {
            sum += double(row[k]) * x[k];
            size += std::fabs(double(row[k]) * x[k]);
        }
        // A NaN or infinite sum fails, so non-finite solutions never pass.
        if (!std::isfinite(sum) || std::fabs(sum) > 1e-4 * (1 + size)) return false;
    }
    return true;
}

// Takes the first `count` components in r, g, b, a order. `count` must be at most 4.
std::vector<double> Unknowns(const tVector4f& v, int count) {
    const double all[4] = {v.r, v.g, v.b, v.a};
    return std::vector<double>(all, all + count);
}

// Returns the point constants + t · factors. Checking t = 0 and t = 1 tests the base point and a
// second point, which together pin down the direction.
std::vector<double> Along(const tGaussSolution& s, int count, double t) {
    std::vector<double> x = Unknowns(s.SolutionConstants, count), d = Unknowns(s.SolutionFactors, count);
    for (int k = 0; k < count; ++k) x[k] += t * d[k];
    return x;
}

// 5 ranges × 800 systems gives 4000 systems per test before any are skipped.
const int kRanges[] = {1, 2, 3, 5, 20};
constexpr int kSystemsPerRange = 800;

} // namespace

// Columns 0 and 1 hold the two line parameters and column 2 the difference of the points. Neither
// column is zero, so RankA is 1 or 2.
TEST(GaussProperty, TwoLines3x3) {
    tRandomGenerator rng(101);
    tBugReport report;
    int checked = 0;
    for (int n : kRanges) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            const tRandomSystem s = MakeSystem(rng, 3, 3, n);
            if (ColumnIsZero(s.Rows, 0) || ColumnIsZero(s.Rows, 1)) continue; // a direction is zero
            ++checked;
            // The solver receives the triangulated matrix, not the raw one.
            const tGaussSolution sol = SolveGauss3x3(TriangulateGaussMatrix(s.Matrix, 3, 3), report);
            tGaussSolutionType expected;
            // RankA 2 means the directions are independent: consistent systems cross at a point,
            // and inconsistent ones (RankAug 3) are skew. RankA 1 means parallel directions: the
            // lines are equal when RankAug is 1, parallel otherwise.
            if (s.RankA == 2)
                expected = s.RankAug == 2 ? SOLUTION_INTERSECTION_POINT : SOLUTION_LINE_SKEW;
            else
                expected = s.RankAug == 1 ? SOLUTION_LINE_EQUAL : SOLUTION_LINE_PARALLEL;
            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_INTERSECTION_POINT) {
                // Only a point has values to put back. Its first two constants are λ and μ.
                ASSERT_TRUE(Satisfies(s.Rows, Unknowns(sol.SolutionConstants, 2)))
                    << "n " << n << " case " << t;
            }
        }
    }
    // At most 1000 of the 4000 systems may be skipped, so the filter cannot hollow out the test.
    EXPECT_GT(checked, 3000);
}

// Column 0 is the line's direction and columns 1 and 2 are the plane's. Systems with RankA below 2
// are skipped.
TEST(GaussProperty, LineAndPlane3x4) {
    tRandomGenerator rng(202);
    int checked = 0;
    for (int n : kRanges) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            const tRandomSystem s = MakeSystem(rng, 3, 4, n);
            if (ColumnIsZero(s.Rows, 0) || s.RankA < 2) continue; // zero line direction or no plane
            ++checked;
            const tGaussSolution sol = SolveGauss3x4(TriangulateGaussMatrix(s.Matrix, 3, 4));
            tGaussSolutionType expected = SOLUTION_INTERSECTION_POINT;
            // With RankA 3 there is always a point. With RankA 2 the line lies along the plane: it
            // lies in it when consistent (RankAug 2) and is parallel otherwise.
            if (s.RankA == 2) expected = s.RankAug == 2 ? SOLUTION_LINE_EQUAL : SOLUTION_LINE_PARALLEL;
            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_INTERSECTION_POINT) {
                ASSERT_TRUE(Satisfies(s.Rows, Unknowns(sol.SolutionConstants, 3)))
                    << "n " << n << " case " << t;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

// Columns 0–1 and 2–3 span the two planes, and column 4 is the difference of their points. The
// filter makes RankA at least 2.
TEST(GaussProperty, TwoParametricPlanes3x5) {
    tRandomGenerator rng(303);
    tBugReport report;
    int checked = 0;
    for (int n : kRanges) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            const tRandomSystem s = MakeSystem(rng, 3, 5, n);
            // Both planes need two independent spanning vectors.
            if (ColumnsRank(s.Rows, 0, 1) < 2 || ColumnsRank(s.Rows, 2, 3) < 2) continue;
            ++checked;
            const tGaussSolution sol = SolveGauss3x5(TriangulateGaussMatrix(s.Matrix, 3, 5), report);
            tGaussSolutionType expected = SOLUTION_INTERSECTION_LINE;
            if (s.RankA == 2) expected = s.RankAug == 2 ? SOLUTION_PLANE_EQUAL : SOLUTION_PLANE_PARALLEL;
            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_INTERSECTION_LINE) {
                // Both t = 0 and t = 1 must satisfy all three equations in the four unknowns.
                ASSERT_TRUE(Satisfies(s.Rows, Along(sol, 4, 0)) && Satisfies(s.Rows, Along(sol, 4, 1)))
                    << "n " << n << " case " << t;
            }
        }
    }
    // The threshold is lower than elsewhere because both column pairs must be independent, which
    // rejects more systems.
    EXPECT_GT(checked, 2000);
}

// Each row is a normal (columns 0–2) and a constant (column 3). A row with a zero normal is not a
// plane and is skipped.
TEST(GaussProperty, TwoPlanesInCoordinateForm2x4) {
    tRandomGenerator rng(404);
    int checked = 0;
    for (int n : kRanges) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            const tRandomSystem s = MakeSystem(rng, 2, 4, n);
            bool zeroNormal = false;
            for (const auto& row : s.Rows)
                zeroNormal = zeroNormal || (row[0] == 0 && row[1] == 0 && row[2] == 0);
            if (zeroNormal) continue;
            ++checked;
            const tGaussSolution sol = SolveGauss2x4(TriangulateGaussMatrix(s.Matrix, 2, 4));
            tGaussSolutionType expected = SOLUTION_INTERSECTION_LINE;
            // RankA 1 means parallel normals: equal planes when consistent, parallel ones
            // otherwise.
            if (s.RankA == 1) expected = s.RankAug == 1 ? SOLUTION_PLANE_EQUAL : SOLUTION_PLANE_PARALLEL;
            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_INTERSECTION_LINE) {
                // The point lies on both planes and the direction is a non-zero vector in both.
                ASSERT_TRUE(Satisfies(s.Rows, Along(sol, 3, 0)) && Satisfies(s.Rows, Along(sol, 3, 1)))
                    << "n " << n << " case " << t;
                // Without this check, a zero direction would pass trivially, since t = 1 would
                // give the same point as t = 0.
                const tVector4f& d = sol.SolutionFactors;
                ASSERT_FALSE(IsZeroVector(MakeVector3f(d.r, d.g, d.b))) << "n " << n << " case " << t;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

TEST(GaussProperty, TwoEquations2x3) {
    tRandomGenerator rng(505);
    tBugReport report;
    int checked = 0;
    for (int n : kRanges) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            const tRandomSystem s = MakeSystem(rng, 2, 3, n);
            // RankA 0 means both coefficient rows are zero, so such systems are skipped along with
            // those whose first column is zero.
            if (s.RankA == 0 || ColumnIsZero(s.Rows, 0)) continue;
            ++checked;
            const tGaussSolution sol = SolveGauss2x3(TriangulateGaussMatrix(s.Matrix, 2, 3), report);
            tGaussSolutionType expected = SOLUTION_UNIQUE;
            // RankA 2 gives one solution. RankA 1 gives infinitely many when consistent and none
            // otherwise.
            if (s.RankA == 1) expected = s.RankAug == 1 ? SOLUTION_INF : SOLUTION_NONE;
            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_UNIQUE) {
                ASSERT_TRUE(Satisfies(s.Rows, Unknowns(sol.SolutionConstants, 2)))
                    << "n " << n << " case " << t;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}

// Entries up to 20 as well: with the largest entry as pivot the multipliers stay at most 1, so larger
// entries no longer lose the rank to rounding.
TEST(GaussProperty, FourEquations4x5) {
    tRandomGenerator rng(606);
    int checked = 0;
    // These are the same entry bounds as kRanges.
    for (int n : {1, 2, 3, 5, 20}) {
        for (int t = 0; t < kSystemsPerRange; ++t) {
            tRandomSystem s = MakeSystem(rng, 4, 5, n);
            ++checked;
            const tGaussMatrix tri = TriangulateGaussMatrix(s.Matrix, 4, 5);
            const tGaussSolution sol = SolveGauss4x5(tri);
            // Any rank-deficient coefficient part counts as no solution, whatever the right-hand
            // side. Every generated system is checked, with no skipping.
            const tGaussSolutionType expected = s.RankA == 4 ? SOLUTION_UNIQUE : SOLUTION_NONE;

            ASSERT_EQ(sol.SolutionType, expected) << "n " << n << " case " << t;
            if (expected == SOLUTION_UNIQUE) {
                ASSERT_TRUE(Satisfies(s.Rows, Unknowns(sol.SolutionConstants, 4)))
                    << "n " << n << " case " << t;
            }
        }
    }
    EXPECT_GT(checked, 3000);
}
