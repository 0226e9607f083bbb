// Points placed on objects: the point from its own parameters (line parameter, plane parameters, angles and
// height) and the current shape of the object it lies on, recomputed on every pass.
#include "TavikConstructionPointsOnObjects.h"

#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionGeometry.h"
#include "TavikMath.h"

#include <cmath>

tMatrix3f AxisAlignmentMatrix(const tVector3f& a) {
    const double ax = a.x, ay = a.y, az = a.z;
    const double v0 = std::acos(az / std::sqrt(ax * ax + ay * ay + az * az));
    double v = v0;
    if (ax < 0 || (ax == 0 && ay >= 0)) v = -v0;

    // The directions k with k·a = 0 and k_z = 0, as the solver finds them for the planes (aₓ, a_y, a_z)·k = 0
    // and k_z = 0: it takes x free when aₓ counts as zero, y free otherwise.
    tVector3f k = UnitVectorX();
    if (IsZeroCoefficient(ax)) {
        // With k fixed to the x axis the local z axis can only reach (0, ±sin v0, cos v0); for a tiny
        // non-zero aₓ the sign follows a_y as for aₓ = 0, which lands nearest to a/|a|.
        if (ax != 0) v = ay >= 0 ? -v0 : v0;
    } else {
        k = NormalizeVector({static_cast<Single>(-ay / ax), 1, 0});
    }

    const double A = k.x, B = k.y, C = k.z;
    const double c = std::cos(v), s = std::sin(v), t = 1 - c;
    auto S = [](double value) { return static_cast<Single>(value); };
    return MakeMatrix3f(S(t * A * A + c), S(t * A * B - s * C), S(t * A * C + s * B), //
                        S(t * A * B + s * C), S(t * B * B + c), S(t * B * C - s * A), //
                        S(t * A * C - s * B), S(t * B * C + s * A), S(t * C * C + c));
}

namespace {

using K = tConstructionKind;

// origin + R·local, with R turning the local z axis onto `axis`.
tVector3f PlaceLocalPoint(const tVector3f& origin, const tVector3f& axis, const tVector3d& local) {
    const tVector3f turned = MultiplyMatrixVector(AxisAlignmentMatrix(axis), Narrow(local));
    return Narrow(Widen(origin) + Widen(turned));
}

double SphereRadius(K kind, const tVector3f& centre, const tVector3f& slot2) {
    switch (kind) {
    case K::PointBySpherePointRadius:
        return slot2.x;
    case K::PointBySpherePointVector:
        return Length(Widen(slot2));
    default:
        return Length(Widen(slot2) - Widen(centre));
    }
}

} // namespace

// The parameter slots are the point's own state: they are read here and never written, so they keep
// whatever the user (or creation) put there; the routine does not clamp them to their bounds.
void UpdateConstruction_PointOnObject(const tConstructionCall& call) {
    const tConstructionCatalogEntry& entry = call.CatalogEntry();
    // An object that no longer has the category this point was made for (an inconsistent project file)
    // matches no branch: nothing is written.
    if (!entry.Inputs[0].Fits(call.InputCategory(1), call.InputShortCategory(1))) return;

    const tVector3f s1 = call.Input(1, 1), s2 = call.Input(1, 2), s3 = call.Input(1, 3);
    const double phi = double(call.Own(2).x) * kDegToRad;

    switch (call.Kind()) {
    case K::PointByLinePointVector:
    case K::PointBySegmentPointVector:
    case K::PointByLinePointPoint:
    case K::PointBySegmentPointPoint: {
        const bool twoPoints =
            call.Kind() == K::PointByLinePointPoint || call.Kind() == K::PointBySegmentPointPoint;
        const tVector3d d = twoPoints ? Widen(s2) - Widen(s1) : Widen(s2);
        call.Write(1, Narrow(Widen(s1) + double(call.Own(3).x) * d));
        call.Write(2, s1);
        call.Write(4, s2);
        break;
    }
    case K::PointByPlanePointVectorVector:
    case K::PointByPlanePointPointPoint: {
        const bool threePoints = call.Kind() == K::PointByPlanePointPointPoint;
        const tVector3d A = Widen(s1);
        const tVector3d u = threePoints ? Widen(s2) - A : Widen(s2);
        const tVector3d w = threePoints ? Widen(s3) - A : Widen(s3);
        call.Write(1, Narrow(A + double(call.Own(3).x) * u + double(call.Own(5).x) * w));
        call.Write(2, s1);
        call.Write(4, s2);
        call.Write(6, s3);
        break;
    }
    case K::PointByPlanePointVector:
        call.Write(1, s1);
        break;
    case K::PointByPlaneCoordinates: {
        // The foot of the perpendicular from the origin; n = 0 gives 0·(k/0), a NaN point.
        const tVector3d n{s1.x, s2.x, s3.x};
        const tVector3d origin{};
        call.Write(1, Narrow(n * ((double(call.Input(1, 4).x) - Dot(n, origin)) / Dot(n, n))));
        break;
    }
    case K::PointBySpherePointRadius:
    case K::PointBySpherePointVector:
    case K::PointBySpherePointPoint: {
        const double r = SphereRadius(call.Kind(), s1, s2);
        const double theta = double(call.Own(3).x) * kDegToRad;
        const tVector3d offset{r * std::sin(theta) * std::cos(phi), r * std::sin(theta) * std::sin(phi),
                               r * std::cos(theta)};
        call.Write(1, Narrow(Widen(s1) + offset));
        call.Write(4, s1);
        call.Write(5, ScalarSlot(r));
        break;
    }
    case K::PointByCylinder: {
        const double r = s3.x;
        const tVector3d local{r * std::cos(phi), r * std::sin(phi), double(call.Own(3).x)};
        call.Write(1, PlaceLocalPoint(s1, s2, local));
        call.Write(4, s1);
        call.Write(5, s2);
        call.Write(6, ScalarSlot(r));
        break;
    }
    case K::PointByCircle: {
        const double r = s3.x;
        call.Write(1, PlaceLocalPoint(s1, s2, {r * std::cos(phi), r * std::sin(phi), 0}));
        call.Write(3, s1);
        call.Write(4, s2);
        call.Write(5, ScalarSlot(r));
        break;
    }
    case K::PointByCone:
    case K::PointByDoubleCone: {
        // A negative height (the double cone's bounds allow it) lands on the opposite nappe.
        const double h = call.Own(3).x;
        const double spread = h * std::tan(double(s3.x) * kDegToRad);
        call.Write(1, PlaceLocalPoint(s1, s2, {spread * std::cos(phi), spread * std::sin(phi), h}));
        call.Write(4, s1);
        call.Write(5, s2);
        call.Write(6, ScalarSlot(s3.x));
        break;
    }
    default:
        break;
    }
}
