// Conversions between the equation forms of lines, segments, planes, triangles, quadrangles and spheres.
#pragma once

#include "TavikData.h"

// Every conversion takes its inputs by value and writes its outputs last, so an output may be the very
// variable that was passed as an input (ConvertLinePointPointToPointVector(P, Q, P, Q) is fine).
// A scalar (radius, plane coefficient) travels in the x of a vector whose y and z are 0; only the x of
// a scalar input is read.

// Two directions, each perpendicular to the normal n, that span the plane: for nz != 0 (NaN counts as
// not 0) u = (10, 0, -10 nx / nz) and v = (0, 10, -10 ny / nz); for nz == 0 u = (0, 0, 10) and
// v = (ny, -nx, 0).
struct tPlaneDirections {
    tVector3f u, v;
};
tPlaneDirections SpanPlaneDirections(const tVector3f& n);

// A point of the plane n . X = d: the foot of the perpendicular from the origin, computed with the zero
// components of n replaced by 1e-9; for d == 0 the point 1e-9 from the origin in the direction of n.
// When the normal counts as zero there is no such point: the result is then (0, 0, 0), or NaN when the
// coefficients hold NaN, and found is false.
struct tPlaneFootPoint {
    tVector3f point;
    bool found = false;
};
tPlaneFootPoint PlaneFootPoint(const tVector3f& n, Single d);

// Lines and segments.
void ConvertLinePointVectorToPointPoint(tVector3f P, tVector3f v, tVector3f& P1, tVector3f& P2);
void ConvertLinePointPointToPointVector(tVector3f P, tVector3f Q, tVector3f& P1, tVector3f& v);
void ConvertSegmentPointVectorToPointPoint(tVector3f P, tVector3f v, tVector3f& P1, tVector3f& P2);
void ConvertSegmentPointPointToPointVector(tVector3f P, tVector3f Q, tVector3f& P1, tVector3f& v);

// Planes.
void ConvertPlanePointVectorVectorToPointPointPoint(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                    tVector3f& P2, tVector3f& P3);
void ConvertPlanePointVectorVectorToPointVector(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                tVector3f& n);
void ConvertPlanePointVectorVectorToCoordinates(tVector3f P, tVector3f u, tVector3f v, tVector3f& a,
                                                tVector3f& b, tVector3f& c, tVector3f& d);
void ConvertPlanePointPointPointToPointVectorVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                                    tVector3f& u, tVector3f& v);
void ConvertPlanePointPointPointToPointVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                              tVector3f& n);
void ConvertPlanePointPointPointToCoordinates(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& a,
                                              tVector3f& b, tVector3f& c, tVector3f& d);
void ConvertPlanePointVectorToPointVectorVector(tVector3f P, tVector3f n, tVector3f& P1, tVector3f& u,
                                                tVector3f& v);
void ConvertPlanePointVectorToPointPointPoint(tVector3f P, tVector3f n, tVector3f& P1, tVector3f& P2,
                                              tVector3f& P3);
void ConvertPlanePointVectorToCoordinates(tVector3f P, tVector3f n, tVector3f& a, tVector3f& b, tVector3f& c,
                                          tVector3f& d);
void ConvertPlaneCoordinatesToPointVectorVector(tVector3f a, tVector3f b, tVector3f c, tVector3f d,
                                                tVector3f& F, tVector3f& u, tVector3f& v);
void ConvertPlaneCoordinatesToPointPointPoint(tVector3f a, tVector3f b, tVector3f c, tVector3f d,
                                              tVector3f& P1, tVector3f& P2, tVector3f& P3);
void ConvertPlaneCoordinatesToPointVector(tVector3f a, tVector3f b, tVector3f c, tVector3f d, tVector3f& F,
                                          tVector3f& n);

// Triangles and quadrangles.
void ConvertTrianglePointVectorVectorToPointPointPoint(tVector3f P, tVector3f u, tVector3f v, tVector3f& P1,
                                                       tVector3f& P2, tVector3f& P3);
void ConvertTrianglePointPointPointToPointVectorVector(tVector3f P1, tVector3f P2, tVector3f P3, tVector3f& P,
                                                       tVector3f& u, tVector3f& v);
void ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint(tVector3f P, tVector3f u, tVector3f v,
                                                                    tVector3f w, tVector3f& P1, tVector3f& P2,
                                                                    tVector3f& P3, tVector3f& P4);
void ConvertQuadranglePointPointPointPointToPointVectorVectorVector(tVector3f P1, tVector3f P2, tVector3f P3,
                                                                    tVector3f P4, tVector3f& P, tVector3f& u,
                                                                    tVector3f& v, tVector3f& w);

// Spheres: M the centre, r the radius in x, V a vector from the centre to a point Q of the sphere.
void ConvertSpherePointRadiusToPointVector(tVector3f M, tVector3f r, tVector3f& M1, tVector3f& V);
void ConvertSpherePointRadiusToPointPoint(tVector3f M, tVector3f r, tVector3f& M1, tVector3f& Q);
void ConvertSpherePointVectorToPointRadius(tVector3f M, tVector3f V, tVector3f& M1, tVector3f& r);
void ConvertSpherePointVectorToPointPoint(tVector3f M, tVector3f V, tVector3f& M1, tVector3f& Q);
void ConvertSpherePointPointToPointRadius(tVector3f M, tVector3f Q, tVector3f& M1, tVector3f& r);
void ConvertSpherePointPointToPointVector(tVector3f M, tVector3f Q, tVector3f& M1, tVector3f& V);
