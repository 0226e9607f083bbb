// Angles on seeded random whole-number inputs in every input form, often parallel, crossing, perpendicular
// or lying in a plane: the degrees lie in the range of their rule and equal the angle computed independently
// from the inputs and from the stored arms, the radians are the degrees times π/180, the arms are the
// inputs' directions (or a direction's projection into the plane), and the vertex is the crossing or
// piercing point where there is one.
#include "AngleTestSupport.h"
#include "DistanceRandomScene.h"

#include <numbers>

namespace {

constexpr int kRounds = 500;
constexpr double kDegreesTolerance = 2e-3;

enum class tInput { Vector, Line, Segment, Plane, Cylinder };
enum class tRule { Arccos, Plane, Arcsine, Normals };

struct tAngleKind {
    const char* Kind;
    tInput First, Second;
    tRule Rule;
};

double DegreesBetween(const tVector3d& x, const tVector3d& y) {
    return std::atan2(Length(Cross(x, y)), Dot(x, y)) * 180 / std::numbers::pi;
}

// Where num/den lies relative to 0 … 1: inside, outside, or exactly on an end (either verdict is then fine).
enum class tWhere { Inside, Outside, OnEnd };
tWhere Where(int64_t num, int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num == 0 || num == den) return tWhere::OnEnd;
    return num > 0 && num < den ? tWhere::Inside : tWhere::Outside;
}

class AngleProperties : public RandomMeasurementScene {
  protected:
    tMeasuredSet RandomSet(tInput input) {
        tMeasuredSet set;
        set.Kind = input == tInput::Plane     ? tSetKind::Plane
                   : input == tInput::Segment ? tSetKind::Segment
                                              : tSetKind::Line;
        set.P = RandomI(6);
        set.d = NonZero(3);
        set.A = RandomI(6);
        RandomSpan(set.u, set.w);
        return set;
    }
    // By mode: random, parallel (or perpendicular to a plane), crossing (or lying in the plane), and a
    // plane perpendicular to the direction.
    tMeasuredSet RelatedSet(tInput input, const tMeasuredSet& first, int mode) {
        tMeasuredSet set = RandomSet(input);
        const int64_t s = Pick(std::vector<int64_t>{-2, -1, 1, 2});
        const auto small = [&] { return int64_t(Rng.UniformInt(-1, 2)); };
        const bool firstPlane = first.Kind == tSetKind::Plane, secondPlane = set.Kind == tSetKind::Plane;
        if (firstPlane && secondPlane) {
            if (mode == 1) {
                set.u = first.u;
                set.w = first.w;
            }
        } else if (firstPlane) {
            // A direction perpendicular to the plane, or lying in it.
            if (mode == 1) set.d = s * ICross(first.u, first.w);
            if (mode == 2) set.d = small() * first.u + s * first.w;
        } else if (secondPlane) {
            // A plane the direction is parallel to, one through the line's base point, or one the direction
            // stands perpendicular on.
            if (mode == 1) {
                set.u = first.d;
                set.w = NonZeroOff(first.d);
            }
            if (mode == 2) set.A = first.P + small() * first.d;
            if (mode == 3) {
                set.u = ICross(first.d, NonZeroOff(first.d));
                set.w = ICross(first.d, set.u);
            }
        } else {
            if (mode == 1) set.d = s * first.d;
            if (mode == 2) set.P = first.P + small() * first.d - small() * set.d;
        }
        return set;
    }
    tIV NonZeroOff(tIV d) {
        tIV w;
        do w = NonZero(3);
        while (IsZero(ICross(d, w)));
        return w;
    }
    std::string WriteInput(tInput input, int index, tMeasuredSet& set) {
        switch (input) {
        case tInput::Vector:
            return WriteVector(index, set.d, set.P);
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

    static ::testing::AssertionResult On(const tVector3f& X, const tMeasuredSet& set) {
        const double distance = DistanceToSet(Widen(X), set);
        if (distance <= 1e-5 * (1 + Length(Widen(X)))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "(" << X.x << ", " << X.y << ", " << X.z << ") is " << distance << " off its object";
    }

    void CheckVertex(const std::string& kind, const tVector3f& vertex, const tMeasuredSet& a,
                     const tMeasuredSet& b) {
        const tMeasuredSet& plane = a.Kind == tSetKind::Plane ? a : b;
        const tMeasuredSet& other = a.Kind == tSetKind::Plane ? b : a;
        // The plane's own point, for the coordinate form next to the foot of the origin.
        const auto atPlanePoint = [&](const tMeasuredSet& p) {
            return Near(vertex, Narrow(PlanePoint(p)), 1e-4);
        };
        if (kind == "PLANE_PLANE") {
            EXPECT_TRUE(On(vertex, a));
            if (!IsZero(ICross(a.n, b.n))) {
                EXPECT_TRUE(On(vertex, b));
            } else {
                EXPECT_TRUE(atPlanePoint(a));
            }
        } else if (kind == "LINE_PLANE") {
            if (IDot(plane.n, other.d) == 0) {
                EXPECT_TRUE(AllNaN(vertex));
                EXPECT_EQ(ReportedMessage(), "Calculating S (dotproduct) failed");
            } else {
                EXPECT_TRUE(On(vertex, plane));
                EXPECT_TRUE(On(vertex, other));
            }
        } else if (kind == "VECTOR_PLANE" || kind == "SEGMENT_PLANE" || kind == "PLANE_CYLINDER") {
            EXPECT_TRUE(On(vertex, plane));
            const int64_t nd = IDot(plane.n, other.d);
            const tWhere g = nd != 0 ? Where(plane.k - IDot(plane.n, other.P), nd) : tWhere::Outside;
            const bool pierces =
                kind == "PLANE_CYLINDER" ? nd != 0 : kind == "SEGMENT_PLANE" && g == tWhere::Inside;
            // A segment ending exactly on the plane may count either way.
            const bool either = kind == "SEGMENT_PLANE" && g == tWhere::OnEnd;
            if (pierces) {
                EXPECT_TRUE(On(vertex, other));
            } else if (either) {
                EXPECT_TRUE(On(vertex, other) || atPlanePoint(plane));
            } else {
                EXPECT_TRUE(atPlanePoint(plane));
            }
        } else if (kind.starts_with("VECTOR_")) {
            EXPECT_TRUE(Near(vertex, F(kind == "VECTOR_VECTOR" ? a.P : b.P)));
        } else if (kind == "LINE_CYLINDER") {
            EXPECT_TRUE(Near(vertex, F(b.P)));
        } else {
            // Two lines, segments or axes: the crossing point when it lies within the segments, else the base
            // point of the first object (of the axis for a segment and an axis).
            const bool axisFirst = kind == "SEGMENT_CYLINDER";
            const tMeasuredSet& first = axisFirst ? b : a;
            const tMeasuredSet& second = axisFirst ? a : b;
            const tIV n = ICross(first.d, second.d), w = second.P - first.P;
            const bool crossing = !IsZero(n) && IDot(w, n) == 0;
            const int64_t nn = IDot(n, n);
            const tWhere lambda = crossing ? Where(IDot(ICross(w, second.d), n), nn) : tWhere::Outside;
            const tWhere mu = crossing ? Where(IDot(ICross(w, first.d), n), nn) : tWhere::Outside;
            bool inside = crossing, onEnd = false;
            for (const auto& [where, bounded] : {std::pair{lambda, first.Kind == tSetKind::Segment},
                                                 std::pair{mu, second.Kind == tSetKind::Segment}}) {
                if (!bounded) continue;
                inside = inside && where != tWhere::Outside;
                onEnd = onEnd || where == tWhere::OnEnd;
            }
            const bool atCrossing = On(vertex, first) && On(vertex, second);
            if (inside && !onEnd) {
                EXPECT_TRUE(atCrossing) << "vertex off the crossing point";
            }
            if (!inside) {
                EXPECT_TRUE(Near(vertex, F(first.P))) << "vertex is not the base point";
            }
            if (inside && onEnd) {
                EXPECT_TRUE(atCrossing || Near(vertex, F(first.P)));
            }
        }
    }

    void CheckRound(const tAngleKind& kind, const std::string& name, const tMeasuredSet& a,
                    const tMeasuredSet& b) {
        const std::string k = kind.Kind;
        const double alpha = Slot(name, 1).x, beta = Slot(name, 2).x;
        EXPECT_EQ(Slot(name, 1).y, 0);
        EXPECT_EQ(Slot(name, 2).y, 0);
        EXPECT_GE(alpha, 0);
        EXPECT_LE(alpha, kind.Rule == tRule::Arccos || kind.Rule == tRule::Normals ? 180 : 90);
        EXPECT_NEAR(beta, alpha * std::numbers::pi / 180, 1e-6 * (1 + alpha)) << "radians";

        // The directions the angle is measured between, in the order of the arms.
        const bool planeFirst = a.Kind == tSetKind::Plane;
        const tMeasuredSet& plane = planeFirst ? a : b;
        tVector3d x = W(a.d), y = W(b.d);
        if (k == "SEGMENT_CYLINDER") std::swap(x, y);
        if (kind.Rule == tRule::Normals) {
            x = W(a.n);
            y = W(b.n);
        } else if (kind.Rule != tRule::Arccos) {
            x = W(planeFirst ? b.d : a.d);
            y = W(plane.n);
        }
        const double expected = kind.Rule == tRule::Arccos || kind.Rule == tRule::Normals
                                    ? DegreesBetween(x, y)
                                    : std::fabs(90 - DegreesBetween(x, y));
        EXPECT_NEAR(alpha, expected, kDegreesTolerance) << "against the inputs";

        const tVector3f arm1 = Slot(name, 4), arm2 = Slot(name, 5);
        if (kind.Rule == tRule::Normals) {
            // Crossing planes: the normals turned a quarter turn about the intersection line, into their
            // planes (parallel planes turn about the first normal, which leaves both arms along it).
            if (!IsZero(ICross(a.n, b.n))) {
                EXPECT_NEAR(Dot(Widen(arm1), W(a.n)), 0, 1e-4 * Length(Widen(arm1)) * Length(W(a.n)) + 1e-6);
                EXPECT_NEAR(Dot(Widen(arm2), W(b.n)), 0, 1e-4 * Length(Widen(arm2)) * Length(W(b.n)) + 1e-6);
            }
        } else {
            EXPECT_TRUE(Near(arm1, Narrow(x))) << "first arm";
            if (kind.Rule == tRule::Arccos) {
                EXPECT_TRUE(Near(arm2, Narrow(y))) << "second arm";
            } else {
                // The projection into the plane; a direction perpendicular to it is nudged first (the
                // segment and the axis from their own base point's x and z).
                const tVector3d n = W(plane.n);
                tVector3d arm = x;
                const bool nudged = kind.Rule == tRule::Arcsine ? alpha >= 89.9 : alpha == 90;
                if (nudged) {
                    const tMeasuredSet& direction = planeFirst ? b : a;
                    const tVector3d A0 = PlanePoint(plane), base = W(direction.P);
                    if (k == "SEGMENT_PLANE" || k == "PLANE_CYLINDER") {
                        arm.x = base.x + 1e-4 - A0.x;
                        arm.z = base.z + 1e-4 - A0.z;
                    } else {
                        arm.x += 1e-4;
                        arm.z += 1e-4;
                    }
                }
                const tVector3d projection = arm - n * (Dot(arm, n) / Dot(n, n));
                EXPECT_TRUE(Near(arm2, Narrow(projection), nudged ? 1e-5 : 1e-4)) << "not the projection";
            }
        }
        if (Length(Widen(arm1)) > 1e-3 && Length(Widen(arm2)) > 1e-3) {
            EXPECT_NEAR(DegreesBetween(Widen(arm1), Widen(arm2)), alpha, kDegreesTolerance)
                << "against the arms";
        }

        CheckVertex(k, Slot(name, 3), a, b);
    }
};

TEST_F(AngleProperties, EveryDescription) {
    using I = tInput;
    using R = tRule;
    const std::vector<tAngleKind> kinds{
        {"VECTOR_VECTOR", I::Vector, I::Vector, R::Arccos},
        {"VECTOR_LINE", I::Vector, I::Line, R::Arccos},
        {"VECTOR_SEGMENT", I::Vector, I::Segment, R::Arccos},
        {"VECTOR_PLANE", I::Vector, I::Plane, R::Plane},
        {"VECTOR_CYLINDER", I::Vector, I::Cylinder, R::Arccos},
        {"LINE_LINE", I::Line, I::Line, R::Arccos},
        {"LINE_SEGMENT", I::Line, I::Segment, R::Arccos},
        {"LINE_PLANE", I::Line, I::Plane, R::Arcsine},
        {"LINE_CYLINDER", I::Line, I::Cylinder, R::Arccos},
        {"SEGMENT_SEGMENT", I::Segment, I::Segment, R::Arccos},
        {"SEGMENT_PLANE", I::Segment, I::Plane, R::Plane},
        {"SEGMENT_CYLINDER", I::Segment, I::Cylinder, R::Arccos},
        {"PLANE_PLANE", I::Plane, I::Plane, R::Normals},
        {"PLANE_CYLINDER", I::Plane, I::Cylinder, R::Plane},
        {"CYLINDER_CYLINDER", I::Cylinder, I::Cylinder, R::Arccos},
    };
    for (const tAngleKind& kind : kinds) {
        const std::string description = "CALCULATION:ANGLE_" + std::string(kind.Kind);
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(description + ", round " + std::to_string(round));
            tMeasuredSet a = RandomSet(kind.First);
            tMeasuredSet b = RelatedSet(kind.Second, a, round % 4);
            const std::string first = WriteInput(kind.First, 0, a);
            const std::string second = WriteInput(kind.Second, 1, b);
            BugReport.DeleteErrorMessage();
            CheckRound(kind, Measure(description, first, second), a, b);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

} // namespace
