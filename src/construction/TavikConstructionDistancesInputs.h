// How the measurements (distances, angles) read their inputs: lines and segments as point and direction,
// planes in coordinate and point–normal form, sphere centres, cylinder axes, points and vectors. An input of
// a category the reader does not know reads as zero vectors.
#pragma once

#include "TavikConstructionGeometry.h"
#include "TavikConstructionParallelism.h"
#include "TavikConstructionRoutine.h"

// A line, a segment (the part 0 ≤ t ≤ 1 of P + t·d) or a cylinder axis.
struct tMeasuredLine {
    tVector3d P, d;
    bool ThroughTwoPoints = false; // d = B − A of two stored points, not a stored vector
};

// n·x = k, with the sizes of the numbers it was formed from.
struct tMeasuredPlaneCoordinates {
    tVector3f n;
    Single k = 0;
    tPlaneCoordinateSizes Sizes;
};

// n·x = k of a plane given by its category and slots, through the equation-form conversions, with the sizes
// of the numbers it was formed from; zeros for a category that is no plane.
tMeasuredPlaneCoordinates PlaneCoordinatesOfSlots(std::string_view category, const tVector3f& s1,
                                                  const tVector3f& s2, const tVector3f& s3, const tVector3f& s4);

// The plane through A0 with normal n.
struct tMeasuredPlanePointNormal {
    tVector3f A0, n;
};

// Slot 1 of a "POINT".
tVector3d ReadMeasuredPoint(const tConstructionCall& call, int k);
// Components (slot 1) and start (slot 2) of a "VECTOR".
tVector3d ReadMeasuredVectorComponents(const tConstructionCall& call, int k);
tVector3d ReadMeasuredVectorStart(const tConstructionCall& call, int k);
// Every line and segment form: point and direction (B − A for the two-point forms).
tMeasuredLine ReadMeasuredLine(const tConstructionCall& call, int k);
// The centre of a sphere of any form; the radius plays no part in a measurement.
tVector3d ReadMeasuredSphereCentre(const tConstructionCall& call, int k);
// The axis of a cylinder; its radius plays no part in a measurement.
tMeasuredLine ReadMeasuredCylinderAxis(const tConstructionCall& call, int k);
// Every plane form, converted with the program's equation-form conversions.
tMeasuredPlaneCoordinates ReadMeasuredPlaneCoordinates(const tConstructionCall& call, int k);
tMeasuredPlanePointNormal ReadMeasuredPlanePointNormal(const tConstructionCall& call, int k);
