// The six solvers: each reads a triangulated system of its shape and classifies the solution set.
#include "TavikGauss.h"

#include "TavikMath.h"

#include <cmath>

namespace {
// Counts as zero inside the solver (|v| < 1e-4, NaN included).
bool Z(Single v) {
    return IsZeroCoefficient(v);
}

Single S(double v) {
    return static_cast<Single>(v);
}

tGaussSolution Classified(tGaussSolutionType type) {
    tGaussSolution s = ClearGaussSolution();
    s.SolutionType = type;
    return s;
}

tGaussSolution Point(tGaussSolutionType type, double u1, double u2, double u3, double u4) {
    tGaussSolution s = Classified(type);
    s.SolutionConstants = MakeVector4f(S(u1), S(u2), S(u3), S(u4));
    return s;
}

tGaussSolution Line(tGaussSolutionType type, const tVector4f& constants, const tVector4f& factors) {
    tGaussSolution s = Classified(type);
    s.SolutionConstants = constants;
    s.SolutionFactors = factors;
    return s;
}

tGaussSolution Failed(const char* message, const tGaussMatrix& m, tBugReport& report) {
    ReportUnsolvableMatrix(message, m, report);
    return ClearGaussSolution();
}
} // namespace

// Unknowns lambda, mu in columns 1, 2, right-hand side in column 3. Every classified case needs
// m21 to count as zero, so any other matrix is reported. Example: rows (2, 1 | 5), (0, 3 | 6) give
// mu = 2, lambda = 1.5.
tGaussSolution SolveGauss2x3(const tGaussMatrix& a, tBugReport& report) {
    const double m11 = a.m(1, 1), m12 = a.m(1, 2), m13 = a.m(1, 3);
    const double m21 = a.m(2, 1), m22 = a.m(2, 2), m23 = a.m(2, 3);
    if (Z(m21) && !Z(m22)) {
        const double mu = m23 / m22;
        const double lambda = (m13 - mu * m12) / m11;
        return Point(SOLUTION_UNIQUE, lambda, mu, 0, 0);
    }
    // An empty row 2 leaves one equation in two unknowns; zero coefficients with a nonzero right
    // side contradict each other.
    if (Z(m21) && Z(m22) && Z(m23)) return Classified(SOLUTION_INF);
    if (Z(m21) && Z(m22) && !Z(m23)) return Classified(SOLUTION_NONE);
    return Failed("Error: Unable to solve 2x3-matrix", a, report);
}

// Unknowns x, y, z in columns 1 to 3, right-hand side in column 4. A row 2 without coefficients
// means parallel or equal planes; otherwise the first branch whose zero pattern matches picks the
// free unknown and returns point plus t times direction, with fourth components 0.
tGaussSolution SolveGauss2x4(const tGaussMatrix& a) {
    const double m11 = a.m(1, 1), m12 = a.m(1, 2), m13 = a.m(1, 3), m14 = a.m(1, 4);
    const double m22 = a.m(2, 2), m23 = a.m(2, 3), m24 = a.m(2, 4);
    const bool z11 = Z(a.m(1, 1)), z12 = Z(a.m(1, 2)), z13 = Z(a.m(1, 3));
    const bool z21 = Z(a.m(2, 1)), z22 = Z(a.m(2, 2)), z23 = Z(a.m(2, 3)), z24 = Z(a.m(2, 4));
    if (z21 && z22 && z23 && !z24) return Classified(SOLUTION_PLANE_PARALLEL);
    if (z21 && z22 && z23 && z24) return Classified(SOLUTION_PLANE_EQUAL);

    auto line = [](double x, double y, double z, double dx, double dy, double dz) {
        return Line(SOLUTION_INTERSECTION_LINE, MakeVector4f(S(x), S(y), S(z), 0),
                    MakeVector4f(S(dx), S(dy), S(dz), 0));
    };
    // The branches with direction (1, 0, 0) all need the x coefficient to count as zero in both
    // rows, so x is free.
    if (z11 && z12 && !z13 && z21 && !z22 && z23) return line(0, m24 / m22, m14 / m13, 1, 0, 0);
    if (z11 && !z12 && z13 && z21 && z22 && !z23) return line(0, m14 / m12, m24 / m23, 1, 0, 0);
    // z = t is free, y comes from row 2, x from row 1. Example: x + y + z = 3 and y + z = 1 give
    // point (2, 1, 0) and direction (0, −1, 1).
    if (!z11 && z21 && !z22 && !z23)
        return line((m14 * m22 - m24 * m12) / (m11 * m22), m24 / m22, 0,
                    (m12 * m23 - m13 * m22) / (m11 * m22), -m23 / m22, 1);
    if (z11 && z21 && z22 && !z23) return line(0, (m14 - m13 * m24 / m23) / m12, m24 / m23, 1, 0, 0);
    if (z11 && z12 && z21) return line(0, (m24 - m23 * m14 / m13) / m22, m14 / m13, 1, 0, 0);
    if (!z11 && z21 && z22 && !z23)
        return line((m14 * m23 - m13 * m24) / (m11 * m23), 0, m24 / m23, -m12 / m11, 1, 0);
    if (!z11 && z21 && !z22 && z23)
        return line((m14 * m22 - m12 * m24) / (m11 * m22), m24 / m22, 0, -m13 / m11, 0, 1);
    if (z11 && z21 && !z22 && z23) return line(0, m24 / m22, (m14 - m12 * m24 / m22) / m13, 1, 0, 0);
    // Other patterns, among them any m21 that does not count as zero, return INTERSECTION_LINE
    // with zero point and direction and no report.
    return Classified(SOLUTION_INTERSECTION_LINE);
}

// Lambda and mu in columns 1, 2, right-hand side in column 3. A row of zero coefficients with a
// nonzero right side means no common point: PARALLEL when neither lower row holds a mu pivot, SKEW
// when the other one does.
tGaussSolution SolveGauss3x3(const tGaussMatrix& a, tBugReport& report) {
    const double m11 = a.m(1, 1), m12 = a.m(1, 2), m13 = a.m(1, 3);
    const double m22 = a.m(2, 2), m23 = a.m(2, 3);
    const double m32 = a.m(3, 2), m33 = a.m(3, 3);
    const bool z21 = Z(a.m(2, 1)), z22 = Z(a.m(2, 2)), z23 = Z(a.m(2, 3));
    const bool z31 = Z(a.m(3, 1)), z32 = Z(a.m(3, 2)), z33 = Z(a.m(3, 3));

    // Every row is tested in turn; a later match overrides an earlier one.
    bool matched = false;
    tGaussSolution s = ClearGaussSolution();
    auto classify = [&](bool condition, tGaussSolutionType type) {
        if (!condition) return false;
        s = Classified(type);
        matched = true;
        return true;
    };
    classify(z21 && z22 && !z23 && z31 && z32 && z33, SOLUTION_LINE_PARALLEL);
    classify(z21 && z22 && z23 && z31 && z32 && !z33, SOLUTION_LINE_PARALLEL);
    classify(z21 && z22 && !z23 && z31 && z32 && !z33, SOLUTION_LINE_PARALLEL);
    classify(z21 && !z22 && z31 && z32 && !z33, SOLUTION_LINE_SKEW);
    classify(z21 && z22 && !z23 && z31 && !z32, SOLUTION_LINE_SKEW);
    classify(z21 && z22 && z23 && z31 && z32 && z33, SOLUTION_LINE_EQUAL);
    // Example: rows (1, 1 | 3), (0, 2 | 2), (0, 0 | 0) give mu = 1, lambda = 2.
    if (classify(z21 && !z22 && z31 && z32 && z33, SOLUTION_INTERSECTION_POINT)) {
        const double mu = m23 / m22;
        s = Point(SOLUTION_INTERSECTION_POINT, (m13 - mu * m12) / m11, mu, 0, 0);
    }
    if (classify(z21 && z22 && z23 && z31 && !z32, SOLUTION_INTERSECTION_POINT)) {
        const double mu = m33 / m32;
        s = Point(SOLUTION_INTERSECTION_POINT, (m13 - mu * m12) / m11, mu, 0, 0);
    }
    // Reported exactly when m21 or m31 does not count as zero, or when rows 2 and 3 both hold a mu
    // pivot.
    if (!matched) return Failed("Error: Unable to solve 3x3-matrix", a, report);
    return s;
}

// Lambda, mu, sigma in columns 1 to 3, right side in column 4, solved from row 3 up. Example: rows
// (1, 0, 0 | 1), (0, 2, 0 | 4), (0, 0, 4 | 2) give sigma = 0.5, mu = 2, lambda = 1.
tGaussSolution SolveGauss3x4(const tGaussMatrix& a) {
    const double m11 = a.m(1, 1), m12 = a.m(1, 2), m13 = a.m(1, 3), m14 = a.m(1, 4);
    const double m22 = a.m(2, 2), m23 = a.m(2, 3), m24 = a.m(2, 4);
    const double m33 = a.m(3, 3), m34 = a.m(3, 4);
    // A last pivot that counts as zero is a rank deficit, not a divisor: dividing by a rounding residue
    // would put the point of a parallel line some 1e8 units away.
    if (Z(a.m(3, 3))) {
        const Single nan = NegativeNaN();
        return Point(Z(a.m(3, 4)) ? SOLUTION_LINE_EQUAL : SOLUTION_LINE_PARALLEL, nan, nan, nan, 0);
    }
    const double sigma = m34 / m33;
    const double mu = (m24 - sigma * m23) / m22;
    const double lambda = (m14 - sigma * m13 - mu * m12) / m11;
    tGaussSolution s = Point(SOLUTION_INTERSECTION_POINT, lambda, mu, sigma, 0);
    const tVector4f& c = s.SolutionConstants;
    // NaN after narrowing, such as 0 / 0 from an exact zero pivot in row 1 or 2, becomes
    // LINE_EQUAL and infinity LINE_PARALLEL; the infinity test runs last, so a result holding both
    // ends as PARALLEL.
    if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b)) s.SolutionType = SOLUTION_LINE_EQUAL;
    if (std::isinf(c.r) || std::isinf(c.g) || std::isinf(c.b)) s.SolutionType = SOLUTION_LINE_PARALLEL;
    return s;
}

// Lambda, mu, sigma, phi in columns 1 to 4, right side in column 5. An empty coefficient row 3
// means parallel or equal planes; otherwise sigma or phi stays free and the answer is a line in
// the four unknowns.
tGaussSolution SolveGauss3x5(const tGaussMatrix& a, tBugReport& report) {
    const double m11 = a.m(1, 1), m12 = a.m(1, 2), m13 = a.m(1, 3), m14 = a.m(1, 4), m15 = a.m(1, 5);
    const double m22 = a.m(2, 2), m23 = a.m(2, 3), m24 = a.m(2, 4), m25 = a.m(2, 5);
    const double m33 = a.m(3, 3), m34 = a.m(3, 4), m35 = a.m(3, 5);
    const bool rowThreeZero = Z(a.m(3, 1)) && Z(a.m(3, 2)) && Z(a.m(3, 3)) && Z(a.m(3, 4));
    if (rowThreeZero && !Z(a.m(3, 5))) return Classified(SOLUTION_PLANE_PARALLEL);
    if (rowThreeZero) return Classified(SOLUTION_PLANE_EQUAL);

    // Products and quotients in the order written, left to right within each product.
    if (!Z(a.m(3, 3))) {
        // phi = t is free.
        const double d = m22 * m33;
        const double mu0 = (m25 * m33 - m23 * m35) / d;
        const double mu1 = -((m33 * m24 - m23 * m34) / d);
        const double e = m11 * m22 * m33;
        const double lambda0 = (m22 * m33 * m15 - m12 * m25 * m33 + m12 * m23 * m35 - m13 * m22 * m35) / e;
        const double lambda1 = (m12 * m33 * m24 - m12 * m23 * m34 + m22 * m13 * m34 - m22 * m33 * m14) / e;
        // Example: rows (1, 0, 0, 0 | 1), (0, 1, 0, 0 | 2), (0, 0, 1, 1 | 3) give constants (1, 2,
        // 3, 0) and factors (0, 0, −1, 1), so sigma = 3 − t.
        return Line(SOLUTION_INTERSECTION_LINE, MakeVector4f(S(lambda0), S(mu0), S(m35 / m33), 0),
                    MakeVector4f(S(lambda1), S(mu1), S(-m34 / m33), 1));
    }
    // Row 3 now reads m34 phi = m35, so phi is fixed and sigma = t.
    if (!Z(a.m(3, 4))) {
        // phi is fixed, sigma = t is free.
        const double mu0 = (m34 * m25 - m24 * m35) / (m34 * m22);
        const double mu1 = -(m23 / m22);
        const double e = m11 * m34 * m22;
        const double lambda0 = (m15 * m34 * m22 - m12 * m34 * m25 + m12 * m24 * m35 - m14 * m35 * m22) / e;
        const double lambda1 = (m12 * m34 * m23 - m13 * m34 * m22) / e;
        return Line(SOLUTION_INTERSECTION_LINE, MakeVector4f(S(lambda0), S(mu0), 0, S(m35 / m34)),
                    MakeVector4f(S(lambda1), S(mu1), 1, 0));
    }
    // Reached only when m33 and m34 count as zero but m31 or m32 does not.
    return Failed("Error: Unable to solve 3x5-matrix", a, report);
}

// Lambda, mu, sigma, phi in columns 1 to 4, right side in column 5. Row 4 must read (0, 0, 0,
// pivot); since NaN counts as zero, a NaN pivot there gives NONE too.
tGaussSolution SolveGauss4x5(const tGaussMatrix& a) {
    if (!(Z(a.m(4, 1)) && Z(a.m(4, 2)) && Z(a.m(4, 3)) && !Z(a.m(4, 4)))) return Classified(SOLUTION_NONE);
    // Four points in one plane leave a pivot that counts as zero; when it is a rounding residue rather
    // than an exact 0 the last row is blown up and looks regular, so every pivot is checked.
    if (Z(a.m(1, 1)) || Z(a.m(2, 2)) || Z(a.m(3, 3))) return Classified(SOLUTION_NONE);
    // Each intermediate is stored as Single before it is used further.
    const Single phi = S(double(a.m(4, 5)) / a.m(4, 4));
    const Single sigma = S((double(a.m(3, 5)) - double(phi) * a.m(3, 4)) / a.m(3, 3));
    const Single mu =
        S((double(a.m(2, 5)) - double(phi) * a.m(2, 4) - double(sigma) * a.m(2, 3)) / a.m(2, 2));
    const Single lambda =
        S((double(a.m(1, 5)) - double(phi) * a.m(1, 4) - double(sigma) * a.m(1, 3) - double(mu) * a.m(1, 2)) /
          a.m(1, 1));
    tGaussSolution s = Classified(SOLUTION_UNIQUE);
    s.SolutionConstants = MakeVector4f(lambda, mu, sigma, phi);
    return s;
}
