// The category catalog, short categories, object centres and validity.
#include "TavikCategories.h"

#include "TavikMath.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Vector slot: both flags are false, so IsScalarSlot answers false and DefaultValueBoundsForSlot
// gives the full default range.
constexpr tSlotInfo V(int slot, std::string_view meaning) {
    return {slot, false, false, meaning};
}
// Scalar slot that may be negative: IsScalar is set but NonNegative is not, so its default bounds
// stay kDefaultBoundMin … kDefaultBoundMax.
constexpr tSlotInfo S(int slot, std::string_view meaning) {
    return {slot, true, false, meaning};
}
// A scalar that cannot be negative.
constexpr tSlotInfo N(int slot, std::string_view meaning) {
    // NonNegative is what makes DefaultValueBoundsForSlot start the range at 0, as for radii,
    // lengths and half opening angles.
    return {slot, true, true, meaning};
}

// Stores the number of slots passed, so Row(kCategoryPoint, kShortPoint, V(1, ...)) records one
// used slot. Slot numbers are given explicitly and need not match their position in the argument
// list.
template <typename... Slots>
constexpr tCategoryInfo Row(std::string_view category, std::string_view shortCategory, Slots... slots) {
    return {category, shortCategory, static_cast<int>(sizeof...(Slots)), {slots...}};
}

// One row per category, searched linearly by FindCategoryInfo, so a category listed twice is only
// ever seen in its first row. Several rows share a short category; for example, both line forms
// map to kShortLine. The slot numbers here are the ones GetCenter reads, e.g. a vector keeps its
// components in slot 1 and the arrow's start in slot 2.
constexpr std::array kCatalog = {
    Row(kCategoryVariable, kShortVariable, S(1, "value a")),
    Row(kCategoryPoint, kShortPoint, V(1, "position P")),
    Row(kCategoryVector, kShortVector, V(1, "components v"), V(2, "start point S of the drawn arrow")),
    Row(kCategoryLinePointVector, kShortLine, V(1, "support point p"), V(2, "direction v")),
    Row(kCategoryLinePointPoint, kShortLine, V(1, "point A"), V(2, "point B")),
    Row(kCategorySegmentPointPoint, kShortSegment, V(1, "start A"), V(2, "end B")),
    Row(kCategorySegmentPointVector, kShortSegment, V(1, "start p"), V(2, "vector v (end p + v)")),
    Row(kCategoryPlanePointVectorVector, kShortPlane, V(1, "point p"), V(2, "span vector u"),
        V(3, "span vector w")),
    Row(kCategoryPlanePointPointPoint, kShortPlane, V(1, "point A"), V(2, "point B"), V(3, "point C")),
    Row(kCategoryPlanePointVector, kShortPlane, V(1, "point p"), V(2, "normal n")),
    Row(kCategoryPlaneCoordinates, kShortPlane, S(1, "coefficient a"), S(2, "coefficient b"),
        S(3, "coefficient c"), S(4, "right-hand side d")),
    Row(kCategorySpherePointRadius, kShortSphere, V(1, "centre m"), N(2, "radius r")),
    Row(kCategorySpherePointVector, kShortSphere, V(1, "centre m"), V(2, "radius vector v")),
    Row(kCategorySpherePointPoint, kShortSphere, V(1, "centre m"), V(2, "point P on the sphere")),
    Row(kCategoryCylinderPointVectorRadius, kShortCylinder, V(1, "point p on the axis"),
        V(2, "axis direction v"), N(3, "radius r")),
    Row(kCategoryConePointVectorLengthRadiusRadius, kShortCone, V(1, "centre P of the first end face"),
        V(2, "axis direction v"), N(3, "length L"), N(4, "radius r1 at P"), N(5, "radius r2 at the far end")),
    Row(kCategoryConePointVectorAngle, kShortCone, V(1, "apex p"), V(2, "axis direction v"),
        N(3, "half opening angle in degrees")),
    Row(kCategoryDoubleConePointVectorAngle, kShortDoubleCone, V(1, "apex p"), V(2, "axis v"),
        N(3, "half opening angle in degrees")),
    Row(kCategoryCuboidPointVectorDimension, kShortCuboid, V(1, "centre P"), V(2, "orientation vector v"),
        N(3, "dx"), N(4, "dy"), N(5, "dz")),
    Row(kCategoryCuboidPointPoint, kShortCuboid, V(1, "corner A"), V(2, "opposite corner G")),
    Row(kCategoryText2D, kShortText, V(1, "anchor point P")),
    Row(kCategoryText3D, kShortText, V(1, "anchor point P")),
    Row(kCategoryTextScaleXAxis, kShortText, V(1, "origin")),
    Row(kCategoryTextScaleYAxis, kShortText, V(1, "origin")),
    Row(kCategoryTextScaleZAxis, kShortText, V(1, "origin")),
    Row(kCategoryTrianglePointPointPoint, kShortTriangle, V(1, "corner A"), V(2, "corner B"),
        V(3, "corner C")),
    Row(kCategoryTrianglePointVectorVector, kShortTriangle, V(1, "corner P"), V(2, "vector v1"),
        V(3, "vector v2")),
    Row(kCategoryQuadranglePointPointPointPoint, kShortQuadrangle, V(1, "corner A"), V(2, "corner B"),
        V(3, "corner C"), V(4, "corner D")),
    Row(kCategoryQuadranglePointVectorVectorVector, kShortQuadrangle, V(1, "corner P"), V(2, "vector v1"),
        V(3, "vector v2"), V(4, "vector v3")),
    Row(kCategoryCirclePointVectorRadius, kShortCircle, V(1, "centre M"),
        V(2, "normal n of the circle's plane"), N(3, "radius r")),
    Row(kCategoryDistance, kShortDistance, S(1, "distance d"), V(2, "end point P1"), V(3, "end point P2")),
    Row(kCategoryAngle, kShortAngle, S(1, "angle in degrees"), S(2, "angle in radians"), V(3, "vertex"),
        V(4, "direction of the first arm"), V(5, "direction of the second arm")),
};

// Matches slots by their Slot number, not by position. An unknown category, or a slot number the
// row does not list, gives nullptr, which the predicates below turn into false or the default
// bounds.
const tSlotInfo* FindSlot(std::string_view category, int k) {
    const tCategoryInfo* info = FindCategoryInfo(category);
    if (!info) return nullptr;
    for (const tSlotInfo& slot : info->UsedSlots())
        if (slot.Slot == k) return &slot;
    return nullptr;
}

// Returns a reference into v, so it must not be kept beyond the list's lifetime.
const tVector3f& Slot(const tVectorList& v, int k) {
    return v[SlotIndex(k)];
}

// Sum of the given slots divided by their count, formed in double.
tVector3f Mean(std::initializer_list<tVector3f> points) {
    double x = 0, y = 0, z = 0;
    for (const tVector3f& p : points) {
        x += p.x;
        y += p.y;
        z += p.z;
    }
    // Divides by the number of points; every call here passes two to four, e.g.
    // Mean({(0,0,0),(2,4,6)}) = (1,2,3).
    const double n = static_cast<double>(points.size());
    return {static_cast<Single>(x / n), static_cast<Single>(y / n), static_cast<Single>(z / n)};
}

// p + (sum of the vectors) / divisor, formed in double.
tVector3f OffsetMean(const tVector3f& p, std::initializer_list<tVector3f> vectors, double divisor) {
    double x = 0, y = 0, z = 0;
    for (const tVector3f& v : vectors) {
        x += v.x;
        y += v.y;
        z += v.z;
    }
    // For the triangle, P + (v1 + v2) / 3 equals the mean of P, P + v1 and P + v2. With three
    // vectors and divisor 4 it is the mean of P and the three points P + vi.
    return {static_cast<Single>(p.x + x / divisor), static_cast<Single>(p.y + y / divisor),
            static_cast<Single>(p.z + z / divisor)};
}

} // namespace

// Takes the text before the first ':' and upper-cases it byte by byte. With no colon it takes the
// whole text, since substr clamps npos. The cast to unsigned char keeps bytes above 127 valid for
// toupper. Example: "line: a" becomes "LINE".
std::string DeriveShortCategory(std::string_view category) {
    const std::size_t colon = category.find(':');
    std::string result(category.substr(0, colon));
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The span views the static catalog, so it stays valid for the whole run.
std::span<const tCategoryInfo> AllCategoryInfos() {
    return kCatalog;
}

// Exact, case-sensitive comparison; nullptr when no row matches.
const tCategoryInfo* FindCategoryInfo(std::string_view category) {
    for (const tCategoryInfo& info : kCatalog)
        if (info.Category == category) return &info;
    return nullptr;
}

bool IsKnownCategory(std::string_view category) {
    return FindCategoryInfo(category) != nullptr;
}

bool CategoryUsesSlot(std::string_view category, int k) {
    return FindSlot(category, k) != nullptr;
}

bool IsScalarSlot(std::string_view category, int k) {
    const tSlotInfo* slot = FindSlot(category, k);
    return slot && slot->IsScalar;
}

// Example: the sphere radius (slot 2 of kCategorySpherePointRadius) gets {0, kDefaultBoundMax}.
// Its centre in slot 1, and any unknown category or unused slot, gets the full default range.
tValueBounds DefaultValueBoundsForSlot(std::string_view category, int k) {
    const tSlotInfo* slot = FindSlot(category, k);
    if (slot && slot->NonNegative) return {0, kDefaultBoundMax};
    return {kDefaultBoundMin, kDefaultBoundMax};
}

// All four slots are read before the category is checked, so v must hold slots 1 to 4 on every
// call, even for a point. Each category returns either one stored point or an average; an unknown
// category yields the origin.
tVector3f GetCenter(std::string_view c, const tVectorList& v) {
    const tVector3f& s1 = Slot(v, 1);
    const tVector3f& s2 = Slot(v, 2);
    const tVector3f& s3 = Slot(v, 3);
    const tVector3f& s4 = Slot(v, 4);

    if (c == kCategoryPoint) return s1;
    // Midpoint of the drawn arrow: start (1,1,1) with components (2,0,4) gives (1,1,1) + (1,0,2) =
    // (2,1,3).
    if (c == kCategoryVector) return OffsetMean(s2, {s1}, 2);
    if (c == kCategoryLinePointVector) return s1;
    if (c == kCategoryLinePointPoint || c == kCategorySegmentPointPoint || c == kCategoryCuboidPointPoint)
        return Mean({s1, s2});
    // Same midpoint rule as the vector: start p plus half of v.
    if (c == kCategorySegmentPointVector) return OffsetMean(s1, {s2}, 2);
    if (c == kCategoryPlanePointVectorVector || c == kCategoryPlanePointVector) return s1;
    if (c == kCategoryPlanePointPointPoint || c == kCategoryTrianglePointPointPoint)
        return Mean({s1, s2, s3});
    if (c == kCategoryPlaneCoordinates) {
        // Foot of the perpendicular from the origin; a zero normal has no foot and yields non-finite values.
        const tVector3f n{s1.x, s2.x, s3.x};
        // Plane a x + b y + c z = d, with a, b, c, d in the x components of slots 1 to 4; the foot
        // is the unit normal times d / |n|. Example: a = b = 0, c = 2, d = 6 gives length 2,
        // factor 3 and centre (0,0,3), which satisfies 2 · 3 = 6.
        const double length = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
        const double factor = double(s4.x) / length;
        const tVector3f unit = NormalizeVector(n);
        return {static_cast<Single>(unit.x * factor), static_cast<Single>(unit.y * factor),
                static_cast<Single>(unit.z * factor)};
    }
    if (c == kCategorySpherePointRadius || c == kCategorySpherePointVector || c == kCategorySpherePointPoint)
        return s1;
    if (c == kCategoryCylinderPointVectorRadius || c == kCategoryConePointVectorLengthRadiusRadius ||
        c == kCategoryConePointVectorAngle || c == kCategoryDoubleConePointVectorAngle ||
        c == kCategoryCuboidPointVectorDimension)
        return s1;
    if (c == kCategoryText2D || c == kCategoryText3D) return s1;
    if (c == kCategoryTrianglePointVectorVector) return OffsetMean(s1, {s2, s3}, 3);
    if (c == kCategoryQuadranglePointPointPointPoint) return Mean({s1, s2, s3, s4});
    if (c == kCategoryQuadranglePointVectorVectorVector) return OffsetMean(s1, {s2, s3, s4}, 4);
    if (c == kCategoryCirclePointVectorRadius) return s1;
    // A distance object is centred between its end points P1 and P2 in slots 2 and 3; slot 1 holds
    // only the scalar.
    if (c == kCategoryDistance) return Mean({s2, s3});
    // An angle is centred on its vertex in slot 3.
    if (c == kCategoryAngle) return s3;
    return {0, 0, 0};
}

// Checks slots 1 to 6 whatever the category, so a NaN left in a slot the category does not use
// still makes the object invalid.
bool IsValidObject(const tVectorList& vectors) {
    for (int k = 1; k <= 6; ++k)
        if (VectorHasNaN(vectors[SlotIndex(k)])) return false;
    return true;
}

// One decimal per coordinate: (1, -2.54, 3) becomes "(1.0 / -2.5 / 3.0)"; snprintf never writes
// past the buffer.
std::string CameraPositionName(const tVector3f& p) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.1f / %.1f / %.1f)", double(p.x), double(p.y), double(p.z));
    return buffer;
}
