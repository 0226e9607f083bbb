// The selection against the catalog: sorting, fitting and the commands offered.
#include "TavikConstructionOffers.h"

#include <array>
#include <string_view>

namespace {

// Sixteen short categories in output order. A name whose short category is not among them, for
// example ANGLE, is never placed by the sort.
constexpr std::array<std::string_view, 16> kCategoryOrder{
    "POINT",  "VECTOR", "LINE",     "SEGMENT", "PLANE",      "CIRCLE", "TRIANGLE", "QUADRANGLE",
    "SPHERE", "CUBOID", "CYLINDER", "CONE",    "DOUBLECONE", "TEXT",   "VARIABLE", "DISTANCE",
};

using B = tAvailableConstructionButtons;
using T = tConstructionType;

// Indexed by tConstructionType.
constexpr std::array<B, kConstructionTypeCount> kButtonOfType{
    B::ConstructionPoint,                // Point
    B::ConstructionVector,               // Vector
    B::ConstructionLine,                 // Line
    B::ConstructionSegment,              // Segment
    B::ConstructionPlane,                // Plane
    B::ConstructionTriangle,             // Triangle
    B::ConstructionQuadrangle,           // Quadrangle
    B::ConstructionSphere,               // Sphere
    B::ConstructionCylinder,             // Cylinder
    B::ConstructionCircle,               // Circle
    B::ConstructionText,                 // Text
    B::ConstructionCenter,               // Center
    B::ConstructionNormVector,           // NormVector
    B::ConstructionScaleVector,          // ScaleVector
    B::ConstructionApex,                 // Apex
    B::ConstructionVectorAddition,       // VectorAddition
    B::ConstructionCrossProduct,         // CrossProduct
    B::ConstructionParallel,             // Parallel
    B::ConstructionPerpendicularLine,    // PerpendicularLine
    B::ConstructionPerpendicularPlane,   // PerpendicularPlane
    B::ConstructionTranslation,          // Translation
    B::ConstructionReflectionAtPoint,    // ReflectionAtPoint
    B::ConstructionReflectionAboutLine,  // ReflectionAboutLine
    B::ConstructionReflectionAboutPlane, // ReflectionAboutPlane
    B::ConstructionIntersection,         // Intersection
    B::CalculationDistance,              // Distance
    B::CalculationDotProduct,            // DotProduct
    B::CalculationAngle,                 // Angle
};
// Pins the last entry, so a table with an entry left out or out of step at its end fails to
// compile here.
static_assert(kButtonOfType[static_cast<std::size_t>(T::Angle)] == B::CalculationAngle);
// Equal counts let the table cover every button as long as no button appears twice.
// ConstructionTypeOf returns the first type whose entry matches.
static_assert(kConstructionTypeCount == kAvailableConstructionButtonCount);

} // namespace

tInvolvedObjectNames SortInvolvedObjectsByCategory(const tObjectControls& objects,
                                                   const tInvolvedObjectNames& names) {
    // Starts with every entry empty. Entries past the last placed name stay empty, and InputsFit
    // and OfferedConstructions read them as unused.
    tInvolvedObjectNames sorted{};
    std::size_t next = 0;
    // Categories form the outer loop and names the inner one, so the output follows category order
    // and ties keep selection order. For example, L1 (LINE), P1 and P2 (POINT) become P1, P2, L1.
    for (const std::string_view category : kCategoryOrder)
        for (const std::string& name : names)
            if (!name.empty() && objects.GetShortCategory(name) == category) sorted[next++] = name;
    return sorted;
}

bool InputsFit(const tConstructionCatalogEntry& entry, const tObjectControls& objects,
               const tInvolvedObjectNames& sorted) {
    const int inputs = entry.InputCount();
    // Inputs are matched by position: the k-th input of the row against the k-th sorted name.
    for (int k = 1; k <= inputs; ++k) {
        const std::string& name = sorted[static_cast<std::size_t>(k - 1)];
        if (!entry.Inputs[static_cast<std::size_t>(k - 1)].Fits(objects.GetCategory(name),
                                                                objects.GetShortCategory(name)))
            return false;
    }
    // Every entry up to kSlotCount is checked against the row's demand for emptiness, not only
    // those past its inputs.
    for (int k = 1; k <= kSlotCount; ++k)
        if (entry.RequiresEmptyEntry(k) && !sorted[static_cast<std::size_t>(k - 1)].empty()) return false;
    return true;
}

tAllowedConstructionButtons OfferedConstructions(const tObjectControls& objects,
                                                 const tSelectionList& names) {
    // More names than kMaxConstructionInputs are refused before anything is copied into the fixed
    // array.
    if (names.empty() || names.size() > static_cast<std::size_t>(kMaxConstructionInputs)) return {};
    tInvolvedObjectNames selected{};
    // Entries of selected past the selection stay empty.
    for (std::size_t i = 0; i < names.size(); ++i) selected[i] = names[i];
    const tInvolvedObjectNames sorted = SortInvolvedObjectsByCategory(objects, selected);
    // A kind the sort leaves out would leave the rest to rows it was not selected for.
    if (sorted[names.size() - 1].empty()) return {};
    const int count = static_cast<int>(names.size());
    tAllowedConstructionButtons offered;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        // A row must take exactly as many inputs as there are selected objects, so it cannot match
        // a subset of the selection.
        if (!entry.Offered || entry.InputCount() != count) continue;
        // Many rows share one type; once that type's button is offered, the remaining rows of the
        // type are not fitted.
        if (offered.Contains(ConstructionButtonOf(entry.Type))) continue;
        if (InputsFit(entry, objects, sorted)) offered.Include(ConstructionButtonOf(entry.Type));
    }
    return offered;
}

tAvailableConstructionButtons ConstructionButtonOf(tConstructionType type) {
    // The enum value is the table index; the static_asserts above tie the table to the
    // enumeration.
    return kButtonOfType[static_cast<std::size_t>(type)];
}

tConstructionType ConstructionTypeOf(tAvailableConstructionButtons button) {
    // A linear search over the 28 entries; the index of the first match is the type.
    for (std::size_t i = 0; i < kButtonOfType.size(); ++i)
        if (kButtonOfType[i] == button) return static_cast<tConstructionType>(i);
    return T::Text; // every button has its type; only a value outside the enumeration ends here
}
