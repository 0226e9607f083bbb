// Angles between directions on hand-picked configurations: the arccos rule over its whole range, and the
// vertex at the crossing point of lines, segments and cylinder axes or at the first object's base point.
#include "AngleTestSupport.h"

#include <functional>
#include <vector>

namespace {

// One hand-picked configuration: Build creates the inputs and the angle, and Degrees, Vertex, Arm1
// and Arm2 are the values IsAngle compares with the computed angle.
struct tAngleCase {
    const char* Name;
    std::function<std::string()> Build; // returns the computed angle
    double Degrees;
    tVector3f Vertex, Arm1, Arm2;
};

// Each kind is appended to this to name the calculation, so "VECTOR_VECTOR" gives
// "CALCULATION:ANGLE_VECTOR_VECTOR".
const std::string kPrefix = "CALCULATION:ANGLE_";
// The origin and the three unit axes, used both as points and as directions.
const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

class AngleExact : public AngleFixture {
  protected:
    std::string Angle(const std::string& kind, std::initializer_list<std::string> inputs) {
        return Compute(kPrefix + kind, inputs);
    }
    // Build runs inside the loop, so each case's inputs are created only when that case is
    // checked. EXPECT_TRUE rather than an assertion lets the remaining cases run after a failure,
    // and SCOPED_TRACE names the failing case.
    void Check(const std::vector<tAngleCase>& cases) {
        for (const tAngleCase& c : cases) {
            SCOPED_TRACE(c.Name);
            EXPECT_TRUE(IsAngle(c.Build(), c.Degrees, c.Vertex, c.Arm1, c.Arm2));
        }
    }
};

TEST_F(AngleExact, VectorsAndDirections) {
    Check({
        {"vectors (1, 0, 0) and (1, 1, 0)",
         [&] {
             // X·(1, 1, 0) = 1 and the lengths are 1 and √2, so arccos(1/√2) = 45°. The vertex is
             // the first vector's point (1, 2, 3); the second vector's point (9, 9, 9) plays no
             // part.
             return Angle("VECTOR_VECTOR", {Vector("u", X, {1, 2, 3}), Vector("v", {1, 1, 0}, {9, 9, 9})});
         },
         45,
         {1, 2, 3},
         X,
         {1, 1, 0}},
        {"opposite vectors",
         [&] {
             return Angle("VECTOR_VECTOR", {Vector("u", X), Vector("v", {-1, 0, 0})});
         },
         180,
         O,
         X,
         {-1, 0, 0}},
        {"perpendicular vectors of different length",
         [&] {
             return Angle("VECTOR_VECTOR", {Vector("u", X), Vector("v", {0, 2, 0})});
         },
         90,
         O,
         X,
         {0, 2, 0}},
        {"a zero vector gives 0",
         [&] {
             // A zero vector yields 0 degrees rather than a NaN angle, with the zero vector kept
             // as the first arm.
             return Angle("VECTOR_VECTOR", {Vector("u", O), Vector("v", X)});
         },
         0, O, O, X},
        {"vector along a line given by two points",
         [&] {
             // The two points differ by (0, 0, 1), which is the second arm, and the first point
             // (1, 1, 1) is the vertex.
             return Angle("VECTOR_LINE", {Vector("u", {0, 0, 3}), LinePP({1, 1, 1}, {1, 1, 2})});
         },
         0,
         {1, 1, 1},
         {0, 0, 3},
         Z},
        {"vector and segment",
         [&] {
             return Angle("VECTOR_SEGMENT", {Vector("u", X), SegmentPV({2, 2, 2}, {0, -1, 0})});
         },
         90,
         {2, 2, 2},
         X,
         {0, -1, 0}},
        {"vector and cylinder axis",
         [&] {
             // The dot product is -1 and |u| = √2, so arccos(-1/√2) = 135°. The vertex is the
             // cylinder's base point Z.
             return Angle("VECTOR_CYLINDER", {Vector("u", {1, 1, 0}), Cylinder(Z, {-1, 0, 0}, 2)});
         },
         135,
         Z,
         {1, 1, 0},
         {-1, 0, 0}},
        {"line and cylinder axis",
         [&] {
             return Angle("LINE_CYLINDER", {LinePV(O, {1, 0, 1}), Cylinder({5, 5, 5}, Z, 1)});
         },
         45,
         {5, 5, 5},
         {1, 0, 1},
         Z},
    });
}

TEST_F(AngleExact, CrossingPoints) {
    Check({
        {"lines through the origin stay obtuse",
         [&] {
             // The dot product is -1, so the lines give 135° and are not folded to the acute 45°.
             return Angle("LINE_LINE", {LinePV(O, X), LinePV(O, {-1, 1, 0})});
         },
         135,
         O,
         X,
         {-1, 1, 0}},
        {"crossing lines",
         [&] {
             // The second line runs through (2, -1, 0) and (2, 0, 0) and meets the x-axis at (2,
             // 0, 0). Its arm is the point difference Y.
             return Angle("LINE_LINE", {LinePV(O, X), LinePP({2, -1, 0}, {2, 0, 0})});
         },
         90,
         {2, 0, 0},
         X,
         Y},
        {"parallel lines of opposite direction",
         [&] {
             // Parallel lines have no crossing point, so the vertex falls back to the first line's
             // base point.
             return Angle("LINE_LINE", {LinePV({1, 1, 1}, X), LinePV({0, 2, 0}, {-2, 0, 0})});
         },
         180,
         {1, 1, 1},
         X,
         {-2, 0, 0}},
        {"skew lines",
         [&] {
             // These lines never meet, because one stays at z = 3 and the other at z = 7, so the
             // vertex is again the first base point.
             return Angle("LINE_LINE", {LinePV({1, 2, 3}, X), LinePV({0, 0, 7}, {1, 1, 0})});
         },
         45,
         {1, 2, 3},
         X,
         {1, 1, 0}},
        {"segment crossing the line",
         [&] {
             // The segment spans y = -1 … 1 at x = 3 and crosses the x-axis at (3, 0, 0), inside
             // the segment. Its arm is the endpoint difference (0, 2, 0).
             return Angle("LINE_SEGMENT", {LinePV(O, X), SegmentPP({3, -1, 0}, {3, 1, 0})});
         },
         90,
         {3, 0, 0},
         X,
         {0, 2, 0}},
        {"segment whose line crosses the line outside it",
         [&] {
             // The segment's line would meet the x-axis at (3, 0, 0), but the segment only spans y
             // = 1 … 2, so the vertex is the line's base point O.
             return Angle("LINE_SEGMENT", {LinePV(O, X), SegmentPP({3, 1, 0}, {3, 2, 0})});
         },
         90, O, X, Y},
        {"segments whose lines cross outside the first",
         [&] {
             // The lines cross at (2, 0, 0), beyond the first segment's end at x = 1, so the
             // vertex is the first segment's start O.
             return Angle("SEGMENT_SEGMENT", {SegmentPP(O, X), SegmentPP({2, -1, 0}, {2, 1, 0})});
         },
         90,
         O,
         X,
         {0, 2, 0}},
        {"crossing segments",
         [&] {
             // O + t(2, 0, 0) meets (0, -1, 0) + s(2, 2, 0) at t = s = 0.5, which is (1, 0, 0) and
             // inside both segments. The dot product 4 over lengths 2 and 2√2 gives 45°.
             return Angle("SEGMENT_SEGMENT", {SegmentPV(O, {2, 0, 0}), SegmentPV({0, -1, 0}, {2, 2, 0})});
         },
         45,
         X,
         {2, 0, 0},
         {2, 2, 0}},
        {"segment crossing a cylinder axis: the axis is the first arm",
         [&] {
             // The segment is listed first, yet the axis X becomes the first arm and the segment
             // direction the second.
             return Angle("SEGMENT_CYLINDER", {SegmentPV({3, -1, 0}, {0, 2, 0}), Cylinder(O, X, 1)});
         },
         90,
         {3, 0, 0},
         X,
         {0, 2, 0}},
        {"segment beside a cylinder axis",
         [&] {
             // The segment stays at z = 0 and the axis at z = 1, so they do not cross, and the
             // vertex is the axis base point Z.
             return Angle("SEGMENT_CYLINDER", {SegmentPV({3, 1, 0}, {0, 2, 0}), Cylinder(Z, X, 1)});
         },
         90,
         Z,
         X,
         {0, 2, 0}},
        {"crossing cylinder axes",
         [&] {
             // The second axis, (2, -1, 0) + t(1, 1, 0), reaches y = 0 at t = 1, which is (3, 0,
             // 0) on the first axis.
             return Angle("CYLINDER_CYLINDER", {Cylinder(O, X, 1), Cylinder({2, -1, 0}, {1, 1, 0}, 1)});
         },
         45,
         {3, 0, 0},
         X,
         {1, 1, 0}},
        {"skew cylinder axes",
         [&] {
             // The first axis lies in y = 1, z = 0 and the second stays at z = 1, so the vertex is
             // the first axis base Y.
             return Angle("CYLINDER_CYLINDER", {Cylinder(Y, X, 1), Cylinder(Z, {0, -1, 0}, 1)});
         },
         90,
         Y,
         X,
         {0, -1, 0}},
    });
}

// The dot-product-like inputs of an unexpected category count as zero directions.
TEST_F(AngleExact, UnexpectedInputsCountAsZero) {
    // The point in the vector's place gives the zero arm O and 0°. The vertex still comes from the
    // line's base point (4, 4, 4).
    const std::string angle = Angle("VECTOR_LINE", {Point("P", {1, 2, 3}), LinePV({4, 4, 4}, X)});
    EXPECT_TRUE(IsAngle(angle, 0, {4, 4, 4}, O, X));
}

// Moving an input changes the angle in the next pass.
TEST_F(AngleExact, FollowsItsInputsInEveryPass) {
    const std::string u = Vector("u", X), v = Vector("v", Y);
    const std::string angle = Angle("VECTOR_VECTOR", {u, v});
    EXPECT_TRUE(IsAngle(angle, 90, O, X, Y));
    // Only v's direction slot is changed. The same angle object must show the new 135° after Pass,
    // with dot -1 and |v| = √2.
    SetSlot(v, 1, {-1, 1, 0});
    Pass();
    EXPECT_TRUE(IsAngle(angle, 135, O, X, {-1, 1, 0}));
}

} // namespace
