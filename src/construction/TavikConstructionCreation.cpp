// Creating constructions from the selection: the working list sorted by category, the first catalog branch
// of the requested type that fits it, the new objects with their flags and starting parameters.
#include "TavikConstructionProcedures.h"

#include "TavikConstructionOffers.h"

#include <array>
#include <string_view>

namespace {

using K = tConstructionKind;

bool AllowsTexture(const tConstructionCatalogEntry& entry) {
    if (entry.Type == tConstructionType::Intersection || entry.Type == tConstructionType::Text) return false;
    static constexpr std::array<std::string_view, 10> kTextured{
        "PLANE",  "TRIANGLE", "QUADRANGLE", "SPHERE", "CYLINDER",
        "CIRCLE", "CONE",     "DOUBLECONE", "CUBOID", "TEXT"};
    const std::string_view shortCategory = entry.ResultShortCategory();
    for (const std::string_view textured : kTextured) {
        if (shortCategory == textured) return true;
    }
    return false;
}

// A two-root intersection is created as its "_1" object followed by its "_2" object (the next row).
bool IsFirstRoot(const tConstructionCatalogEntry& entry) {
    return entry.Type == tConstructionType::Intersection && entry.Description.ends_with("_1");
}

} // namespace

void tConstructionProcedures::CollectInvolvedObjects() {
    InvolvedObjectNames = {};
    const tSelectionList selected = Selection.GetSelectedObjectNames();
    for (std::size_t i = 0; i < selected.size() && i < InvolvedObjectNames.size(); ++i)
        InvolvedObjectNames[i] = selected[i];
}

void tConstructionProcedures::SortInvolvedObjectsByCategory() {
    InvolvedObjectNames = ::SortInvolvedObjectsByCategory(Objects, InvolvedObjectNames);
}

std::string tConstructionProcedures::CreateResultObject(const tConstructionCatalogEntry& entry) {
    const std::string key =
        entry.Type == tConstructionType::DotProduct ? "DOTPRODUCT" : std::string(entry.ResultShortCategory());
    const std::string name =
        Objects.CreateNewObject(Language.GetTranslationObjects(key), std::string(entry.ResultCategory));
    Objects.SetConstructionDescription(name, std::string(entry.Description));
    Objects.SetConstructionNames(name, InvolvedObjectNames);
    Objects.SetEditable(name, entry.Editable);
    Objects.SetTextureAllowed(name, AllowsTexture(entry));
    // A point placed on an object starts with the bounds and values its row gives its parameters.
    for (const tResultSlot& slot : entry.ResultSlots()) {
        if (!slot.IsEditable) continue;
        Objects.SetVectorValueBounds(name, slot.Slot, slot.Bounds.Min, slot.Bounds.Max);
        Objects.SetVector(name, slot.Slot, {slot.InitialValue, 0, 0}, false);
    }
    return name;
}

std::string tConstructionProcedures::CreateConstruction_Text() {
    const tConstructionCatalogEntry& entry = GetConstructionEntry(K::Text);
    const std::string name =
        Objects.CreateNewObject("\"" + InvolvedObjectNames[0] + "\"", std::string(entry.ResultCategory));
    Objects.SetConstructionDescription(name, std::string(entry.Description));
    Objects.SetConstructionNames(name, InvolvedObjectNames);
    Objects.SetEditable(name, false);
    Objects.SetTextureAllowed(name, false);
    return name;
}

void tConstructionProcedures::CreateConstruction(const std::string& ConstructionType) {
    if (const std::optional<tConstructionType> type = FindConstructionType(ConstructionType))
        CreateConstruction(*type);
}

void tConstructionProcedures::CreateConstruction(tConstructionType ConstructionType) {
    CollectInvolvedObjects();
    SortInvolvedObjectsByCategory();

    bool matched = false;
    std::string created;
    if (ConstructionType == tConstructionType::Text) {
        created = CreateConstruction_Text();
        matched = true;
    } else {
        const auto entries = AllConstructionEntries();
        for (std::size_t i = 0; i < entries.size() && !matched; ++i) {
            const tConstructionCatalogEntry& entry = entries[i];
            if (entry.Type != ConstructionType || !InputsFit(entry, Objects, InvolvedObjectNames)) continue;
            matched = true;
            created = CreateResultObject(entry);
            if (IsFirstRoot(entry) && i + 1 < entries.size()) created = CreateResultObject(entries[i + 1]);
        }
    }
    // Only the object created last is computed now; the first root of a two-root intersection follows in
    // the next update pass, before the next frame is drawn.
    if (matched) ComputeObject(created);
    FinishConstruction(matched, created);
}

void tConstructionProcedures::FinishConstruction(bool created, const std::string& objectName) {
    if (created) {
        if (Callbacks.SelectCurrentObject) Callbacks.SelectCurrentObject(objectName);
    } else if (Callbacks.ShowErrorMessage) {
        Callbacks.ShowErrorMessage(kCannotCreateObjectMessage);
    }
}
