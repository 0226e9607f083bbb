// Lines and planes typed with three decimals (up to ±100) through the engine: intersections exist exactly
// where the typed objects meet, and the distances of separated objects are their separation, in every
// input form that reaches the solver or the parallelism tests.
#include "DistanceTestSupport.h"
#include "TavikTypedDecimals.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Thousandths as stored.
tVector3f Stored(const tTyped& a) {
    return {Single(double(a.x) / 1000), Single(double(a.y) / 1000), Single(double(a.z) / 1000)};
}

// What the test expects of one drawn configuration.
struct tExpectation {
    bool Meets = false;     // the intersection construction has a result (a point or a line)
    bool Separated = false; // the objects lie apart (at least kMinimumSeparation, or the draw is repeated)
    double Separation = 0;  // their distance; 0 where they meet or lie in one another
};

constexpr double kMinimumSeparation = 1e-3;
constexpr int kCases = 1000;

class DecimalInputs : public MeasurementFixture {
  protected:
    void SetPoints(const std::string& name, std::initializer_list<tTyped> slots) {
        int slot = 1;
        for (const tTyped& v : slots) SetSlot(name, slot++, Stored(v));
    }
    // A plane a·x + b·y + c·z = k with the numbers given in thousandths.
    void SetCoordinates(const std::string& name, const tTyped& n, int64_t k) {
        const tVector3f s = Stored(n);
        SetSlot(name, 1, {s.x, 0, 0});
        SetSlot(name, 2, {s.y, 0, 0});
        SetSlot(name, 3, {s.z, 0, 0});
        SetSlot(name, 4, Stored({k, 0, 0}));
    }
    double Value(const std::string& distance) const { return Slot(distance, 1).x; }

    // Draws kCases configurations with `draw` (false: draw again), recomputes the intersection and the
    // distance, and counts those that disagree with the expectation.
    void Check(const char* relation, const std::string& intersection, const std::string& distance,
               const std::function<bool(tTypist&, tExpectation&)>& draw, uint32_t seed) {
        tTypist typist(seed);
        int cases = 0, wrongIntersections = 0, wrongDistances = 0;
        while (cases < kCases) {
            tExpectation expected;
            if (!draw(typist, expected)) continue;
            if (expected.Separated && !(expected.Separation >= kMinimumSeparation)) continue;
            ++cases;
            Recompute(intersection);
            Recompute(distance);
            const bool meets = !AnyNaN(Slot(intersection, 1));
            if (meets != expected.Meets && ++wrongIntersections == 1)
                ADD_FAILURE() << relation << ": the intersection " << (meets ? "exists" : "is missing")
                              << " (separation " << expected.Separation << ")";
            const double value = Value(distance);
            // Objects that meet or lie in one another measure 0, or the rounding of the points the distance
            // is measured between.
            const bool distanceRight =
                std::fabs(value - expected.Separation) <= 5e-4 + 2e-4 * expected.Separation;
            if (!distanceRight && ++wrongDistances == 1)
                ADD_FAILURE() << relation << ": distance " << value << " instead of " << expected.Separation;
        }
        EXPECT_EQ(wrongIntersections, 0)
            << relation << ": intersections wrong in " << wrongIntersections << " of " << cases;
        EXPECT_EQ(wrongDistances, 0) << relation << ": distances wrong in " << wrongDistances << " of "
                                     << cases;
    }
};

struct tWide {
    double x, y, z;
};
tWide W(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
tWide Sub(const tWide& a, const tWide& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double DotW(const tWide& a, const tWide& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
tWide CrossW(const tWide& a, const tWide& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double LengthW(const tWide& a) {
    return std::sqrt(DotW(a, a));
}

} // namespace

// A line given by point and vector against one given by two points.
TEST_F(DecimalInputs, LinesMeetExactlyWhenTyped) {
    const std::string g = LinePV({}, {1, 0, 0}), h = LinePP({}, {0, 1, 0});
    const std::string cut = Compute("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", {g, h});
    const std::string gap = Compute("CALCULATION:DISTANCE_LINE_LINE", {g, h});
    // p2 + d2 is the second line's second point.
    auto set = [&](const tTyped& p1, const tTyped& d1, const tTyped& p2, const tTyped& d2) {
        SetPoints(g, {p1, d1});
        SetPoints(h, {p2, p2 + d2});
    };
    auto separation = [&](bool parallel) {
        const tWide p1 = W(Slot(g, 1)), d1 = W(Slot(g, 2)), p2 = W(Slot(h, 1)), d2 = Sub(W(Slot(h, 2)), p2);
        if (parallel) return LengthW(CrossW(Sub(p2, p1), d1)) / LengthW(d1);
        const tWide n = CrossW(d1, d2);
        return std::fabs(DotW(Sub(p2, p1), n)) / LengthW(n);
    };
    Check(
        "crossing lines", cut, gap,
        [&](tTypist& t, tExpectation& e) {
            const tTyped x = t.Vector(kLimit), d1 = t.Vector(40000), d2 = t.Vector(40000);
            const tTyped p1 = x + t.Whole(-2, 2) * d1, p2 = x + t.Whole(-2, 2) * d2;
            if (IsZero(Cross(d1, d2)) || !InRange(p1) || !InRange(p2) || !InRange(p2 + d2)) return false;
            set(p1, d1, p2, d2);
            e.Meets = true;
            return true;
        },
        1);
    Check(
        "coincident lines", cut, gap,
        [&](tTypist& t, tExpectation& e) {
            const tTyped p1 = t.Vector(kLimit), d1 = t.Vector(40000);
            const int64_t m = t.Whole(-2, 2);
            const tTyped p2 = p1 + t.Whole(-2, 2) * d1, d2 = m * d1;
            if (IsZero(d1) || m == 0 || !InRange(p2) || !InRange(p2 + d2)) return false;
            set(p1, d1, p2, d2);
            e.Meets = false; // no single point: the intersection stays invalid, the distance is 0
            return true;
        },
        2);
    Check(
        "parallel lines", cut, gap,
        [&](tTypist& t, tExpectation& e) {
            const tTyped p1 = t.Vector(kLimit), d1 = t.Vector(40000);
            const int64_t m = t.Whole(-2, 2);
            const tTyped p2 = p1 + t.Whole(-2, 2) * d1 + t.Offset(), d2 = m * d1;
            if (IsZero(d1) || m == 0 || !InRange(p2) || !InRange(p2 + d2)) return false;
            set(p1, d1, p2, d2);
            e.Separated = true;
            e.Separation = separation(true);
            return true;
        },
        3);
    Check(
        "skew lines", cut, gap,
        [&](tTypist& t, tExpectation& e) {
            const tTyped x = t.Vector(kLimit), d1 = t.Vector(40000), d2 = t.Vector(40000);
            const tTyped p1 = x + t.Whole(-2, 2) * d1, p2 = x + t.Whole(-2, 2) * d2 + t.Offset();
            if (IsZero(Cross(d1, d2)) || !InRange(p1) || !InRange(p2) || !InRange(p2 + d2)) return false;
            set(p1, d1, p2, d2);
            e.Separated = true;
            e.Separation = separation(false);
            return true;
        },
        4);
}

namespace {

// Two directions at right angles to n (given in thousandths): whole multiples of (n.y, −n.x, 0) and
// (0, n.z, −n.y), so that n·d is exactly 0 in the typed numbers.
tTyped AlongPlane(tTypist& t, const tTyped& n) {
    return t.Whole(-2, 2) * tTyped{n.y, -n.x, 0} + t.Whole(-2, 2) * tTyped{0, n.z, -n.y};
}

// n·A in thousandths for n in tenths and A in hundredths: exact.
int64_t PlaneConstant(const tTyped& n, const tTyped& A) {
    return Dot(n, A) / 1000;
}

} // namespace

// A line (point and vector) against a plane in each of its four forms.
TEST_F(DecimalInputs, LinesMeetPlanesExactlyWhenTyped) {
    const std::string g = LinePV({}, {1, 0, 0});
    struct tForm {
        const char* Name;
        std::string Plane;
        bool Parametric;
    };
    const tForm forms[] = {
        {"PLANE:POINT_VECTOR_VECTOR", PlanePVV({}, {1, 0, 0}, {0, 1, 0}), true},
        {"PLANE:POINT_POINT_POINT", PlanePPP({}, {1, 0, 0}, {0, 1, 0}), true},
        {"PLANE:POINT_VECTOR", PlanePV({}, {0, 0, 1}), false},
        {"PLANE:COORDINATES", PlaneCoordinates(0, 0, 1, 0), false},
    };
    uint32_t seed = 100;
    for (const tForm& form : forms) {
        const std::string& E = form.Plane;
        const std::string cut = Compute("CONSTRUCTION:INTERSECTION_BY_LINE_PLANE", {g, E});
        const std::string gap = Compute("CALCULATION:DISTANCE_LINE_PLANE", {g, E});
        // The plane through A spanned by u and w, or with normal n: n·(P − A) / |n| from the stored values.
        tWide normal{}, base{};
        auto setParametric = [&](const tTyped& A, const tTyped& u, const tTyped& w) {
            if (form.Name == std::string("PLANE:POINT_VECTOR_VECTOR"))
                SetPoints(E, {A, u, w});
            else
                SetPoints(E, {A, A + u, A + w});
            normal = CrossW(W(Stored(u)), W(Stored(w)));
            base = W(Stored(A));
        };
        auto setNormal = [&](const tTyped& A, const tTyped& n) {
            if (form.Name == std::string("PLANE:POINT_VECTOR"))
                SetPoints(E, {A, n});
            else
                SetCoordinates(E, n, PlaneConstant(n, A));
            normal = W(Stored(n));
            base = W(Stored(A));
        };
        auto separation = [&] { return std::fabs(DotW(Sub(W(Slot(g, 1)), base), normal)) / LengthW(normal); };
        // The line lies in the plane (shift 0), runs parallel to it, or crosses it.
        enum class tRelation { In, Parallel, Crossing };
        auto draw = [&](tTypist& t, tExpectation& e, tRelation relation) {
            tTyped P, d;
            if (form.Parametric) {
                const tTyped A = t.Vector(kLimit), u = t.Vector(40000), w = t.Vector(40000);
                if (IsZero(Cross(u, w)) || !InRange(A + u) || !InRange(A + w)) return false;
                setParametric(A, u, w);
                P = A + t.Whole(-2, 2) * u + t.Whole(-2, 2) * w;
                d = relation == tRelation::Crossing ? t.Vector(kLimit)
                                                    : t.Whole(-2, 2) * u + t.Whole(-2, 2) * w;
                if (relation == tRelation::Crossing && Dot(Cross(u, w), d) == 0) return false;
            } else {
                const tTyped A = t.Vector(50000, 10), n = t.Vector(20000, 100);
                if (IsZero(n)) return false;
                setNormal(A, n);
                P = A + AlongPlane(t, n);
                d = relation == tRelation::Crossing ? t.Vector(kLimit) : AlongPlane(t, n);
                if (relation == tRelation::Crossing && Dot(n, d) == 0) return false;
            }
            if (relation == tRelation::Parallel) P = P + t.Offset();
            if (IsZero(d) || !InRange(P) || !InRange(d)) return false;
            SetPoints(g, {P, d});
            e.Meets = relation == tRelation::Crossing;
            e.Separated = relation == tRelation::Parallel;
            e.Separation = e.Separated ? separation() : 0;
            return true;
        };
        const std::string name = form.Name;
        Check((name + ", line lying in the plane").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::In); }, seed++);
        Check((name + ", line parallel to the plane").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::Parallel); }, seed++);
        Check((name + ", line crossing the plane").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::Crossing); }, seed++);
    }
}

// Two parametric planes (solved as parametric systems), and a parametric plane against one in coordinates
// (solved in coordinate form).
TEST_F(DecimalInputs, PlanesMeetExactlyWhenTyped) {
    const std::string E = PlanePVV({}, {1, 0, 0}, {0, 1, 0});
    struct tPair {
        const char* Name;
        std::string Other;
        bool Parametric;
    };
    const tPair pairs[] = {
        {"two parametric planes", PlanePVV({}, {0, 1, 0}, {0, 0, 1}), true},
        {"a parametric plane and one in coordinates", PlaneCoordinates(1, 0, 0, 0), false},
    };
    uint32_t seed = 200;
    for (const tPair& pair : pairs) {
        const std::string& F = pair.Other;
        const std::string cut = Compute("CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", {E, F});
        const std::string gap = Compute("CALCULATION:DISTANCE_PLANE_PLANE", {E, F});
        enum class tRelation { Equal, Parallel, Meeting };
        auto draw = [&](tTypist& t, tExpectation& e, tRelation relation) {
            tTyped A, u, w;
            if (pair.Parametric) {
                const tTyped A1 = t.Vector(kLimit), u1 = t.Vector(40000), w1 = t.Vector(40000);
                if (IsZero(Cross(u1, w1)) || !InRange(A1)) return false;
                SetPoints(F, {A1, u1, w1});
                const int64_t a = t.Whole(-2, 2), b = t.Whole(-2, 2), c = t.Whole(-2, 2), f = t.Whole(-2, 2);
                if (a * f - b * c == 0) return false;
                A = A1 + t.Whole(-2, 2) * u1 + t.Whole(-2, 2) * w1;
                u = a * u1 + b * w1;
                w = c * u1 + f * w1;
            } else {
                const tTyped A1 = t.Vector(50000, 10), n = t.Vector(20000, 100);
                if (IsZero(n)) return false;
                SetCoordinates(F, n, PlaneConstant(n, A1));
                A = A1 + AlongPlane(t, n);
                u = AlongPlane(t, n);
                w = AlongPlane(t, n);
                if (IsZero(Cross(u, w))) return false;
            }
            if (relation == tRelation::Parallel) A = A + t.Offset();
            if (relation == tRelation::Meeting) w = t.Vector(40000);
            if (IsZero(Cross(u, w)) || !InRange(A) || !InRange(u) || !InRange(w)) return false;
            SetPoints(E, {A, u, w});
            const tWide n = CrossW(W(Stored(u)), W(Stored(w)));
            if (relation == tRelation::Meeting) {
                // Crossing planes: the other plane's normal is not parallel to this one's.
                tWide m{};
                if (pair.Parametric)
                    m = CrossW(W(Slot(F, 2)), W(Slot(F, 3)));
                else
                    m = {Slot(F, 1).x, Slot(F, 2).x, Slot(F, 3).x};
                if (LengthW(CrossW(n, m)) < 1e-3 * LengthW(n) * LengthW(m)) return false;
            }
            e.Meets = relation == tRelation::Meeting;
            e.Separated = relation == tRelation::Parallel;
            e.Separation = 0;
            if (e.Separated) {
                // The distance of the stored point A from the other plane, along this plane's normal.
                const tWide a = W(Stored(A));
                const tWide b = pair.Parametric ? W(Slot(F, 1)) : tWide{};
                double offset = DotW(Sub(a, b), n);
                if (!pair.Parametric) {
                    const tWide m{Slot(F, 1).x, Slot(F, 2).x, Slot(F, 3).x};
                    offset = (DotW(a, m) - Slot(F, 4).x) / LengthW(m) * LengthW(n);
                }
                e.Separation = std::fabs(offset) / LengthW(n);
            }
            return true;
        };
        const std::string name = pair.Name;
        Check((name + ", equal").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::Equal); }, seed++);
        Check((name + ", parallel").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::Parallel); }, seed++);
        Check((name + ", meeting in a line").c_str(), cut, gap,
              [&](tTypist& t, tExpectation& e) { return draw(t, e, tRelation::Meeting); }, seed++);
    }
}
