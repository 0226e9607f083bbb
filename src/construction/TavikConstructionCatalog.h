// The catalog of construction descriptions: every description string with its kind, creation type, update
// routine, input categories (in the sorted input order) and result category; lookups by string and kind.
#pragma once

#include "TavikConstructionKinds.h"
#include "TavikConstructionRoutine.h"
#include "TavikData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// How one input entry of a construction is recognised.
enum class tInputMatch : uint8_t {
    None,          // no input at this position
    Category,      // exactly this category ("LINE:POINT_VECTOR", "POINT")
    ShortCategory, // any category with this short category (every line form)
    Number,        // a "VARIABLE" or a "DISTANCE" (its value is slot 1 x)
    Figure,        // any point, vector, line, segment, plane, solid or flat figure (not a text or a number)
};

// The kinds a Figure input accepts: every short category but TEXT, VARIABLE, DISTANCE and ANGLE.
bool IsFigureShortCategory(std::string_view shortCategory);

struct tConstructionInput {
    tInputMatch Match = tInputMatch::None;
    std::string_view Category; // the full or short category, by Match

    // Whether an object of this category fits. An empty category (empty entry, unknown name) never fits.
    bool Fits(std::string_view category, std::string_view shortCategory) const;
};

constexpr int kMaxConstructionInputs = 4;

// A further slot of a construction's result, for a point placed on an object: a parameter of the point
// (λ, μ, an angle, a height), which the user may change within its bounds, or a copy of a vector of the
// object it lies on, shown beside the parameters.
struct tResultSlot {
    int Slot = 0;            // 2 … 6; 0 marks an unused entry
    bool IsScalar = false;   // a number in x (a parameter, or the sphere's radius)
    bool IsEditable = false; // a parameter: the equation panel lets the user change it
    tValueBounds Bounds{kDefaultBoundMin, kDefaultBoundMax}; // set on the new object
    Single InitialValue = 0;                                 // x of the new object's slot
    std::string_view Meaning;
};

constexpr int kMaxResultSlots = 5;

struct tConstructionCatalogEntry {
    tConstructionKind Kind;
    std::string_view Description;
    tConstructionType Type;       // the construction command that creates it
    tConstructionRoutine Routine; // recomputes it on every update pass
    std::string_view ResultCategory;
    std::array<tConstructionInput, kMaxConstructionInputs> Inputs; // entries 1 … n of the involved names
    // Bit k-1 set: creation requires entry k of the sorted selection to be empty.
    uint8_t EmptyEntries = 0;
    // The user may change the result's parameters (points placed on lines, segments, parametric planes,
    // spheres, cylinders, circles, cones and double cones).
    bool Editable = false;
    // The further slots of a point placed on an object, in slot order.
    std::array<tResultSlot, kMaxResultSlots> Slots{};
    // Whether a selection of exactly its inputs offers the row's construction command. The intersections
    // with cones, the point on a cone and the translations of texts are computed for stored projects but
    // offered by no selection.
    bool Offered = true;

    int InputCount() const;
    std::span<const tResultSlot> ResultSlots() const;
    bool RequiresEmptyEntry(int k) const { return k >= 1 && k <= 8 && ((EmptyEntries >> (k - 1)) & 1u) != 0; }
    // The part of the result category before ":" ("LINE" for "LINE:POINT_VECTOR").
    std::string_view ResultShortCategory() const;
};

// All 244 entries in catalog (dispatch) order; entry i has kind i.
std::span<const tConstructionCatalogEntry> AllConstructionEntries();
// The entry of a description (exact, case-sensitive, whole string); nullptr for any other string.
const tConstructionCatalogEntry* FindConstructionEntry(std::string_view description);
const tConstructionCatalogEntry& GetConstructionEntry(tConstructionKind kind);
inline std::string_view ConstructionDescription(tConstructionKind kind) {
    return GetConstructionEntry(kind).Description;
}

// The further slots (parameters and copies) of the result of a description, as the equation panel shows
// and edits them; empty for descriptions without any and for strings outside the catalog.
std::span<const tResultSlot> ConstructionResultSlots(std::string_view description);
// Whether the result of a description has parameters the user may change.
bool IsEditableConstruction(std::string_view description);

// "POINT", "NORM_VECTOR", … and back; nullopt for a string that is no construction type.
std::string_view ConstructionTypeName(tConstructionType type);
std::optional<tConstructionType> FindConstructionType(std::string_view name);
