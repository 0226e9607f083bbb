// Objects through given objects: vectors, lines, segments, planes, triangles, quadrangles, spheres (also
// through four points), cylinders, circles and the text label above an object.
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionGeometry.h"
#include "TavikGauss.h"

namespace {

using K = tConstructionKind;

// Start and end point of the segment in entry k; an unrecognised category counts as (0, 0, 0) for both.
void SegmentEnds(const tConstructionCall& call, int k, tVector3f& start, tVector3f& end) {
    // The category is compared as the whole string; a point–vector segment gets its end point by
    // adding in double and narrowing once, so both forms yield two points.
    const std::string_view category = call.InputCategory(k);
    if (category == "SEGMENT:POINT_POINT") {
        start = call.Input(k, 1);
        end = call.Input(k, 2);
    } else if (category == "SEGMENT:POINT_VECTOR") {
        start = call.Input(k, 1);
        end = Narrow(Widen(start) + Widen(call.Input(k, 2)));
    } else {
        start = ZeroVector();
        end = ZeroVector();
    }
}

// Both helpers widen, combine in double and narrow once, so each result is rounded a single time.
tVector3f Sum(const tVector3f& a, const tVector3f& b) {
    return Narrow(Widen(a) + Widen(b));
}
tVector3f Difference(const tVector3f& a, const tVector3f& b) {
    return Narrow(Widen(a) - Widen(b));
}

// The sphere x² + y² + z² + a·x + b·y + c·z + e = 0 through four points, solved for (e, a, b, c).
void SphereThroughFourPoints(const tConstructionCall& call) {
    // Each row reads e + a·x + b·y + c·z = −(x² + y² + z²) for one point: columns 1 to 4 hold the
    // coefficients of the unknowns and column 5 the right side.
    tGaussMatrix matrix = ClearGaussMatrix();
    for (int row = 1; row <= 4; ++row) {
        const tVector3f p = call.Input(row, 1);
        const tVector3d w = Widen(p);
        matrix.m(row, 1) = 1;
        matrix.m(row, 2) = p.x;
        matrix.m(row, 3) = p.y;
        matrix.m(row, 4) = p.z;
        // The squared distance is summed in double and only the result is stored as Single.
        matrix.m(row, 5) = static_cast<Single>(-Dot(w, w));
    }
    const tGaussSolution solution = SolveGauss4x5(TriangulateGaussMatrix(matrix, 4, 5));
    // Any outcome other than a unique solution sets both the centre and the radius slot to NaN
    // rather than leaving them as they were.
    if (solution.SolutionType != SOLUTION_UNIQUE) {
        call.WriteNaN(1);
        call.WriteNaN(2);
        return;
    }
    const tVector4f& c = solution.SolutionConstants; // (e, a, b, c)
    // Completing the squares gives the centre (−a/2, −b/2, −c/2) and radius² = |centre|² − e; for
    // (1, 0, 0), (−1, 0, 0), (0, 1, 0), (0, 0, 1) the solution is a = b = c = 0, e = −1, so the
    // centre is the origin and the radicand 1.
    const tVector3f centre = Narrow(tVector3d{-0.5 * c.g, -0.5 * c.b, -0.5 * c.a});
    const tVector3d m = Widen(centre);
    // The radicand uses the centre after narrowing, the same rounded point that slot 1 receives.
    const double radicand = Dot(m, m) - double(c.r);
    call.Write(1, centre);
    // A radicand below zero (or NaN) has no real radius: the whole slot becomes NaN.
    if (radicand >= 0)
        call.Write(2, ScalarSlot(std::sqrt(radicand)));
    else
        call.WriteNaN(2);
}

} // namespace

void UpdateConstruction_VectorByPoints(const tConstructionCall& call) {
    // Any other kind writes nothing and leaves the slots as they were; slot 1 gets P2 − P1 and
    // slot 2 the start point P1.
    if (call.Kind() != K::VectorByPointPoint) return;
    const tVector3f p1 = call.Input(1, 1);
    call.Write(1, Difference(call.Input(2, 1), p1));
    call.Write(2, p1);
}

void UpdateConstruction_Line(const tConstructionCall& call) {
    // The slots are copied as they stand, so slot 2 holds the second point or the direction
    // depending on the kind; segments below follow the same rule.
    switch (call.Kind()) {
    case K::LineByPointPoint:
    case K::LineByPointVector:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        break;
    default:
        break;
    }
}

void UpdateConstruction_Segment(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::SegmentByPointPoint:
    case K::SegmentByPointVector:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        break;
    default:
        break;
    }
}

void UpdateConstruction_Plane(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::PlaneByPointPointPoint:
    case K::PlaneByPointVectorVector:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        call.Write(3, call.Input(3, 1));
        break;
    case K::PlaneByPointVector:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        break;
    case K::PlaneByPointLinePointVector: {
        // The line's two slots are kept and the point becomes a third direction P − A; for A = (1,
        // 0, 0) and the point (1, 2, 0) that is (0, 2, 0).
        const tVector3f a = call.Input(2, 1);
        call.Write(1, a);
        call.Write(2, call.Input(2, 2));
        call.Write(3, Difference(call.Input(1, 1), a));
        break;
    }
    case K::PlaneByPointLinePointPoint:
        // Beside a point–point line the point stays a point, so all three slots hold points.
        call.Write(1, call.Input(2, 1));
        call.Write(2, call.Input(2, 2));
        call.Write(3, call.Input(1, 1));
        break;
    case K::PlaneByVectorLinePointVector:
        call.Write(1, call.Input(2, 1));
        call.Write(2, call.Input(2, 2));
        call.Write(3, call.Input(1, 1));
        break;
    case K::PlaneByVectorLinePointPoint: {
        const tVector3f a = call.Input(2, 1);
        call.Write(1, a);
        call.Write(2, call.Input(2, 2));
        // Beside a point–point line the vector becomes the third point A + v.
        call.Write(3, Sum(a, call.Input(1, 1)));
        break;
    }
    case K::PlaneByVariableVariableVariableVariable:
    case K::PlaneByVariableVariableVariableDistance:
    case K::PlaneByVariableVariableDistanceDistance:
    case K::PlaneByVariableDistanceDistanceDistance:
    case K::PlaneByDistanceDistanceDistanceDistance:
        // a·x + b·y + c·z = k with the numbers in sorted order; each slot takes the whole value slot.
        for (int k = 1; k <= 4; ++k) call.Write(k, call.Input(k, 1));
        break;
    default:
        break;
    }
}

void UpdateConstruction_Triangle(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::TriangleByPointPointPoint:
    case K::TriangleByPointVectorVector:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        call.Write(3, call.Input(3, 1));
        break;
    case K::TriangleByPointSegmentPointPoint:
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        call.Write(3, call.Input(2, 2));
        break;
    case K::TriangleByPointSegmentPointVector: {
        const tVector3f a = call.Input(2, 1);
        call.Write(1, call.Input(1, 1));
        call.Write(2, a);
        // The segment's second slot is a vector here, so the third vertex is its start plus that
        // vector.
        call.Write(3, Sum(a, call.Input(2, 2)));
        break;
    }
    default:
        break;
    }
}

void UpdateConstruction_Quadrangle(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::QuadrangleByPointPointPointPoint:
    case K::QuadrangleByPointVectorVectorVector:
        for (int k = 1; k <= 4; ++k) call.Write(k, call.Input(k, 1));
        break;
    case K::QuadrangleByPointTrianglePointPointPoint:
        // The triangle's three slots are copied in order and the point comes fourth; in the vector
        // form below it becomes P − t, so t = (1, 1, 0) and the point (3, 1, 0) give (2, 0, 0).
        for (int k = 1; k <= 3; ++k) call.Write(k, call.Input(2, k));
        call.Write(4, call.Input(1, 1));
        break;
    case K::QuadrangleByPointTrianglePointVectorVector: {
        const tVector3f t = call.Input(2, 1);
        for (int k = 1; k <= 3; ++k) call.Write(k, call.Input(2, k));
        call.Write(4, Difference(call.Input(1, 1), t));
        break;
    }
    case K::QuadrangleByPointPointSegment: {
        tVector3f start, end;
        // SegmentEnds accepts either segment form, so slots 3 and 4 always receive points; an
        // unrecognised category puts (0, 0, 0) in both.
        SegmentEnds(call, 3, start, end);
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        call.Write(3, start);
        call.Write(4, end);
        break;
    }
    case K::QuadrangleBySegmentSegment: {
        tVector3f start1, end1, start2, end2;
        SegmentEnds(call, 1, start1, end1);
        SegmentEnds(call, 2, start2, end2);
        call.Write(1, start1);
        call.Write(2, end1);
        call.Write(3, start2);
        call.Write(4, end2);
        break;
    }
    default:
        break;
    }
}

void UpdateConstruction_Sphere(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::SphereByPointPoint:
    case K::SphereByPointVector:
    case K::SphereByPointVariable:
    case K::SphereByPointDistance:
        // Slot 2 is copied unchanged, whether it holds a second point, a vector or a number.
        call.Write(1, call.Input(1, 1));
        call.Write(2, call.Input(2, 1));
        break;
    case K::SphereByPointPointPointPoint:
        SphereThroughFourPoints(call);
        break;
    default:
        break;
    }
}

void UpdateConstruction_Cylinder(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::CylinderByPointVectorVariable:
    case K::CylinderByPointVectorDistance:
        // Point, vector and number or distance go to slots 1 to 3 in their input order; circles
        // below do the same.
        for (int k = 1; k <= 3; ++k) call.Write(k, call.Input(k, 1));
        break;
    default:
        break;
    }
}

void UpdateConstruction_Circle(const tConstructionCall& call) {
    switch (call.Kind()) {
    case K::CircleByPointVectorVariable:
    case K::CircleByPointVectorDistance:
        for (int k = 1; k <= 3; ++k) call.Write(k, call.Input(k, 1));
        break;
    default:
        break;
    }
}

void UpdateConstruction_Text(const tConstructionCall& call) {
    if (call.Kind() != K::Text) return;
    // The label sits 2 units above the centre along z; with no object in entry 1 the centre is (0,
    // 0, 0), so the label lands at (0, 0, 2).
    call.Write(1, Sum(call.InputCenter(1), tVector3f{0, 0, 2}));
}
