// Intersections of lines, segments and planes on seeded random whole-number inputs in every input form: a
// valid point or line satisfies the equations of both inputs, and every missing result is explained by an
// exact integer test (parallel or skew lines, a parameter outside the segment, parallel planes).
#include "IntersectionFixture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Rounds per tested pair of input kinds.
constexpr int kRounds = 3000;
// Relative tolerance of OnLine and InPlane, scaled by the sizes of the values involved.
constexpr double kRelative = 1e-4;

// Exact 64-bit integer vector; with coordinates up to ±6 every dot and cross product here stays
// exact and far from overflow.
struct tI {
    int64_t x = 0, y = 0, z = 0;
};
tI operator+(tI a, tI b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
tI operator-(tI a, tI b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
int64_t IDot(tI a, tI b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
tI ICross(tI a, tI b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
bool IsZero(tI a) {
    return a.x == 0 && a.y == 0 && a.z == 0;
}
// Small integers are exact in single precision, so the slots hold exactly the integer inputs.
tVector3f F(tI a) {
    return {Single(a.x), Single(a.y), Single(a.z)};
}
tVector3d W(tI a) {
    return {double(a.x), double(a.y), double(a.z)};
}

// Where num/den lies relative to 0 … 1 (den ≠ 0): inside, outside, or exactly on an end (either verdict is
// then acceptable, the routines compare the rounded parameter without tolerance).
enum class tWhere { Inside, Outside, OnEnd };
// The sign is moved into num so den > 0; num == 0 means parameter 0 and num == den parameter 1.
// E.g. Where(−3, −6) becomes (3, 6), Inside; Where(2, −1) becomes (−2, 1), Outside.
tWhere Where(int64_t num, int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num == 0 || num == den) return tWhere::OnEnd;
    return num > 0 && num < den ? tWhere::Inside : tWhere::Outside;
}

// An integer line or segment (P, d) in one of its two forms.
struct tRandomLine {
    // P is the base point and d the direction; in the two-point form the second stored point is P
    // + d.
    tI P, d;
};

// An integer plane with its normal n and constant k of n·x = k.
struct tRandomPlane {
    // Category is read from the object; Slots are the four values written, n and k are the exact
    // plane equation.
    std::string Category;
    std::array<tI, 4> Slots{};
    tI n;
    int64_t k = 0;
};

class IntersectionLinearProperties : public IntersectionFixture {
  protected:
    tI RandomI(int range) {
        // The three draws happen in x, y, z order, so a seed always yields the same vector.
        const auto c = [&] { return int64_t(Rng.UniformInt(-range, range)); };
        const int64_t x = c(), y = c();
        return {x, y, c()};
    }
    tI NonZero(int range) {
        // Redraws until at least one component is nonzero.
        tI v;
        do v = RandomI(range);
        while (IsZero(v));
        return v;
    }

    // Writes a random line or segment into `object` (its category decides the form).
    tRandomLine SetRandomLine(const std::string& object) {
        // P lies in ±6 and d in ±3; d may be the zero vector, which gives a degenerate line.
        tRandomLine line{RandomI(6), RandomI(3)};
        const bool twoPoints = Objects.GetCategory(object).ends_with("POINT_POINT");
        SetSlot(object, 1, F(line.P));
        SetSlot(object, 2, F(twoPoints ? line.P + line.d : line.d));
        return line;
    }

    // With nonDegenerate the draw repeats until the normal is nonzero; otherwise a zero normal may
    // be written.
    tRandomPlane SetRandomPlane(const std::string& object, bool nonDegenerate) {
        tRandomPlane plane;
        plane.Category = Objects.GetCategory(object);
        do {
            const tI a = RandomI(6), b = RandomI(3), c = RandomI(3);
            if (plane.Category == "PLANE:POINT_VECTOR_VECTOR") {
                plane.Slots = {a, b, c, {}};
                // Normal of the spanning vectors and k = n·P, e.g. b = (1,0,0), c = (0,1,0), a =
                // (2,3,4) gives n = (0,0,1), k = 4.
                plane.n = ICross(b, c);
                plane.k = IDot(plane.n, a);
            } else if (plane.Category == "PLANE:POINT_POINT_POINT") {
                // Points a, a + b, a + c span the same vectors b and c as the parametric form, so
                // n and k are computed the same way.
                plane.Slots = {a, a + b, a + c, {}};
                plane.n = ICross(b, c);
                plane.k = IDot(plane.n, a);
            } else if (plane.Category == "PLANE:POINT_VECTOR") {
                plane.Slots = {a, b, {}, {}};
                plane.n = b;
                plane.k = IDot(b, a);
            } else {
                // Coordinate form: b supplies the coefficients and a.x the constant, e.g. b =
                // (1,−2,0), a.x = 4 is x − 2y = 4.
                plane.n = b;
                plane.k = a.x;
                plane.Slots = {tI{b.x, 0, 0}, tI{b.y, 0, 0}, tI{b.z, 0, 0}, tI{a.x, 0, 0}};
            }
        } while (nonDegenerate && IsZero(plane.n));
        // All four slots are written; slots a form does not use receive zero.
        for (int slot = 1; slot <= 4; ++slot) SetSlot(object, slot, F(plane.Slots[std::size_t(slot - 1)]));
        return plane;
    }

    static ::testing::AssertionResult OnLine(const tVector3d& X, const tRandomLine& line) {
        const double distance = DistanceToLine(X, W(line.P), W(line.d));
        // The distance allowed grows with |X| but never falls below kRelative.
        if (distance <= kRelative * std::max(1.0, Length(X))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "distance " << distance << " from the line";
    }
    static ::testing::AssertionResult InPlane(const tVector3d& X, const tRandomPlane& plane) {
        const tVector3d n = W(plane.n);
        const double residual = std::fabs(Dot(n, X) - double(plane.k));
        // The residual allowed grows with |n|·|X| and |k|, with 1 added so a zero-sized case is
        // not held to zero.
        if (residual <= kRelative * (Length(n) * Length(X) + std::fabs(double(plane.k)) + 1))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "n·x - k = " << residual;
    }

    std::vector<std::string> LineForms(const std::string& kind) {
        // One object per form, POINT_VECTOR first; the rounds rewrite their slots instead of
        // making new objects.
        return {Make("g", kind + ":POINT_VECTOR"), Make("g", kind + ":POINT_POINT")};
    }
    std::vector<std::string> PlaneForms() {
        // The order matches the branches of SetRandomPlane, so round / 2 % 4 below walks through
        // all four forms.
        return {Make("E", "PLANE:POINT_VECTOR_VECTOR"), Make("E", "PLANE:POINT_POINT_POINT"),
                Make("E", "PLANE:POINT_VECTOR"), Make("E", "PLANE:COORDINATES")};
    }
};

// Line–line, line–segment and segment–segment: λ and μ of the common point are exact fractions of integer
// cross products, so the verdict is known exactly.
TEST_F(IntersectionLinearProperties, LinesAndSegments) {
    struct tPair {
        std::string Description, FirstKind, SecondKind;
    };
    const std::array<tPair, 3> pairs{
        {{"CONSTRUCTION:INTERSECTION_BY_LINE_LINE", "LINE", "LINE"},
         {"CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT", "LINE", "SEGMENT"},
         {"CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT", "SEGMENT", "SEGMENT"}}};
    for (const tPair& pair : pairs) {
        SCOPED_TRACE(pair.Description);
        const std::vector<std::string> firsts = LineForms(pair.FirstKind),
                                       seconds = LineForms(pair.SecondKind);
        int found = 0;
        for (int round = 0; round < kRounds; ++round) {
            // round % 2 picks the first object's form and round / 2 % 2 the second's, so each four
            // rounds cover all four form combinations.
            const std::string& a = firsts[std::size_t(round % 2)];
            const std::string& b = seconds[std::size_t(round / 2 % 2)];
            const tRandomLine first = SetRandomLine(a), second = SetRandomLine(b);
            // Every fourth round the second line is pushed through a point of the first, so that crossings
            // (and segment ends exactly on the other line) are common, not rare.
            tRandomLine placed = second;
            if (round % 4 == 3) {
                // The new base point is first.P + t·first.d − s·second.d, so the second line
                // passes through the first's point at λ = t with its own μ = s.
                const int64_t t = Rng.UniformInt(-1, 2), s = Rng.UniformInt(-1, 2);
                placed.P = first.P + tI{t * first.d.x, t * first.d.y, t * first.d.z} -
                           tI{s * second.d.x, s * second.d.y, s * second.d.z};
                SetSlot(b, 1, F(placed.P));
                // A point-vector object needs only its base point moved; a two-point object must
                // move its second point along.
                if (Objects.GetCategory(b).ends_with("POINT_POINT")) SetSlot(b, 2, F(placed.P + placed.d));
            }
            const std::string result = Compute(pair.Description, {a, b});
            const tVector3f X = Slot(result, 1);

            // n = d1 × d2: the lines meet in one point only when n ≠ 0 and w·n = 0, so parallel,
            // collinear, degenerate and skew pairs all count as not crossing.
            const tI n = ICross(first.d, placed.d);
            const tI w = placed.P - first.P;
            const bool crossing = !IsZero(n) && IDot(w, n) == 0;
            const int64_t den = IDot(n, n);
            // λ = ((w × d2)·n)/(n·n) and μ = ((w × d1)·n)/(n·n). E.g. d1 = (1,0,0) from 0, P2 =
            // (2,−1,0), d2 = (0,1,0): n = (0,0,1), λ = 2 (Outside), μ = 1 (OnEnd), both at
            // (2,0,0).
            const tWhere lambda = crossing ? Where(IDot(ICross(w, placed.d), n), den) : tWhere::Outside;
            const tWhere mu = crossing ? Where(IDot(ICross(w, first.d), n), den) : tWhere::Outside;
            // The parameters that a segment bounds: μ of a second segment, λ of a first one.
            std::vector<tWhere> bounded;
            // A line accepts any parameter; only a segment's parameter must lie within 0 … 1.
            if (pair.SecondKind == "SEGMENT") bounded.push_back(mu);
            if (pair.FirstKind == "SEGMENT") bounded.push_back(lambda);
            bool outside = false, onEnd = false;
            for (const tWhere where : bounded) {
                outside = outside || where == tWhere::Outside;
                onEnd = onEnd || where == tWhere::OnEnd;
            }
            // expected demands a point; either marks a segment parameter exactly on an end, where
            // both a point and no point pass.
            const bool expected = crossing && !outside && !onEnd;
            const bool either = crossing && !outside && onEnd;
            // A missing result shows as a NaN point.
            if (AllNaN(X)) {
                EXPECT_TRUE(!expected || either) << "round " << round << ": no point for crossing inputs";
                continue;
            }
            ++found;
            EXPECT_TRUE(expected || either) << "round " << round << ": a point for inputs that do not meet";
            EXPECT_TRUE(OnLine(Widen(X), first)) << "round " << round;
            EXPECT_TRUE(OnLine(Widen(X), placed)) << "round " << round;
        }
        // More than kRounds / 20 points must be found, so a routine that never returns a point
        // cannot pass.
        EXPECT_GT(found, kRounds / 20);
    }
}

TEST_F(IntersectionLinearProperties, LinesAndSegmentsWithPlanes) {
    const std::vector<std::string> planes = PlaneForms();
    for (const std::string kind : {"LINE", "SEGMENT"}) {
        SCOPED_TRACE(kind);
        const std::string description = "CONSTRUCTION:INTERSECTION_BY_" + std::string(kind) + "_PLANE";
        const std::vector<std::string> lines = LineForms(kind);
        int found = 0;
        for (int round = 0; round < kRounds; ++round) {
            const std::string& lineObject = lines[std::size_t(round % 2)];
            // round % 2 picks the line form and round / 2 % 4 the plane form, so every eight
            // rounds cover all eight combinations.
            const std::string& planeObject = planes[std::size_t(round / 2 % 4)];
            const tRandomLine line = SetRandomLine(lineObject);
            // A zero normal is allowed here; it makes nd zero and therefore expects no point.
            const tRandomPlane plane = SetRandomPlane(planeObject, false);
            // The plane first half of the time: the routines find the line by its category.
            const std::string result = round % 3 == 0 ? Compute(description, {planeObject, lineObject})
                                                      : Compute(description, {lineObject, planeObject});
            const tVector3f X = Slot(result, 1);

            // From n·(P + λd) = k, λ = (k − n·P)/(n·d); e.g. n = (0,0,1), k = 2, P = 0, d =
            // (0,0,4) gives λ = 1/2, the point (0,0,2). nd = 0 expects no point even for a line
            // lying in the plane.
            const int64_t nd = IDot(plane.n, line.d);
            const int64_t num = plane.k - IDot(plane.n, line.P);
            const tWhere lambda = nd != 0 ? Where(num, nd) : tWhere::Outside;
            const bool segment = std::string(kind) == "SEGMENT";
            // A segment needs λ strictly inside; an end exactly on the plane is handled by either.
            const bool expected = nd != 0 && (!segment || lambda == tWhere::Inside);
            const bool either = segment && nd != 0 && lambda == tWhere::OnEnd;
            if (AllNaN(X)) {
                EXPECT_TRUE(!expected || either) << "round " << round << " " << plane.Category;
                continue;
            }
            ++found;
            EXPECT_TRUE(expected || either) << "round " << round << " " << plane.Category;
            EXPECT_TRUE(OnLine(Widen(X), line)) << "round " << round << " " << plane.Category;
            EXPECT_TRUE(InPlane(Widen(X), plane)) << "round " << round << " " << plane.Category;
        }
        EXPECT_GT(found, kRounds / 20);
    }
}

TEST_F(IntersectionLinearProperties, PlanesMeetInALineUnlessParallel) {
    const std::vector<std::string> firsts = PlaneForms(), seconds = PlaneForms();
    int found = 0;
    // round % 4 picks the first form and round / 4 % 4 the second, covering all sixteen pairs.
    for (int round = 0; round < 4000; ++round) {
        const std::string& a = firsts[std::size_t(round % 4)];
        const std::string& b = seconds[std::size_t(round / 4 % 4)];
        // Both normals are nonzero, so the cross-product test below is a true parallelism test.
        const tRandomPlane first = SetRandomPlane(a, true);
        const tRandomPlane second = SetRandomPlane(b, true);
        const std::string line = Compute("CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", {a, b});
        const tVector3f point = Slot(line, 1), direction = Slot(line, 2);
        // Parallel and identical planes alike have n1 × n2 = 0 and must give no line.
        const bool parallel = IsZero(ICross(first.n, second.n));
        SCOPED_TRACE(first.Category + " and " + second.Category + ", round " + std::to_string(round));
        if (AllNaN(point)) {
            // When no line exists the direction must be NaN as well as the point.
            EXPECT_TRUE(AllNaN(direction));
            EXPECT_TRUE(parallel) << "no line for crossing planes";
            continue;
        }
        ++found;
        EXPECT_FALSE(parallel) << "a line for parallel planes";
        EXPECT_TRUE(IsFiniteVector(point) && IsFiniteVector(direction));
        const tVector3d X = Widen(point), D = Widen(direction);
        ASSERT_GT(Length(D), 0);
        EXPECT_TRUE(InPlane(X, first));
        EXPECT_TRUE(InPlane(X, second));
        // The direction must be perpendicular to both normals within the relative tolerance.
        for (const tRandomPlane* plane : {&first, &second}) {
            const tVector3d n = W(plane->n);
            EXPECT_LE(std::fabs(Dot(n, D)), kRelative * Length(n) * Length(D));
        }
    }
    // At least a quarter of the 4000 rounds must produce a line.
    EXPECT_GT(found, 1000);
}

} // namespace
