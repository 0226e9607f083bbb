// Distances on seeded random whole-number inputs in every input form, read with the measurement's own
// definitions (a sphere by its centre, a cylinder by its axis): the value is |E2 − E1| of the stored end
// points, the end points lie on the two measured sets, the value is the true shortest distance of the sets,
// no sampled pair of their points comes closer, and meeting objects give the no-connection form.
#include "DistanceRandomScene.h"

#include <limits>

namespace {

// This is the number of rounds per pair. 150 of them fall in each of the four RelatedSet modes,
// and the outcome counts at the end are compared with fractions of this number.
constexpr int kRounds = 600;
// This relative tolerance is taken against max(1, distance), so small distances get an absolute
// 1e-4.
constexpr double kRelative = 1e-4;

enum class tInput { Point, Line, Segment, Plane, Sphere, Cylinder };

// Reduces an input form to the set it is measured as: a sphere to its centre and a cylinder to its
// axis line.
tSetKind KindOf(tInput input) {
    switch (input) {
    case tInput::Point:
    case tInput::Sphere:
        return tSetKind::Point;
    case tInput::Line:
    case tInput::Cylinder:
        return tSetKind::Line;
    case tInput::Segment:
        return tSetKind::Segment;
    case tInput::Plane:
        return tSetKind::Plane;
    }
    // Reached only by a value outside the enumerators.
    return tSetKind::Point;
}
bool IsLineLike(const tMeasuredSet& s) {
    return s.Kind == tSetKind::Line || s.Kind == tSetKind::Segment;
}

// The shortest distance between two line-like sets: the free minimum when both parameters are free or it
// lies within the segment bounds, else the best over the bounded parameters' ends.
double LineLikeDistance(const tMeasuredSet& a, const tMeasuredSet& b) {
    std::vector<double> candidates;
    // w points from b's support point to a's, and the closest pair minimises |w + s·d1 − t·d2|.
    const tVector3d d1 = W(a.d), d2 = W(b.d), w = W(a.P) - W(b.P);
    // The cross product is taken in exact integers, so the parallel test has no rounding.
    const tIV cross = ICross(a.d, b.d);
    if (!IsZero(cross)) {
        const double A = Dot(d1, d1), B = Dot(d1, d2), C = Dot(d2, d2), D = Dot(d1, w), E = Dot(d2, w);
        // det equals |d1 × d2|², which is positive here because the cross product is non-zero. For
        // line O + s·X and segment (5, 1, −1) + t·(0, 0, 2): w = (−5, −1, 1), A = 1, B = 0, C = 4,
        // D = −5, E = 2 and det = 4. That gives s = 5 and t = 0.5, and the distance is |(0, −1,
        // 0)| = 1.
        const double det = A * C - B * B;
        const double s = (B * E - C * D) / det, t = (A * E - B * D) / det;
        const bool inside = (a.Kind == tSetKind::Line || (s >= 0 && s <= 1)) &&
                            (b.Kind == tSetKind::Line || (t >= 0 && t <= 1));
        // A free minimum outside a segment's [0, 1] is dropped, and the segment-end candidates
        // below then hold the minimum.
        if (inside) candidates.push_back(Length(w + d1 * s - d2 * t));
    } else if (a.Kind == tSetKind::Line && b.Kind == tSetKind::Line) {
        candidates.push_back(DistanceToSet(W(a.P), b));
    }
    if (a.Kind == tSetKind::Segment)
        for (const double s : {0.0, 1.0}) candidates.push_back(DistanceToSet(W(a.P) + d1 * s, b));
    if (b.Kind == tSetKind::Segment)
        for (const double t : {0.0, 1.0}) candidates.push_back(DistanceToSet(W(b.P) + d2 * t, a));
    // The list is never empty, because each branch that pushes nothing leaves at least one
    // segment, and that segment's ends are pushed.
    return *std::min_element(candidates.begin(), candidates.end());
}

double LineLikeToPlane(const tMeasuredSet& l, const tMeasuredSet& p) {
    // s0 and s1 are n·X − k at P and at P + d. They are exact integers proportional to the signed
    // heights of the start and, for a segment, the end.
    const int64_t s0 = IDot(p.n, l.P) - p.k, s1 = IDot(p.n, l.P + l.d) - p.k;
    const double norm = Length(W(p.n));
    // On a line, unequal heights mean d is not parallel to the plane, so the line pierces it;
    // equal heights give the constant height.
    if (l.Kind == tSetKind::Line) return s0 != s1 ? 0 : std::fabs(double(s0)) / norm;
    // A segment whose ends lie on opposite sides of the plane, or touch it, meets the plane.
    if ((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0)) return 0;
    // Otherwise the nearer end counts: for n = (0, 0, 1), k = 0 and ends at z = 1 and 3, the
    // result is min(1, 3)/1 = 1.
    return std::min(std::fabs(double(s0)), std::fabs(double(s1))) / norm;
}

double TrueDistance(const tMeasuredSet& a, const tMeasuredSet& b) {
    // A point or sphere centre on either side is measured by its distance to the other set.
    if (a.Kind == tSetKind::Point) return DistanceToSet(W(a.P), b);
    if (b.Kind == tSetKind::Point) return DistanceToSet(W(b.P), a);
    if (a.Kind == tSetKind::Plane && b.Kind == tSetKind::Plane)
        return IsZero(ICross(a.n, b.n)) ? DistanceToSet(W(a.A), b) : 0;
    if (a.Kind == tSetKind::Plane) return LineLikeToPlane(b, a);
    if (b.Kind == tSetKind::Plane) return LineLikeToPlane(a, b);
    return LineLikeDistance(a, b);
}

// Holds a description suffix and the input forms of its first and second object.
struct tPair {
    const char* Kind;
    tInput First, Second;
};

class DistanceProperties : public RandomMeasurementScene {
  protected:
    // Fills every field for any kind: P and A within ±6, and d and the span within ±3, with d
    // non-zero and u, w not parallel. A plane's n and k are set only when WritePlane writes it.
    tMeasuredSet RandomSet(tInput input) {
        tMeasuredSet set;
        set.Kind = KindOf(input);
        set.P = RandomI(6);
        set.d = NonZero(3);
        set.A = RandomI(6);
        RandomSpan(set.u, set.w);
        return set;
    }
    // Returns an integer point on the set. For a line-like set t runs from −1 to 2, so a segment
    // may get a point on its line but outside the segment.
    tIV PointOf(const tMeasuredSet& s) {
        if (s.Kind == tSetKind::Plane)
            return s.A + int64_t(Rng.UniformInt(-1, 1)) * s.u + int64_t(Rng.UniformInt(-1, 1)) * s.w;
        if (s.Kind == tSetKind::Point) return s.P;
        return s.P + int64_t(Rng.UniformInt(-1, 2)) * s.d;
    }
    tIV DirectionIn(const tMeasuredSet& plane) {
        tIV d;
        // Loops until the two coefficients are not both 0. Because u and w are independent, any
        // other choice is a non-zero direction parallel to the plane.
        do d = int64_t(Rng.UniformInt(-1, 1)) * plane.u + int64_t(Rng.UniformInt(-1, 1)) * plane.w;
        while (IsZero(d));
        return d;
    }

    // The second input, random or (by mode) parallel to, meeting or lying in the first.
    tMeasuredSet RelatedSet(tInput input, const tMeasuredSet& first, int mode) {
        tMeasuredSet set = RandomSet(input);
        const int64_t s = Pick(std::vector<int64_t>{-2, -1, 1, 2});
        // Mode 0 keeps the two sets independent, and modes 1 to 3 relate them as set out in each
        // branch.
        if (mode == 0) return set;
        if (set.Kind == tSetKind::Point) {
            // Modes 2 and 3 put the point or centre on the first set.
            if (mode >= 2) set.P = PointOf(first);
        } else if (first.Kind == tSetKind::Point) {
            if (mode >= 2) {
                // Move the second set onto the point.
                set.P = first.P - int64_t(Rng.UniformInt(-1, 2)) * set.d;
                set.A = first.P;
            }
        } else if (IsLineLike(first) && IsLineLike(set)) {
            // Modes 1 and 3 make the directions parallel. Mode 2 routes both sets through the
            // common point first.P + i·first.d = set.P + j·set.d, and mode 3 also puts set.P on
            // the first set, making them collinear.
            if (mode == 1 || mode == 3) set.d = s * first.d;
            if (mode == 2)
                set.P = first.P + int64_t(Rng.UniformInt(-1, 2)) * first.d -
                        int64_t(Rng.UniformInt(-1, 2)) * set.d;
            if (mode == 3) set.P = PointOf(first);
        } else if (first.Kind == tSetKind::Plane && set.Kind == tSetKind::Plane) {
            // Modes 1 and 3 copy the span, so the planes are parallel, and mode 3 also shares a
            // point, so they coincide; mode 2 keeps a random span.
            if (mode != 2) {
                set.u = first.u;
                set.w = first.w;
            }
            if (mode == 3) set.A = PointOf(first);
        } else if (first.Kind == tSetKind::Plane) { // a line-like set with a plane
            // Modes 1 and 3 take a direction inside the plane, and modes 2 and 3 start on the
            // plane. So mode 3 lies in the plane and mode 1 runs parallel to it from P.
            if (mode != 2) set.d = DirectionIn(first);
            set.P = mode == 1 ? set.P : PointOf(first);
        } else { // a plane with a line-like first set
            // Modes 1 and 3 make the plane contain the line's direction, and modes 2 and 3 put a
            // point of the first set on it, so in mode 3 the plane holds the whole line-like set.
            if (mode != 2) RandomSpanContaining(first.d, set.u, set.w);
            if (mode >= 2) set.A = PointOf(first);
        }
        return set;
    }
    void RandomSpanContaining(tIV d, tIV& u, tIV& w) {
        // w is redrawn until it is not parallel to d, so u and w span a plane.
        u = d;
        do w = NonZero(3);
        while (IsZero(ICross(u, w)));
    }

    // Writes the pooled object for the input. For a plane, WritePlane replaces the set with its
    // normal, k and form, and the factor picked from {−2, −1, 1, 3} scales the normal forms.
    std::string WriteInput(tInput input, int index, tMeasuredSet& set) {
        switch (input) {
        case tInput::Point:
            return WritePoint(index, set.P);
        case tInput::Sphere:
            return WriteSphere(index, set.P);
        case tInput::Line:
            return WriteLine("LINE", index, set.P, set.d);
        case tInput::Segment:
            return WriteLine("SEGMENT", index, set.P, set.d);
        case tInput::Cylinder:
            return WriteCylinder(index, set.P, set.d);
        case tInput::Plane:
            return WritePlane(index, set.A, set.u, set.w, Pick(std::vector<int64_t>{-2, -1, 1, 3}), set);
        }
        return {};
    }

    // Whether meeting inputs must give the no-connection form; a line, segment or axis lying in a plane,
    // two coinciding planes (they are measured at 0) and two segments (measured at their crossing) do not.
    static bool MeetingGivesNoConnection(const tMeasuredSet& a, const tMeasuredSet& b) {
        const tSetKind ka = a.Kind, kb = b.Kind;
        // A point or centre lying on the other set is measured at 0.
        if (ka == tSetKind::Point || kb == tSetKind::Point) return false;
        if (ka == tSetKind::Segment && kb == tSetKind::Segment) return false;
        // Coinciding planes, which have parallel normals, are measured, and crossing planes give
        // no connection.
        if (ka == tSetKind::Plane && kb == tSetKind::Plane) return !IsZero(ICross(a.n, b.n));
        if (ka == tSetKind::Plane || kb == tSetKind::Plane) {
            const tMeasuredSet& plane = ka == tSetKind::Plane ? a : b;
            const tMeasuredSet& line = ka == tSetKind::Plane ? b : a;
            // A segment in the plane is no connection, a line or axis in it is measured at 0.
            return IDot(plane.n, line.d) != 0 || line.Kind == tSetKind::Segment;
        }
        // The remaining pairs are lines, axes, and a line or axis with a segment, and these give
        // no connection when they meet.
        return true;
    }

    void CheckRound(const std::string& name, const tMeasuredSet& a, const tMeasuredSet& b) {
        // Slot 1 carries the value in x, and slots 2 and 3 carry the end points.
        const tVector3f value = Slot(name, 1), E1 = Slot(name, 2), E2 = Slot(name, 3);
        const double truth = TrueDistance(a, b);
        // The tolerance for lying on a set grows with the coordinate magnitudes, since the stored
        // end points are tVector3f.
        const double scale = 1 + Length(W(a.P)) + Length(W(b.P)) + Length(W(a.A)) + Length(W(b.A));
        // The no-connection form has both end points NaN and a zero value, and it is allowed only
        // when the true distance is 0.
        if (AllNaN(E1) && AllNaN(E2)) {
            EXPECT_TRUE(value.x == 0 && value.y == 0 && value.z == 0);
            EXPECT_LE(truth, 1e-9) << "no connection for objects " << truth << " apart";
            return;
        }
        // The ASSERT stops the round here, because the checks below need finite numbers.
        ASSERT_TRUE(IsFiniteVector(value) && IsFiniteVector(E1) && IsFiniteVector(E2));
        const double d = value.x;
        EXPECT_EQ(value.y, 0);
        EXPECT_EQ(value.z, 0);
        // The value must match the stored end points to 1e-6 relative.
        EXPECT_NEAR(d, Length(Widen(E2) - Widen(E1)), 1e-6 * (1 + d)) << "value against |E2 - E1|";
        const double onTolerance = 1e-5 * scale;
        // The measurement may list the end points in either order, as in the exact tables where a
        // segment end can come first. straight means E1 lies on a, and crossed means E1 lies on b.
        const bool straight =
            DistanceToSet(Widen(E1), a) <= onTolerance && DistanceToSet(Widen(E2), b) <= onTolerance;
        const bool crossed =
            DistanceToSet(Widen(E1), b) <= onTolerance && DistanceToSet(Widen(E2), a) <= onTolerance;
        EXPECT_TRUE(straight || crossed) << "end points off their objects";
        EXPECT_NEAR(d, truth, kRelative * std::max(1.0, truth)) << "not the shortest distance";
        // A zero distance was measured where MeetingGivesNoConnection demands the no-connection
        // form.
        if (truth <= 1e-9 && MeetingGivesNoConnection(a, b)) ADD_FAILURE() << "meeting objects measured";

        // No sampled pair of points comes closer.
        const tVector3d nearA = straight ? Widen(E1) : Widen(E2), nearB = straight ? Widen(E2) : Widen(E1);
        double closest = std::numeric_limits<double>::infinity();
        for (const tVector3d& p : SamplePoints(a, nearA))
            for (const tVector3d& q : SamplePoints(b, nearB)) closest = std::min(closest, Length(p - q));
        // A sampled pair may not beat the value by more than the tolerance.
        EXPECT_GE(closest, d - kRelative * std::max(1.0, d)) << "a sampled pair is closer";
    }
};

TEST_F(DistanceProperties, PairsOfObjects) {
    using I = tInput;
    // These are all 21 pairs of the six input forms, with the first form never after the second in
    // tInput's order.
    const std::vector<tPair> pairs{
        {"POINT_POINT", I::Point, I::Point},
        {"POINT_LINE", I::Point, I::Line},
        {"POINT_SEGMENT", I::Point, I::Segment},
        {"POINT_PLANE", I::Point, I::Plane},
        {"POINT_SPHERE", I::Point, I::Sphere},
        {"POINT_CYLINDER", I::Point, I::Cylinder},
        {"LINE_LINE", I::Line, I::Line},
        {"LINE_SEGMENT", I::Line, I::Segment},
        {"LINE_PLANE", I::Line, I::Plane},
        {"LINE_SPHERE", I::Line, I::Sphere},
        {"LINE_CYLINDER", I::Line, I::Cylinder},
        {"SEGMENT_SEGMENT", I::Segment, I::Segment},
        {"SEGMENT_PLANE", I::Segment, I::Plane},
        {"SEGMENT_SPHERE", I::Segment, I::Sphere},
        {"SEGMENT_CYLINDER", I::Segment, I::Cylinder},
        {"PLANE_PLANE", I::Plane, I::Plane},
        {"PLANE_SPHERE", I::Plane, I::Sphere},
        {"PLANE_CYLINDER", I::Plane, I::Cylinder},
        {"SPHERE_SPHERE", I::Sphere, I::Sphere},
        {"SPHERE_CYLINDER", I::Sphere, I::Cylinder},
        {"CYLINDER_CYLINDER", I::Cylinder, I::Cylinder},
    };
    for (const tPair& pair : pairs) {
        const std::string description = "CALCULATION:DISTANCE_" + std::string(pair.Kind);
        int measured = 0, meeting = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(description + ", round " + std::to_string(round));
            tMeasuredSet a = RandomSet(pair.First);
            // round % 4 cycles the relation modes 0 to 3.
            tMeasuredSet b = RelatedSet(pair.Second, a, round % 4);
            // WriteInput must run before CheckRound, because it fills a plane's n and k, which
            // TrueDistance and MeetingGivesNoConnection read.
            const std::string first = WriteInput(pair.First, 0, a);
            const std::string second = WriteInput(pair.Second, 1, b);
            // The pooled names repeat every round, so Measure returns the same construction
            // recomputed over the rewritten inputs.
            const std::string name = Measure(description, first, second);
            CheckRound(name, a, b);
            (AllNaN(Slot(name, 2)) ? meeting : measured)++;
            // Ends the test at the first failing round, so later pairs do not run.
            if (::testing::Test::HasFailure()) return;
        }
        // Both outcomes occur where they can.
        EXPECT_GT(measured, kRounds / 4) << description;
        const std::string kind = pair.Kind;
        // Pairs with a point or sphere are always measured, and crossing segments are measured at
        // 0. So only the other pairs must show more than 30 no-connection rounds.
        const bool canMeet = kind.find("POINT") == std::string::npos &&
                             kind.find("SPHERE") == std::string::npos && kind != "SEGMENT_SEGMENT";
        if (canMeet) {
            EXPECT_GT(meeting, kRounds / 20) << description;
        }
    }
}

// The length of a vector and of a segment.
TEST_F(DistanceProperties, Lengths) {
    for (int round = 0; round < kRounds; ++round) {
        const tIV u = RandomI(6), start = RandomI(6);
        // u may be zero, which checks a length of 0, and the empty second name makes Measure
        // compute over one input.
        const std::string vector = Measure("CALCULATION:DISTANCE_VECTOR", WriteVector(0, u, start), "");
        // Expects the end points start and start + u with the value |u|, to 1e-5 relative.
        EXPECT_TRUE(IsDistance(vector, F(start), F(start + u), Length(W(u)), 1e-5 * (1 + Length(W(u)))));
        const std::string segment =
            Measure("CALCULATION:DISTANCE_SEGMENT", WriteLine("SEGMENT", 0, start, u), "");
        EXPECT_TRUE(IsDistance(segment, F(start), F(start + u), Length(W(u)), 1e-5 * (1 + Length(W(u)))));
    }
}

} // namespace
