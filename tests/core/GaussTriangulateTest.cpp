// The Gauss matrix builders and the elimination: pivot rules, echelon form, and that it always ends.
#include "TavikGauss.h"
#include "TavikMath.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using tRows = std::vector<std::vector<Single>>;

tGaussMatrix FromRows(const tRows& rows) {
    tGaussMatrix m;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) m.m(int(r) + 1, int(c) + 1) = rows[r][c];
    return m;
}

// Equal entry by entry, NaN matching NaN.
bool SameEntries(const tGaussMatrix& a, const tGaussMatrix& b) {
    for (size_t k = 0; k < a.Entries.size(); ++k) {
        const Single x = a.Entries[k], y = b.Entries[k];
        if (!(x == y) && !(std::isnan(x) && std::isnan(y))) return false;
    }
    return true;
}

std::string Show(const tGaussMatrix& m, int rows, int cols) {
    std::string s;
    for (int r = 1; r <= rows; ++r) {
        s += "(";
        for (int c = 1; c <= cols; ++c) s += (c > 1 ? ", " : "") + std::to_string(m.m(r, c));
        s += ") ";
    }
    return s;
}

// Leading (first non-zero) coefficient column of a row, or 0 when its coefficients are all zero.
int LeadingColumn(const tGaussMatrix& m, int r, int cols) {
    for (int c = 1; c < cols; ++c)
        if (m.m(r, c) != 0) return c;
    return 0;
}

// Row-echelon form of the coefficient columns: each row leads right of the row above, and rows whose
// coefficients are all zero come after all others.
bool IsRowEchelon(const tGaussMatrix& m, int rows, int cols) {
    int previous = 0;
    bool zeroRowSeen = false;
    for (int r = 1; r <= rows; ++r) {
        const int lead = LeadingColumn(m, r, cols);
        if (lead == 0) {
            zeroRowSeen = true;
            continue;
        }
        if (zeroRowSeen || lead <= previous) return false;
        previous = lead;
    }
    return true;
}

} // namespace

TEST(GaussMatrix, BuildersFillTheirRowsAndLeaveTheRestZero) {
    struct tCase {
        const char* name;
        int rows, cols;
        std::function<tGaussMatrix()> make;
    };
    // Every builder gets 1, 2, 3, … so that entry (r, c) must hold (r - 1) * cols + c.
    const tCase cases[] = {
        {"2x4", 2, 4, [] { return MakeGaussMatrix2x4(1, 2, 3, 4, 5, 6, 7, 8); }},
        {"3x3", 3, 3, [] { return MakeGaussMatrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9); }},
        {"3x4", 3, 4, [] { return MakeGaussMatrix3x4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12); }},
        {"3x5", 3, 5, [] { return MakeGaussMatrix3x5(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15); }},
        {"4x5", 4, 5,
         [] {
             return MakeGaussMatrix4x5(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
         }},
        {"3x3 from columns", 3, 3,
         [] {
             return MakeGaussMatrix3x3FromColumns({1, 4, 7}, {2, 5, 8}, {3, 6, 9});
         }},
        {"3x4 from columns", 3, 4,
         [] {
             return MakeGaussMatrix3x4FromColumns({1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12});
         }},
    };
    for (const auto& c : cases) {
        const tGaussMatrix m = c.make();
        for (int r = 1; r <= tGaussMatrix::kSize; ++r)
            for (int col = 1; col <= tGaussMatrix::kSize; ++col) {
                const Single expected = r <= c.rows && col <= c.cols ? Single((r - 1) * c.cols + col) : 0;
                EXPECT_EQ(m.m(r, col), expected) << c.name << " at (" << r << ", " << col << ")";
            }
    }
    // Rows follow each other in memory.
    const tGaussMatrix m = MakeGaussMatrix2x4(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(m.Entries[10], 5);
    EXPECT_EQ(m.Entries[13], 8);
}

TEST(GaussMatrix, ClearAndExactComparison) {
    const tGaussMatrix zero = ClearGaussMatrix();
    for (Single v : zero.Entries) EXPECT_EQ(v, 0);
    EXPECT_TRUE(GaussMatricesEqual(zero, ClearGaussMatrix()));

    tGaussMatrix negativeZero = zero;
    negativeZero.m(10, 10) = -0.0f;
    EXPECT_TRUE(GaussMatricesEqual(zero, negativeZero));

    tGaussMatrix other = zero;
    other.m(7, 9) = 1e-30f;
    EXPECT_FALSE(GaussMatricesEqual(zero, other));

    tGaussMatrix withNaN = zero;
    withNaN.m(1, 1) = NegativeNaN();
    EXPECT_FALSE(GaussMatricesEqual(withNaN, withNaN)) << "NaN equals nothing, not even itself";
}

TEST(GaussTriangulate, NamedCases) {
    struct tCase {
        const char* name;
        int rows, cols;
        tRows input, expected;
    };
    const tCase cases[] = {
        {"an exact zero pivot swaps with the largest entry below",
         2,
         3,
         {{0, 1, 2}, {1, 1, 3}},
         {{1, 1, 3}, {0, 1, 2}}},
        {"the largest entry of the column is the pivot, the first of equal ones",
         3,
         3,
         {{0, 1, 1}, {-2, 0, 1}, {2, 5, 1}},
         {{-2, 0, 1}, {0, 5, 2}, {0, 0, 0.6f}}},
        // Two lines along (1, 0, 0) and (0, -0.00005, -1), which are skew: with the small pivot kept, the
        // multiplier 20000 turned the system into one of parallel lines.
        {"a small pivot gives way to a larger entry below",
         3,
         3,
         {{1, 0, 1}, {0, 0.00005f, 1}, {0, 1, 2}},
         {{1, 0, 1}, {0, 1, 2}, {0, 0, 0.9999f}}},
        // Rank 2: the third row is 3 times the first plus 0.001 times the second; after the first step
        // the first row is a small multiple of the second, and must lose it in full.
        {"a row that becomes a small multiple of another vanishes",
         3,
         4,
         {{10, 1, 2, 3}, {0, 8, -4, 1}, {30, 3.008f, 5.996f, 9.001f}},
         {{30, 3.008f, 5.996f, 9.001f}, {0, 8, -4, 1}, {0, 0, 0, 0}}},
        {"planes z = 1 and z = 3: a zero first column eliminates with the next column",
         2,
         4,
         {{0, 0, 1, 1}, {0, 0, 1, 3}},
         {{0, 0, 1, 1}, {0, 0, 0, 2}}},
        {"planes y + z = 1 and y - z = 0",
         2,
         4,
         {{0, 1, 1, 1}, {0, 1, -1, 0}},
         {{0, 1, 1, 1}, {0, 0, -2, -1}}},
        {"a row leading further left is moved up",
         2,
         4,
         {{0, 0, 1, 1}, {0, 1, 0, 2}},
         {{0, 1, 0, 2}, {0, 0, 1, 1}}},
        {"the right-hand side is never a pivot column",
         3,
         4,
         {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}},
         {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}}},
        {"two right-hand-side-only rows both stay",
         3,
         4,
         {{1, 2, 3, 4}, {0, 0, 0, 2}, {0, 0, 0, 3}},
         {{1, 2, 3, 4}, {0, 0, 0, 2}, {0, 0, 0, 3}}},
        // A swap brings up a row with an entry in column 1; subtracting only from column 2 on would
        // corrupt the fourth row. This is the sphere through (1, 8, -18), (1, 17, -9), (10, 8, -9),
        // (-8, 8, -9).
        {"row operations act on all columns",
         4,
         5,
         {{1, 1, 8, -18, -389}, {1, 1, 17, -9, -371}, {1, 10, 8, -9, -245}, {1, -8, 8, -9, -209}},
         {{1, 1, 8, -18, -389}, {0, 9, 0, 9, 144}, {0, 0, 9, 9, 18}, {0, 0, 0, 18, 324}}},
        // The third pivot cancels to a rounding residue of about 4e-8 in single precision.
        {"a cancelling entry becomes an exact zero",
         3,
         4,
         {{10, -2, -2, 0}, {1, -2, 1, -3}, {-7, 2, 1, 1}},
         {{10, -2, -2, 0}, {0, -1.8f, 1.2f, -3}, {0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        const tGaussMatrix t = TriangulateGaussMatrix(FromRows(c.input), c.rows, c.cols);
        const tGaussMatrix expected = FromRows(c.expected);
        for (int r = 1; r <= tGaussMatrix::kSize; ++r)
            for (int col = 1; col <= tGaussMatrix::kSize; ++col)
                EXPECT_NEAR(t.m(r, col), expected.m(r, col), 1e-4 * (1 + std::fabs(expected.m(r, col))))
                    << c.name << " at (" << r << ", " << col << "): " << Show(t, c.rows, c.cols);
    }
}

TEST(GaussTriangulate, RowSizesDecideWhatIsAResidue) {
    // λ·(1, 2, 3) − μ·(1, 2, 3) = w: two lines along the same direction through points near 5000 that
    // were meant to coincide; rounding the points left 0.0003 of the difference they should not have.
    tGaussMatrix m = FromRows({{1, -1, 2}, {2, -2, 4}, {3, -3, 6.0003f}});
    const tGaussMatrix bare = TriangulateGaussMatrix(m, 3, 3);
    EXPECT_NE(bare.m(3, 3), 0) << "judged by its own entries, 0.0003 is a real difference";
    m.RowSizes = {5000, 5000, 5000};
    const tGaussMatrix sized = TriangulateGaussMatrix(m, 3, 3);
    EXPECT_EQ(sized.m(2, 3), 0);
    EXPECT_EQ(sized.m(3, 3), 0) << "next to coordinates of 5000 it is their rounding: " << Show(sized, 3, 3);
    EXPECT_EQ(sized.RowSizes[0], 5000);
    tBugReport report;
    EXPECT_EQ(SolveGauss3x3(sized, report).SolutionType, SOLUTION_LINE_EQUAL);
}

TEST(GaussTriangulate, ZerosLeftOfThePivotsAreExact) {
    // The residue case above: not just small, but exactly 0, so that the exact-zero tests see it.
    const tGaussMatrix t =
        TriangulateGaussMatrix(FromRows({{10, -2, -2, 0}, {1, -2, 1, -3}, {-7, 2, 1, 1}}), 3, 4);
    EXPECT_EQ(t.m(2, 1), 0);
    EXPECT_EQ(t.m(3, 1), 0);
    EXPECT_EQ(t.m(3, 2), 0);
    EXPECT_EQ(t.m(3, 3), 0);
}

TEST(GaussTriangulate, RandomWholeNumberMatricesEndInRowEchelonForm) {
    tRandomGenerator rng(4242);
    for (int t = 0; t < 3000; ++t) {
        const int rows = rng.UniformInt(1, 10), cols = rng.UniformInt(2, 10);
        const int n = rng.UniformInt(1, 20);
        const bool zeroFirstColumn = rng.UniformInt(0, 3) == 0;
        tGaussMatrix m;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                m.m(r, c) = (zeroFirstColumn && c == 1) || rng.UniformInt(0, 2) == 0
                                ? 0
                                : Single(rng.UniformInt(-n, n));
        const tGaussMatrix tri = TriangulateGaussMatrix(m, rows, cols);
        ASSERT_TRUE(IsRowEchelon(tri, rows, cols)) << rows << "x" << cols << ": " << Show(tri, rows, cols);
        // It settled (a further pass changes nothing) rather than stopping at the pass limit.
        ASSERT_TRUE(SameEntries(TriangulateGaussMatrix(tri, rows, cols), tri)) << "case " << t;
        for (int r = 1; r <= tGaussMatrix::kSize; ++r)
            for (int c = 1; c <= tGaussMatrix::kSize; ++c)
                if (r > rows || c > cols) {
                    ASSERT_EQ(tri.m(r, c), 0);
                }
    }
}

TEST(GaussTriangulate, EndsForNaNAndInfinityAndSolvesAsUsual) {
    const Single nan = NegativeNaN(), inf = std::numeric_limits<Single>::infinity();
    const Single big = std::numeric_limits<Single>::max(), tiny = std::numeric_limits<Single>::denorm_min();
    struct tCase {
        const char* name;
        int rows, cols;
        tRows input;
    };
    const tCase cases[] = {
        {"a NaN line direction", 3, 3, {{nan, 1, 2}, {nan, 3, 4}, {nan, 5, 7}}},
        {"a NaN right-hand side", 3, 4, {{1, 2, 3, nan}, {4, 5, 6, nan}, {7, 8, 10, nan}}},
        {"NaN everywhere",
         4,
         5,
         {{nan, nan, nan, nan, nan},
          {nan, nan, nan, nan, nan},
          {nan, nan, nan, nan, nan},
          {nan, nan, nan, nan, nan}}},
        {"NaN below an exact zero pivot", 3, 5, {{0, 1, 2, 3, 4}, {nan, 1, 1, 1, 1}, {0, nan, 0, 1, 2}}},
        {"infinite entries", 3, 4, {{inf, 1, 2, 3}, {1, -inf, 2, 3}, {inf, inf, 1, 1}}},
        {"huge entries overflow to infinity", 2, 4, {{big, big, 1, 1}, {-big, big, big, 2}}},
        {"subnormal entries",
         4,
         5,
         {{tiny, 1, 0, 0, 1}, {1, tiny, 0, 1, 0}, {0, 1, tiny, 1, 1}, {1, 0, 1, tiny, 2}}},
    };
    tBugReport report;
    for (const auto& c : cases) {
        const tGaussMatrix tri = TriangulateGaussMatrix(FromRows(c.input), c.rows, c.cols);
        EXPECT_TRUE(SameEntries(TriangulateGaussMatrix(tri, c.rows, c.cols), tri))
            << c.name << " did not settle: " << Show(tri, c.rows, c.cols);
        // Solving the settled matrix must work as for any other.
        tGaussSolution s = ClearGaussSolution();
        if (c.rows == 2)
            s = SolveGauss2x4(tri);
        else if (c.cols == 3)
            s = SolveGauss3x3(tri, report);
        else if (c.cols == 4)
            s = SolveGauss3x4(tri);
        else if (c.rows == 3)
            s = SolveGauss3x5(tri, report);
        else
            s = SolveGauss4x5(tri);
        EXPECT_GE(s.SolutionType, SOLUTION_ERROR) << c.name;
        EXPECT_LE(s.SolutionType, SOLUTION_PLANE_EQUAL) << c.name;
    }
    // The line-and-plane system with a NaN right-hand side has no point.
    const tGaussSolution s = SolveGauss3x4(
        TriangulateGaussMatrix(FromRows({{1, 2, 3, nan}, {4, 5, 6, nan}, {7, 8, 10, nan}}), 3, 4));
    EXPECT_EQ(s.SolutionType, SOLUTION_LINE_EQUAL);
}

TEST(GaussTriangulate, ShapesOutsideTheMatrixAreClamped) {
    tGaussMatrix m;
    for (int r = 1; r <= tGaussMatrix::kSize; ++r)
        for (int c = 1; c <= tGaussMatrix::kSize; ++c) m.m(r, c) = Single(r == c ? 2 : 1);
    const tGaussMatrix big = TriangulateGaussMatrix(m, 50, 50);
    EXPECT_TRUE(IsRowEchelon(big, tGaussMatrix::kSize, tGaussMatrix::kSize));
    EXPECT_TRUE(GaussMatricesEqual(TriangulateGaussMatrix(m, -3, 4), m));
    EXPECT_TRUE(GaussMatricesEqual(TriangulateGaussMatrix(m, 0, 0), m));
}
