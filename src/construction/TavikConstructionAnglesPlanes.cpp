// Angles with planes: a vector, segment or cylinder axis by the plane rule with its projection into the
// plane as second arm, a line by the arcsine rule around its piercing point, and two planes by their
// normals, whose arms are turned a quarter turn about the intersection line into their planes.
#include "TavikConstructionAnglesSteps.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionSystems.h"
#include "TavikConstructionTolerances.h"
#include "TavikMath.h"

#include <cmath>

// The vertex is the plane's stored point A0; no piercing point is computed. With AddToArm, a
// vector at exactly 90° has the nudge added to the x and z of T = A0 + u. The empty base point is
// then unused.
void UpdateCalculation_AngleVectorPlane(const tConstructionCall& call) {
    const tVector3d u = ReadMeasuredVectorComponents(call, 1);
    const tMeasuredPlanePointNormal plane = ReadMeasuredPlanePointNormal(call, 2);
    const Single degrees = WritePlaneRuleAngle(call, u, Widen(plane.n));
    call.Write(3, plane.A0);
    call.Write(4, Narrow(u));
    WriteProjectedArm(call, plane, u, degrees, tArmNudge::AddToArm, {}, "UpdateCalculation_AngleVectorPlane");
}

void UpdateCalculation_AngleSegmentPlane(const tConstructionCall& call) {
    const tMeasuredLine segment = ReadMeasuredLine(call, 1);
    const tMeasuredPlanePointNormal plane = ReadMeasuredPlanePointNormal(call, 2);
    const tVector3d &S = segment.P, &e = segment.d;
    const tVector3d A0 = Widen(plane.A0), n = Widen(plane.n);
    const Single degrees = WritePlaneRuleAngle(call, e, n);

    tVector3d vertex = A0;
    // When e is (near) parallel to the plane, no piercing exists and the vertex stays A0.
    // Otherwise g solves n·(S + e·g) = n·A0. For example, with plane z = 0 and S = (0,0,2), e =
    // (0,0,−4), g = −2/−4 = 0.5, so the vertex is (0,0,0).
    if (!IsZeroValue(Dot(e, n))) {
        const double g = (Dot(n, A0) - Dot(n, S)) / Dot(n, e);
        if (!(g < 0 || g > 1)) vertex = S + e * g; // the piercing point lies on the segment
    }
    call.Write(3, Narrow(vertex));
    call.Write(4, Narrow(e));
    // FromBasePoint: at 90°, T takes its x and z from the segment start S plus the nudge, rather
    // than from A0 + e.
    WriteProjectedArm(call, plane, e, degrees, tArmNudge::FromBasePoint, S,
                      "UpdateCalculation_AngleSegmentPlane");
}

void UpdateCalculation_AnglePlaneCylinder(const tConstructionCall& call) {
    const tMeasuredPlanePointNormal plane = ReadMeasuredPlanePointNormal(call, 1);
    const tMeasuredLine axis = ReadMeasuredCylinderAxis(call, 2);
    const tVector3d &B = axis.P, &a = axis.d;
    const tVector3d A0 = Widen(plane.A0), n = Widen(plane.n);
    const Single degrees = WritePlaneRuleAngle(call, a, n);

    // The test here is an exact zero, not IsZeroValue's tolerance. The axis is unbounded, so the
    // piercing parameter is not range-checked.
    const double an = Dot(a, n);
    tVector3d vertex = A0;
    if (an != 0) vertex = B + a * ((Dot(n, A0) - Dot(n, B)) / Dot(n, a)); // NaN counts as piercing
    call.Write(3, Narrow(vertex));
    call.Write(4, Narrow(a));
    WriteProjectedArm(call, plane, a, degrees, tArmNudge::FromBasePoint, B,
                      "UpdateCalculation_AnglePlaneCylinder");
}

void UpdateCalculation_AngleLinePlane(const tConstructionCall& call) {
    const tMeasuredLine line = ReadMeasuredLine(call, 1);
    const tMeasuredPlanePointNormal plane = ReadMeasuredPlanePointNormal(call, 2);
    const tVector3d &A = line.P, &d = line.d;
    const tVector3d A0 = Widen(plane.A0), n = Widen(plane.n);

    // The line rule uses the arcsine of |cos(d, n)|, giving 0° … 90° directly. For example, d =
    // (1,0,1) and n = (0,0,1) give c = 1/√2, so β = 45°. A zero-length d or n yields NaN, which is
    // clamped to 1, that is 90°.
    Single c = static_cast<Single>(Dot(d, n) / (Length(n) * Length(d)));
    if (c > 1 || std::isnan(c)) c = 1;
    if (c < -1) c = -1;
    const double beta = std::asin(std::fabs(double(c)));
    const Single degrees = static_cast<Single>(beta * kConstructionRadToDeg);
    call.Write(1, {degrees, 0, 0});
    // Slot 2 takes β itself, not the radians of the rounded degrees that WriteDegrees stores for
    // the other angles.
    call.Write(2, ScalarSlot(beta));

    const double dn = Dot(d, n);
    if (dn != 0) {
        call.Write(3, Narrow(A + d * ((Dot(n, A0) - Dot(n, A)) / Dot(n, d))));
    } else {
        // A line parallel to the plane has no piercing point to draw the arc around.
        call.WriteNaN(3);
        call.Report("Calculating S (dotproduct) failed", "UpdateCalculation_AngleLinePlane");
    }
    call.Write(4, Narrow(d));

    tVector3d arm = d;
    // From the threshold angle upward, the direction is shifted in x and z before projecting. This
    // keeps a near-perpendicular line from projecting to an almost zero arm.
    if (degrees >= kLinePlaneAngleNudgeFrom) {
        arm.x += kAngleArmNudge;
        arm.z += kAngleArmNudge;
    }
    // This subtracts the normal component of the arm, leaving its projection into the plane's
    // direction space: arm − n·(n·arm)/(n·n).
    call.Write(5, Narrow(arm - n * (Dot(n, arm) / Dot(n, n))));
}

void UpdateCalculation_AnglePlanePlane(const tConstructionCall& call) {
    const tMeasuredPlanePointNormal first = ReadMeasuredPlanePointNormal(call, 1);
    const tMeasuredPlanePointNormal second = ReadMeasuredPlanePointNormal(call, 2);
    const tMeasuredPlaneCoordinates p = ReadMeasuredPlaneCoordinates(call, 1);
    const tMeasuredPlaneCoordinates q = ReadMeasuredPlaneCoordinates(call, 2);
    // Both planes' coordinate forms make up a 2×4 system, which is triangulated and then solved.
    // Only an intersection-line solution supplies a vertex on the line and its direction L.
    // Otherwise the vertex stays first.A0 and L stays the first normal.
    const tGaussMatrix matrix = CoordinatePlanesSystem(p.n, p.k, p.Sizes, q.n, q.k, q.Sizes);
    const tGaussSolution solution = SolveGauss2x4(TriangulateGaussMatrix(matrix, 2, 4));

    tVector3f vertex = first.A0, L = first.n;
    if (solution.SolutionType == SOLUTION_INTERSECTION_LINE) {
        const tVector4f& point = solution.SolutionConstants;
        const tVector4f& direction = solution.SolutionFactors;
        vertex = {point.r, point.g, point.b};
        L = {direction.r, direction.g, direction.b};
    }
    // The plane angle is the arccos of the two normals, so it ranges from 0° to 180°.
    WriteArccosAngle(call, Widen(first.n), Widen(second.n));
    call.Write(3, vertex);

    // A quarter turn about L (not normalised: the rotation is exact only for a unit L).
    const Single theta = 1.5707964f;
    // θ is π/2 in single precision, so c is tiny but not zero. The matrix below is the standard
    // axis–angle rotation about L.
    const double c = std::cos(double(theta)), s = std::sin(double(theta)), t = 1 - c;
    const double x = L.x, y = L.y, z = L.z;
    const auto f = [](double v) { return static_cast<Single>(v); };
    const tMatrix3f M = MakeMatrix3f(f(t * x * x + c), f(t * x * y - s * z), f(t * x * z + s * y),
                                     f(t * y * x + s * z), f(t * y * y + c), f(t * y * z - s * x),
                                     f(t * z * x - s * y), f(t * z * y + s * x), f(t * z * z + c));
    // Each normal is perpendicular to the intersection line. Turning it a quarter turn about L
    // therefore gives a vector perpendicular to both L and the normal, that is, an arm lying in
    // its own plane.
    call.Write(4, MultiplyMatrixVector(M, first.n));
    call.Write(5, MultiplyMatrixVector(M, second.n));
}
