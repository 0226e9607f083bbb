// The mended elimination against a literal copy of the original one: identical results on the systems
// the original got right, correct ones on those it corrupted.
#include "TavikGauss.h"
#include "TavikMath.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// The original elimination, kept literally: exact-zero swap test on row j's diagonal, factor from
// column i (0 for an exact zero pivot), row operations only from column i on, repeated until a pass
// changes nothing (with a pass limit so that a NaN matrix cannot hang the test).
tGaussMatrix TriangulateAsWritten(const tGaussMatrix& matrix, int rows, int cols) {
    tGaussMatrix a = matrix;
    for (int pass = 0; pass < 1000; ++pass) {
        const tGaussMatrix before = a;
        for (int i = 1; i <= rows; ++i) {
            for (int j = i; j <= rows - 1; ++j) {
                if (a.m(j, j) == 0) {
                    int best = j;
                    double bestValue = std::fabs(a.m(j, j));
                    for (int k = j + 1; k <= rows; ++k) {
                        if (std::fabs(a.m(k, j)) > bestValue) {
                            best = k;
                            bestValue = std::fabs(a.m(k, j));
                        }
                    }
                    if (best != j)
                        for (int c = 1; c <= cols; ++c) std::swap(a.m(j, c), a.m(best, c));
                }
                const double f = a.m(i, i) == 0 ? 0.0 : double(a.m(j + 1, i)) / a.m(i, i);
                for (int c = i; c <= cols; ++c) {
                    const double product = f * a.m(i, c);
                    a.m(j + 1, c) = static_cast<Single>(a.m(j + 1, c) - product);
                }
            }
        }
        if (GaussMatricesEqual(a, before)) break;
    }
    return a;
}

// The original line-and-plane solver: back substitution without any zero test.
tGaussSolution SolveGauss3x4AsWritten(const tGaussMatrix& a) {
    tGaussSolution s = ClearGaussSolution();
    s.SolutionType = SOLUTION_INTERSECTION_POINT;
    const double sigma = double(a.m(3, 4)) / a.m(3, 3);
    const double mu = (a.m(2, 4) - sigma * a.m(2, 3)) / a.m(2, 2);
    const double lambda = (a.m(1, 4) - sigma * a.m(1, 3) - mu * a.m(1, 2)) / a.m(1, 1);
    s.SolutionConstants = MakeVector4f(Single(lambda), Single(mu), Single(sigma), 0);
    const tVector4f& c = s.SolutionConstants;
    if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b)) s.SolutionType = SOLUTION_LINE_EQUAL;
    if (std::isinf(c.r) || std::isinf(c.g) || std::isinf(c.b)) s.SolutionType = SOLUTION_LINE_PARALLEL;
    return s;
}

Single Component(const tVector3f& v, int row) {
    return row == 1 ? v.x : row == 2 ? v.y : v.z;
}

tVector3f RandomPoint(tRandomGenerator& rng, int n) {
    auto r = [&] { return Single(rng.UniformInt(-n, n)); };
    const Single x = r(), y = r(), z = r();
    return {x, y, z};
}

// a*u + b*w with small whole a, b: a direction inside the span of u and w.
tVector3f InSpan(tRandomGenerator& rng, const tVector3f& u, const tVector3f& w) {
    const Single a = Single(rng.UniformInt(-3, 3)), b = Single(rng.UniformInt(-3, 3));
    return AddVectors(ScaleVector(u, a), ScaleVector(w, b));
}

// The sphere system as the construction engine builds it: row i = (1, x, y, z, -(x² + y² + z²)) for
// the unknowns e, a, b, c of x² + y² + z² + a·x + b·y + c·z + e = 0.
tGaussMatrix SphereSystem(const tVector3f p[4]) {
    tGaussMatrix m;
    for (int r = 1; r <= 4; ++r) {
        const tVector3f& q = p[r - 1];
        m.m(r, 1) = 1;
        m.m(r, 2) = q.x;
        m.m(r, 3) = q.y;
        m.m(r, 4) = q.z;
        m.m(r, 5) = -(q.x * q.x + q.y * q.y + q.z * q.z);
    }
    return m;
}

struct tSphere {
    tVector3f Centre;
    double Radius;
};

tSphere SphereFrom(const tGaussSolution& s) {
    const tVector4f& c = s.SolutionConstants;
    const tVector3f centre{-0.5f * c.g, -0.5f * c.b, -0.5f * c.a};
    return {centre, std::sqrt(double(DotProduct(centre, centre)) - c.r)};
}

bool SphereThroughAll(const tSphere& s, const tVector3f p[4]) {
    for (int k = 0; k < 4; ++k)
        if (std::fabs(VectorLength(SubtractVectors(p[k], s.Centre)) - s.Radius) > 1e-3 * (1 + s.Radius))
            return false;
    return true;
}

// Equal up to the rounding residues that the mended elimination clears to exact zeros.
::testing::AssertionResult Near(const tVector4f& a, const tVector4f& b) {
    const Single x[4] = {a.r, a.g, a.b, a.a}, y[4] = {b.r, b.g, b.b, b.a};
    for (int k = 0; k < 4; ++k)
        if (!(std::fabs(x[k] - y[k]) <= 1e-5 * (1 + std::fabs(y[k]))))
            return ::testing::AssertionFailure() << "component " << k << ": " << x[k] << " vs " << y[k];
    return ::testing::AssertionSuccess();
}

double Det3(const tVector3f& a, const tVector3f& b, const tVector3f& c) {
    return double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
           double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
           double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
}

} // namespace

TEST(GaussAsWritten, SphereThroughFourPointsIsExactAfterTheMend) {
    const tVector3f p[4] = {{1, 8, -18}, {1, 17, -9}, {10, 8, -9}, {-8, 8, -9}};
    const tGaussMatrix system = SphereSystem(p);

    // The original elimination subtracts from column i on only after a swap has brought up a row that
    // still has an entry in column 1, and gets a wrong sphere.
    const tGaussSolution wrong = SolveGauss4x5(TriangulateAsWritten(system, 4, 5));
    ASSERT_EQ(wrong.SolutionType, SOLUTION_UNIQUE);
    const tSphere wrongSphere = SphereFrom(wrong);
    EXPECT_NEAR(wrongSphere.Centre.x, -3.64, 0.01);
    EXPECT_NEAR(wrongSphere.Centre.y, 3.36, 0.01);
    EXPECT_NEAR(wrongSphere.Centre.z, -4.36, 0.01);
    EXPECT_NEAR(wrongSphere.Radius, 15.1, 0.05);

    const tGaussSolution s = SolveGauss4x5(TriangulateGaussMatrix(system, 4, 5));
    ASSERT_EQ(s.SolutionType, SOLUTION_UNIQUE);
    const tSphere sphere = SphereFrom(s);
    EXPECT_NEAR(sphere.Centre.x, 1, 1e-5);
    EXPECT_NEAR(sphere.Centre.y, 8, 1e-5);
    EXPECT_NEAR(sphere.Centre.z, -9, 1e-5);
    EXPECT_NEAR(sphere.Radius, 9, 1e-5);
}

TEST(GaussAsWritten, RandomSpheresPassThroughTheirFourPoints) {
    tRandomGenerator rng(20240611);
    int spheres = 0, wrongAsWritten = 0;
    while (spheres < 2000) {
        tVector3f p[4];
        for (auto& q : p) q = RandomPoint(rng, 20);
        if (Det3(SubtractVectors(p[1], p[0]), SubtractVectors(p[2], p[0]), SubtractVectors(p[3], p[0])) == 0)
            continue;
        ++spheres;
        const tGaussMatrix system = SphereSystem(p);
        const tGaussSolution s = SolveGauss4x5(TriangulateGaussMatrix(system, 4, 5));
        ASSERT_EQ(s.SolutionType, SOLUTION_UNIQUE) << "sphere " << spheres;
        ASSERT_TRUE(SphereThroughAll(SphereFrom(s), p)) << "sphere " << spheres;

        const tGaussSolution old = SolveGauss4x5(TriangulateAsWritten(system, 4, 5));
        if (old.SolutionType != SOLUTION_UNIQUE || !SphereThroughAll(SphereFrom(old), p)) ++wrongAsWritten;
    }
    // The original went wrong on a few percent of them; this shows the corrupting path is taken.
    EXPECT_GT(wrongAsWritten, spheres / 50);
}

TEST(GaussAsWritten, FourPointsInOnePlaneHaveNoSphere) {
    tRandomGenerator rng(77);
    for (int t = 0; t < 2000; ++t) {
        tVector3f p[4];
        for (int k = 0; k < 3; ++k) p[k] = RandomPoint(rng, 10);
        p[3] = AddVectors(p[0], InSpan(rng, SubtractVectors(p[1], p[0]), SubtractVectors(p[2], p[0])));
        const tGaussSolution s = SolveGauss4x5(TriangulateGaussMatrix(SphereSystem(p), 4, 5));
        EXPECT_EQ(s.SolutionType, SOLUTION_NONE) << "case " << t;
    }
    // All four on a plane x = const, the second sharing the first's y: the zero column 2 must not end
    // the elimination.
    const tVector3f p[4] = {{0, 1, 0}, {0, 1, 2}, {0, 3, 1}, {0, 2, 2}};
    EXPECT_EQ(SolveGauss4x5(TriangulateGaussMatrix(SphereSystem(p), 4, 5)).SolutionType, SOLUTION_NONE);
}

// Random whole-number lines and planes, built as the intersection routines build their systems, with
// a share of parallel, coincident and lying-in cases. On all of them the mended elimination must give
// the same classes and values as the original (up to the rounding residues it clears); the one
// difference is the line-and-plane solver's own mend for a last pivot that counts as zero.
TEST(GaussAsWritten, SameResultsAsTheOriginalOnLinesAndPlanes) {
    tRandomGenerator rng(31337);
    tBugReport report;
    int lineLine = 0, linePlane = 0, planePlane = 0, residuePivots = 0;
    for (int n : {1, 2, 3, 5, 10, 20}) {
        for (int t = 0; t < 700; ++t) {
            const int mode = rng.UniformInt(0, 3);
            tVector3f p1 = RandomPoint(rng, n), d1 = RandomPoint(rng, n);
            tVector3f p2 = RandomPoint(rng, n), d2 = RandomPoint(rng, n);
            if (mode >= 1) d2 = ScaleVector(d1, Single(rng.UniformInt(-3, 3)));
            if (mode >= 2) p2 = AddVectors(p1, ScaleVector(d1, Single(rng.UniformInt(-3, 3))));
            if (mode == 3) d2 = RandomPoint(rng, n); // crossing at p2
            if (IsZeroVector(d1) || IsZeroVector(d2)) continue;
            ++lineLine;
            tGaussMatrix m;
            for (int r = 1; r <= 3; ++r) {
                m.m(r, 1) = Component(d1, r);
                m.m(r, 2) = -Component(d2, r);
                m.m(r, 3) = Component(p2, r) - Component(p1, r);
            }
            const tGaussMatrix mended = TriangulateGaussMatrix(m, 3, 3), old = TriangulateAsWritten(m, 3, 3);
            const tGaussSolution a = SolveGauss3x3(mended, report), b = SolveGauss3x3(old, report);
            ASSERT_EQ(a.SolutionType, b.SolutionType) << "line-line " << lineLine;
            ASSERT_TRUE(Near(a.SolutionConstants, b.SolutionConstants)) << "line-line " << lineLine;
        }
        for (int t = 0; t < 700; ++t) {
            const int mode = rng.UniformInt(0, 3);
            tVector3f p = RandomPoint(rng, n), d = RandomPoint(rng, n);
            const tVector3f a0 = RandomPoint(rng, n), u = RandomPoint(rng, n), w = RandomPoint(rng, n);
            if (mode >= 1) d = InSpan(rng, u, w);
            if (mode == 2) p = AddVectors(a0, InSpan(rng, u, w));
            if (IsZeroVector(d) || IsZeroVector(CrossProduct(u, w))) continue;
            ++linePlane;
            tGaussMatrix m;
            for (int r = 1; r <= 3; ++r) {
                m.m(r, 1) = Component(d, r);
                m.m(r, 2) = -Component(u, r);
                m.m(r, 3) = -Component(w, r);
                m.m(r, 4) = Component(a0, r) - Component(p, r);
            }
            // When the row below a zero column leads further right, the mended elimination swaps it up
            // where the original left it; the classes stay the same.
            const tGaussMatrix mended = TriangulateGaussMatrix(m, 3, 4), old = TriangulateAsWritten(m, 3, 4);
            const tGaussSolution a = SolveGauss3x4(mended), b = SolveGauss3x4AsWritten(old);
            // A last pivot that counts as zero is classified by the line-and-plane solver's own mend,
            // where the original divided by a rounding residue (or by 0 with a residue above it).
            if (IsZeroCoefficient(mended.m(3, 3))) {
                EXPECT_EQ(a.SolutionType,
                          IsZeroCoefficient(mended.m(3, 4)) ? SOLUTION_LINE_EQUAL : SOLUTION_LINE_PARALLEL);
                EXPECT_TRUE(std::isnan(a.SolutionConstants.r) && std::isnan(a.SolutionConstants.g) &&
                            std::isnan(a.SolutionConstants.b));
                if (b.SolutionType == SOLUTION_INTERSECTION_POINT) ++residuePivots;
                continue;
            }
            ASSERT_EQ(a.SolutionType, b.SolutionType) << "line-plane " << linePlane;
            if (a.SolutionType == SOLUTION_INTERSECTION_POINT) {
                ASSERT_TRUE(Near(a.SolutionConstants, b.SolutionConstants)) << "line-plane " << linePlane;
            }
        }
        for (int t = 0; t < 700; ++t) {
            const int mode = rng.UniformInt(0, 3);
            const tVector3f a1 = RandomPoint(rng, n), u1 = RandomPoint(rng, n), v1 = RandomPoint(rng, n);
            tVector3f a2 = RandomPoint(rng, n), u2 = RandomPoint(rng, n), v2 = RandomPoint(rng, n);
            if (mode >= 1) u2 = InSpan(rng, u1, v1), v2 = InSpan(rng, u1, v1);
            if (mode == 2) a2 = AddVectors(a1, InSpan(rng, u1, v1));
            if (IsZeroVector(CrossProduct(u1, v1)) || IsZeroVector(CrossProduct(u2, v2))) continue;
            ++planePlane;
            tGaussMatrix m;
            for (int r = 1; r <= 3; ++r) {
                m.m(r, 1) = Component(u1, r);
                m.m(r, 2) = Component(v1, r);
                m.m(r, 3) = -Component(u2, r);
                m.m(r, 4) = -Component(v2, r);
                m.m(r, 5) = Component(a2, r) - Component(a1, r);
            }
            const tGaussMatrix mended = TriangulateGaussMatrix(m, 3, 5), old = TriangulateAsWritten(m, 3, 5);
            const tGaussSolution a = SolveGauss3x5(mended, report), b = SolveGauss3x5(old, report);
            ASSERT_EQ(a.SolutionType, b.SolutionType) << "plane-plane " << planePlane;
            ASSERT_TRUE(Near(a.SolutionConstants, b.SolutionConstants)) << "plane-plane " << planePlane;
            ASSERT_TRUE(Near(a.SolutionFactors, b.SolutionFactors)) << "plane-plane " << planePlane;
        }
    }
    EXPECT_GT(lineLine, 3000);
    EXPECT_GT(linePlane, 3000);
    EXPECT_GT(planePlane, 3000);
    EXPECT_GT(residuePivots, 100) << "the original found a point for many parallel lines";
}
