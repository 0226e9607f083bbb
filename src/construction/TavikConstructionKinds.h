// The closed sets of construction kinds (one per description string) and of construction types (one per
// construction command), as enumerations in catalog order.
#pragma once

#include <cstdint>

// One value per description string, in the order of the catalog table (TavikConstructionCatalogTable.cpp),
// which is also the dispatch order. The comments name the routine that computes each group.
enum class tConstructionKind : uint16_t {
    // UpdateConstruction_PointOnObject
    PointByLinePointVector,
    // For the four line and segment kinds the point is A + t·d, with A the object's slot 1, t the
    // point's own slot 3, and d either slot 2 as stored (PointVector) or slot 2 − slot 1
    // (PointPoint). The object's slots 1 and 2 are also copied into the point's slots 2 and 4. For
    // example, t = 0.5 with A = (0,0,0) and slot 2 = (2,0,0) gives (1,0,0) in both forms.
    PointByLinePointPoint,
    PointBySegmentPointVector,
    PointBySegmentPointPoint,
    // The point is A + s·u + t·w, with s and t read from the point's own slots 3 and 5. The
    // PointPointPoint form takes u and w as slots 2 and 3 minus slot 1.
    PointByPlanePointVectorVector,
    PointByPlanePointPointPoint,
    // Only the point's slot 1 is written: the point is the plane's stored point, and its own
    // parameters play no part.
    PointByPlanePointVector,
    // The point is the foot of the perpendicular from the origin, n·k/(n·n), where n is the x of
    // slots 1 to 3 and k is the x of slot 4. For example, n = (0,0,2) and k = 4 give (0,0,2).
    PointByPlaneCoordinates,
    // The three sphere kinds differ only in how the radius is found: the x of slot 2 here, |slot
    // 2| for PointVector, and |slot 2 − slot 1| for PointPoint.
    PointBySpherePointRadius,
    PointBySpherePointVector,
    // On each sphere the point is centre + r·(sin θ cos φ, sin θ sin φ, cos θ), where φ and θ are
    // the point's own slots 2 and 3 in degrees. For example, r = 2, θ = 90 and φ = 0 give about
    // centre + (2, 0, 0).
    PointBySpherePointPoint,
    // The radius is the x of the cylinder's slot 3 and the height is the point's own slot 3. The
    // local point (r cos φ, r sin φ, h) is turned by AxisAlignmentMatrix so that its z axis
    // follows slot 2, and is then added to slot 1.
    PointByCylinder,
    // Computed as for the cylinder, with the height fixed at 0.
    PointByCircle,
    // At height h (own slot 3) the ring radius is h·tan of the x of slot 3 in degrees. For
    // example, h = 2 at 45° gives about 2.
    PointByCone,
    PointByDoubleCone,
    // UpdateConstruction_VectorByPoints
    VectorByPointPoint,
    // UpdateConstruction_Line
    LineByPointPoint,
    LineByPointVector,
    // UpdateConstruction_Segment
    SegmentByPointPoint,
    SegmentByPointVector,
    // UpdateConstruction_Plane
    PlaneByPointPointPoint,
    PlaneByPointVectorVector,
    PlaneByPointVector,
    PlaneByPointLinePointVector,
    PlaneByPointLinePointPoint,
    PlaneByVectorLinePointVector,
    PlaneByVectorLinePointPoint,
    PlaneByVariableVariableVariableVariable,
    PlaneByVariableVariableVariableDistance,
    PlaneByVariableVariableDistanceDistance,
    PlaneByVariableDistanceDistanceDistance,
    PlaneByDistanceDistanceDistanceDistance,
    // UpdateConstruction_Triangle
    TriangleByPointPointPoint,
    TriangleByPointVectorVector,
    TriangleByPointSegmentPointPoint,
    TriangleByPointSegmentPointVector,
    // UpdateConstruction_Quadrangle
    QuadrangleByPointPointPointPoint,
    QuadrangleByPointVectorVectorVector,
    QuadrangleByPointTrianglePointPointPoint,
    QuadrangleByPointTrianglePointVectorVector,
    QuadrangleByPointPointSegment,
    QuadrangleBySegmentSegment,
    // UpdateConstruction_Sphere
    SphereByPointPoint,
    SphereByPointVector,
    SphereByPointVariable,
    SphereByPointDistance,
    SphereByPointPointPointPoint,
    // UpdateConstruction_Cylinder
    CylinderByPointVectorVariable,
    CylinderByPointVectorDistance,
    // UpdateConstruction_Circle
    CircleByPointVectorVariable,
    CircleByPointVectorDistance,
    // UpdateConstruction_Text
    Text,
    // UpdateConstruction_Center
    CenterOfSegmentPointPoint,
    CenterOfSegmentPointVector,
    CenterOfTrianglePointPointPoint,
    CenterOfTrianglePointVectorVector,
    CenterOfQuadranglePointPointPointPoint,
    CenterOfQuadranglePointVectorVectorVector,
    CenterOfSpherePointRadius,
    CenterOfSpherePointVector,
    CenterOfSpherePointPoint,
    CenterOfCirclePointVectorRadius,
    CenterOfCuboidPointVectorDimension,
    CenterOfCuboidPointPoint,
    // UpdateConstruction_NormVector
    NormVector,
    // UpdateConstruction_ScaleVector
    ScaleVector,
    // UpdateConstruction_ArrowApex
    ArrowApex,
    // UpdateConstruction_VectorAddition
    VectorAddition,
    // UpdateConstruction_CrossProduct
    CrossProduct,
    // UpdateConstruction_Parallel
    ParallelVectorByPointVector,
    // Keeps the line's direction (slot 2) unchanged and moves its base point to P.
    ParallelLineByPointLinePointVector,
    // Keeps the two-point form by making the second point P + (B − A). For example, P = (0,0,1), A
    // = (0,0,0) and B = (1,0,0) give (1,0,1).
    ParallelLineByPointLinePointPoint,
    // Copies both spanning vectors of the plane and uses P as the new base point.
    ParallelPlaneByPointPlanePointVectorVector,
    // Both further points are shifted by P − A, computed in double and rounded once each.
    ParallelPlaneByPointPlanePointPointPoint,
    // Copies the plane's slot 2 unchanged and uses P as the new point.
    ParallelPlaneByPointPlanePointVector,
    // Keeps a, b and c and sets the constant to n·P, so the plane passes through P. For example, n
    // = (0,0,1) and P = (0,0,3) give k = 3.
    ParallelPlaneByPointPlaneCoordinates,
    // UpdateConstruction_PerpendicularLine
    PerpendicularLineByPointLinePointVector,
    // The result stores P and the foot of P on the line as its two points.
    PerpendicularLineByPointLinePointPoint,
    // The point-vector forms start the result at the foot and point it towards P, so a P that
    // already lies on the line gives a zero direction.
    PerpendicularLineByPointSegmentPointVector,
    PerpendicularLineByPointSegmentPointPoint,
    // The direction is the plane's u × w.
    PerpendicularLineByPointPlanePointVectorVector,
    // The direction is (B − A) × (C − A) of the plane's three points.
    PerpendicularLineByPointPlanePointPointPoint,
    // The direction is the plane's slot 2, copied as stored.
    PerpendicularLineByPointPlanePointVector,
    // The direction is (a, b, c), taken from the x of the plane's slots 1 to 3.
    PerpendicularLineByPointPlaneCoordinates,
    // UpdateConstruction_PerpendicularPlane
    PerpendicularPlaneByPointLinePointVector,
    // All four kinds write the foot of P on the line and the line's direction, using B − A for the
    // PointPoint forms.
    PerpendicularPlaneByPointLinePointPoint,
    PerpendicularPlaneByPointSegmentPointVector,
    PerpendicularPlaneByPointSegmentPointPoint,
    // UpdateConstruction_Translation
    TranslationPointByVector,
    TranslationVectorByVector,
    TranslationLinePointVectorByVector,
    TranslationLinePointPointByVector,
    TranslationSegmentPointVectorByVector,
    TranslationSegmentPointPointByVector,
    TranslationPlanePointVectorVectorByVector,
    TranslationPlanePointPointPointByVector,
    TranslationPlanePointVectorByVector,
    TranslationPlaneCoordinatesByVector,
    TranslationSpherePointRadiusByVector,
    TranslationSpherePointVectorByVector,
    TranslationSpherePointPointByVector,
    TranslationConePointVectorLengthRadiusRadiusByVector,
    TranslationConePointVectorAngleByVector,
    TranslationDoubleConePointVectorAngleByVector,
    TranslationCuboidPointVectorDimensionByVector,
    TranslationCuboidPointPointByVector,
    // The translation group is the only transformation group with text kinds; the reflection
    // groups have none.
    TranslationText2DByVector,
    TranslationText3DByVector,
    TranslationTrianglePointPointPointByVector,
    TranslationTrianglePointVectorVectorByVector,
    TranslationQuadranglePointPointPointPointByVector,
    TranslationQuadranglePointVectorVectorVectorByVector,
    TranslationCirclePointVectorRadiusByVector,
    TranslationCylinderPointVectorRadiusByVector,
    // UpdateConstruction_ReflectionAtPoint
    ReflectionPointAtPoint,
    // Lists the same object forms in the same order as the translation group, without its two text
    // kinds.
    ReflectionVectorAtPoint,
    ReflectionLinePointVectorAtPoint,
    ReflectionLinePointPointAtPoint,
    ReflectionSegmentPointVectorAtPoint,
    ReflectionSegmentPointPointAtPoint,
    ReflectionPlanePointVectorVectorAtPoint,
    ReflectionPlanePointPointPointAtPoint,
    ReflectionPlanePointVectorAtPoint,
    ReflectionPlaneCoordinatesAtPoint,
    ReflectionSpherePointRadiusAtPoint,
    ReflectionSpherePointVectorAtPoint,
    ReflectionSpherePointPointAtPoint,
    ReflectionConePointVectorLengthRadiusRadiusAtPoint,
    ReflectionConePointVectorAngleAtPoint,
    ReflectionDoubleConePointVectorAngleAtPoint,
    ReflectionCuboidPointVectorDimensionAtPoint,
    ReflectionCuboidPointPointAtPoint,
    ReflectionTrianglePointPointPointAtPoint,
    ReflectionTrianglePointVectorVectorAtPoint,
    ReflectionQuadranglePointPointPointPointAtPoint,
    ReflectionQuadranglePointVectorVectorVectorAtPoint,
    ReflectionCirclePointVectorRadiusAtPoint,
    ReflectionCylinderPointVectorRadiusAtPoint,
    // UpdateConstruction_ReflectionAboutLine
    ReflectionPointAboutLine,
    // Lists the same object forms in the same order as the reflection at a point.
    ReflectionVectorAboutLine,
    ReflectionLinePointVectorAboutLine,
    ReflectionLinePointPointAboutLine,
    ReflectionSegmentPointVectorAboutLine,
    ReflectionSegmentPointPointAboutLine,
    ReflectionPlanePointVectorVectorAboutLine,
    ReflectionPlanePointPointPointAboutLine,
    ReflectionPlanePointVectorAboutLine,
    ReflectionPlaneCoordinatesAboutLine,
    ReflectionSpherePointRadiusAboutLine,
    ReflectionSpherePointVectorAboutLine,
    ReflectionSpherePointPointAboutLine,
    ReflectionConePointVectorLengthRadiusRadiusAboutLine,
    ReflectionConePointVectorAngleAboutLine,
    ReflectionDoubleConePointVectorAngleAboutLine,
    ReflectionCuboidPointVectorDimensionAboutLine,
    ReflectionCuboidPointPointAboutLine,
    ReflectionTrianglePointPointPointAboutLine,
    ReflectionTrianglePointVectorVectorAboutLine,
    ReflectionQuadranglePointPointPointPointAboutLine,
    ReflectionQuadranglePointVectorVectorVectorAboutLine,
    ReflectionCirclePointVectorRadiusAboutLine,
    ReflectionCylinderPointVectorRadiusAboutLine,
    // UpdateConstruction_ReflectionAboutPlane
    ReflectionPointAboutPlane,
    ReflectionVectorAboutPlane,
    ReflectionLinePointVectorAboutPlane,
    ReflectionLinePointPointAboutPlane,
    ReflectionSegmentPointVectorAboutPlane,
    ReflectionSegmentPointPointAboutPlane,
    ReflectionPlanePointVectorVectorAboutPlane,
    ReflectionPlanePointPointPointAboutPlane,
    ReflectionPlanePointVectorAboutPlane,
    ReflectionPlaneCoordinatesAboutPlane,
    ReflectionSpherePointRadiusAboutPlane,
    ReflectionSpherePointVectorAboutPlane,
    ReflectionSpherePointPointAboutPlane,
    ReflectionConePointVectorLengthRadiusRadiusAboutPlane,
    ReflectionConePointVectorAngleAboutPlane,
    ReflectionDoubleConePointVectorAngleAboutPlane,
    ReflectionCuboidPointVectorDimensionAboutPlane,
    ReflectionTrianglePointPointPointAboutPlane,
    ReflectionTrianglePointVectorVectorAboutPlane,
    ReflectionQuadranglePointPointPointPointAboutPlane,
    ReflectionQuadranglePointVectorVectorVectorAboutPlane,
    ReflectionCirclePointVectorRadiusAboutPlane,
    ReflectionCylinderPointVectorRadiusAboutPlane,
    // UpdateConstruction_IntersectionLineLine
    IntersectionByLineLine,
    // UpdateConstruction_IntersectionLineSegment
    IntersectionByLineSegment,
    // UpdateConstruction_IntersectionLinePlane
    IntersectionByLinePlane,
    // UpdateConstruction_IntersectionLineSphere
    IntersectionByLineSphere1,
    // Each numbered pair here and below is listed under a single routine.
    IntersectionByLineSphere2,
    // UpdateConstruction_IntersectionLineCylinder
    IntersectionByLineCylinder1,
    IntersectionByLineCylinder2,
    // UpdateConstruction_IntersectionLineCone
    IntersectionByLineCone1,
    IntersectionByLineCone2,
    // UpdateConstruction_IntersectionSegmentSegment
    IntersectionBySegmentSegment,
    // UpdateConstruction_IntersectionSegmentPlane
    IntersectionBySegmentPlane,
    // UpdateConstruction_IntersectionSegmentSphere
    IntersectionBySegmentSphere1,
    IntersectionBySegmentSphere2,
    // UpdateConstruction_IntersectionSegmentCylinder
    IntersectionBySegmentCylinder1,
    IntersectionBySegmentCylinder2,
    // UpdateConstruction_IntersectionSegmentCone
    IntersectionBySegmentCone1,
    IntersectionBySegmentCone2,
    // UpdateConstruction_IntersectionPlanePlane
    IntersectionByPlanePlane,
    // UpdateConstruction_IntersectionPlaneSphere
    IntersectionByPlaneSphere,
    // UpdateConstruction_IntersectionSphereSphere
    IntersectionBySphereSphere,
    // UpdateCalculation_DistanceVector
    DistanceVector,
    // UpdateCalculation_DistanceSegment
    DistanceSegment,
    // UpdateCalculation_DistancePointPoint
    DistancePointPoint,
    // UpdateCalculation_DistancePointLine
    DistancePointLine,
    // UpdateCalculation_DistancePointSegment
    DistancePointSegment,
    // UpdateCalculation_DistancePointPlane
    DistancePointPlane,
    // UpdateCalculation_DistancePointSphere
    DistancePointSphere,
    // UpdateCalculation_DistancePointCylinder
    DistancePointCylinder,
    // UpdateCalculation_DistanceLineLine
    DistanceLineLine,
    // UpdateCalculation_DistanceLineSegment
    DistanceLineSegment,
    // UpdateCalculation_DistanceLinePlane
    DistanceLinePlane,
    // UpdateCalculation_DistanceLineSphere
    DistanceLineSphere,
    // UpdateCalculation_DistanceLineCylinder
    DistanceLineCylinder,
    // UpdateCalculation_DistanceSegmentSegment
    DistanceSegmentSegment,
    // UpdateCalculation_DistanceSegmentPlane
    DistanceSegmentPlane,
    // UpdateCalculation_DistanceSegmentSphere
    DistanceSegmentSphere,
    // UpdateCalculation_DistanceSegmentCylinder
    DistanceSegmentCylinder,
    // UpdateCalculation_DistancePlanePlane
    DistancePlanePlane,
    // UpdateCalculation_DistancePlaneSphere
    DistancePlaneSphere,
    // UpdateCalculation_DistancePlaneCylinder
    DistancePlaneCylinder,
    // UpdateCalculation_DistanceSphereSphere
    DistanceSphereSphere,
    // UpdateCalculation_DistanceSphereCylinder
    DistanceSphereCylinder,
    // UpdateCalculation_DistanceCylinderCylinder
    DistanceCylinderCylinder,
    // UpdateCalculation_DotProduct
    DotProduct,
    // UpdateCalculation_AngleVectorVector
    AngleVectorVector,
    // UpdateCalculation_AngleVectorLine
    AngleVectorLine,
    // UpdateCalculation_AngleVectorSegment
    AngleVectorSegment,
    // UpdateCalculation_AngleVectorPlane
    AngleVectorPlane,
    // UpdateCalculation_AngleVectorCylinder
    AngleVectorCylinder,
    // UpdateCalculation_AngleLineLine
    AngleLineLine,
    // UpdateCalculation_AngleLineSegment
    AngleLineSegment,
    // UpdateCalculation_AngleLinePlane
    AngleLinePlane,
    // UpdateCalculation_AngleLineCylinder
    AngleLineCylinder,
    // UpdateCalculation_AngleSegmentSegment
    AngleSegmentSegment,
    // UpdateCalculation_AngleSegmentPlane
    AngleSegmentPlane,
    // UpdateCalculation_AngleSegmentCylinder
    AngleSegmentCylinder,
    // UpdateCalculation_AnglePlanePlane
    AnglePlanePlane,
    // UpdateCalculation_AnglePlaneCylinder
    AnglePlaneCylinder,
    // UpdateCalculation_AngleCylinderCylinder
    AngleCylinderCylinder,
};

// With the values as listed this is 244, since the last value is 243, which fits the uint16_t
// base. The count is taken from the last enumerator, so a kind appended after it needs this line
// changed too.
constexpr int kConstructionKindCount = static_cast<int>(tConstructionKind::AngleCylinderCylinder) + 1;

// The argument of CreateConstruction, in the order CreateConstruction tests them; the comment is the string.
enum class tConstructionType : uint8_t {
    // kButtonOfType in TavikConstructionOffers.cpp is indexed by these values, so reordering this
    // enumeration means reordering that table in step.
    Point,                // "POINT"
    Vector,               // "VECTOR"
    Line,                 // "LINE"
    Segment,              // "SEGMENT"
    Plane,                // "PLANE"
    Triangle,             // "TRIANGLE"
    Quadrangle,           // "QUADRANGLE"
    Sphere,               // "SPHERE"
    Cylinder,             // "CYLINDER"
    Circle,               // "CIRCLE"
    Text,                 // "TEXT"
    Center,               // "CENTER"
    NormVector,           // "NORM_VECTOR"
    ScaleVector,          // "SCALE_VECTOR"
    Apex,                 // "APEX"
    VectorAddition,       // "VECTORADDITION"
    CrossProduct,         // "CROSSPRODUCT"
    Parallel,             // "PARALLEL"
    PerpendicularLine,    // "PERPENDICULAR_LINE"
    PerpendicularPlane,   // "PERPENDICULAR_PLANE"
    Translation,          // "TRANSLATION"
    ReflectionAtPoint,    // "REFLECTION_AT_POINT"
    ReflectionAboutLine,  // "REFLECTION_ABOUT_LINE"
    ReflectionAboutPlane, // "REFLECTION_ABOUT_PLANE"
    // A single type, and so a single button, covers all twenty intersection kinds.
    Intersection,         // "INTERSECTION"
    // Covers all twenty-three distance kinds.
    Distance,             // "DISTANCE"
    DotProduct,           // "DOTPRODUCT"
    // Covers all fifteen angle kinds.
    Angle,                // "ANGLE"
};

// Gives 28 types. TavikConstructionOffers.cpp asserts that this equals the button count, so adding
// a type also needs a button and a kButtonOfType entry.
constexpr int kConstructionTypeCount = static_cast<int>(tConstructionType::Angle) + 1;
