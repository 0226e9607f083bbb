// The object categories: their strings, short categories, what each of the ten slots means, the centre of
// an object, validity and the special descriptions of auxiliary objects.
#pragma once

#include "TavikObjectData.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// ---- Category strings (exact, case-sensitive; these are what project files and descriptions hold) ----
inline constexpr char kCategoryVariable[] = "VARIABLE";
inline constexpr char kCategoryPoint[] = "POINT";
inline constexpr char kCategoryVector[] = "VECTOR";
inline constexpr char kCategoryLinePointVector[] = "LINE:POINT_VECTOR";
inline constexpr char kCategoryLinePointPoint[] = "LINE:POINT_POINT";
inline constexpr char kCategorySegmentPointPoint[] = "SEGMENT:POINT_POINT";
inline constexpr char kCategorySegmentPointVector[] = "SEGMENT:POINT_VECTOR";
inline constexpr char kCategoryPlanePointVectorVector[] = "PLANE:POINT_VECTOR_VECTOR";
inline constexpr char kCategoryPlanePointPointPoint[] = "PLANE:POINT_POINT_POINT";
inline constexpr char kCategoryPlanePointVector[] = "PLANE:POINT_VECTOR";
inline constexpr char kCategoryPlaneCoordinates[] = "PLANE:COORDINATES";
inline constexpr char kCategorySpherePointRadius[] = "SPHERE:POINT_RADIUS";
inline constexpr char kCategorySpherePointVector[] = "SPHERE:POINT_VECTOR";
inline constexpr char kCategorySpherePointPoint[] = "SPHERE:POINT_POINT";
inline constexpr char kCategoryCylinderPointVectorRadius[] = "CYLINDER:POINT_VECTOR_RADIUS";
inline constexpr char kCategoryConePointVectorLengthRadiusRadius[] = "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS";
inline constexpr char kCategoryConePointVectorAngle[] = "CONE:POINT_VECTOR_ANGLE";
inline constexpr char kCategoryDoubleConePointVectorAngle[] = "DOUBLECONE:POINT_VECTOR_ANGLE";
inline constexpr char kCategoryCuboidPointVectorDimension[] = "CUBOID:POINT_VECTOR_DIMENSION";
inline constexpr char kCategoryCuboidPointPoint[] = "CUBOID:POINT_POINT";
inline constexpr char kCategoryText2D[] = "TEXT:2D";
inline constexpr char kCategoryText3D[] = "TEXT:3D";
inline constexpr char kCategoryTextScaleXAxis[] = "TEXT:SCALE_X_AXIS";
inline constexpr char kCategoryTextScaleYAxis[] = "TEXT:SCALE_Y_AXIS";
inline constexpr char kCategoryTextScaleZAxis[] = "TEXT:SCALE_Z_AXIS";
inline constexpr char kCategoryTrianglePointPointPoint[] = "TRIANGLE:POINT_POINT_POINT";
inline constexpr char kCategoryTrianglePointVectorVector[] = "TRIANGLE:POINT_VECTOR_VECTOR";
inline constexpr char kCategoryQuadranglePointPointPointPoint[] = "QUADRANGLE:POINT_POINT_POINT_POINT";
inline constexpr char kCategoryQuadranglePointVectorVectorVector[] = "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR";
inline constexpr char kCategoryCirclePointVectorRadius[] = "CIRCLE:POINT_VECTOR_RADIUS";
inline constexpr char kCategoryDistance[] = "DISTANCE";
inline constexpr char kCategoryAngle[] = "ANGLE";

// ---- Short categories ----
inline constexpr char kShortVariable[] = "VARIABLE";
inline constexpr char kShortPoint[] = "POINT";
inline constexpr char kShortVector[] = "VECTOR";
inline constexpr char kShortLine[] = "LINE";
inline constexpr char kShortSegment[] = "SEGMENT";
inline constexpr char kShortPlane[] = "PLANE";
inline constexpr char kShortSphere[] = "SPHERE";
inline constexpr char kShortCylinder[] = "CYLINDER";
inline constexpr char kShortCone[] = "CONE";
inline constexpr char kShortDoubleCone[] = "DOUBLECONE";
inline constexpr char kShortCuboid[] = "CUBOID";
inline constexpr char kShortText[] = "TEXT";
inline constexpr char kShortTriangle[] = "TRIANGLE";
inline constexpr char kShortQuadrangle[] = "QUADRANGLE";
inline constexpr char kShortCircle[] = "CIRCLE";
inline constexpr char kShortDistance[] = "DISTANCE";
inline constexpr char kShortAngle[] = "ANGLE";

// ---- Special descriptions of auxiliary objects ----
inline constexpr char kSpecialDescriptionCameraPosition[] = "KAMERAPOSITION";
inline constexpr char kSpecialDescriptionAxisLabelling[] = "KOORDINATENBESCHRIFTUNG";

// The part of the category before the first ":" (the whole string without a colon), upper-cased (ASCII).
std::string DeriveShortCategory(std::string_view category);

// ---- Slot catalog ----
struct tSlotInfo {
    int Slot = 0;             // 1 … 10; 0 marks an unused entry of the fixed-size array
    bool IsScalar = false;    // the quantity lives in x; y and z are 0
    bool NonNegative = false; // the create dialog narrows the bounds to 0 … 99999
    std::string_view Meaning; // developer-facing description ("support point p")
};

constexpr int kMaxSlotsPerCategory = 5;

struct tCategoryInfo {
    std::string_view Category;
    std::string_view ShortCategory;
    int SlotCount = 0; // entries used in Slots, in slot order
    std::array<tSlotInfo, kMaxSlotsPerCategory> Slots{};

    std::span<const tSlotInfo> UsedSlots() const {
        return {Slots.data(), static_cast<std::size_t>(SlotCount)};
    }
};

// Every category the program knows, in catalog order.
std::span<const tCategoryInfo> AllCategoryInfos();
// The entry of a category (exact comparison), nullptr for a string that is no category.
const tCategoryInfo* FindCategoryInfo(std::string_view category);
bool IsKnownCategory(std::string_view category);
// Whether the category uses slot k (1 … 10) / holds a scalar there; false for unknown categories or slots.
bool CategoryUsesSlot(std::string_view category, int k);
bool IsScalarSlot(std::string_view category, int k);
// The bounds the create dialog gives slot k of a new object of the category: 0 … 99999 for quantities that
// cannot be negative, otherwise −99999 … 99999.
tValueBounds DefaultValueBoundsForSlot(std::string_view category, int k);

// ---- Centre and validity ----
// The representative point of an object of the category with these slots; (0, 0, 0) for categories without
// a rule. A "PLANE:COORDINATES" with a = b = c = 0 gives non-finite components.
tVector3f GetCenter(std::string_view category, const tVectorList& vectors);

// An object is valid when no component of slots 1 … 6 is NaN.
bool IsValidObject(const tVectorList& vectors);
inline bool IsValidObject(const tObjectData& object) {
    return IsValidObject(object.Vectors);
}

// The name of a saved camera position: "(x / y / z)", each number fixed-point with one decimal.
std::string CameraPositionName(const tVector3f& position);
