// Declarations of every construction family routine. Each is referenced by the catalog rows of the
// descriptions it serves (TavikConstructionCatalogTable.cpp) and defined exactly once, in the file named
// above its group; how to add one is described in TavikConstructionRoutine.h.
#pragma once

#include "TavikConstructionRoutine.h"
#include "TavikConstructionTolerances.h"

// Points placed on objects: TavikConstructionPointsOnObjects.cpp (the local frames of round objects in
// TavikConstructionPointsOnObjects.h).
void UpdateConstruction_PointOnObject(const tConstructionCall& call);

// Objects through objects, centres, vector operations, parallels and perpendiculars: the objects through
// other objects in TavikConstructionThroughObjects.cpp (VectorByPoints … Text), centres and vector operations
// in TavikConstructionCentresVectors.cpp (Center … CrossProduct), parallels and perpendiculars in
// TavikConstructionParallels.cpp.
void UpdateConstruction_VectorByPoints(const tConstructionCall& call);
void UpdateConstruction_Line(const tConstructionCall& call);
void UpdateConstruction_Segment(const tConstructionCall& call);
void UpdateConstruction_Plane(const tConstructionCall& call);
void UpdateConstruction_Triangle(const tConstructionCall& call);
void UpdateConstruction_Quadrangle(const tConstructionCall& call);
void UpdateConstruction_Sphere(const tConstructionCall& call);
void UpdateConstruction_Cylinder(const tConstructionCall& call);
void UpdateConstruction_Circle(const tConstructionCall& call);
void UpdateConstruction_Text(const tConstructionCall& call);
void UpdateConstruction_Center(const tConstructionCall& call);
void UpdateConstruction_NormVector(const tConstructionCall& call);
void UpdateConstruction_ScaleVector(const tConstructionCall& call);
void UpdateConstruction_ArrowApex(const tConstructionCall& call);
void UpdateConstruction_VectorAddition(const tConstructionCall& call);
void UpdateConstruction_CrossProduct(const tConstructionCall& call);
void UpdateConstruction_Parallel(const tConstructionCall& call);
void UpdateConstruction_PerpendicularLine(const tConstructionCall& call);
void UpdateConstruction_PerpendicularPlane(const tConstructionCall& call);

// Translations and reflections: TavikConstructionReflectionsTranslations.cpp, with the point maps in
// TavikConstructionReflectionMaps.* and the slot roles of every category in
// TavikConstructionReflectionSlots.*.
void UpdateConstruction_Translation(const tConstructionCall& call);
void UpdateConstruction_ReflectionAtPoint(const tConstructionCall& call);
void UpdateConstruction_ReflectionAboutLine(const tConstructionCall& call);
void UpdateConstruction_ReflectionAboutPlane(const tConstructionCall& call);

// Intersections; one routine serves both roots "_1" and "_2". Lines and segments with each other in
// TavikConstructionIntersectionsLines.cpp, with planes and plane–plane in
// TavikConstructionIntersectionsPlanes.cpp, with spheres, cylinders and cones in
// TavikConstructionIntersectionsQuadrics.cpp, the circles (plane–sphere, sphere–sphere) in
// TavikConstructionIntersectionsCircles.cpp; the working forms they share in TavikConstructionIntersections.h
// and TavikConstructionIntersectionsForms.cpp.
void UpdateConstruction_IntersectionLineLine(const tConstructionCall& call);
void UpdateConstruction_IntersectionLineSegment(const tConstructionCall& call);
void UpdateConstruction_IntersectionLinePlane(const tConstructionCall& call);
void UpdateConstruction_IntersectionLineSphere(const tConstructionCall& call);
void UpdateConstruction_IntersectionLineCylinder(const tConstructionCall& call);
void UpdateConstruction_IntersectionLineCone(const tConstructionCall& call);
void UpdateConstruction_IntersectionSegmentSegment(const tConstructionCall& call);
void UpdateConstruction_IntersectionSegmentPlane(const tConstructionCall& call);
void UpdateConstruction_IntersectionSegmentSphere(const tConstructionCall& call);
void UpdateConstruction_IntersectionSegmentCylinder(const tConstructionCall& call);
void UpdateConstruction_IntersectionSegmentCone(const tConstructionCall& call);
void UpdateConstruction_IntersectionPlanePlane(const tConstructionCall& call);
void UpdateConstruction_IntersectionPlaneSphere(const tConstructionCall& call);
void UpdateConstruction_IntersectionSphereSphere(const tConstructionCall& call);

// Distances: directly computed ones (points, vectors, segments, spheres) in
// TavikConstructionDistancesDirect.cpp, those between lines, segments and cylinders in
// TavikConstructionDistancesLines.cpp, those with planes in TavikConstructionDistancesPlanes.cpp; how inputs
// are read in TavikConstructionDistancesInputs.*, the shared steps (feet, systems, writing the result) in
// TavikConstructionDistancesSteps.*.
void UpdateCalculation_DistanceVector(const tConstructionCall& call);
void UpdateCalculation_DistanceSegment(const tConstructionCall& call);
void UpdateCalculation_DistancePointPoint(const tConstructionCall& call);
void UpdateCalculation_DistancePointLine(const tConstructionCall& call);
void UpdateCalculation_DistancePointSegment(const tConstructionCall& call);
void UpdateCalculation_DistancePointPlane(const tConstructionCall& call);
void UpdateCalculation_DistancePointSphere(const tConstructionCall& call);
void UpdateCalculation_DistancePointCylinder(const tConstructionCall& call);
void UpdateCalculation_DistanceLineLine(const tConstructionCall& call);
void UpdateCalculation_DistanceLineSegment(const tConstructionCall& call);
void UpdateCalculation_DistanceLinePlane(const tConstructionCall& call);
void UpdateCalculation_DistanceLineSphere(const tConstructionCall& call);
void UpdateCalculation_DistanceLineCylinder(const tConstructionCall& call);
void UpdateCalculation_DistanceSegmentSegment(const tConstructionCall& call);
void UpdateCalculation_DistanceSegmentPlane(const tConstructionCall& call);
void UpdateCalculation_DistanceSegmentSphere(const tConstructionCall& call);
void UpdateCalculation_DistanceSegmentCylinder(const tConstructionCall& call);
void UpdateCalculation_DistancePlanePlane(const tConstructionCall& call);
void UpdateCalculation_DistancePlaneSphere(const tConstructionCall& call);
void UpdateCalculation_DistancePlaneCylinder(const tConstructionCall& call);
void UpdateCalculation_DistanceSphereSphere(const tConstructionCall& call);
void UpdateCalculation_DistanceSphereCylinder(const tConstructionCall& call);
void UpdateCalculation_DistanceCylinderCylinder(const tConstructionCall& call);

// Dot product (TavikConstructionDotProduct.cpp) and angles: between directions in
// TavikConstructionAnglesDirections.cpp, with planes in TavikConstructionAnglesPlanes.cpp, the shared rules
// in TavikConstructionAnglesSteps.*.
void UpdateCalculation_DotProduct(const tConstructionCall& call);
void UpdateCalculation_AngleVectorVector(const tConstructionCall& call);
void UpdateCalculation_AngleVectorLine(const tConstructionCall& call);
void UpdateCalculation_AngleVectorSegment(const tConstructionCall& call);
void UpdateCalculation_AngleVectorPlane(const tConstructionCall& call);
void UpdateCalculation_AngleVectorCylinder(const tConstructionCall& call);
void UpdateCalculation_AngleLineLine(const tConstructionCall& call);
void UpdateCalculation_AngleLineSegment(const tConstructionCall& call);
void UpdateCalculation_AngleLinePlane(const tConstructionCall& call);
void UpdateCalculation_AngleLineCylinder(const tConstructionCall& call);
void UpdateCalculation_AngleSegmentSegment(const tConstructionCall& call);
void UpdateCalculation_AngleSegmentPlane(const tConstructionCall& call);
void UpdateCalculation_AngleSegmentCylinder(const tConstructionCall& call);
void UpdateCalculation_AnglePlanePlane(const tConstructionCall& call);
void UpdateCalculation_AnglePlaneCylinder(const tConstructionCall& call);
void UpdateCalculation_AngleCylinderCylinder(const tConstructionCall& call);
