// Lookups over the construction catalog: description → entry through a hash map built once, kind → entry by
// position, construction type names.
#include "TavikConstructionCatalog.h"

#include "TavikConstructionCatalogTable.h"

#include <unordered_map>

namespace {

using tDescriptionIndex = std::unordered_map<std::string_view, const tConstructionCatalogEntry*>;

// Immutable after its first use; the keys point into the table's string literals.
const tDescriptionIndex& DescriptionIndex() {
    // The function-local static is built once, on first call, and C++ guarantees thread-safe
    // initialisation. The reserve keeps rehashing out of the build. emplace keeps the first entry
    // for a repeated description and ignores any later one.
    static const tDescriptionIndex index = [] {
        tDescriptionIndex built;
        const auto table = ConstructionCatalogTable();
        built.reserve(table.size() * 2);
        for (const tConstructionCatalogEntry& entry : table) built.emplace(entry.Description, &entry);
        return built;
    }();
    return index;
}

// The order must match tConstructionType: ConstructionTypeName indexes by the enum's value, and
// FindConstructionType casts the position back into the enum.
constexpr std::array<std::string_view, kConstructionTypeCount> kTypeNames{
    "POINT",
    "VECTOR",
    "LINE",
    "SEGMENT",
    "PLANE",
    "TRIANGLE",
    "QUADRANGLE",
    "SPHERE",
    "CYLINDER",
    "CIRCLE",
    "TEXT",
    "CENTER",
    "NORM_VECTOR",
    "SCALE_VECTOR",
    "APEX",
    "VECTORADDITION",
    "CROSSPRODUCT",
    "PARALLEL",
    "PERPENDICULAR_LINE",
    "PERPENDICULAR_PLANE",
    "TRANSLATION",
    "REFLECTION_AT_POINT",
    "REFLECTION_ABOUT_LINE",
    "REFLECTION_ABOUT_PLANE",
    "INTERSECTION",
    "DISTANCE",
    "DOTPRODUCT",
    "ANGLE",
};

} // namespace

bool tConstructionInput::Fits(std::string_view category, std::string_view shortCategory) const {
    // Checked before the switch, so even Number and Figure reject an empty category.
    if (category.empty()) return false;
    switch (Match) {
    case tInputMatch::None:
        return false;
    case tInputMatch::Category:
        return category == Category;
    case tInputMatch::ShortCategory:
        return shortCategory == Category;
    case tInputMatch::Number:
        // Number matches on the full category, not the short one.
        return category == "VARIABLE" || category == "DISTANCE";
    case tInputMatch::Figure:
        return IsFigureShortCategory(shortCategory);
    }
    // Reached only for a Match value outside the listed enumerators.
    return false;
}

bool IsFigureShortCategory(std::string_view shortCategory) {
    static constexpr std::array<std::string_view, 13> kFigures{
        "POINT", "VECTOR",     "LINE",     "SEGMENT",    "PLANE",  "SPHERE", "CYLINDER",
        "CONE",  "DOUBLECONE", "TRIANGLE", "QUADRANGLE", "CIRCLE", "CUBOID"};
    // A linear scan over the short category: "LINE" fits, "TEXT" or "VARIABLE" does not.
    for (const std::string_view figure : kFigures)
        if (shortCategory == figure) return true;
    return false;
}

int tConstructionCatalogEntry::InputCount() const {
    int count = 0;
    // Inputs are packed from the front, and counting stops at the first None. So {Category, None,
    // Category, None} counts 1.
    while (count < kMaxConstructionInputs &&
           Inputs[static_cast<std::size_t>(count)].Match != tInputMatch::None)
        ++count;
    return count;
}

std::span<const tResultSlot> tConstructionCatalogEntry::ResultSlots() const {
    std::size_t count = 0;
    while (count < Slots.size() && Slots[count].Slot != 0) ++count;
    return {Slots.data(), count};
}

std::span<const tResultSlot> ConstructionResultSlots(std::string_view description) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(description);
    return entry == nullptr ? std::span<const tResultSlot>{} : entry->ResultSlots();
}

bool IsEditableConstruction(std::string_view description) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(description);
    return entry != nullptr && entry->Editable;
}

std::string_view tConstructionCatalogEntry::ResultShortCategory() const {
    // find returns npos when there is no colon, and substr(0, npos) keeps the whole string. So
    // "POINT" stays "POINT" and "LINE:POINT_VECTOR" gives "LINE".
    return ResultCategory.substr(0, ResultCategory.find(':'));
}

std::span<const tConstructionCatalogEntry> AllConstructionEntries() {
    return ConstructionCatalogTable();
}

const tConstructionCatalogEntry* FindConstructionEntry(std::string_view description) {
    const tDescriptionIndex& index = DescriptionIndex();
    const auto found = index.find(description);
    return found == index.end() ? nullptr : found->second;
}

const tConstructionCatalogEntry& GetConstructionEntry(tConstructionKind kind) {
    // Indexing by kind relies on entry i of the table having kind i.
    return ConstructionCatalogTable()[static_cast<std::size_t>(kind)];
}

std::string_view ConstructionTypeName(tConstructionType type) {
    return kTypeNames[static_cast<std::size_t>(type)];
}

std::optional<tConstructionType> FindConstructionType(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        // An exact, case-sensitive comparison: "point" finds nothing.
        if (kTypeNames[i] == name) return static_cast<tConstructionType>(i);
    }
    return std::nullopt;
}
