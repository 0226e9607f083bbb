// Lines and planes typed with three decimals (coordinates up to ±100), stored in single precision and
// set up as the intersection routines set up their systems: every relation must come out as the decimal
// configuration has it, and nothing that lies 1e-3 or more apart may be classified as meeting.
#include "TavikGauss.h"
#include "TavikTypedDecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace {

// The unit of the typed thousandths: 1 for three decimals up to ±100; other units try the same
// configurations a hundred times smaller or larger.
double gUnit = 1;

// The value as the program stores it.
tVector3f Stored(const tTyped& a) {
    // Typed values are whole thousandths: 12345 becomes 12.345 at unit 1 and 0.12345 at unit 0.01.
    // The scaling is done in double and rounded to Single once.
    const double u = gUnit / 1000;
    return {Single(double(a.x) * u), Single(double(a.y) * u), Single(double(a.z) * u)};
}

// A double vector, so that separations are measured on the stored values without rounding again to
// Single.
struct tVec {
    double x, y, z;
};
// Widening Single to double is exact, so every measurement starts from exactly the values the
// solver sees.
tVec Wide(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
tVec Sub(const tVec& a, const tVec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const tVec& a, const tVec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
tVec Cross(const tVec& a, const tVec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const tVec& a) {
    return std::sqrt(Dot(a, a));
}

// The right-hand side of the engine's systems: the difference of two stored points, formed in double
// and stored as Single.
tVector3f Difference(const tVector3f& a, const tVector3f& b) {
    // The subtraction is done in double and rounded once to Single, rather than rounding each
    // operand's difference in Single arithmetic.
    return {Single(double(a.x) - b.x), Single(double(a.y) - b.y), Single(double(a.z) - b.z)};
}

// One drawn configuration: its system, the class the decimals give it, and how far apart the stored
// objects are (0 where they meet).
struct tDrawn {
    // The system as built, before triangulation; Classify triangulates it.
    tGaussMatrix Matrix;
    // Each generator that accepts a draw overwrites this.
    tGaussSolutionType Expected = SOLUTION_ERROR;
    // Stays 0 for relations that meet; for separated ones Tally skips the draw unless this reaches
    // the minimum separation.
    double Separation = 0;
    // Failure text, built from the stored values.
    std::string Text;
};

// Prints the stored Single values, not the typed integers, so a failure shows what the solver
// received; the trailing space lets the calls be concatenated.
std::string Show(const char* name, const tTyped& a) {
    const tVector3f v = Stored(a);
    std::ostringstream s;
    s << name << " (" << v.x << ", " << v.y << ", " << v.z << ") ";
    return s.str();
}

// Each row's size is that of the largest coordinate of the points that span the objects (their base
// points and the ends of their direction vectors), as the engine notes it.
void NoteRowSizes(tGaussMatrix& m, std::initializer_list<std::pair<tTyped, tTyped>> pointsAndDirections) {
    // Each pair is a base point and a direction vector; a plane contributes one pair for each of
    // its two directions.
    for (const auto& [p, d] : pointsAndDirections) {
        const tVector3f a = Stored(p), b = Stored(d);
        // The end of the direction is base plus direction, formed in double.
        const double base[3] = {a.x, a.y, a.z},
                     end[3] = {double(a.x) + b.x, double(a.y) + b.y, double(a.z) + b.z};
        // Each row keeps the largest magnitude seen so far. For example, base (1, -50, 3) with
        // direction (2, 10, -4) ends at (3, -40, -1), so row 2 gets at least 50.
        for (int r = 0; r < 3; ++r)
            m.RowSizes[size_t(r)] = Single(
                std::fmax(double(m.RowSizes[size_t(r)]), std::fmax(std::fabs(base[r]), std::fabs(end[r]))));
    }
}

// λ·d1 − μ·d2 = P2 − P1, as the line–line intersection builds it.
tGaussMatrix LineLine(const tTyped& p1, const tTyped& d1, const tTyped& p2, const tTyped& d2) {
    const tVector3f a = Stored(d1), b = Stored(d2), w = Difference(Stored(p2), Stored(p1));
    tGaussMatrix m = MakeGaussMatrix3x3(a.x, -b.x, w.x, a.y, -b.y, w.y, a.z, -b.z, w.z);
    NoteRowSizes(m, {{p1, d1}, {p2, d2}});
    return m;
}

// λ·d − σ·u − φ·w = A − P, as the line–plane intersection builds it.
tGaussMatrix LinePlane(const tTyped& p, const tTyped& d, const tTyped& a0, const tTyped& u, const tTyped& w) {
    // Unknowns λ, σ, φ in columns 1 to 3, right-hand side in column 4.
    const tVector3f e = Stored(d), f = Stored(u), g = Stored(w), r = Difference(Stored(a0), Stored(p));
    tGaussMatrix m = MakeGaussMatrix3x4(e.x, -f.x, -g.x, r.x, e.y, -f.y, -g.y, r.y, e.z, -f.z, -g.z, r.z);
    NoteRowSizes(m, {{p, d}, {a0, u}, {a0, w}});
    return m;
}

// λ·u1 + μ·w1 − σ·u2 − φ·w2 = A2 − A1, as the plane–plane intersection builds it.
tGaussMatrix PlanePlane(const tTyped& a1, const tTyped& u1, const tTyped& w1, const tTyped& a2,
                        const tTyped& u2, const tTyped& w2) {
    // Four direction columns plus the right-hand side make the 3 × 5 system.
    const tVector3f p = Stored(u1), q = Stored(w1), r = Stored(u2), s = Stored(w2);
    const tVector3f t = Difference(Stored(a2), Stored(a1));
    tGaussMatrix m =
        MakeGaussMatrix3x5(p.x, q.x, -r.x, -s.x, t.x, p.y, q.y, -r.y, -s.y, t.y, p.z, q.z, -r.z, -s.z, t.z);
    NoteRowSizes(m, {{a1, u1}, {a1, w1}, {a2, u2}, {a2, w2}});
    return m;
}

// a·x + b·y + c·z = k typed as coordinates: the rows of the 2 × 4 system as they are.
tGaussMatrix CoordinatePlanes(const tTyped& n1, int64_t k1, const tTyped& n2, int64_t k2) {
    // The constants are packed into the x of a tTyped, so they get the same unit conversion as the
    // coordinates; no row sizes are noted for this system.
    const tVector3f a = Stored(n1), b = Stored(n2);
    const Single e = Stored({k1, 0, 0}).x, f = Stored({k2, 0, 0}).x;
    return MakeGaussMatrix2x4(a.x, a.y, a.z, e, b.x, b.y, b.z, f);
}

// Distance between two non-parallel lines: the projection of P2 − P1 onto n = d1 × d2, divided by
// |n|.
double LineLineSeparation(const tTyped& p1, const tTyped& d1, const tTyped& p2, const tTyped& d2) {
    const tVec w = Sub(Wide(Stored(p2)), Wide(Stored(p1)));
    const tVec n = Cross(Wide(Stored(d1)), Wide(Stored(d2)));
    return std::fabs(Dot(w, n)) / Length(n);
}

double ParallelLinesSeparation(const tTyped& p1, const tTyped& d1, const tTyped& p2) {
    const tVec w = Sub(Wide(Stored(p2)), Wide(Stored(p1)));
    const tVec d = Wide(Stored(d1));
    return Length(Cross(w, d)) / Length(d);
}

// Distance from p to the plane: the projection of p − a0 onto the normal u × w, divided by its
// length.
double PointPlaneSeparation(const tTyped& p, const tTyped& a0, const tTyped& u, const tTyped& w) {
    const tVec n = Cross(Wide(Stored(u)), Wide(Stored(w)));
    return std::fabs(Dot(Sub(Wide(Stored(p)), Wide(Stored(a0))), n)) / Length(n);
}

// Two independent directions: their cross product, in exact thousandths², is not zero.
bool Independent(const tTyped& a, const tTyped& b) {
    return !IsZero(Cross(a, b));
}

using tGenerator = std::function<bool(tTypist&, tDrawn&)>;

// Rows and Cols give the system's shape, which picks the solver in Classify.
struct tRelation {
    const char* Name;
    int Rows, Cols;
    // Returns false to reject a draw; Tally then draws again without counting it.
    tGenerator Draw;
};

const tRelation kRelations[] = {
    {"crossing lines", 3, 3,
     [](tTypist& t, tDrawn& c) {
         // Both lines pass through x, because p1 = x − k·d1 gives x = p1 + k·d1, so they meet
         // exactly in the typed integers.
         const tTyped x = t.Vector(kLimit), d1 = t.Vector(40000), d2 = t.Vector(40000);
         const tTyped p1 = x + int64_t(-t.Whole(-2, 2)) * d1, p2 = x + int64_t(-t.Whole(-2, 2)) * d2;
         // Independent directions rule out parallel lines; out-of-range base points are redrawn.
         if (!Independent(d1, d2) || !InRange(p1) || !InRange(p2)) return false;
         c.Matrix = LineLine(p1, d1, p2, d2);
         c.Expected = SOLUTION_INTERSECTION_POINT;
         c.Text = Show("p1", p1) + Show("d1", d1) + Show("p2", p2) + Show("d2", d2);
         return true;
     }},
    {"coincident lines", 3, 3,
     [](tTypist& t, tDrawn& c) {
         const tTyped p1 = t.Vector(kLimit), d1 = t.Vector(40000);
         const int k = t.Whole(-2, 2), m = t.Whole(-2, 2);
         const tTyped p2 = p1 + int64_t(k) * d1, d2 = int64_t(m) * d1;
         if (IsZero(d1) || m == 0 || !InRange(p2) || !InRange(d2)) return false;
         c.Matrix = LineLine(p1, d1, p2, d2);
         c.Expected = SOLUTION_LINE_EQUAL;
         c.Text = Show("p1", p1) + Show("d1", d1) + Show("p2", p2) + Show("d2", d2);
         return true;
     }},
    {"parallel lines", 3, 3,
     [](tTypist& t, tDrawn& c) {
         const tTyped p1 = t.Vector(kLimit), d1 = t.Vector(40000);
         const int m = t.Whole(-2, 2);
         const tTyped p2 = p1 + int64_t(t.Whole(-2, 2)) * d1 + t.Offset(), d2 = int64_t(m) * d1;
         if (IsZero(d1) || m == 0 || !InRange(p2) || !InRange(d2)) return false;
         // Measured on the stored values, which are what decides whether the case counts as
         // separated.
         c.Separation = ParallelLinesSeparation(p1, d1, p2);
         c.Matrix = LineLine(p1, d1, p2, d2);
         c.Expected = SOLUTION_LINE_PARALLEL;
         c.Text = Show("p1", p1) + Show("d1", d1) + Show("p2", p2) + Show("d2", d2);
         return true;
     }},
    {"skew lines", 3, 3,
     [](tTypist& t, tDrawn& c) {
         const tTyped x = t.Vector(kLimit), d1 = t.Vector(40000), d2 = t.Vector(40000);
         const tTyped p1 = x + int64_t(-t.Whole(-2, 2)) * d1;
         // Like the crossing case, but offset from x; if the offset leaves the lines still
         // meeting, the separation catches it.
         const tTyped p2 = x + int64_t(-t.Whole(-2, 2)) * d2 + t.Offset();
         if (!Independent(d1, d2) || !InRange(p1) || !InRange(p2)) return false;
         c.Separation = LineLineSeparation(p1, d1, p2, d2);
         c.Matrix = LineLine(p1, d1, p2, d2);
         c.Expected = SOLUTION_LINE_SKEW;
         c.Text = Show("p1", p1) + Show("d1", d1) + Show("p2", p2) + Show("d2", d2);
         return true;
     }},
    {"line lying in a plane", 3, 4,
     [](tTypist& t, tDrawn& c) {
         const tTyped a0 = t.Vector(kLimit), u = t.Vector(40000), w = t.Vector(40000);
         // p lies in the plane and d in its span, both as whole combinations of u and w.
         const tTyped p = a0 + int64_t(t.Whole(-2, 2)) * u + int64_t(t.Whole(-2, 2)) * w;
         const tTyped d = int64_t(t.Whole(-2, 2)) * u + int64_t(t.Whole(-2, 2)) * w;
         if (!Independent(u, w) || IsZero(d) || !InRange(p) || !InRange(d)) return false;
         c.Matrix = LinePlane(p, d, a0, u, w);
         c.Expected = SOLUTION_LINE_EQUAL;
         c.Text = Show("p", p) + Show("d", d) + Show("a", a0) + Show("u", u) + Show("w", w);
         return true;
     }},
    {"line parallel to a plane", 3, 4,
     [](tTypist& t, tDrawn& c) {
         const tTyped a0 = t.Vector(kLimit), u = t.Vector(40000), w = t.Vector(40000);
         // An offset lying within the plane leaves zero separation, and such draws are skipped.
         const tTyped p = a0 + int64_t(t.Whole(-2, 2)) * u + int64_t(t.Whole(-2, 2)) * w + t.Offset();
         const tTyped d = int64_t(t.Whole(-2, 2)) * u + int64_t(t.Whole(-2, 2)) * w;
         if (!Independent(u, w) || IsZero(d) || !InRange(p) || !InRange(d)) return false;
         c.Separation = PointPlaneSeparation(p, a0, u, w);
         c.Matrix = LinePlane(p, d, a0, u, w);
         c.Expected = SOLUTION_LINE_PARALLEL;
         c.Text = Show("p", p) + Show("d", d) + Show("a", a0) + Show("u", u) + Show("w", w);
         return true;
     }},
    {"line crossing a plane", 3, 4,
     [](tTypist& t, tDrawn& c) {
         // All five vectors are drawn independently, with no range check on sums because none are
         // formed.
         const tTyped p = t.Vector(kLimit), d = t.Vector(kLimit);
         const tTyped a0 = t.Vector(kLimit), u = t.Vector(kLimit), w = t.Vector(kLimit);
         const tTyped n = Cross(u, w);
         // An exact integer test: n·d = 0 means d is parallel to the plane, and such draws are
         // rejected.
         if (IsZero(n) || n.x * d.x + n.y * d.y + n.z * d.z == 0) return false;
         c.Matrix = LinePlane(p, d, a0, u, w);
         c.Expected = SOLUTION_INTERSECTION_POINT;
         c.Text = Show("p", p) + Show("d", d) + Show("a", a0) + Show("u", u) + Show("w", w);
         return true;
     }},
    {"equal parametric planes", 3, 5,
     [](tTypist& t, tDrawn& c) {
         const tTyped a1 = t.Vector(kLimit), u1 = t.Vector(40000), w1 = t.Vector(40000);
         // e, f, g and h mix u1 and w1 into the second plane's directions; a nonzero e·h − f·g
         // keeps them spanning the same plane. For example, 1, 2, 2, 4 gives 0 and is rejected.
         const int e = t.Whole(-2, 2), f = t.Whole(-2, 2), g = t.Whole(-2, 2), h = t.Whole(-2, 2);
         const tTyped a2 = a1 + int64_t(t.Whole(-2, 2)) * u1 + int64_t(t.Whole(-2, 2)) * w1;
         const tTyped u2 = int64_t(e) * u1 + int64_t(f) * w1, w2 = int64_t(g) * u1 + int64_t(h) * w1;
         if (!Independent(u1, w1) || e * h - f * g == 0 || !InRange(a2) || !InRange(u2) || !InRange(w2))
             return false;
         c.Matrix = PlanePlane(a1, u1, w1, a2, u2, w2);
         c.Expected = SOLUTION_PLANE_EQUAL;
         c.Text = Show("a1", a1) + Show("u1", u1) + Show("w1", w1) + Show("a2", a2) + Show("u2", u2) +
                  Show("w2", w2);
         return true;
     }},
    {"parallel parametric planes", 3, 5,
     [](tTypist& t, tDrawn& c) {
         const tTyped a1 = t.Vector(kLimit), u1 = t.Vector(40000), w1 = t.Vector(40000);
         const int e = t.Whole(-2, 2), f = t.Whole(-2, 2), g = t.Whole(-2, 2), h = t.Whole(-2, 2);
         // Same construction as the equal planes, with the base point shifted off plane 1.
         const tTyped a2 = a1 + int64_t(t.Whole(-2, 2)) * u1 + int64_t(t.Whole(-2, 2)) * w1 + t.Offset();
         const tTyped u2 = int64_t(e) * u1 + int64_t(f) * w1, w2 = int64_t(g) * u1 + int64_t(h) * w1;
         if (!Independent(u1, w1) || e * h - f * g == 0 || !InRange(a2) || !InRange(u2) || !InRange(w2))
             return false;
         // Distance of a2 from plane 1, which is also the distance between the two parallel
         // planes.
         c.Separation = PointPlaneSeparation(a2, a1, u1, w1);
         c.Matrix = PlanePlane(a1, u1, w1, a2, u2, w2);
         c.Expected = SOLUTION_PLANE_PARALLEL;
         c.Text = Show("a1", a1) + Show("u1", u1) + Show("w1", w1) + Show("a2", a2) + Show("u2", u2) +
                  Show("w2", w2);
         return true;
     }},
    {"parametric planes meeting in a line", 3, 5,
     [](tTypist& t, tDrawn& c) {
         const tTyped a1 = t.Vector(kLimit), u1 = t.Vector(kLimit), w1 = t.Vector(kLimit);
         const tTyped a2 = t.Vector(kLimit), u2 = t.Vector(kLimit), w2 = t.Vector(kLimit);
         const tTyped n1 = Cross(u1, w1), n2 = Cross(u2, w2);
         // The normals are parallel when both directions of the second plane are normal to the first's
         // (the cross product of the normals would leave 64 bits).
         const auto dot = [](const tTyped& a, const tTyped& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
         if (IsZero(n1) || IsZero(n2) || (dot(n1, u2) == 0 && dot(n1, w2) == 0)) return false;
         c.Matrix = PlanePlane(a1, u1, w1, a2, u2, w2);
         c.Expected = SOLUTION_INTERSECTION_LINE;
         c.Text = Show("a1", a1) + Show("u1", u1) + Show("w1", w1) + Show("a2", a2) + Show("u2", u2) +
                  Show("w2", w2);
         return true;
     }},
    {"equal coordinate planes", 2, 4,
     [](tTypist& t, tDrawn& c) {
         const tTyped n1 = t.Vector(50000);
         // The constant is the x of a vector drawn to the coordinate limit, so it has a
         // coordinate's range.
         const int64_t k1 = t.Vector(kLimit).x;
         const int m = t.Whole(-2, 2);
         if (IsZero(n1) || m == 0) return false;
         // Scaling both the normal and the constant by m gives the same plane.
         c.Matrix = CoordinatePlanes(n1, k1, int64_t(m) * n1, m * k1);
         c.Expected = SOLUTION_PLANE_EQUAL;
         c.Text = Show("n1", n1) + Show("k1", {k1, 0, 0}) + "times " + std::to_string(m) + " ";
         return true;
     }},
    {"parallel coordinate planes", 2, 4,
     [](tTypist& t, tDrawn& c) {
         const tTyped n1 = t.Vector(50000);
         const int64_t k1 = t.Vector(kLimit).x, shift = t.Offset().x;
         const int m = t.Whole(-2, 2);
         if (IsZero(n1) || m == 0) return false;
         const tTyped n2 = int64_t(m) * n1;
         // Plane 2 is n1·x = k1 + shift/m.
         const int64_t k2 = m * k1 + shift;
         c.Matrix = CoordinatePlanes(n1, k1, n2, k2);
         const tVec a = Wide(Stored(n1));
         // The constants are compared after dividing by m. For example, stored n1 = (3, 4, 0), k1
         // = 2, m = 2 and k2 = 6 give |3 − 2| / 5 = 0.2; a zero shift gives 0, and the draw is
         // skipped.
         c.Separation = std::fabs(double(Stored({k2, 0, 0}).x) / m - Stored({k1, 0, 0}).x) / Length(a);
         c.Expected = SOLUTION_PLANE_PARALLEL;
         c.Text = Show("n1", n1) + Show("k1", {k1, 0, 0}) + Show("n2", n2) + Show("k2", {k2, 0, 0});
         return true;
     }},
    {"coordinate planes meeting in a line", 2, 4,
     [](tTypist& t, tDrawn& c) {
         const tTyped n1 = t.Vector(kLimit), n2 = t.Vector(kLimit);
         const int64_t k1 = t.Vector(kLimit).x, k2 = t.Vector(kLimit).x;
         // Non-parallel normals make the planes meet in a line.
         if (IsZero(Cross(n1, n2))) return false;
         c.Matrix = CoordinatePlanes(n1, k1, n2, k2);
         c.Expected = SOLUTION_INTERSECTION_LINE;
         c.Text = Show("n1", n1) + Show("k1", {k1, 0, 0}) + Show("n2", n2) + Show("k2", {k2, 0, 0});
         return true;
     }},
};

// Triangulates the system, then picks the solver by shape: two rows take the 2 × 4 solver, three
// columns the 3 × 3, four the 3 × 4, and anything else the 3 × 5. The bug report is local and
// discarded.
tGaussSolutionType Classify(const tGaussMatrix& m, int rows, int cols) {
    tBugReport report;
    const tGaussMatrix t = TriangulateGaussMatrix(m, rows, cols);
    if (rows == 2) return SolveGauss2x4(t).SolutionType;
    if (cols == 3) return SolveGauss3x3(t, report).SolutionType;
    if (cols == 4) return SolveGauss3x4(t).SolutionType;
    return SolveGauss3x5(t, report).SolutionType;
}

// Classes where the objects share at least one point; the parallel and skew classes do not count.
bool Meets(tGaussSolutionType type) {
    return type == SOLUTION_INTERSECTION_POINT || type == SOLUTION_INTERSECTION_LINE ||
           type == SOLUTION_LINE_EQUAL || type == SOLUTION_PLANE_EQUAL;
}

// What counts as separated: 1e-3, and at least 1e-5 of the scene's size (coordinates up to 100 units);
// single precision cannot tell less apart.
double MinimumSeparation(double unit) {
    // At unit 1 this gives max(1e-3, 1e-3) = 1e-3, at unit 100 it gives 0.1, and at unit 0.01 it
    // gives 1e-3.
    return std::fmax(1e-3, 1e-5 * 100 * unit);
}

// Misclassified configurations of each relation, at one unit.
struct tTally {
    // Cases counts only accepted draws; SeparatedButMeeting is a subset of Wrong.
    int Cases = 0, Wrong = 0, SeparatedButMeeting = 0;
    std::string FirstWrong;
};

// Sets the global unit that Stored reads, so every generator call in the loop uses it. The loop
// runs until the requested number of cases is accepted.
tTally Tally(const tRelation& relation, uint32_t seed, double unit, int cases) {
    gUnit = unit;
    tTypist typist(seed);
    tTally tally;
    while (tally.Cases < cases) {
        tDrawn drawn;
        // Rejected draws consume random numbers but are not counted.
        if (!relation.Draw(typist, drawn)) continue;
        // A separated configuration must be separated as stored, too.
        const bool meets = Meets(drawn.Expected);
        // Written as a negated >=, so a NaN separation is skipped as well.
        if (!meets && !(drawn.Separation >= MinimumSeparation(unit))) continue;
        ++tally.Cases;
        const tGaussSolutionType got = Classify(drawn.Matrix, relation.Rows, relation.Cols);
        if (got == drawn.Expected) continue;
        ++tally.Wrong;
        // The worst kind of error: objects at least the minimum separation apart reported as
        // meeting.
        if (!meets && Meets(got)) ++tally.SeparatedButMeeting;
        // Only the first misclassification is kept, for the failure message.
        if (tally.FirstWrong.empty())
            tally.FirstWrong = drawn.Text + "-> class " + std::to_string(got) + ", separation " +
                               std::to_string(drawn.Separation);
    }
    // Restores the default so that later Stored calls use unit 1.
    gUnit = 1;
    return tally;
}

} // namespace

// Three decimals up to ±100: the values students type.
TEST(GaussDecimalInputs, EveryRelationIsClassifiedAsTyped) {
    // The seed is incremented for each relation, so each relation draws its own reproducible
    // sequence.
    uint32_t seed = 20250301;
    for (const tRelation& relation : kRelations) {
        const tTally t = Tally(relation, seed++, 1, 10000);
        EXPECT_EQ(t.Wrong, 0) << relation.Name << ": " << t.Wrong << " of " << t.Cases << " misclassified ("
                              << t.SeparatedButMeeting
                              << " of them separated but meeting); first: " << t.FirstWrong;
    }
}

// The same configurations a hundred times smaller (coordinates up to ±1) and larger (up to ±10000): the
// classes do not depend on how large the numbers are.
TEST(GaussDecimalInputs, ClassesDoNotDependOnTheSizeOfTheNumbers) {
    // The seed is reset for each unit, so both units draw the same typed integers, and the
    // configurations differ only in scale.
    for (const double unit : {0.01, 100.0}) {
        uint32_t seed = 777;
        for (const tRelation& relation : kRelations) {
            const tTally t = Tally(relation, seed++, unit, 2000);
            EXPECT_EQ(t.Wrong, 0) << relation.Name << " at unit " << unit << ": " << t.Wrong << " of "
                                  << t.Cases << " misclassified (" << t.SeparatedButMeeting
                                  << " of them separated but meeting); first: " << t.FirstWrong;
        }
    }
}
