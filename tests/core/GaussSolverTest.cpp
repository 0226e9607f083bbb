// Each solver's classification rows on triangulated matrices, and the failure report's exact text.
#include "TavikGauss.h"
#include "TavikMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using tRows = std::vector<std::vector<Single>>;

// Fills 1-based entries from the rows given. Entries not named keep the value of a
// default-constructed matrix. Most tests below pass these matrices straight to a solver, as if
// they were already triangulated.
tGaussMatrix FromRows(const tRows& rows) {
    tGaussMatrix m;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) m.m(int(r) + 1, int(c) + 1) = rows[r][c];
    return m;
}

::testing::AssertionResult Near(const tVector4f& actual, const tVector4f& expected) {
    // The test is written negated so that a NaN component fails. Example: for expected 2, up to
    // 3e-5 of difference passes.
    const Single a[4] = {actual.r, actual.g, actual.b, actual.a};
    const Single e[4] = {expected.r, expected.g, expected.b, expected.a};
    for (int k = 0; k < 4; ++k)
        if (!(std::fabs(a[k] - e[k]) <= 1e-5 * (1 + std::fabs(e[k]))))
            return ::testing::AssertionFailure()
                   << "component " << k << " is " << a[k] << ", expected " << e[k];
    return ::testing::AssertionSuccess();
}

// Only r, g and b are tested. Component a is checked separately where it matters.
bool AllNaN3(const tVector4f& v) {
    return std::isnan(v.r) && std::isnan(v.g) && std::isnan(v.b);
}

// The text a report carries after its date-and-time line.
std::string ReportedText(const tBugReport& report) {
    // If there is no '\r', find returns npos, and npos + 1 wraps to 0, so the whole message is
    // returned.
    const std::string& m = report.GetErrorMessage();
    return m.substr(m.find('\r') + 1);
}

// Cases that omit constants or factors expect zero vectors, because of the `{}` defaults.
struct tCase {
    const char* name;
    tRows matrix;
    tGaussSolutionType type;
    tVector4f constants{};
    tVector4f factors{};
};

} // namespace

// Example "unique": x + y = 3 and y = 2 give (1, 2). In the second case, 0.00009 under the leading
// 2 counts as zero, so 2x + y = 4 and 2y = 4 give (1, 2) again. In "none", 0.00009 y = 5 reads as
// 0 = 5.
TEST(GaussSolve2x3, Classification) {
    const tCase cases[] = {
        {"unique", {{1, 1, 3}, {0, 1, 2}}, SOLUTION_UNIQUE, {1, 2, 0, 0}},
        {"unique with a second row below the zero bound",
         {{2, 1, 4}, {0.00009f, 2, 4}},
         SOLUTION_UNIQUE,
         {1, 2, 0, 0}},
        {"infinitely many", {{1, 1, 3}, {0, 0, 0}}, SOLUTION_INF},
        {"none", {{1, 1, 3}, {0, 0.00009f, 5}}, SOLUTION_NONE},
    };
    for (const auto& c : cases) {
        tBugReport report;
        const tGaussSolution s = SolveGauss2x3(FromRows(c.matrix), report);
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
        // This solver never fills factors, not even for infinitely many solutions.
        EXPECT_TRUE(Near(s.SolutionFactors, {})) << c.name;
        // A classification, including "none", is not a failure, so no report is written.
        EXPECT_FALSE(report.HasError()) << c.name;
    }
}

// The rows (0, 1, 2) and (1, 1, 3) are swapped by the triangulation into (1, 1, 3) and (0, 1, 2),
// giving λ = 1 and μ = 2.
TEST(GaussSolve2x3, SwappedRowsGiveLambdaOneMuTwo) {
    tBugReport report;
    const tGaussSolution s =
        SolveGauss2x3(TriangulateGaussMatrix(MakeGaussMatrix3x3(0, 1, 2, 1, 1, 3, 0, 0, 0), 2, 3), report);
    EXPECT_EQ(s.SolutionType, SOLUTION_UNIQUE);
    EXPECT_TRUE(Near(s.SolutionConstants, {1, 2, 0, 0}));
}

TEST(GaussSolve2x4, Classification) {
    // One case per row of the tables, each matching only that row and the ones after it.
    const tCase cases[] = {
        {"parallel planes", {{0, 0, 1, 1}, {0, 0, 0, 2}}, SOLUTION_PLANE_PARALLEL},
        {"equal planes", {{1, 2, 3, 4}, {0, 0, 0, 0.00009f}}, SOLUTION_PLANE_EQUAL},
        {"z and y fixed, stored z first",
         {{0, 0, 2, 4}, {0, 3, 0, 6}},
         SOLUTION_INTERSECTION_LINE,
         {0, 2, 2, 0},
         {1, 0, 0, 0}},
        {"y and z fixed",
         {{0, 2, 0, 4}, {0, 0, 4, 2}},
         SOLUTION_INTERSECTION_LINE,
         {0, 2, 0.5f, 0},
         {1, 0, 0, 0}},
        {"general line",
         {{1, 2, 3, 4}, {0, 1, 1, 2}},
         SOLUTION_INTERSECTION_LINE,
         {0, 2, 0, 0},
         {-1, -1, 1, 0}},
        {"x free, z fixed by row 2",
         {{0, 1, 2, 3}, {0, 0, 4, 8}},
         SOLUTION_INTERSECTION_LINE,
         {0, -1, 2, 0},
         {1, 0, 0, 0}},
        {"x free, z fixed by row 1",
         {{0, 0, 2, 4}, {0, 1, 1, 3}},
         SOLUTION_INTERSECTION_LINE,
         {0, 1, 2, 0},
         {1, 0, 0, 0}},
        {"z fixed, y free",
         {{1, 2, 3, 4}, {0, 0, 2, 2}},
         SOLUTION_INTERSECTION_LINE,
         {1, 0, 1, 0},
         {-2, 1, 0, 0}},
        {"planes x = 1 and y = 2",
         {{1, 0, 0, 1}, {0, 1, 0, 2}},
         SOLUTION_INTERSECTION_LINE,
         {1, 2, 0, 0},
         {0, 0, 1, 0}},
        {"x free, y fixed by row 2",
         {{0, 1, 2, 3}, {0, 2, 0, 4}},
         SOLUTION_INTERSECTION_LINE,
         {0, 2, 0.5f, 0},
         {1, 0, 0, 0}},
        {"no row matches", {{1, 1, 1, 1}, {1, 2, 3, 4}}, SOLUTION_INTERSECTION_LINE},
    };
    // Example "general line": y + z = 2 and x + 2y + 3z = 4 with z = t give y = 2 − t and x = −t,
    // so the point is (0, 2, 0) and the direction is (−1, −1, 1). This solver takes no report.
    for (const auto& c : cases) {
        const tGaussSolution s = SolveGauss2x4(FromRows(c.matrix));
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
        EXPECT_TRUE(Near(s.SolutionFactors, c.factors)) << c.name;
    }
}

TEST(GaussSolve2x4, PlanesWithoutAnXTerm) {
    // z = 1 and z = 3 are parallel, not a line through (0, -inf, 3).
    EXPECT_EQ(
        SolveGauss2x4(TriangulateGaussMatrix(MakeGaussMatrix2x4(0, 0, 1, 1, 0, 0, 1, 3), 2, 4)).SolutionType,
        SOLUTION_PLANE_PARALLEL);
    // y + z = 1 and y - z = 0 meet in the line (0, 0.5, 0.5) + t (1, 0, 0), not the point (0, 0, 0).
    const tGaussSolution s =
        SolveGauss2x4(TriangulateGaussMatrix(MakeGaussMatrix2x4(0, 1, 1, 1, 0, 1, -1, 0), 2, 4));
    // The triangulation gives y + z = 1 and −2z = −1, so z = 0.5 and y = 0.5, while x stays free
    // as the direction (1, 0, 0).
    EXPECT_EQ(s.SolutionType, SOLUTION_INTERSECTION_LINE);
    EXPECT_TRUE(Near(s.SolutionConstants, {0, 0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(s.SolutionFactors, {1, 0, 0, 0}));
}

TEST(GaussSolve2x4, RotationAxisSystem) {
    // Rows (a, 0) and (0, 0, 1, 0): directions k with k·a = 0 and k_z = 0.
    const tGaussSolution s =
        SolveGauss2x4(TriangulateGaussMatrix(MakeGaussMatrix2x4(2, 3, 5, 0, 0, 0, 1, 0), 2, 4));
    EXPECT_EQ(s.SolutionType, SOLUTION_INTERSECTION_LINE);
    // z = 0 and 2x + 3y = 0 with y = 1 give x = −1.5.
    EXPECT_TRUE(Near(s.SolutionFactors, {-1.5f, 1, 0, 0}));
    // A first coefficient of 0.00001 counts as zero, so x drops out of both rows and becomes the
    // free direction.
    const tGaussSolution axisX =
        SolveGauss2x4(TriangulateGaussMatrix(MakeGaussMatrix2x4(0.00001f, 3, 5, 0, 0, 0, 1, 0), 2, 4));
    EXPECT_EQ(axisX.SolutionType, SOLUTION_INTERSECTION_LINE);
    EXPECT_TRUE(Near(axisX.SolutionFactors, {1, 0, 0, 0}));
}

TEST(GaussSolve3x3, Classification) {
    const tCase cases[] = {
        {"parallel, row 2 inconsistent", {{1, 2, 3}, {0, 0, 5}, {0, 0, 0}}, SOLUTION_LINE_PARALLEL},
        {"parallel, row 3 inconsistent", {{1, 2, 3}, {0, 0, 0}, {0, 0, 5}}, SOLUTION_LINE_PARALLEL},
        {"parallel, both inconsistent", {{1, 2, 3}, {0, 0, 4}, {0, 0, 5}}, SOLUTION_LINE_PARALLEL},
        {"skew", {{1, 2, 3}, {0, 1, 4}, {0, 0, 5}}, SOLUTION_LINE_SKEW},
        {"skew, row 3 leading in column 2", {{1, 2, 3}, {0, 0, 4}, {0, 1, 5}}, SOLUTION_LINE_SKEW},
        {"equal", {{1, 2, 3}, {0, 0.00009f, -0.00009f}, {0, 0, 0}}, SOLUTION_LINE_EQUAL},
        {"crossing", {{2, 1, 5}, {0, 2, 4}, {0, 0, 0}}, SOLUTION_INTERSECTION_POINT, {1.5f, 2, 0, 0}},
        {"crossing, mu from row 3",
         {{2, 1, 5}, {0, 0, 0}, {0, 2, 4}},
         SOLUTION_INTERSECTION_POINT,
         {1.5f, 2, 0, 0}},
        // A pivot of 0.00005 stays in place but counts as zero.
        {"small pivot counts as zero", {{1, 0, 1}, {0, 0.00005f, 1}, {0, 0, -19998}}, SOLUTION_LINE_PARALLEL},
    };
    // Example "crossing": 2μ = 4 gives μ = 2, and 2λ + 2 = 5 gives λ = 1.5. Factors are not
    // checked for this solver.
    for (const auto& c : cases) {
        tBugReport report;
        const tGaussSolution s = SolveGauss3x3(FromRows(c.matrix), report);
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
        EXPECT_FALSE(report.HasError()) << c.name;
    }
}

TEST(GaussSolve3x3, TwoLinesThroughTheElimination) {
    // Lines (0, 0, 0) + λ (1, 1, 0) and (2, 0, 0) + μ (-1, 1, 0) cross at (1, 1, 0): λ = 1, μ = 1.
    tBugReport report;
    // The columns are the first direction, the second direction negated (μ moves to the left side)
    // and the difference of the points (2, 0, 0) − (0, 0, 0).
    const tGaussMatrix m = MakeGaussMatrix3x3FromColumns({1, 1, 0}, {1, -1, 0}, {2, 0, 0});
    const tGaussSolution s = SolveGauss3x3(TriangulateGaussMatrix(m, 3, 3), report);
    EXPECT_EQ(s.SolutionType, SOLUTION_INTERSECTION_POINT);
    EXPECT_TRUE(Near(s.SolutionConstants, {1, 1, 0, 0}));
}

TEST(GaussSolve3x4, Classification) {
    // Stands for the rounding residue that the elimination can leave as a last pivot.
    const Single residue = 3.64e-8f;
    const tCase cases[] = {
        {"point", {{1, 2, 3, 14}, {0, 1, 1, 5}, {0, 0, 2, 6}}, SOLUTION_INTERSECTION_POINT, {1, 2, 3, 0}},
        {"last pivot just above the zero bound",
         {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0.0002f, 0.0002f}},
         SOLUTION_INTERSECTION_POINT,
         {1, 1, 1, 0}},
        // NaN from 0/0 in mu: the line lies in the plane.
        {"NaN from an exact zero above", {{1, 2, 3, 4}, {0, 0, 1, 2}, {0, 0, 1, 2}}, SOLUTION_LINE_EQUAL},
        // mu = 1/0 = inf, then lambda = NaN: infinity decides after NaN.
        {"infinity decides after NaN", {{1, 0, 3, 4}, {0, 0, 1, 3}, {0, 0, 1, 2}}, SOLUTION_LINE_PARALLEL},
    };
    for (const auto& c : cases) {
        const tGaussSolution s = SolveGauss3x4(FromRows(c.matrix));
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        // Constants are compared only for points. The other classes carry NaN, which the pivot
        // cases below check.
        if (c.type == SOLUTION_INTERSECTION_POINT) {
            EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
        }
    }

    // A last pivot that counts as zero: parallel or lying in the plane, decided by m34, NaN constants.
    struct tPivotCase {
        const char* name;
        Single m33, m34;
        tGaussSolutionType type;
    };
    // Together with "last pivot just above the zero bound", 0.00009 counting as zero and 0.0002
    // not counting places the zero bound between those two values.
    const tPivotCase pivots[] = {
        {"m33 = 0, m34 = 5", 0, 5, SOLUTION_LINE_PARALLEL},
        {"m33 = 0, m34 = 0", 0, 0, SOLUTION_LINE_EQUAL},
        {"rounding residue, m34 = 1", residue, 1, SOLUTION_LINE_PARALLEL},
        {"rounding residue, m34 a residue too", residue, -6.6e-8f, SOLUTION_LINE_EQUAL},
        {"m33 below the bound, m34 above", 0.00009f, 0.0002f, SOLUTION_LINE_PARALLEL},
        {"NaN pivot", NegativeNaN(), 1, SOLUTION_LINE_PARALLEL},
    };
    for (const auto& c : pivots) {
        // Rows 1 and 2 are the triangulated rows of the line-in-the-plane system below, so only
        // the last row varies.
        const tGaussSolution s =
            SolveGauss3x4(FromRows({{10, -2, -2, 0}, {0, -1.8f, 1.2f, -3}, {0, 0, c.m33, c.m34}}));
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(AllNaN3(s.SolutionConstants)) << c.name;
        // Unlike r, g and b, component a stays 0.
        EXPECT_EQ(s.SolutionConstants.a, 0) << c.name;
    }
}

TEST(GaussSolve3x4, LinesAlongAPlaneAreNotFarPoints) {
    // Each line direction lies in the span of the plane's vectors; the elimination leaves a rounding
    // residue as last pivot, and dividing by it put the point up to 1e7 away.
    struct tLinePlane {
        const char* name;
        tGaussMatrix system;
        tGaussSolutionType type;
    };
    const tLinePlane cases[] = {
        // Line (0, 0, 0) + λ (10, 1, -7), plane (0, -3, 1) + s (2, 2, -2) + t (2, -1, -1).
        {"line in the plane", MakeGaussMatrix3x4(10, -2, -2, 0, 1, -2, 1, -3, -7, 2, 1, 1),
         SOLUTION_LINE_EQUAL},
        // Line (0, 0, 0) + λ (5, -1, 2), plane (1, 0, -1) + s (1, -2, -2) + t (-2, 1, 0).
        {"line beside the plane", MakeGaussMatrix3x4(5, -1, 2, 1, -1, 2, -1, 0, 2, 2, 0, -1),
         SOLUTION_LINE_PARALLEL},
    };
    // These go through the triangulation, so the residue case is tested end to end.
    for (const auto& c : cases) {
        const tGaussSolution s = SolveGauss3x4(TriangulateGaussMatrix(c.system, 3, 4));
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        // Neither class has a point, so no far-off constants may appear.
        EXPECT_TRUE(AllNaN3(s.SolutionConstants)) << c.name;
    }
}

TEST(GaussSolve3x5, Classification) {
    const tCase cases[] = {
        {"equal planes", {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}}, SOLUTION_PLANE_EQUAL},
        {"parallel planes", {{1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 4}}, SOLUTION_PLANE_PARALLEL},
        {"phi free",
         {{2, 1, 1, 1, 10}, {0, 4, 2, 1, 8}, {0, 0, 2, 4, 6}},
         SOLUTION_INTERSECTION_LINE,
         {3.25f, 0.5f, 3, 0},
         {0.125f, 0.75f, -2, 1}},
        {"phi fixed, sigma free",
         {{2, 1, 1, 1, 10}, {0, 4, 2, 1, 8}, {0, 0, 0, 2, 6}},
         SOLUTION_INTERSECTION_LINE,
         {2.875f, 1.25f, 0, 3},
         {-0.25f, -0.5f, 1, 0}},
    };
    // Example "phi free": σ = 3 − 2φ from row 3. Row 2 gives μ = 0.5 + 0.75φ, and row 1 gives λ =
    // 3.25 + 0.125φ. That yields constants (3.25, 0.5, 3, 0) and factors (0.125, 0.75, −2, 1).
    for (const auto& c : cases) {
        tBugReport report;
        const tGaussSolution s = SolveGauss3x5(FromRows(c.matrix), report);
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
        EXPECT_TRUE(Near(s.SolutionFactors, c.factors)) << c.name;
        EXPECT_FALSE(report.HasError()) << c.name;
    }
}

TEST(GaussSolve3x5, PlanesZEqualsZeroAndXEqualsZeroMeetInTheYAxis) {
    // λ (1, 0, 0) + μ (0, 1, 0) = σ (0, 1, 0) + φ (0, 0, 1), both planes through the origin.
    tBugReport report;
    // The rows read λ = 0, μ − σ = 0 and −φ = 0. So μ = σ is the free parameter, and the factors
    // are (0, 1, 1, 0).
    const tGaussMatrix m = MakeGaussMatrix3x5(1, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, -1, 0);
    const tGaussSolution s = SolveGauss3x5(TriangulateGaussMatrix(m, 3, 5), report);
    EXPECT_EQ(s.SolutionType, SOLUTION_INTERSECTION_LINE);
    EXPECT_TRUE(Near(s.SolutionConstants, {0, 0, 0, 0}));
    EXPECT_TRUE(Near(s.SolutionFactors, {0, 1, 1, 0}));
}

TEST(GaussSolve4x5, Classification) {
    const tCase cases[] = {
        {"unique",
         {{1, 1, 1, 1, 10}, {0, 2, 0, 2, 12}, {0, 0, 4, 4, 28}, {0, 0, 0, 8, 32}},
         SOLUTION_UNIQUE,
         {1, 2, 3, 4}},
        {"last row zero",
         {{1, 1, 1, 1, 10}, {0, 2, 0, 2, 12}, {0, 0, 4, 4, 28}, {0, 0, 0, 0.00009f, 5}},
         SOLUTION_NONE},
        {"last row not eliminated",
         {{1, 1, 1, 1, 10}, {0, 2, 0, 2, 12}, {0, 0, 4, 4, 28}, {0, 0, 1, 8, 32}},
         SOLUTION_NONE},
        // A pivot that counts as zero means four points in one plane, however large the row below it.
        {"pivot below the zero bound",
         {{1, 1, 1, 1, 10}, {0, 2, 0, 2, 12}, {0, 0, 0.00005f, 4, 28}, {0, 0, 0, 8, 32}},
         SOLUTION_NONE},
    };
    for (const auto& c : cases) {
        // Example "unique": 8e = 32 gives 4. Then 4c + 16 = 28 gives c = 3, 2b + 8 = 12 gives b =
        // 2, and the first row gives a = 10 − 2 − 3 − 4 = 1.
        const tGaussSolution s = SolveGauss4x5(FromRows(c.matrix));
        EXPECT_EQ(s.SolutionType, c.type) << c.name;
        EXPECT_TRUE(Near(s.SolutionConstants, c.constants)) << c.name;
    }
}

TEST(GaussSolve4x5, SphereThroughFourPoints) {
    // Row i = (1, x, y, z, -(x² + y² + z²)); unknowns e, a, b, c of x² + y² + z² + a x + b y + c z + e = 0.
    auto solve = [](const tVector3f(&p)[4]) {
        tGaussMatrix m;
        for (int r = 1; r <= 4; ++r) {
            const tVector3f& q = p[r - 1];
            const Single row[5] = {1, q.x, q.y, q.z, -(q.x * q.x + q.y * q.y + q.z * q.z)};
            for (int c = 1; c <= 5; ++c) m.m(r, c) = row[c - 1];
        }
        return SolveGauss4x5(TriangulateGaussMatrix(m, 4, 5));
    };
    const tVector3f unit[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const tGaussSolution s = solve(unit);
    EXPECT_EQ(s.SolutionType, SOLUTION_UNIQUE);
    // For the unit points e = −1 and a = b = c = 0, that is x² + y² + z² = 1.
    EXPECT_TRUE(Near(s.SolutionConstants, {-1, 0, 0, 0})) << "centre (0, 0, 0), radius 1";

    const tVector3f flat[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {3, 5, 0}};
    // All four points have z = 0, so no sphere passes through them and the system has no unique
    // solution.
    EXPECT_EQ(solve(flat).SolutionType, SOLUTION_NONE);
}

TEST(GaussReport, TextLayout) {
    tGaussMatrix m;
    m.m(1, 1) = 1;
    m.m(1, 2) = 0.00005f; // counts as zero, printed as 0.000
    m.m(2, 2) = -2.5f;
    m.m(3, 5) = 12345.6789f;
    // 0.0002 is marked x in the top grid, while 0.00005 is not.
    m.m(5, 1) = 0.0002f; // above the zero bound
    // Only the 5x5 corner is shown, in both grids.
    m.m(6, 6) = 7;       // outside the printed corner
    const std::string expected =
        "Error: Unable to solve 3x3-matrix\r\r"
        "x   0   0   0   0   \r"
        "0   x   0   0   0   \r"
        "0   0   0   0   x   \r"
        "0   0   0   0   0   \r"
        "x   0   0   0   0   \r"
        "\r\r"
        "1.000    I    0.000    I    0.000    I    0.000    I    0.000    I    \r"
        "0.000    I    -2.500    I    0.000    I    0.000    I    0.000    I    \r"
        "0.000    I    0.000    I    0.000    I    0.000    I    12345.679    I    \r"
        "0.000    I    0.000    I    0.000    I    0.000    I    0.000    I    \r"
        "0.000    I    0.000    I    0.000    I    0.000    I    0.000    I    \r";
    EXPECT_EQ(UnsolvableMatrixText("Error: Unable to solve 3x3-matrix", m), expected);

    tBugReport report;
    // The report holds the same text, after a date-and-time line.
    ReportUnsolvableMatrix("Error: Unable to solve 3x3-matrix", m, report);
    EXPECT_TRUE(report.HasError());
    EXPECT_EQ(report.GetErrorType(), "ERROR");
    EXPECT_EQ(ReportedText(report), expected);
}

TEST(GaussReport, OnlyFailingSolversReport) {
    struct tFailure {
        const char* message;
        std::function<tGaussSolution(tBugReport&)> solve;
    };
    // Row 2 has a non-zero in column 1 below the first pivot, so the matrix is not in echelon
    // form.
    const tGaussMatrix notTriangular = MakeGaussMatrix3x5(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 0, 1, 0, 0, 2);
    const tFailure failures[] = {
        {"Error: Unable to solve 2x3-matrix", [&](tBugReport& r) { return SolveGauss2x3(notTriangular, r); }},
        {"Error: Unable to solve 3x3-matrix", [&](tBugReport& r) { return SolveGauss3x3(notTriangular, r); }},
        {"Error: Unable to solve 3x5-matrix", [&](tBugReport& r) { return SolveGauss3x5(notTriangular, r); }},
    };
    // Each failing solver returns zeroed vectors and reports the full matrix under its own
    // message.
    for (const auto& f : failures) {
        tBugReport report;
        const tGaussSolution s = f.solve(report);
        EXPECT_EQ(s.SolutionType, SOLUTION_ERROR) << f.message;
        EXPECT_EQ(s.SolutionConstants, tVector4f{}) << f.message;
        EXPECT_EQ(s.SolutionFactors, tVector4f{}) << f.message;
        EXPECT_EQ(ReportedText(report), UnsolvableMatrixText(f.message, notTriangular));
        EXPECT_EQ(report.GetErrorType(), "ERROR");
    }

    // A solver that succeeds leaves an earlier report alone.
    tBugReport report;
    // The second argument is what GetErrorType returns afterwards, so an overwrite would change
    // it.
    report.SetErrorMessage("earlier", "SomeRoutine");
    // These rows cross at a point, so the call succeeds.
    SolveGauss3x3(MakeGaussMatrix3x3(2, 1, 5, 0, 2, 4, 0, 0, 0), report);
    EXPECT_EQ(report.GetErrorType(), "SomeRoutine");
}

TEST(GaussSolution, ClearedSolution) {
    // A cleared solution is the error class with zero vectors.
    const tGaussSolution s = ClearGaussSolution();
    EXPECT_EQ(s.SolutionType, SOLUTION_ERROR);
    EXPECT_EQ(s.SolutionConstants, tVector4f{});
    EXPECT_EQ(s.SolutionFactors, tVector4f{});
    // The classes keep their written order (0 to 10).
    EXPECT_EQ(SOLUTION_ERROR, 0);
    EXPECT_EQ(SOLUTION_INTERSECTION_POINT, 4);
    EXPECT_EQ(SOLUTION_PLANE_EQUAL, 10);
}
