// Reading the inputs of distances and angles in the forms their formulas use.
#include "TavikConstructionDistancesInputs.h"

#include "TavikConversionProcedures.h"

#include <string_view>

namespace {

// The whole category string must match exactly, so a "SPHERE" form with a suffix does not pass
// here; ReadMeasuredSphereCentre compares the short category for that reason.
bool IsCategory(const tConstructionCall& call, int k, std::string_view category) {
    return call.InputCategory(k) == category;
}

} // namespace

// A non-point input reads as the origin rather than failing, so the distance is still written.
tVector3d ReadMeasuredPoint(const tConstructionCall& call, int k) {
    return IsCategory(call, k, "POINT") ? Widen(call.Input(k, 1)) : tVector3d{};
}

tVector3d ReadMeasuredVectorComponents(const tConstructionCall& call, int k) {
    return IsCategory(call, k, "VECTOR") ? Widen(call.Input(k, 1)) : tVector3d{};
}

// The start is stored in slot 2 and the components in slot 1.
tVector3d ReadMeasuredVectorStart(const tConstructionCall& call, int k) {
    return IsCategory(call, k, "VECTOR") ? Widen(call.Input(k, 2)) : tVector3d{};
}

// The two-point forms store B in slot 2, and the direction is B − A, flagged ThroughTwoPoints. For
// example, A = (1, 0, 0) and B = (4, 0, 0) give d = (3, 0, 0). An unknown form gives a zero start
// and direction with the flag false.
tMeasuredLine ReadMeasuredLine(const tConstructionCall& call, int k) {
    const std::string_view category = call.InputCategory(k);
    if (category == "LINE:POINT_VECTOR" || category == "SEGMENT:POINT_VECTOR")
        return {Widen(call.Input(k, 1)), Widen(call.Input(k, 2))};
    if (category == "LINE:POINT_POINT" || category == "SEGMENT:POINT_POINT") {
        const tVector3d a = Widen(call.Input(k, 1));
        return {a, Widen(call.Input(k, 2)) - a, true};
    }
    return {};
}

tVector3d ReadMeasuredSphereCentre(const tConstructionCall& call, int k) {
    return call.InputShortCategory(k) == "SPHERE" ? Widen(call.Input(k, 1)) : tVector3d{};
}

// Only the point–vector–radius form has an axis here; any other cylinder form reads as a zero
// axis.
tMeasuredLine ReadMeasuredCylinderAxis(const tConstructionCall& call, int k) {
    if (!IsCategory(call, k, "CYLINDER:POINT_VECTOR_RADIUS")) return {};
    return {Widen(call.Input(k, 1)), Widen(call.Input(k, 2))};
}

// Each form passes only the slots its conversion uses. An unknown category leaves a, b, c and d
// zero, but the sizes are still taken from the category and slots.
tMeasuredPlaneCoordinates PlaneCoordinatesOfSlots(std::string_view category, const tVector3f& s1,
                                                  const tVector3f& s2, const tVector3f& s3, const tVector3f& s4) {
    tVector3f a{}, b{}, c{}, d{};
    if (category == "PLANE:POINT_VECTOR_VECTOR")
        ConvertPlanePointVectorVectorToCoordinates(s1, s2, s3, a, b, c, d);
    else if (category == "PLANE:POINT_POINT_POINT")
        ConvertPlanePointPointPointToCoordinates(s1, s2, s3, a, b, c, d);
    else if (category == "PLANE:POINT_VECTOR")
        ConvertPlanePointVectorToCoordinates(s1, s2, a, b, c, d);
    else if (category == "PLANE:COORDINATES") {
        a = s1;
        b = s2;
        c = s3;
        d = s4;
    }
    // The normal is built from the x components of a, b and c, and k from the x component of d.
    return {{a.x, b.x, c.x}, d.x, PlaneCoordinateSizesOf(category, s1, s2, s3, s4)};
}

tMeasuredPlaneCoordinates ReadMeasuredPlaneCoordinates(const tConstructionCall& call, int k) {
    return PlaneCoordinatesOfSlots(call.InputCategory(k), call.Input(k, 1), call.Input(k, 2), call.Input(k, 3),
                                   call.Input(k, 4));
}

// The point–vector form is taken as it stands (point s1, normal s2). An unknown category returns
// A0 and n as zeros.
tMeasuredPlanePointNormal ReadMeasuredPlanePointNormal(const tConstructionCall& call, int k) {
    const std::string_view category = call.InputCategory(k);
    const tVector3f s1 = call.Input(k, 1), s2 = call.Input(k, 2), s3 = call.Input(k, 3),
                    s4 = call.Input(k, 4);
    tMeasuredPlanePointNormal plane{};
    if (category == "PLANE:POINT_VECTOR_VECTOR")
        ConvertPlanePointVectorVectorToPointVector(s1, s2, s3, plane.A0, plane.n);
    else if (category == "PLANE:POINT_POINT_POINT")
        ConvertPlanePointPointPointToPointVector(s1, s2, s3, plane.A0, plane.n);
    else if (category == "PLANE:POINT_VECTOR")
        plane = {s1, s2};
    else if (category == "PLANE:COORDINATES")
        ConvertPlaneCoordinatesToPointVector(s1, s2, s3, s4, plane.A0, plane.n);
    return plane;
}
