// The catalog table: all 244 construction descriptions with kind, creation type, routine, result category,
// inputs in sorted order and the entries that must stay empty when creating them.
#include "TavikConstructionCatalogTable.h"

#include "TavikConstructionFamilies.h"

namespace {

using K = tConstructionKind;
using T = tConstructionType;

// Builds an input that must match a full category, family and variant together, such as
// "LINE:POINT_VECTOR". A LINE:POINT_POINT object would not satisfy that input. Every row passes a
// string literal, so the view refers to static storage and stays valid as long as the table
// exists. Inside a row, the position of each Is entry follows the category sort, not the role the
// input plays. For example, ReflectionLinePointVectorAboutLine lists the line being reflected
// first, while ReflectionSegmentPointVectorAboutLine lists the mirror line first.
constexpr tConstructionInput Is(std::string_view category) {
    return {tInputMatch::Category, category};
}
// Builds an input matched only by the family part of a category. The table uses it wherever one
// routine serves every variant of that family, as in the intersection, distance and angle rows.
// For example, Short("SEGMENT") in IntersectionBySegmentSegment stands for both
// SEGMENT:POINT_POINT and SEGMENT:POINT_VECTOR, so one row covers all four variant pairs. Rows
// such as QuadrangleByPointPointSegment mix it with Is inputs. Only the match kind decides which
// comparison the matcher makes.
constexpr tConstructionInput Short(std::string_view shortCategory) {
    return {tInputMatch::ShortCategory, shortCategory};
}
// An input accepted by its numeric nature rather than by a category, so the category view is left
// value-initialised. Only the ScaleVector row uses it, as the second entry after its Is("VECTOR").
// A change to how numbers are matched therefore touches that single row.
constexpr tConstructionInput Number() {
    return {tInputMatch::Number, {}};
}
// An input accepted for being a figure rather than for a named category, so, as with Number, the
// category view is value-initialised. Only the Text row uses it, and there it is the single input,
// which is why one Text row covers every figure family instead of needing one row per category.
constexpr tConstructionInput Figure() {
    return {tInputMatch::Figure, {}};
}

// Turns 1-based entry numbers into a byte mask with one bit per entry, bit 0 standing for entry 1.
// Empty(3, 4) gives (1 << 2) | (1 << 3) = 4 | 8 = 12, and Empty(4) gives 8. Empty(2), used by the
// two single-input distance rows, gives 2. Entries must lie between 1 and 8. An entry of 0 would
// shift by -1, which is not a constant expression, so the row fails to compile. An entry above 8
// sets a bit that the cast to uint8_t discards.
template <typename... Entries> constexpr uint8_t Empty(Entries... entries) {
    // The fold starts from 0u, so Empty() with no arguments yields 0, meaning no entry has to stay
    // empty. Because bits are combined with OR, listing an entry twice or in any order gives the
    // same mask: Empty(4, 3) equals Empty(3, 4). The shifts are done in unsigned int and only
    // narrowed at the end.
    return static_cast<uint8_t>((0u | ... | (1u << (entries - 1))));
}

// Passed in the position that follows the empty-entry mask. Every row that passes it also passes a
// slot list, the point-on-object rows using the kOn… lists below. Rows that stop after Empty()
// leave that field, the slot list and the following flag to their member defaults under aggregate
// initialisation.
constexpr bool kEditable = true;
// Passed in the position after the slot list, so a row can only set it once it has spelled out the
// two fields before it. That is why the text-translation rows and the line/segment cone
// intersection rows pass false and {} ahead of it. PointByCone passes kEditable and kOnCone first,
// so it keeps its editable parameters while carrying the same false flag. Rows that omit this
// position take the member default.
constexpr bool kNotOffered = false;

// Bounds for a value that may take any value the default limits allow. Every Copy and CopyScalar
// slot uses them, as does a Param whose bounds are left out, such as the line and plane parameters
// lambda and mu and the cylinder and double-cone heights.
constexpr tValueBounds kFree{kDefaultBoundMin, kDefaultBoundMax};
// Limits a parameter to 0 through 1. Only the two segment slot lists use it, for lambda, which
// keeps a point placed on a segment between its two ends rather than anywhere on the carrying
// line. kOnLinePV and kOnLinePP use kFree for the same slot.
constexpr tValueBounds kUnit{0, 1};
// Used for every angle that goes once round: the sphere azimuth and the angle about an axis or
// centre for cylinder, circle, cone and double cone. Both ends, 0 and 360, are in range.
constexpr tValueBounds kFullTurn{0, 360};
// Used only for the sphere's polar angle, which kOnSphere starts at 90, the midpoint of 0 through
// 180.
constexpr tValueBounds kHalfTurn{0, 180};
// Keeps the lower end at 0 but the upper end at the default maximum. Only kOnCone uses it, for its
// height. kOnDoubleCone leaves the height at kFree, so only the double-cone height may go below
// zero.
constexpr tValueBounds kNonNegative{0, kDefaultBoundMax};

// A copy of one of the carrier's vectors.
constexpr tResultSlot Copy(int slot, std::string_view meaning) {
    // Both flags are false and the bounds are kFree with a starting value of 0. The bounds and
    // start value are filled in only to complete the aggregate, since the slot is neither a scalar
    // nor a user parameter. The slot number is passed through unchanged, so each list must give
    // distinct slot numbers itself; nothing here checks that.
    return {slot, false, false, kFree, 0, meaning};
}
// A scalar copied from the carrier (the sphere's radius).
constexpr tResultSlot CopyScalar(int slot, std::string_view meaning) {
    // Differs from Copy only in the first flag, which marks the slot as a scalar. kOnSphere is the
    // only list that uses it, for slot 5, the radius taken from the sphere it is placed on.
    return {slot, true, false, kFree, 0, meaning};
}
// A parameter the user may change, with its bounds and the value a new point starts with.
constexpr tResultSlot Param(int slot, std::string_view meaning, tValueBounds bounds = kFree,
                            Single initial = 0) {
    // Sets both flags, marking the slot as a scalar the user may edit. The bounds and start value
    // default to kFree and 0, so Param(3, "parameter lambda") gives an unbounded lambda starting
    // at 0. The start value is not checked against the bounds here, so every call site keeps it
    // inside them: kOnSphere starts its polar angle at 90 within 0 through 180.
    return {slot, true, true, bounds, initial, meaning};
}
// Packs up to kMaxResultSlots slot descriptions into a fixed array. Any trailing elements are
// value-initialised, so kOnCircle with one slot leaves the rest at their defaults. Passing more
// slots than the array holds fails to compile as too many initialisers. kOnPlanePVV, with five,
// shows the array holds at least that many.
template <typename... S> constexpr std::array<tResultSlot, kMaxResultSlots> Slots(S... slots) {
    // The elements keep argument order, not slot-number order. Every list here happens to give its
    // slots in ascending order starting from 2, so element i carries slot i + 2.
    return {slots...};
}

// The further slots of the points placed on objects.
constexpr auto kOnLinePV =
    Slots(Copy(2, "line point p"), Param(3, "parameter lambda"), Copy(4, "direction v"));
// Matches kOnLinePV except that slots 2 and 4 hold the two defining points A and B instead of a
// point and a direction. The parameter in slot 3 stays unbounded, so a point on a line may move
// past either defining point. The PointByLinePointPoint row selects this list because it takes a
// LINE:POINT_POINT carrier.
constexpr auto kOnLinePP = Slots(Copy(2, "point A"), Param(3, "parameter lambda"), Copy(4, "point B"));
// Used for segments given by a start point and a vector. Slot 3 is bounded by kUnit, so lambda
// runs from 0 at the start p to 1 at the far end. A new point starts at 0, the start point.
constexpr auto kOnSegmentPV =
    Slots(Copy(2, "start p"), Param(3, "parameter lambda", kUnit), Copy(4, "vector v"));
// Like kOnSegmentPV, but slot 4 holds the end point B rather than a vector, matching the
// SEGMENT:POINT_POINT carrier. Lambda is again limited to 0 through 1 and starts at 0, so a new
// point on this segment begins at A.
constexpr auto kOnSegmentPP =
    Slots(Copy(2, "start A"), Param(3, "parameter lambda", kUnit), Copy(4, "end B"));
// Used by PointByPlanePointVectorVector and holds two unbounded parameters, lambda in slot 3 and
// mu in slot 5. Each is placed before the span vector it goes with, so the copied vectors sit in
// the even slots 2, 4 and 6. With five slots this is the longest list.
constexpr auto kOnPlanePVV = Slots(Copy(2, "point p"), Param(3, "parameter lambda"), Copy(4, "span vector u"),
                                   Param(5, "parameter mu"), Copy(6, "span vector w"));
// Used by PointByPlanePointPointPoint. It mirrors kOnPlanePVV slot for slot, but slots 2, 4 and 6
// hold the three defining points A, B and C. The plane rows given by point and vector or by
// coordinates do not pass kEditable and so carry no slot list at all.
constexpr auto kOnPlanePPP = Slots(Copy(2, "point A"), Param(3, "parameter lambda"), Copy(4, "point B"),
                                   Param(5, "parameter mu"), Copy(6, "point C"));
// Shared by all three sphere variants, POINT_RADIUS, POINT_VECTOR and POINT_POINT, so one layout
// serves them whatever the sphere's own form. Azimuth starts at 0 within 0 through 360, and the
// polar angle starts at 90 within 0 through 180. Slot 4 copies the centre and slot 5 the radius as
// a scalar, so the list holds every value needed to place the point, whichever variant the sphere
// has.
constexpr auto kOnSphere =
    Slots(Param(2, "azimuth angle", kFullTurn, 0), Param(3, "polar angle", kHalfTurn, 90),
          Copy(4, "sphere centre m"), CopyScalar(5, "radius r"));
// Two editable parameters: an angle in 0 through 360 and a height with kFree bounds, both starting
// at 0. Unlike the sphere list it copies nothing from the carrier. The PointByCylinder row takes
// only the CYLINDER:POINT_VECTOR_RADIUS variant.
constexpr auto kOnCylinder =
    Slots(Param(2, "angle about the axis", kFullTurn), Param(3, "height along the axis"));
// A circle needs only one degree of freedom, so its list has a single Param in slot 2. The
// remaining array elements are value-initialised by Slots.
constexpr auto kOnCircle = Slots(Param(2, "angle about the centre", kFullTurn));
// Same layout as kOnCylinder, but the height is bounded by kNonNegative, so it cannot drop below
// 0. The PointByCone row combines this list with kNotOffered.
constexpr auto kOnCone = Slots(Param(2, "angle about the axis", kFullTurn), Param(3, "height", kNonNegative));
// Differs from kOnCone only in its height bounds. It leaves them at kFree, so the height may take
// negative values as well.
constexpr auto kOnDoubleCone = Slots(Param(2, "angle about the axis", kFullTurn), Param(3, "height"));

// Rows are in dispatch order; within one creation type their order is the order in which creation tests
// them. Inputs list entries 1, 2, … of the involved names as the category sort arranges them.
// clang-format off
constexpr std::array<tConstructionCatalogEntry, kConstructionKindCount> kCatalog{{
    // UpdateConstruction_PointOnObject
    {K::PointByLinePointVector, "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("LINE:POINT_VECTOR")}, Empty(), kEditable, kOnLinePV},
    {K::PointByLinePointPoint, "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("LINE:POINT_POINT")}, Empty(), kEditable, kOnLinePP},
    {K::PointBySegmentPointVector, "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("SEGMENT:POINT_VECTOR")}, Empty(), kEditable, kOnSegmentPV},
    {K::PointBySegmentPointPoint, "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("SEGMENT:POINT_POINT")}, Empty(), kEditable, kOnSegmentPP},
    {K::PointByPlanePointVectorVector, "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("PLANE:POINT_VECTOR_VECTOR")}, Empty(), kEditable, kOnPlanePVV},
    {K::PointByPlanePointPointPoint, "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("PLANE:POINT_POINT_POINT")}, Empty(), kEditable, kOnPlanePPP},
    {K::PointByPlanePointVector, "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("PLANE:POINT_VECTOR")}, Empty()},
    {K::PointByPlaneCoordinates, "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("PLANE:COORDINATES")}, Empty()},
    {K::PointBySpherePointRadius, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("SPHERE:POINT_RADIUS")}, Empty(), kEditable, kOnSphere},
    {K::PointBySpherePointVector, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("SPHERE:POINT_VECTOR")}, Empty(), kEditable, kOnSphere},
    {K::PointBySpherePointPoint, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("SPHERE:POINT_POINT")}, Empty(), kEditable, kOnSphere},
    {K::PointByCylinder, "CONSTRUCTION:POINT_BY_CYLINDER", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("CYLINDER:POINT_VECTOR_RADIUS")}, Empty(), kEditable, kOnCylinder},
    {K::PointByCircle, "CONSTRUCTION:POINT_BY_CIRCLE", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty(), kEditable, kOnCircle},
    {K::PointByCone, "CONSTRUCTION:POINT_BY_CONE", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("CONE:POINT_VECTOR_ANGLE")}, Empty(), kEditable, kOnCone, kNotOffered},
    {K::PointByDoubleCone, "CONSTRUCTION:POINT_BY_DOUBLECONE", T::Point, UpdateConstruction_PointOnObject, "POINT", {Is("DOUBLECONE:POINT_VECTOR_ANGLE")}, Empty(), kEditable, kOnDoubleCone},
    {K::VectorByPointPoint, "CONSTRUCTION:VECTOR_BY_POINT_&_POINT", T::Vector, UpdateConstruction_VectorByPoints, "VECTOR", {Is("POINT"), Is("POINT")}, Empty()},
    // UpdateConstruction_Line
    {K::LineByPointPoint, "CONSTRUCTION:LINE_BY_POINT_&_POINT", T::Line, UpdateConstruction_Line, "LINE:POINT_POINT", {Is("POINT"), Is("POINT")}, Empty()},
    {K::LineByPointVector, "CONSTRUCTION:LINE_BY_POINT_&_VECTOR", T::Line, UpdateConstruction_Line, "LINE:POINT_VECTOR", {Is("POINT"), Is("VECTOR")}, Empty()},
    // UpdateConstruction_Segment
    {K::SegmentByPointPoint, "CONSTRUCTION:SEGMENT_BY_POINT_&_POINT", T::Segment, UpdateConstruction_Segment, "SEGMENT:POINT_POINT", {Is("POINT"), Is("POINT")}, Empty()},
    {K::SegmentByPointVector, "CONSTRUCTION:SEGMENT_BY_POINT_&_VECTOR", T::Segment, UpdateConstruction_Segment, "SEGMENT:POINT_VECTOR", {Is("POINT"), Is("VECTOR")}, Empty()},
    // UpdateConstruction_Plane
    {K::PlaneByPointPointPoint, "CONSTRUCTION:PLANE_BY_POINT_&_POINT_&_POINT", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_POINT_POINT", {Is("POINT"), Is("POINT"), Is("POINT")}, Empty(4)},
    {K::PlaneByPointVectorVector, "CONSTRUCTION:PLANE_BY_POINT_&_VECTOR_&_VECTOR", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("VECTOR"), Is("VECTOR")}, Empty(4)},
    {K::PlaneByPointVector, "CONSTRUCTION:PLANE_BY_POINT_&_VECTOR", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_VECTOR", {Is("POINT"), Is("VECTOR")}, Empty(3, 4)},
    {K::PlaneByPointLinePointVector, "CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("LINE:POINT_VECTOR")}, Empty(3, 4)},
    {K::PlaneByPointLinePointPoint, "CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_POINT)", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_POINT_POINT", {Is("POINT"), Is("LINE:POINT_POINT")}, Empty(3, 4)},
    {K::PlaneByVectorLinePointVector, "CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_VECTOR_VECTOR", {Is("VECTOR"), Is("LINE:POINT_VECTOR")}, Empty(3, 4)},
    {K::PlaneByVectorLinePointPoint, "CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", T::Plane, UpdateConstruction_Plane, "PLANE:POINT_POINT_POINT", {Is("VECTOR"), Is("LINE:POINT_POINT")}, Empty(3, 4)},
    {K::PlaneByVariableVariableVariableVariable, "CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_VARIABLE", T::Plane, UpdateConstruction_Plane, "PLANE:COORDINATES", {Is("VARIABLE"), Is("VARIABLE"), Is("VARIABLE"), Is("VARIABLE")}, Empty()},
    {K::PlaneByVariableVariableVariableDistance, "CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_DISTANCE", T::Plane, UpdateConstruction_Plane, "PLANE:COORDINATES", {Is("VARIABLE"), Is("VARIABLE"), Is("VARIABLE"), Is("DISTANCE")}, Empty()},
    {K::PlaneByVariableVariableDistanceDistance, "CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_DISTANCE_&_DISTANCE", T::Plane, UpdateConstruction_Plane, "PLANE:COORDINATES", {Is("VARIABLE"), Is("VARIABLE"), Is("DISTANCE"), Is("DISTANCE")}, Empty()},
    {K::PlaneByVariableDistanceDistanceDistance, "CONSTRUCTION:PLANE_BY_VARIABLE_&_DISTANCE_&_DISTANCE_&_DISTANCE", T::Plane, UpdateConstruction_Plane, "PLANE:COORDINATES", {Is("VARIABLE"), Is("DISTANCE"), Is("DISTANCE"), Is("DISTANCE")}, Empty()},
    {K::PlaneByDistanceDistanceDistanceDistance, "CONSTRUCTION:PLANE_BY_DISTANCE_&_DISTANCE_&_DISTANCE_&_DISTANCE", T::Plane, UpdateConstruction_Plane, "PLANE:COORDINATES", {Is("DISTANCE"), Is("DISTANCE"), Is("DISTANCE"), Is("DISTANCE")}, Empty()},
    // UpdateConstruction_Triangle
    {K::TriangleByPointPointPoint, "CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT", T::Triangle, UpdateConstruction_Triangle, "TRIANGLE:POINT_POINT_POINT", {Is("POINT"), Is("POINT"), Is("POINT")}, Empty()},
    {K::TriangleByPointVectorVector, "CONSTRUCTION:TRIANGLE_BY_POINT_&_VECTOR_&_VECTOR", T::Triangle, UpdateConstruction_Triangle, "TRIANGLE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::TriangleByPointSegmentPointPoint, "CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_POINT)", T::Triangle, UpdateConstruction_Triangle, "TRIANGLE:POINT_POINT_POINT", {Is("POINT"), Is("SEGMENT:POINT_POINT")}, Empty(3)},
    {K::TriangleByPointSegmentPointVector, "CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", T::Triangle, UpdateConstruction_Triangle, "TRIANGLE:POINT_POINT_POINT", {Is("POINT"), Is("SEGMENT:POINT_VECTOR")}, Empty(3)},
    // UpdateConstruction_Quadrangle
    {K::QuadrangleByPointPointPointPoint, "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_POINT_&_POINT", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_POINT_POINT_POINT", {Is("POINT"), Is("POINT"), Is("POINT"), Is("POINT")}, Empty()},
    {K::QuadrangleByPointVectorVectorVector, "CONSTRUCTION:QUADRANGLE_BY_POINT_&_VECTOR_&_VECTOR_&_VECTOR", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Is("POINT"), Is("VECTOR"), Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::QuadrangleByPointTrianglePointPointPoint, "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_POINT_POINT_POINT", {Is("POINT"), Is("TRIANGLE:POINT_POINT_POINT")}, Empty(3, 4)},
    {K::QuadrangleByPointTrianglePointVectorVector, "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Is("POINT"), Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty(3, 4)},
    {K::QuadrangleByPointPointSegment, "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_POINT_POINT_POINT", {Is("POINT"), Is("POINT"), Short("SEGMENT")}, Empty(4)},
    {K::QuadrangleBySegmentSegment, "CONSTRUCTION:QUADRANGLE_BY_SEGMENT_&_SEGMENT", T::Quadrangle, UpdateConstruction_Quadrangle, "QUADRANGLE:POINT_POINT_POINT_POINT", {Short("SEGMENT"), Short("SEGMENT")}, Empty(3, 4)},
    // UpdateConstruction_Sphere
    {K::SphereByPointPoint, "CONSTRUCTION:SPHERE_BY_POINT_&_POINT", T::Sphere, UpdateConstruction_Sphere, "SPHERE:POINT_POINT", {Is("POINT"), Is("POINT")}, Empty(3, 4)},
    {K::SphereByPointVector, "CONSTRUCTION:SPHERE_BY_POINT_&_VECTOR", T::Sphere, UpdateConstruction_Sphere, "SPHERE:POINT_VECTOR", {Is("POINT"), Is("VECTOR")}, Empty(3, 4)},
    {K::SphereByPointVariable, "CONSTRUCTION:SPHERE_BY_POINT_&_VARIABLE", T::Sphere, UpdateConstruction_Sphere, "SPHERE:POINT_RADIUS", {Is("POINT"), Is("VARIABLE")}, Empty(3, 4)},
    {K::SphereByPointDistance, "CONSTRUCTION:SPHERE_BY_POINT_&_DISTANCE", T::Sphere, UpdateConstruction_Sphere, "SPHERE:POINT_RADIUS", {Is("POINT"), Is("DISTANCE")}, Empty(3, 4)},
    {K::SphereByPointPointPointPoint, "CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", T::Sphere, UpdateConstruction_Sphere, "SPHERE:POINT_RADIUS", {Is("POINT"), Is("POINT"), Is("POINT"), Is("POINT")}, Empty()},
    // UpdateConstruction_Cylinder
    {K::CylinderByPointVectorVariable, "CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_VARIABLE", T::Cylinder, UpdateConstruction_Cylinder, "CYLINDER:POINT_VECTOR_RADIUS", {Is("POINT"), Is("VECTOR"), Is("VARIABLE")}, Empty()},
    {K::CylinderByPointVectorDistance, "CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_DISTANCE", T::Cylinder, UpdateConstruction_Cylinder, "CYLINDER:POINT_VECTOR_RADIUS", {Is("POINT"), Is("VECTOR"), Is("DISTANCE")}, Empty()},
    // UpdateConstruction_Circle
    {K::CircleByPointVectorVariable, "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE", T::Circle, UpdateConstruction_Circle, "CIRCLE:POINT_VECTOR_RADIUS", {Is("POINT"), Is("VECTOR"), Is("VARIABLE")}, Empty()},
    {K::CircleByPointVectorDistance, "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_DISTANCE", T::Circle, UpdateConstruction_Circle, "CIRCLE:POINT_VECTOR_RADIUS", {Is("POINT"), Is("VECTOR"), Is("DISTANCE")}, Empty()},
    // Created for any one object; offered for the figures (not for texts or numbers).
    {K::Text, "CONSTRUCTION:TEXT", T::Text, UpdateConstruction_Text, "TEXT:2D", {Figure()}, Empty()},
    // UpdateConstruction_Center
    {K::CenterOfSegmentPointPoint, "CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_POINT)", T::Center, UpdateConstruction_Center, "POINT", {Is("SEGMENT:POINT_POINT")}, Empty()},
    {K::CenterOfSegmentPointVector, "CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", T::Center, UpdateConstruction_Center, "POINT", {Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::CenterOfTrianglePointPointPoint, "CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_POINT_POINT)", T::Center, UpdateConstruction_Center, "POINT", {Is("TRIANGLE:POINT_POINT_POINT")}, Empty()},
    {K::CenterOfTrianglePointVectorVector, "CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_VECTOR_VECTOR)", T::Center, UpdateConstruction_Center, "POINT", {Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::CenterOfQuadranglePointPointPointPoint, "CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_POINT_POINT_POINT)", T::Center, UpdateConstruction_Center, "POINT", {Is("QUADRANGLE:POINT_POINT_POINT_POINT")}, Empty()},
    {K::CenterOfQuadranglePointVectorVectorVector, "CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", T::Center, UpdateConstruction_Center, "POINT", {Is("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")}, Empty()},
    {K::CenterOfSpherePointRadius, "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)", T::Center, UpdateConstruction_Center, "POINT", {Is("SPHERE:POINT_RADIUS")}, Empty()},
    {K::CenterOfSpherePointVector, "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_VECTOR)", T::Center, UpdateConstruction_Center, "POINT", {Is("SPHERE:POINT_VECTOR")}, Empty()},
    {K::CenterOfSpherePointPoint, "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_POINT)", T::Center, UpdateConstruction_Center, "POINT", {Is("SPHERE:POINT_POINT")}, Empty()},
    {K::CenterOfCirclePointVectorRadius, "CONSTRUCTION:CENTER_OF_CIRCLE_(POINT_VECTOR_RADIUS)", T::Center, UpdateConstruction_Center, "POINT", {Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty()},
    {K::CenterOfCuboidPointVectorDimension, "CONSTRUCTION:CENTER_OF_CUBOID_(POINT_VECTOR_DIMENSION)", T::Center, UpdateConstruction_Center, "POINT", {Is("CUBOID:POINT_VECTOR_DIMENSION")}, Empty()},
    {K::CenterOfCuboidPointPoint, "CONSTRUCTION:CENTER_OF_CUBOID_(POINT_POINT)", T::Center, UpdateConstruction_Center, "POINT", {Is("CUBOID:POINT_POINT")}, Empty()},
    {K::NormVector, "CONSTRUCTION:NORMVECTOR", T::NormVector, UpdateConstruction_NormVector, "VECTOR", {Is("VECTOR")}, Empty()},
    {K::ScaleVector, "CONSTRUCTION:SCALEVECTOR", T::ScaleVector, UpdateConstruction_ScaleVector, "VECTOR", {Is("VECTOR"), Number()}, Empty()},
    {K::ArrowApex, "CONSTRUCTION:ARROWAPEX", T::Apex, UpdateConstruction_ArrowApex, "POINT", {Is("VECTOR")}, Empty()},
    {K::VectorAddition, "CONSTRUCTION:VECTORADDITION", T::VectorAddition, UpdateConstruction_VectorAddition, "VECTOR", {Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::CrossProduct, "CONSTRUCTION:CROSSPRODUCT", T::CrossProduct, UpdateConstruction_CrossProduct, "VECTOR", {Is("VECTOR"), Is("VECTOR")}, Empty()},
    // UpdateConstruction_Parallel
    {K::ParallelVectorByPointVector, "CONSTRUCTION:PARALLEL_VECTOR_BY_POINT_&_VECTOR", T::Parallel, UpdateConstruction_Parallel, "VECTOR", {Is("POINT"), Is("VECTOR")}, Empty()},
    {K::ParallelLineByPointLinePointVector, "CONSTRUCTION:PARALLEL_LINE_BY_POINT_&_LINE_(POINT_VECTOR)", T::Parallel, UpdateConstruction_Parallel, "LINE:POINT_VECTOR", {Is("POINT"), Is("LINE:POINT_VECTOR")}, Empty()},
    {K::ParallelLineByPointLinePointPoint, "CONSTRUCTION:PARALLEL_LINE_BY_POINT_&_LINE_(POINT_POINT)", T::Parallel, UpdateConstruction_Parallel, "LINE:POINT_POINT", {Is("POINT"), Is("LINE:POINT_POINT")}, Empty()},
    {K::ParallelPlaneByPointPlanePointVectorVector, "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)", T::Parallel, UpdateConstruction_Parallel, "PLANE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR_VECTOR")}, Empty(3)},
    {K::ParallelPlaneByPointPlanePointPointPoint, "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_POINT_POINT)", T::Parallel, UpdateConstruction_Parallel, "PLANE:POINT_POINT_POINT", {Is("POINT"), Is("PLANE:POINT_POINT_POINT")}, Empty(3)},
    {K::ParallelPlaneByPointPlanePointVector, "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR)", T::Parallel, UpdateConstruction_Parallel, "PLANE:POINT_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR")}, Empty(3)},
    {K::ParallelPlaneByPointPlaneCoordinates, "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(COORDINATES)", T::Parallel, UpdateConstruction_Parallel, "PLANE:COORDINATES", {Is("POINT"), Is("PLANE:COORDINATES")}, Empty(3)},
    // UpdateConstruction_PerpendicularLine
    {K::PerpendicularLineByPointLinePointVector, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("LINE:POINT_VECTOR")}, Empty()},
    {K::PerpendicularLineByPointLinePointPoint, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_POINT)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_POINT", {Is("POINT"), Is("LINE:POINT_POINT")}, Empty()},
    {K::PerpendicularLineByPointSegmentPointVector, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::PerpendicularLineByPointSegmentPointPoint, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_POINT)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_POINT", {Is("POINT"), Is("SEGMENT:POINT_POINT")}, Empty()},
    {K::PerpendicularLineByPointPlanePointVectorVector, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::PerpendicularLineByPointPlanePointPointPoint, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_POINT_POINT)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("PLANE:POINT_POINT_POINT")}, Empty()},
    {K::PerpendicularLineByPointPlanePointVector, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR")}, Empty()},
    {K::PerpendicularLineByPointPlaneCoordinates, "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(COORDINATES)", T::PerpendicularLine, UpdateConstruction_PerpendicularLine, "LINE:POINT_VECTOR", {Is("POINT"), Is("PLANE:COORDINATES")}, Empty()},
    // UpdateConstruction_PerpendicularPlane
    {K::PerpendicularPlaneByPointLinePointVector, "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", T::PerpendicularPlane, UpdateConstruction_PerpendicularPlane, "PLANE:POINT_VECTOR", {Is("POINT"), Is("LINE:POINT_VECTOR")}, Empty()},
    {K::PerpendicularPlaneByPointLinePointPoint, "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_POINT)", T::PerpendicularPlane, UpdateConstruction_PerpendicularPlane, "PLANE:POINT_VECTOR", {Is("POINT"), Is("LINE:POINT_POINT")}, Empty()},
    {K::PerpendicularPlaneByPointSegmentPointVector, "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", T::PerpendicularPlane, UpdateConstruction_PerpendicularPlane, "PLANE:POINT_VECTOR", {Is("POINT"), Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::PerpendicularPlaneByPointSegmentPointPoint, "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_POINT)", T::PerpendicularPlane, UpdateConstruction_PerpendicularPlane, "PLANE:POINT_VECTOR", {Is("POINT"), Is("SEGMENT:POINT_POINT")}, Empty()},
    // UpdateConstruction_Translation
    {K::TranslationPointByVector, "CONSTRUCTION:TRANSLATION_POINT_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "POINT", {Is("POINT"), Is("VECTOR")}, Empty()},
    {K::TranslationVectorByVector, "CONSTRUCTION:TRANSLATION_VECTOR_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "VECTOR", {Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::TranslationLinePointVectorByVector, "CONSTRUCTION:TRANSLATION_LINE_(POINT_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "LINE:POINT_VECTOR", {Is("VECTOR"), Is("LINE:POINT_VECTOR")}, Empty()},
    {K::TranslationLinePointPointByVector, "CONSTRUCTION:TRANSLATION_LINE_(POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "LINE:POINT_POINT", {Is("VECTOR"), Is("LINE:POINT_POINT")}, Empty()},
    {K::TranslationSegmentPointVectorByVector, "CONSTRUCTION:TRANSLATION_SEGMENT_(POINT_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "SEGMENT:POINT_VECTOR", {Is("VECTOR"), Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::TranslationSegmentPointPointByVector, "CONSTRUCTION:TRANSLATION_SEGMENT_(POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "SEGMENT:POINT_POINT", {Is("VECTOR"), Is("SEGMENT:POINT_POINT")}, Empty()},
    {K::TranslationPlanePointVectorVectorByVector, "CONSTRUCTION:TRANSLATION_PLANE_(POINT_VECTOR_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "PLANE:POINT_VECTOR_VECTOR", {Is("VECTOR"), Is("PLANE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::TranslationPlanePointPointPointByVector, "CONSTRUCTION:TRANSLATION_PLANE_(POINT_POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "PLANE:POINT_POINT_POINT", {Is("VECTOR"), Is("PLANE:POINT_POINT_POINT")}, Empty()},
    {K::TranslationPlanePointVectorByVector, "CONSTRUCTION:TRANSLATION_PLANE_(POINT_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "PLANE:POINT_VECTOR", {Is("VECTOR"), Is("PLANE:POINT_VECTOR")}, Empty()},
    {K::TranslationPlaneCoordinatesByVector, "CONSTRUCTION:TRANSLATION_PLANE_(COORDINATES)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "PLANE:COORDINATES", {Is("VECTOR"), Is("PLANE:COORDINATES")}, Empty()},
    {K::TranslationSpherePointRadiusByVector, "CONSTRUCTION:TRANSLATION_SPHERE_(POINT_RADIUS)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "SPHERE:POINT_RADIUS", {Is("VECTOR"), Is("SPHERE:POINT_RADIUS")}, Empty()},
    {K::TranslationSpherePointVectorByVector, "CONSTRUCTION:TRANSLATION_SPHERE_(POINT_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "SPHERE:POINT_VECTOR", {Is("VECTOR"), Is("SPHERE:POINT_VECTOR")}, Empty()},
    {K::TranslationSpherePointPointByVector, "CONSTRUCTION:TRANSLATION_SPHERE_(POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "SPHERE:POINT_POINT", {Is("VECTOR"), Is("SPHERE:POINT_POINT")}, Empty()},
    {K::TranslationConePointVectorLengthRadiusRadiusByVector, "CONSTRUCTION:TRANSLATION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {Is("VECTOR"), Is("CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS")}, Empty()},
    {K::TranslationConePointVectorAngleByVector, "CONSTRUCTION:TRANSLATION_CONE_(POINT_VECTOR_ANGLE)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CONE:POINT_VECTOR_ANGLE", {Is("VECTOR"), Is("CONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::TranslationDoubleConePointVectorAngleByVector, "CONSTRUCTION:TRANSLATION_DOUBLECONE_(POINT_VECTOR_ANGLE)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "DOUBLECONE:POINT_VECTOR_ANGLE", {Is("VECTOR"), Is("DOUBLECONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::TranslationCuboidPointVectorDimensionByVector, "CONSTRUCTION:TRANSLATION_CUBOID_(POINT_VECTOR_DIMENSION)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CUBOID:POINT_VECTOR_DIMENSION", {Is("VECTOR"), Is("CUBOID:POINT_VECTOR_DIMENSION")}, Empty()},
    {K::TranslationCuboidPointPointByVector, "CONSTRUCTION:TRANSLATION_CUBOID_(POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CUBOID:POINT_POINT", {Is("VECTOR"), Is("CUBOID:POINT_POINT")}, Empty()},
    {K::TranslationText2DByVector, "CONSTRUCTION:TRANSLATION_TEXT2D_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "TEXT:2D", {Is("VECTOR"), Is("TEXT:2D")}, Empty(), false, {}, kNotOffered},
    {K::TranslationText3DByVector, "CONSTRUCTION:TRANSLATION_TEXT3D_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "TEXT:3D", {Is("VECTOR"), Is("TEXT:3D")}, Empty(), false, {}, kNotOffered},
    {K::TranslationTrianglePointPointPointByVector, "CONSTRUCTION:TRANSLATION_TRIANGLE_(POINT_POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "TRIANGLE:POINT_POINT_POINT", {Is("VECTOR"), Is("TRIANGLE:POINT_POINT_POINT")}, Empty()},
    {K::TranslationTrianglePointVectorVectorByVector, "CONSTRUCTION:TRANSLATION_TRIANGLE_(POINT_VECTOR_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "TRIANGLE:POINT_VECTOR_VECTOR", {Is("VECTOR"), Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::TranslationQuadranglePointPointPointPointByVector, "CONSTRUCTION:TRANSLATION_QUADRANGLE_(POINT_POINT_POINT_POINT)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "QUADRANGLE:POINT_POINT_POINT_POINT", {Is("VECTOR"), Is("QUADRANGLE:POINT_POINT_POINT_POINT")}, Empty()},
    {K::TranslationQuadranglePointVectorVectorVectorByVector, "CONSTRUCTION:TRANSLATION_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Is("VECTOR"), Is("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")}, Empty()},
    {K::TranslationCirclePointVectorRadiusByVector, "CONSTRUCTION:TRANSLATION_CIRCLE_(POINT_VECTOR_RADIUS)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CIRCLE:POINT_VECTOR_RADIUS", {Is("VECTOR"), Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty()},
    {K::TranslationCylinderPointVectorRadiusByVector, "CONSTRUCTION:TRANSLATION_CYLINDER_(POINT_VECTOR_RADIUS)_BY_VECTOR", T::Translation, UpdateConstruction_Translation, "CYLINDER:POINT_VECTOR_RADIUS", {Is("VECTOR"), Is("CYLINDER:POINT_VECTOR_RADIUS")}, Empty()},
    // UpdateConstruction_ReflectionAtPoint
    {K::ReflectionPointAtPoint, "CONSTRUCTION:REFLECTION_POINT_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "POINT", {Is("POINT"), Is("POINT")}, Empty()},
    {K::ReflectionVectorAtPoint, "CONSTRUCTION:REFLECTION_VECTOR_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "VECTOR", {Is("POINT"), Is("VECTOR")}, Empty()},
    {K::ReflectionLinePointVectorAtPoint, "CONSTRUCTION:REFLECTION_LINE_(POINT_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "LINE:POINT_VECTOR", {Is("POINT"), Is("LINE:POINT_VECTOR")}, Empty()},
    {K::ReflectionLinePointPointAtPoint, "CONSTRUCTION:REFLECTION_LINE_(POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "LINE:POINT_POINT", {Is("POINT"), Is("LINE:POINT_POINT")}, Empty()},
    {K::ReflectionSegmentPointVectorAtPoint, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "SEGMENT:POINT_VECTOR", {Is("POINT"), Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::ReflectionSegmentPointPointAtPoint, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "SEGMENT:POINT_POINT", {Is("POINT"), Is("SEGMENT:POINT_POINT")}, Empty()},
    {K::ReflectionPlanePointVectorVectorAtPoint, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "PLANE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionPlanePointPointPointAtPoint, "CONSTRUCTION:REFLECTION_PLANE_(POINT_POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "PLANE:POINT_POINT_POINT", {Is("POINT"), Is("PLANE:POINT_POINT_POINT")}, Empty()},
    {K::ReflectionPlanePointVectorAtPoint, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "PLANE:POINT_VECTOR", {Is("POINT"), Is("PLANE:POINT_VECTOR")}, Empty()},
    {K::ReflectionPlaneCoordinatesAtPoint, "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "PLANE:COORDINATES", {Is("POINT"), Is("PLANE:COORDINATES")}, Empty()},
    {K::ReflectionSpherePointRadiusAtPoint, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "SPHERE:POINT_RADIUS", {Is("POINT"), Is("SPHERE:POINT_RADIUS")}, Empty()},
    {K::ReflectionSpherePointVectorAtPoint, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "SPHERE:POINT_VECTOR", {Is("POINT"), Is("SPHERE:POINT_VECTOR")}, Empty()},
    {K::ReflectionSpherePointPointAtPoint, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "SPHERE:POINT_POINT", {Is("POINT"), Is("SPHERE:POINT_POINT")}, Empty()},
    {K::ReflectionConePointVectorLengthRadiusRadiusAtPoint, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {Is("POINT"), Is("CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS")}, Empty()},
    {K::ReflectionConePointVectorAngleAtPoint, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_ANGLE)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CONE:POINT_VECTOR_ANGLE", {Is("POINT"), Is("CONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionDoubleConePointVectorAngleAtPoint, "CONSTRUCTION:REFLECTION_DOUBLECONE_(POINT_VECTOR_ANGLE)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "DOUBLECONE:POINT_VECTOR_ANGLE", {Is("POINT"), Is("DOUBLECONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionCuboidPointVectorDimensionAtPoint, "CONSTRUCTION:REFLECTION_CUBOID_(POINT_VECTOR_DIMENSION)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CUBOID:POINT_VECTOR_DIMENSION", {Is("POINT"), Is("CUBOID:POINT_VECTOR_DIMENSION")}, Empty()},
    {K::ReflectionCuboidPointPointAtPoint, "CONSTRUCTION:REFLECTION_CUBOID_(POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CUBOID:POINT_POINT", {Is("POINT"), Is("CUBOID:POINT_POINT")}, Empty()},
    {K::ReflectionTrianglePointPointPointAtPoint, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "TRIANGLE:POINT_POINT_POINT", {Is("POINT"), Is("TRIANGLE:POINT_POINT_POINT")}, Empty()},
    {K::ReflectionTrianglePointVectorVectorAtPoint, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_VECTOR_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "TRIANGLE:POINT_VECTOR_VECTOR", {Is("POINT"), Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionQuadranglePointPointPointPointAtPoint, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_POINT_POINT_POINT)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "QUADRANGLE:POINT_POINT_POINT_POINT", {Is("POINT"), Is("QUADRANGLE:POINT_POINT_POINT_POINT")}, Empty()},
    {K::ReflectionQuadranglePointVectorVectorVectorAtPoint, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Is("POINT"), Is("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionCirclePointVectorRadiusAtPoint, "CONSTRUCTION:REFLECTION_CIRCLE_(POINT_VECTOR_RADIUS)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CIRCLE:POINT_VECTOR_RADIUS", {Is("POINT"), Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty()},
    {K::ReflectionCylinderPointVectorRadiusAtPoint, "CONSTRUCTION:REFLECTION_CYLINDER_(POINT_VECTOR_RADIUS)_AT_POINT", T::ReflectionAtPoint, UpdateConstruction_ReflectionAtPoint, "CYLINDER:POINT_VECTOR_RADIUS", {Is("POINT"), Is("CYLINDER:POINT_VECTOR_RADIUS")}, Empty()},
    // UpdateConstruction_ReflectionAboutLine
    {K::ReflectionPointAboutLine, "CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "POINT", {Is("POINT"), Short("LINE")}, Empty()},
    {K::ReflectionVectorAboutLine, "CONSTRUCTION:REFLECTION_VECTOR_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "VECTOR", {Is("VECTOR"), Short("LINE")}, Empty()},
    {K::ReflectionLinePointVectorAboutLine, "CONSTRUCTION:REFLECTION_LINE_(POINT_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "LINE:POINT_VECTOR", {Is("LINE:POINT_VECTOR"), Short("LINE")}, Empty()},
    {K::ReflectionLinePointPointAboutLine, "CONSTRUCTION:REFLECTION_LINE_(POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "LINE:POINT_POINT", {Is("LINE:POINT_POINT"), Short("LINE")}, Empty()},
    {K::ReflectionSegmentPointVectorAboutLine, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "SEGMENT:POINT_VECTOR", {Short("LINE"), Is("SEGMENT:POINT_VECTOR")}, Empty()},
    {K::ReflectionSegmentPointPointAboutLine, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "SEGMENT:POINT_POINT", {Short("LINE"), Is("SEGMENT:POINT_POINT")}, Empty()},
    {K::ReflectionPlanePointVectorVectorAboutLine, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "PLANE:POINT_VECTOR_VECTOR", {Short("LINE"), Is("PLANE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionPlanePointPointPointAboutLine, "CONSTRUCTION:REFLECTION_PLANE_(POINT_POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "PLANE:POINT_POINT_POINT", {Short("LINE"), Is("PLANE:POINT_POINT_POINT")}, Empty()},
    {K::ReflectionPlanePointVectorAboutLine, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "PLANE:POINT_VECTOR", {Short("LINE"), Is("PLANE:POINT_VECTOR")}, Empty()},
    {K::ReflectionPlaneCoordinatesAboutLine, "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "PLANE:COORDINATES", {Short("LINE"), Is("PLANE:COORDINATES")}, Empty()},
    {K::ReflectionSpherePointRadiusAboutLine, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "SPHERE:POINT_RADIUS", {Short("LINE"), Is("SPHERE:POINT_RADIUS")}, Empty()},
    {K::ReflectionSpherePointVectorAboutLine, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "SPHERE:POINT_VECTOR", {Short("LINE"), Is("SPHERE:POINT_VECTOR")}, Empty()},
    {K::ReflectionSpherePointPointAboutLine, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "SPHERE:POINT_POINT", {Short("LINE"), Is("SPHERE:POINT_POINT")}, Empty()},
    {K::ReflectionConePointVectorLengthRadiusRadiusAboutLine, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {Short("LINE"), Is("CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS")}, Empty()},
    {K::ReflectionConePointVectorAngleAboutLine, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_ANGLE)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CONE:POINT_VECTOR_ANGLE", {Short("LINE"), Is("CONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionDoubleConePointVectorAngleAboutLine, "CONSTRUCTION:REFLECTION_DOUBLECONE_(POINT_VECTOR_ANGLE)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "DOUBLECONE:POINT_VECTOR_ANGLE", {Short("LINE"), Is("DOUBLECONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionCuboidPointVectorDimensionAboutLine, "CONSTRUCTION:REFLECTION_CUBOID_(POINT_VECTOR_DIMENSION)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CUBOID:POINT_VECTOR_DIMENSION", {Short("LINE"), Is("CUBOID:POINT_VECTOR_DIMENSION")}, Empty()},
    {K::ReflectionCuboidPointPointAboutLine, "CONSTRUCTION:REFLECTION_CUBOID_(POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CUBOID:POINT_VECTOR_DIMENSION", {Short("LINE"), Is("CUBOID:POINT_POINT")}, Empty()},
    {K::ReflectionTrianglePointPointPointAboutLine, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "TRIANGLE:POINT_POINT_POINT", {Short("LINE"), Is("TRIANGLE:POINT_POINT_POINT")}, Empty()},
    {K::ReflectionTrianglePointVectorVectorAboutLine, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_VECTOR_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "TRIANGLE:POINT_VECTOR_VECTOR", {Short("LINE"), Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionQuadranglePointPointPointPointAboutLine, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_POINT_POINT_POINT)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "QUADRANGLE:POINT_POINT_POINT_POINT", {Short("LINE"), Is("QUADRANGLE:POINT_POINT_POINT_POINT")}, Empty()},
    {K::ReflectionQuadranglePointVectorVectorVectorAboutLine, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Short("LINE"), Is("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionCirclePointVectorRadiusAboutLine, "CONSTRUCTION:REFLECTION_CIRCLE_(POINT_VECTOR_RADIUS)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CIRCLE:POINT_VECTOR_RADIUS", {Short("LINE"), Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty()},
    {K::ReflectionCylinderPointVectorRadiusAboutLine, "CONSTRUCTION:REFLECTION_CYLINDER_(POINT_VECTOR_RADIUS)_ABOUT_LINE", T::ReflectionAboutLine, UpdateConstruction_ReflectionAboutLine, "CYLINDER:POINT_VECTOR_RADIUS", {Short("LINE"), Is("CYLINDER:POINT_VECTOR_RADIUS")}, Empty()},
    // UpdateConstruction_ReflectionAboutPlane
    {K::ReflectionPointAboutPlane, "CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "POINT", {Is("POINT"), Short("PLANE")}, Empty()},
    {K::ReflectionVectorAboutPlane, "CONSTRUCTION:REFLECTION_VECTOR_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "VECTOR", {Is("VECTOR"), Short("PLANE")}, Empty()},
    {K::ReflectionLinePointVectorAboutPlane, "CONSTRUCTION:REFLECTION_LINE_(POINT_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "LINE:POINT_VECTOR", {Is("LINE:POINT_VECTOR"), Short("PLANE")}, Empty()},
    {K::ReflectionLinePointPointAboutPlane, "CONSTRUCTION:REFLECTION_LINE_(POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "LINE:POINT_POINT", {Is("LINE:POINT_POINT"), Short("PLANE")}, Empty()},
    {K::ReflectionSegmentPointVectorAboutPlane, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "SEGMENT:POINT_VECTOR", {Is("SEGMENT:POINT_VECTOR"), Short("PLANE")}, Empty()},
    {K::ReflectionSegmentPointPointAboutPlane, "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "SEGMENT:POINT_POINT", {Is("SEGMENT:POINT_POINT"), Short("PLANE")}, Empty()},
    {K::ReflectionPlanePointVectorVectorAboutPlane, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "PLANE:POINT_VECTOR_VECTOR", {Is("PLANE:POINT_VECTOR_VECTOR"), Short("PLANE")}, Empty()},
    {K::ReflectionPlanePointPointPointAboutPlane, "CONSTRUCTION:REFLECTION_PLANE_(POINT_POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "PLANE:POINT_POINT_POINT", {Is("PLANE:POINT_POINT_POINT"), Short("PLANE")}, Empty()},
    {K::ReflectionPlanePointVectorAboutPlane, "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "PLANE:POINT_VECTOR", {Is("PLANE:POINT_VECTOR"), Short("PLANE")}, Empty()},
    {K::ReflectionPlaneCoordinatesAboutPlane, "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "PLANE:COORDINATES", {Is("PLANE:COORDINATES"), Short("PLANE")}, Empty()},
    {K::ReflectionSpherePointRadiusAboutPlane, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "SPHERE:POINT_RADIUS", {Short("PLANE"), Is("SPHERE:POINT_RADIUS")}, Empty()},
    {K::ReflectionSpherePointVectorAboutPlane, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "SPHERE:POINT_VECTOR", {Short("PLANE"), Is("SPHERE:POINT_VECTOR")}, Empty()},
    {K::ReflectionSpherePointPointAboutPlane, "CONSTRUCTION:REFLECTION_SPHERE_(POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "SPHERE:POINT_POINT", {Short("PLANE"), Is("SPHERE:POINT_POINT")}, Empty()},
    {K::ReflectionConePointVectorLengthRadiusRadiusAboutPlane, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {Short("PLANE"), Is("CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS")}, Empty()},
    {K::ReflectionConePointVectorAngleAboutPlane, "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_ANGLE)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "CONE:POINT_VECTOR_ANGLE", {Short("PLANE"), Is("CONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionDoubleConePointVectorAngleAboutPlane, "CONSTRUCTION:REFLECTION_DOUBLECONE_(POINT_VECTOR_ANGLE)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "DOUBLECONE:POINT_VECTOR_ANGLE", {Short("PLANE"), Is("DOUBLECONE:POINT_VECTOR_ANGLE")}, Empty()},
    {K::ReflectionCuboidPointVectorDimensionAboutPlane, "CONSTRUCTION:REFLECTION_CUBOID_(POINT_VECTOR_DIMENSION)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "CUBOID:POINT_VECTOR_DIMENSION", {Short("PLANE"), Is("CUBOID:POINT_VECTOR_DIMENSION")}, Empty()},
    {K::ReflectionTrianglePointPointPointAboutPlane, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "TRIANGLE:POINT_POINT_POINT", {Short("PLANE"), Is("TRIANGLE:POINT_POINT_POINT")}, Empty()},
    {K::ReflectionTrianglePointVectorVectorAboutPlane, "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_VECTOR_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "TRIANGLE:POINT_VECTOR_VECTOR", {Short("PLANE"), Is("TRIANGLE:POINT_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionQuadranglePointPointPointPointAboutPlane, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_POINT_POINT_POINT)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "QUADRANGLE:POINT_POINT_POINT_POINT", {Short("PLANE"), Is("QUADRANGLE:POINT_POINT_POINT_POINT")}, Empty()},
    {K::ReflectionQuadranglePointVectorVectorVectorAboutPlane, "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {Short("PLANE"), Is("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")}, Empty()},
    {K::ReflectionCirclePointVectorRadiusAboutPlane, "CONSTRUCTION:REFLECTION_CIRCLE_(POINT_VECTOR_RADIUS)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "CIRCLE:POINT_VECTOR_RADIUS", {Short("PLANE"), Is("CIRCLE:POINT_VECTOR_RADIUS")}, Empty()},
    {K::ReflectionCylinderPointVectorRadiusAboutPlane, "CONSTRUCTION:REFLECTION_CYLINDER_(POINT_VECTOR_RADIUS)_ABOUT_PLANE", T::ReflectionAboutPlane, UpdateConstruction_ReflectionAboutPlane, "CYLINDER:POINT_VECTOR_RADIUS", {Short("PLANE"), Is("CYLINDER:POINT_VECTOR_RADIUS")}, Empty()},
    {K::IntersectionByLineLine, "CONSTRUCTION:INTERSECTION_BY_LINE_LINE", T::Intersection, UpdateConstruction_IntersectionLineLine, "POINT", {Short("LINE"), Short("LINE")}, Empty()},
    {K::IntersectionByLineSegment, "CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT", T::Intersection, UpdateConstruction_IntersectionLineSegment, "POINT", {Short("LINE"), Short("SEGMENT")}, Empty()},
    {K::IntersectionByLinePlane, "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE", T::Intersection, UpdateConstruction_IntersectionLinePlane, "POINT", {Short("LINE"), Short("PLANE")}, Empty()},
    // UpdateConstruction_IntersectionLineSphere
    {K::IntersectionByLineSphere1, "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1", T::Intersection, UpdateConstruction_IntersectionLineSphere, "POINT", {Short("LINE"), Short("SPHERE")}, Empty()},
    {K::IntersectionByLineSphere2, "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_2", T::Intersection, UpdateConstruction_IntersectionLineSphere, "POINT", {Short("LINE"), Short("SPHERE")}, Empty()},
    // UpdateConstruction_IntersectionLineCylinder
    {K::IntersectionByLineCylinder1, "CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_1", T::Intersection, UpdateConstruction_IntersectionLineCylinder, "POINT", {Short("LINE"), Short("CYLINDER")}, Empty()},
    {K::IntersectionByLineCylinder2, "CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_2", T::Intersection, UpdateConstruction_IntersectionLineCylinder, "POINT", {Short("LINE"), Short("CYLINDER")}, Empty()},
    // UpdateConstruction_IntersectionLineCone
    {K::IntersectionByLineCone1, "CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1", T::Intersection, UpdateConstruction_IntersectionLineCone, "POINT", {Short("LINE"), Short("CONE")}, Empty(), false, {}, kNotOffered},
    {K::IntersectionByLineCone2, "CONSTRUCTION:INTERSECTION_BY_LINE_CONE_2", T::Intersection, UpdateConstruction_IntersectionLineCone, "POINT", {Short("LINE"), Short("CONE")}, Empty(), false, {}, kNotOffered},
    {K::IntersectionBySegmentSegment, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT", T::Intersection, UpdateConstruction_IntersectionSegmentSegment, "POINT", {Short("SEGMENT"), Short("SEGMENT")}, Empty()},
    {K::IntersectionBySegmentPlane, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_PLANE", T::Intersection, UpdateConstruction_IntersectionSegmentPlane, "POINT", {Short("SEGMENT"), Short("PLANE")}, Empty()},
    // UpdateConstruction_IntersectionSegmentSphere
    {K::IntersectionBySegmentSphere1, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_1", T::Intersection, UpdateConstruction_IntersectionSegmentSphere, "POINT", {Short("SEGMENT"), Short("SPHERE")}, Empty()},
    {K::IntersectionBySegmentSphere2, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_2", T::Intersection, UpdateConstruction_IntersectionSegmentSphere, "POINT", {Short("SEGMENT"), Short("SPHERE")}, Empty()},
    // UpdateConstruction_IntersectionSegmentCylinder
    {K::IntersectionBySegmentCylinder1, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_1", T::Intersection, UpdateConstruction_IntersectionSegmentCylinder, "POINT", {Short("SEGMENT"), Short("CYLINDER")}, Empty()},
    {K::IntersectionBySegmentCylinder2, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_2", T::Intersection, UpdateConstruction_IntersectionSegmentCylinder, "POINT", {Short("SEGMENT"), Short("CYLINDER")}, Empty()},
    // UpdateConstruction_IntersectionSegmentCone
    {K::IntersectionBySegmentCone1, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_1", T::Intersection, UpdateConstruction_IntersectionSegmentCone, "POINT", {Short("SEGMENT"), Short("CONE")}, Empty(), false, {}, kNotOffered},
    {K::IntersectionBySegmentCone2, "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_2", T::Intersection, UpdateConstruction_IntersectionSegmentCone, "POINT", {Short("SEGMENT"), Short("CONE")}, Empty(), false, {}, kNotOffered},
    {K::IntersectionByPlanePlane, "CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", T::Intersection, UpdateConstruction_IntersectionPlanePlane, "LINE:POINT_VECTOR", {Short("PLANE"), Short("PLANE")}, Empty()},
    {K::IntersectionByPlaneSphere, "CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE", T::Intersection, UpdateConstruction_IntersectionPlaneSphere, "CIRCLE:POINT_VECTOR_RADIUS", {Short("PLANE"), Short("SPHERE")}, Empty()},
    {K::IntersectionBySphereSphere, "CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE", T::Intersection, UpdateConstruction_IntersectionSphereSphere, "CIRCLE:POINT_VECTOR_RADIUS", {Short("SPHERE"), Short("SPHERE")}, Empty()},
    {K::DistanceVector, "CALCULATION:DISTANCE_VECTOR", T::Distance, UpdateCalculation_DistanceVector, "DISTANCE", {Is("VECTOR")}, Empty(2)},
    {K::DistanceSegment, "CALCULATION:DISTANCE_SEGMENT", T::Distance, UpdateCalculation_DistanceSegment, "DISTANCE", {Short("SEGMENT")}, Empty(2)},
    {K::DistancePointPoint, "CALCULATION:DISTANCE_POINT_POINT", T::Distance, UpdateCalculation_DistancePointPoint, "DISTANCE", {Is("POINT"), Is("POINT")}, Empty()},
    {K::DistancePointLine, "CALCULATION:DISTANCE_POINT_LINE", T::Distance, UpdateCalculation_DistancePointLine, "DISTANCE", {Is("POINT"), Short("LINE")}, Empty()},
    {K::DistancePointSegment, "CALCULATION:DISTANCE_POINT_SEGMENT", T::Distance, UpdateCalculation_DistancePointSegment, "DISTANCE", {Is("POINT"), Short("SEGMENT")}, Empty()},
    {K::DistancePointPlane, "CALCULATION:DISTANCE_POINT_PLANE", T::Distance, UpdateCalculation_DistancePointPlane, "DISTANCE", {Is("POINT"), Short("PLANE")}, Empty()},
    {K::DistancePointSphere, "CALCULATION:DISTANCE_POINT_SPHERE", T::Distance, UpdateCalculation_DistancePointSphere, "DISTANCE", {Is("POINT"), Short("SPHERE")}, Empty()},
    {K::DistancePointCylinder, "CALCULATION:DISTANCE_POINT_CYLINDER", T::Distance, UpdateCalculation_DistancePointCylinder, "DISTANCE", {Is("POINT"), Short("CYLINDER")}, Empty()},
    {K::DistanceLineLine, "CALCULATION:DISTANCE_LINE_LINE", T::Distance, UpdateCalculation_DistanceLineLine, "DISTANCE", {Short("LINE"), Short("LINE")}, Empty()},
    {K::DistanceLineSegment, "CALCULATION:DISTANCE_LINE_SEGMENT", T::Distance, UpdateCalculation_DistanceLineSegment, "DISTANCE", {Short("LINE"), Short("SEGMENT")}, Empty()},
    {K::DistanceLinePlane, "CALCULATION:DISTANCE_LINE_PLANE", T::Distance, UpdateCalculation_DistanceLinePlane, "DISTANCE", {Short("LINE"), Short("PLANE")}, Empty()},
    {K::DistanceLineSphere, "CALCULATION:DISTANCE_LINE_SPHERE", T::Distance, UpdateCalculation_DistanceLineSphere, "DISTANCE", {Short("LINE"), Short("SPHERE")}, Empty()},
    {K::DistanceLineCylinder, "CALCULATION:DISTANCE_LINE_CYLINDER", T::Distance, UpdateCalculation_DistanceLineCylinder, "DISTANCE", {Short("LINE"), Short("CYLINDER")}, Empty()},
    {K::DistanceSegmentSegment, "CALCULATION:DISTANCE_SEGMENT_SEGMENT", T::Distance, UpdateCalculation_DistanceSegmentSegment, "DISTANCE", {Short("SEGMENT"), Short("SEGMENT")}, Empty()},
    {K::DistanceSegmentPlane, "CALCULATION:DISTANCE_SEGMENT_PLANE", T::Distance, UpdateCalculation_DistanceSegmentPlane, "DISTANCE", {Short("SEGMENT"), Short("PLANE")}, Empty()},
    {K::DistanceSegmentSphere, "CALCULATION:DISTANCE_SEGMENT_SPHERE", T::Distance, UpdateCalculation_DistanceSegmentSphere, "DISTANCE", {Short("SEGMENT"), Short("SPHERE")}, Empty()},
    {K::DistanceSegmentCylinder, "CALCULATION:DISTANCE_SEGMENT_CYLINDER", T::Distance, UpdateCalculation_DistanceSegmentCylinder, "DISTANCE", {Short("SEGMENT"), Short("CYLINDER")}, Empty()},
    {K::DistancePlanePlane, "CALCULATION:DISTANCE_PLANE_PLANE", T::Distance, UpdateCalculation_DistancePlanePlane, "DISTANCE", {Short("PLANE"), Short("PLANE")}, Empty()},
    {K::DistancePlaneSphere, "CALCULATION:DISTANCE_PLANE_SPHERE", T::Distance, UpdateCalculation_DistancePlaneSphere, "DISTANCE", {Short("PLANE"), Short("SPHERE")}, Empty()},
    {K::DistancePlaneCylinder, "CALCULATION:DISTANCE_PLANE_CYLINDER", T::Distance, UpdateCalculation_DistancePlaneCylinder, "DISTANCE", {Short("PLANE"), Short("CYLINDER")}, Empty()},
    {K::DistanceSphereSphere, "CALCULATION:DISTANCE_SPHERE_SPHERE", T::Distance, UpdateCalculation_DistanceSphereSphere, "DISTANCE", {Short("SPHERE"), Short("SPHERE")}, Empty()},
    {K::DistanceSphereCylinder, "CALCULATION:DISTANCE_SPHERE_CYLINDER", T::Distance, UpdateCalculation_DistanceSphereCylinder, "DISTANCE", {Short("SPHERE"), Short("CYLINDER")}, Empty()},
    {K::DistanceCylinderCylinder, "CALCULATION:DISTANCE_CYLINDER_CYLINDER", T::Distance, UpdateCalculation_DistanceCylinderCylinder, "DISTANCE", {Short("CYLINDER"), Short("CYLINDER")}, Empty()},
    {K::DotProduct, "CONSTRUCTION:DOTPRODUCT", T::DotProduct, UpdateCalculation_DotProduct, "VARIABLE", {Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::AngleVectorVector, "CALCULATION:ANGLE_VECTOR_VECTOR", T::Angle, UpdateCalculation_AngleVectorVector, "ANGLE", {Is("VECTOR"), Is("VECTOR")}, Empty()},
    {K::AngleVectorLine, "CALCULATION:ANGLE_VECTOR_LINE", T::Angle, UpdateCalculation_AngleVectorLine, "ANGLE", {Is("VECTOR"), Short("LINE")}, Empty()},
    {K::AngleVectorSegment, "CALCULATION:ANGLE_VECTOR_SEGMENT", T::Angle, UpdateCalculation_AngleVectorSegment, "ANGLE", {Is("VECTOR"), Short("SEGMENT")}, Empty()},
    {K::AngleVectorPlane, "CALCULATION:ANGLE_VECTOR_PLANE", T::Angle, UpdateCalculation_AngleVectorPlane, "ANGLE", {Is("VECTOR"), Short("PLANE")}, Empty()},
    {K::AngleVectorCylinder, "CALCULATION:ANGLE_VECTOR_CYLINDER", T::Angle, UpdateCalculation_AngleVectorCylinder, "ANGLE", {Is("VECTOR"), Short("CYLINDER")}, Empty()},
    {K::AngleLineLine, "CALCULATION:ANGLE_LINE_LINE", T::Angle, UpdateCalculation_AngleLineLine, "ANGLE", {Short("LINE"), Short("LINE")}, Empty()},
    {K::AngleLineSegment, "CALCULATION:ANGLE_LINE_SEGMENT", T::Angle, UpdateCalculation_AngleLineSegment, "ANGLE", {Short("LINE"), Short("SEGMENT")}, Empty()},
    {K::AngleLinePlane, "CALCULATION:ANGLE_LINE_PLANE", T::Angle, UpdateCalculation_AngleLinePlane, "ANGLE", {Short("LINE"), Short("PLANE")}, Empty()},
    {K::AngleLineCylinder, "CALCULATION:ANGLE_LINE_CYLINDER", T::Angle, UpdateCalculation_AngleLineCylinder, "ANGLE", {Short("LINE"), Short("CYLINDER")}, Empty()},
    {K::AngleSegmentSegment, "CALCULATION:ANGLE_SEGMENT_SEGMENT", T::Angle, UpdateCalculation_AngleSegmentSegment, "ANGLE", {Short("SEGMENT"), Short("SEGMENT")}, Empty()},
    {K::AngleSegmentPlane, "CALCULATION:ANGLE_SEGMENT_PLANE", T::Angle, UpdateCalculation_AngleSegmentPlane, "ANGLE", {Short("SEGMENT"), Short("PLANE")}, Empty()},
    {K::AngleSegmentCylinder, "CALCULATION:ANGLE_SEGMENT_CYLINDER", T::Angle, UpdateCalculation_AngleSegmentCylinder, "ANGLE", {Short("SEGMENT"), Short("CYLINDER")}, Empty()},
    {K::AnglePlanePlane, "CALCULATION:ANGLE_PLANE_PLANE", T::Angle, UpdateCalculation_AnglePlanePlane, "ANGLE", {Short("PLANE"), Short("PLANE")}, Empty()},
    {K::AnglePlaneCylinder, "CALCULATION:ANGLE_PLANE_CYLINDER", T::Angle, UpdateCalculation_AnglePlaneCylinder, "ANGLE", {Short("PLANE"), Short("CYLINDER")}, Empty()},
    {K::AngleCylinderCylinder, "CALCULATION:ANGLE_CYLINDER_CYLINDER", T::Angle, UpdateCalculation_AngleCylinderCylinder, "ANGLE", {Short("CYLINDER"), Short("CYLINDER")}, Empty()},
}};
// clang-format on

constexpr bool KindsFollowTableOrder() {
    // Walks every row, using the same index a lookup by kind would use. The loop runs during
    // constant evaluation, because the function is only called from the static_assert below.
    for (std::size_t i = 0; i < kCatalog.size(); ++i) {
        // The row at index i must carry the kind whose enumerator value is i. A row inserted,
        // removed or moved without the same change in tConstructionKind makes this false. Adding a
        // row also means raising kConstructionKindCount, or the array initialiser has too many
        // elements.
        if (static_cast<std::size_t>(kCatalog[i].Kind) != i) return false;
    }
    // Reached only when each row's kind matches its index, so code holding a kind can cast it to
    // an index into ConstructionCatalogTable() without searching.
    return true;
}
// Evaluated at compile time, so any drift between the table and the kind enumeration stops the
// build instead of surfacing as a wrong row at run time.
static_assert(KindsFollowTableOrder(), "tConstructionKind must list the kinds in table order");

} // namespace

// Hands out a read-only view of the whole table in row order, which the existing comments call
// dispatch order. The array has static storage in this translation unit, so the span stays valid
// for the life of the program and can be kept or stored by callers.
std::span<const tConstructionCatalogEntry> ConstructionCatalogTable() {
    // The constexpr std::array converts to a span of const entries, with its size fixed at
    // kConstructionKindCount. Callers index it by kind or iterate it in order; nothing is copied,
    // and no entry can be changed through the span.
    return kCatalog;
}
