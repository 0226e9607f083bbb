// The catalog of construction descriptions: every description string with its kind, creation type, update
// routine, input categories (in the sorted input order) and result category; lookups by string and kind.
#pragma once

#include "TavikConstructionKinds.h"
#include "TavikConstructionRoutine.h"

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
    AnyObject,     // any object at all (the text label)
};

struct tConstructionInput {
    tInputMatch Match = tInputMatch::None;
    std::string_view Category; // the full or short category, by Match

    // Whether an object of this category fits. An empty category (empty entry, unknown name) never fits.
    bool Fits(std::string_view category, std::string_view shortCategory) const;
};

constexpr int kMaxConstructionInputs = 4;

struct tConstructionCatalogEntry {
    tConstructionKind Kind;
    std::string_view Description;
    tConstructionType Type;       // the construction command that creates it
    tConstructionRoutine Routine; // recomputes it on every update pass
    std::string_view ResultCategory;
    std::array<tConstructionInput, kMaxConstructionInputs> Inputs; // entries 1 … n of the involved names
    // Bit k-1 set: creation requires entry k of the sorted selection to be empty.
    uint8_t EmptyEntries = 0;

    int InputCount() const;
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

// "POINT", "NORM_VECTOR", … and back; nullopt for a string that is no construction type.
std::string_view ConstructionTypeName(tConstructionType type);
std::optional<tConstructionType> FindConstructionType(std::string_view name);
