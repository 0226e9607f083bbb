// Conversions between the equation forms of lines, segments, planes, triangles, quadrangles and spheres.
#include "TavikConversionProcedures.h"

#include "TavikMath.h"

#include <cmath>

namespace {
// One-number slots keep the value in x and zero in y and z; the radii and plane coefficients below
// use this layout.
tVector3f Scalar(Single value) {
    return {value, 0, 0};
}

// The four coefficients of a·x + b·y + c·z = d, each held as a one-number slot.
struct tPlaneCoordinates {
    tVector3f a, b, c, d;
};
// The normal gives a, b and c, and d = n·P; n = (0, 0, 2) and P = (1, 1, 3) give 2z = 6.
tPlaneCoordinates CoordinatesFromPointNormal(const tVector3f& P, const tVector3f& n) {
    return {Scalar(n.x), Scalar(n.y), Scalar(n.z), Scalar(DotProduct(n, P))};
}

// The normal (P2 − P1) × (P3 − P1) is left unnormalised; collinear points make it (0, 0, 0).
tVector3f NormalOfThreePoints(const tVector3f& P1, const tVector3f& P2, const tVector3f& P3) {
    return CrossProduct(SubtractVectors(P2, P1), SubtractVectors(P3, P1));
}
} // namespace

// Both directions are perpendicular to n, with u.x = 10 and v.y = 10 when n.z is nonzero; for n =
// (1, 2, 2) they are (10, 0, −5) and (0, 10, −10), each with dot product 0 against n. When n.z is
// zero, (0, 0, 10) and (n.y, −n.x, 0) serve instead.
tPlaneDirections SpanPlaneDirections(const tVector3f& n) {
    if (n.z == 0) return {{0, 0, 10}, {n.y, -n.x, 0}};
    // A NaN nz takes this branch too and lets the NaN through.
    const double nz = n.z;
    return {{10, 0, static_cast<Single>((-10.0 * n.x) / nz)},
            {0, 10, static_cast<Single>((-10.0 * n.y) / nz)}};
}

tPlaneFootPoint PlaneFootPoint(const tVector3f& n, Single d) {
    const tVector3f replaced = ReplaceZeroComponents(n);
    // ReplaceZeroComponents runs first, so only a normal that is still zero afterwards counts as
    // having no foot point.
    if (IsZeroVector(replaced)) {
        // No point exists; a defined value keeps the points built on it defined, while NaN input stays
        // recognisable as an invalid plane.
        const bool hasNaN = VectorHasNaN(n) || std::isnan(d);
        return {hasNaN ? NaNVector() : ZeroVector(), false};
    }
    // The unit normal is scaled to length d/|n|: n = (1, 2, 2) and d = 9, with those components
    // left as they are, give |n| = 3, k = 3 and the point (1, 2, 2), which satisfies x + 2y + 2z =
    // 9. A d of exactly zero uses kZeroReplacement as k, so the point is a tiny step along the
    // normal rather than the origin.
    const double k = d == 0 ? double(kZeroReplacement) : double(d) / double(VectorLength(replaced));
    const tVector3f unit = NormalizeVector(replaced);
    return {
        {static_cast<Single>(unit.x * k), static_cast<Single>(unit.y * k), static_cast<Single>(unit.z * k)},
        true};
}

// Lines and segments.

void ConvertLinePointVectorToPointPoint(tVector3f P, tVector3f v, tVector3f& P1, tVector3f& P2) {
    P1 = P;
    // P2 lies one full vector from P; the segment conversions below reuse these two functions.
    P2 = AddVectors(P, v);
}

void ConvertLinePointPointToPointVector(tVector3f P, tVector3f Q, tVector3f& P1, tVector3f& v) {
    P1 = P;
    v = SubtractVectors(Q, P);
}

void ConvertSegmentPointVectorToPointPoint(tVector3f P, tVector3f v, tVector3f& P1, tVector3f& P2) {
    ConvertLinePointVectorToPointPoint(P, v, P1, P2);
}

void ConvertSegmentPointPointToPointVector(tVector3f P, tVector3f Q, tVector3f& P1, tVector3f& v) {
    ConvertLinePointPointToPointVector(P, Q, P1, v);
}

// Planes.

void ConvertPlanePointVectorVectorToPointPointPoint(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                    tVector3f& P2, tVector3f& P3) {
    P1 = P;
    P2 = AddVectors(P, u);
    P3 = AddVectors(P, v);
}

void ConvertPlanePointVectorVectorToPointVector(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                tVector3f& n) {
    P1 = P;
    // The normal u × v is not normalised, so its length is the area of the parallelogram the two
    // directions span.
    n = CrossProduct(u, v);
}

void ConvertPlanePointVectorVectorToCoordinates(tVector3f P, tVector3f u, tVector3f v, tVector3f& a,
                                                tVector3f& b, tVector3f& c, tVector3f& d) {
    const tPlaneCoordinates coordinates = CoordinatesFromPointNormal(P, CrossProduct(u, v));
    a = coordinates.a;
    b = coordinates.b;
    c = coordinates.c;
    d = coordinates.d;
}

void ConvertPlanePointPointPointToPointVectorVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                                    tVector3f& u, tVector3f& v) {
    P = P1;
    u = SubtractVectors(P2, P1);
    v = SubtractVectors(P3, P1);
}

void ConvertPlanePointPointPointToPointVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                              tVector3f& n) {
    P = P1;
    n = NormalOfThreePoints(P1, P2, P3);
}

void ConvertPlanePointPointPointToCoordinates(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& a,
                                              tVector3f& b, tVector3f& c, tVector3f& d) {
    const tPlaneCoordinates coordinates = CoordinatesFromPointNormal(P1, NormalOfThreePoints(P1, P2, P3));
    a = coordinates.a;
    b = coordinates.b;
    c = coordinates.c;
    d = coordinates.d;
}

void ConvertPlanePointVectorToPointVectorVector(tVector3f P, tVector3f n, tVector3f& P1, tVector3f& u,
                                                tVector3f& v) {
    // P is kept as the base and both directions come from the normal alone, independent of P.
    const tPlaneDirections directions = SpanPlaneDirections(n);
    P1 = P;
    u = directions.u;
    v = directions.v;
}

void ConvertPlanePointVectorToPointPointPoint(tVector3f P, tVector3f n, tVector3f& P1, tVector3f& P2,
                                              tVector3f& P3) {
    const tPlaneDirections directions = SpanPlaneDirections(n);
    P1 = P;
    P2 = AddVectors(P, directions.u);
    P3 = AddVectors(P, directions.v);
}

void ConvertPlanePointVectorToCoordinates(tVector3f P, tVector3f n, tVector3f& a, tVector3f& b, tVector3f& c,
                                          tVector3f& d) {
    const tPlaneCoordinates coordinates = CoordinatesFromPointNormal(P, n);
    a = coordinates.a;
    b = coordinates.b;
    c = coordinates.c;
    d = coordinates.d;
}

void ConvertPlaneCoordinatesToPointVectorVector(tVector3f a, tVector3f b, tVector3f c, tVector3f d,
                                                tVector3f& F, tVector3f& u, tVector3f& v) {
    // The normal is read from the x components of the one-number slots a, b and c, and the
    // constant from d.x.
    const tVector3f n{a.x, b.x, c.x};
    const tPlaneDirections directions = SpanPlaneDirections(n);
    // Only the foot point is kept and its success flag is dropped, so a zero normal gives a (0, 0,
    // 0) or NaN base point.
    F = PlaneFootPoint(n, d.x).point;
    u = directions.u;
    v = directions.v;
}

void ConvertPlaneCoordinatesToPointPointPoint(tVector3f a, tVector3f b, tVector3f c, tVector3f d,
                                              tVector3f& P1, tVector3f& P2, tVector3f& P3) {
    const tVector3f n{a.x, b.x, c.x};
    const tPlaneDirections directions = SpanPlaneDirections(n);
    const tVector3f F = PlaneFootPoint(n, d.x).point;
    P1 = F;
    P2 = AddVectors(F, directions.u);
    P3 = AddVectors(F, directions.v);
}

void ConvertPlaneCoordinatesToPointVector(tVector3f a, tVector3f b, tVector3f c, tVector3f d, tVector3f& F,
                                          tVector3f& n) {
    const tVector3f normal{a.x, b.x, c.x};
    F = PlaneFootPoint(normal, d.x).point;
    n = normal;
}

// Triangles and quadrangles.

void ConvertTrianglePointVectorVectorToPointPointPoint(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                       tVector3f& P2, tVector3f& P3) {
    ConvertPlanePointVectorVectorToPointPointPoint(P, u, v, P1, P2, P3);
}

void ConvertTrianglePointPointPointToPointVectorVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                                       tVector3f& u, tVector3f& v) {
    ConvertPlanePointPointPointToPointVectorVector(P1, P2, P3, P, u, v);
}

void ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint(tVector3f P, tVector3f u, tVector3f v,
                                                                    tVector3f w, tVector3f& P1, tVector3f& P2,
                                                                    tVector3f& P3, tVector3f& P4) {
    // All three vectors are offsets from the same base P, not chained from vertex to vertex.
    P1 = P;
    P2 = AddVectors(P, u);
    P3 = AddVectors(P, v);
    P4 = AddVectors(P, w);
}

void ConvertQuadranglePointPointPointPointToPointVectorVectorVector(tVector3f P1, tVector3f P2, tVector3f P3,
                                                                    tVector3f P4, tVector3f& P, tVector3f& u,
                                                                    tVector3f& v, tVector3f& w) {
    // Each of u, v and w is measured from P1, reversing the conversion above.
    P = P1;
    u = SubtractVectors(P2, P1);
    v = SubtractVectors(P3, P1);
    w = SubtractVectors(P4, P1);
}

// Spheres.

void ConvertSpherePointRadiusToPointVector(tVector3f M, tVector3f r, tVector3f& M1, tVector3f& V) {
    M1 = M;
    // The radius is read from r.x, so the vector points along x with that length.
    V = Scalar(r.x);
}

void ConvertSpherePointRadiusToPointPoint(tVector3f M, tVector3f r, tVector3f& M1, tVector3f& Q) {
    M1 = M;
    // The second point lies r.x from M along x; for M = (1, 2, 3) and radius 2 it is (3, 2, 3).
    Q = AddVectors(M, Scalar(r.x));
}

void ConvertSpherePointVectorToPointRadius(tVector3f M, tVector3f V, tVector3f& M1, tVector3f& r) {
    M1 = M;
    // Only the length of V survives; its direction is lost.
    r = Scalar(VectorLength(V));
}

void ConvertSpherePointVectorToPointPoint(tVector3f M, tVector3f V, tVector3f& M1, tVector3f& Q) {
    M1 = M;
    Q = AddVectors(M, V);
}

void ConvertSpherePointPointToPointRadius(tVector3f M, tVector3f Q, tVector3f& M1, tVector3f& r) {
    M1 = M;
    r = Scalar(VectorLength(SubtractVectors(Q, M)));
}

void ConvertSpherePointPointToPointVector(tVector3f M, tVector3f Q, tVector3f& M1, tVector3f& V) {
    M1 = M;
    V = SubtractVectors(Q, M);
}
