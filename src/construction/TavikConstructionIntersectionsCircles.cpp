// Intersection circles of a plane with a sphere and of two spheres: centre, normal and radius in closed form.
#include "TavikConstructionFamilies.h"
#include "TavikConstructionIntersections.h"
#include "TavikConversionProcedures.h"
#include "TavikMath.h"

#include <cmath>

namespace {

void WriteNoCircle(const tConstructionCall& call) {
    call.WriteNaN(1);
    call.WriteNaN(2);
    call.WriteNaN(3);
}

// A normal n and a point A of the plane in entry k, by its category.
bool PlaneNormalAndPoint(const tConstructionCall& call, int k, tVector3f& n, tVector3f& A) {
    const std::string_view category = call.InputCategory(k);
    const tVector3f s1 = call.Input(k, 1), s2 = call.Input(k, 2), s3 = call.Input(k, 3);
    A = s1;
    if (category == "PLANE:POINT_VECTOR_VECTOR") {
        n = CrossProduct(s2, s3);
    } else if (category == "PLANE:POINT_POINT_POINT") {
        n = Narrow(Cross(Widen(s2) - Widen(s1), Widen(s3) - Widen(s1)));
    } else if (category == "PLANE:POINT_VECTOR") {
        n = s2;
    } else if (category == "PLANE:COORDINATES") {
        A = ZeroVector();
        ConvertPlaneCoordinatesToPointVector(s1, s2, s3, call.Input(k, 4), A, n);
    } else {
        n = ZeroVector();
        A = ZeroVector();
        return false;
    }
    return true;
}

} // namespace

void UpdateConstruction_IntersectionPlaneSphere(const tConstructionCall& call) {
    const int planeEntry = EntryOf(call, "PLANE");
    tVector3f n, A;
    const bool planeKnown = PlaneNormalAndPoint(call, planeEntry, n, A);
    const tSphereForm sphere = ReadSphereForm(call, 3 - planeEntry);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionPlaneSphere",
                                          planeKnown && sphere.Recognised);

    const tVector3d unit = Widen(NormalizeVector(n));
    const tVector3d a = Widen(A);
    const double e = std::fabs(Dot(unit, sphere.C) - Dot(unit, a)); // distance of the centre from the plane
    if (sphere.r < e) {
        WriteNoCircle(call);
        return;
    }
    const tVector3f foot = Narrow(sphere.C + unit * (Dot(unit, a) - Dot(unit, sphere.C) / Dot(unit, unit)));
    // A plane without a normal (parallel spans, collinear points, a = b = c = 0) has no foot point (0/0):
    // then there is no circle at all, not a circle of the sphere's radius around nowhere.
    if (VectorHasNaN(foot)) {
        WriteNoCircle(call);
        return;
    }
    call.Write(1, foot);
    call.Write(2, n);
    call.Write(3, ScalarSlot(std::sqrt(sphere.r * sphere.r - e * e)));
}

void UpdateConstruction_IntersectionSphereSphere(const tConstructionCall& call) {
    const tSphereForm first = ReadSphereForm(call, 1);
    const tSphereForm second = ReadSphereForm(call, 2);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionSphereSphere",
                                          first.Recognised && second.Recognised);

    const tVector3d between = second.C - first.C;
    const double D = Length(between);
    const double r1 = first.r, r2 = second.r;
    if (D > r1 + r2 || D < std::fabs(r1 - r2)) { // apart, or one inside the other
        WriteNoCircle(call);
        return;
    }
    // Two identical spheres (D = 0) pass the test and end here as 0/0: no circle.
    const double m = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
    const tVector3d direction = D == 0 ? tVector3d{} : between * (1 / D);
    // r1² ≥ m² holds whenever the test passed; rounding alone may push touching spheres a hair below zero.
    double radicand = r1 * r1 - m * m;
    if (radicand < 0) radicand = 0;
    const tVector3f centre = Narrow(first.C + m * direction);
    if (VectorHasNaN(centre)) {
        WriteNoCircle(call);
        return;
    }
    call.Write(1, centre);
    call.Write(2, Narrow(between));
    call.Write(3, ScalarSlot(std::sqrt(radicand)));
}
