// Creating constructions from the selection: the working list sorted by category, the first catalog branch
// of the requested type that fits it, the new objects with their flags and starting parameters.
#include "TavikConstructionProcedures.h"

#include <array>
#include <string_view>

namespace {

using K = tConstructionKind;

// The category order of the working list; objects of any other short category ("ANGLE") are left out.
constexpr std::array<std::string_view, 16> kCategoryOrder{
    "POINT",  "VECTOR", "LINE",     "SEGMENT", "PLANE",      "CIRCLE", "TRIANGLE", "QUADRANGLE",
    "SPHERE", "CUBOID", "CYLINDER", "CONE",    "DOUBLECONE", "TEXT",   "VARIABLE", "DISTANCE",
};

// Points whose parameters the user may change in the equation panel.
bool IsEditablePointKind(K kind) {
    switch (kind) {
    case K::PointByLinePointVector:
    case K::PointByLinePointPoint:
    case K::PointBySegmentPointVector:
    case K::PointBySegmentPointPoint:
    case K::PointByPlanePointVectorVector:
    case K::PointByPlanePointPointPoint:
    case K::PointBySpherePointRadius:
    case K::PointBySpherePointVector:
    case K::PointBySpherePointPoint:
    case K::PointByCylinder:
    case K::PointByCircle:
    case K::PointByCone:
    case K::PointByDoubleCone:
        return true;
    default:
        return false;
    }
}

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

// Bounds and starting values of the parameter slots of a point placed on an object.
void SetStartingParameters(tObjectControls& objects, const std::string& name, K kind) {
    switch (kind) {
    case K::PointBySegmentPointVector:
    case K::PointBySegmentPointPoint:
        objects.SetVectorValueBounds(name, 3, 0, 1);
        break;
    case K::PointBySpherePointRadius:
    case K::PointBySpherePointVector:
    case K::PointBySpherePointPoint:
        objects.SetVectorValueBounds(name, 2, 0, 360);
        objects.SetVectorValueBounds(name, 3, 0, 180);
        objects.SetVector(name, 2, {0, 0, 0}, false);
        objects.SetVector(name, 3, {90, 0, 0}, false);
        break;
    case K::PointByCylinder:
    case K::PointByDoubleCone:
        objects.SetVectorValueBounds(name, 2, 0, 360);
        objects.SetVector(name, 2, {0, 0, 0}, false);
        objects.SetVector(name, 3, {0, 0, 0}, false);
        break;
    case K::PointByCircle:
        objects.SetVectorValueBounds(name, 2, 0, 360);
        objects.SetVector(name, 2, {0, 0, 0}, false);
        break;
    case K::PointByCone:
        objects.SetVectorValueBounds(name, 2, 0, 360);
        objects.SetVectorValueBounds(name, 3, 0, 99999);
        objects.SetVector(name, 2, {0, 0, 0}, false);
        objects.SetVector(name, 3, {0, 0, 0}, false);
        break;
    default:
        break;
    }
}

} // namespace

void tConstructionProcedures::CollectInvolvedObjects() {
    InvolvedObjectNames = {};
    const tSelectionList selected = Selection.GetSelectedObjectNames();
    for (std::size_t i = 0; i < selected.size() && i < InvolvedObjectNames.size(); ++i)
        InvolvedObjectNames[i] = selected[i];
}

void tConstructionProcedures::SortInvolvedObjectsByCategory() {
    tInvolvedObjectNames sorted{};
    std::size_t next = 0;
    for (const std::string_view category : kCategoryOrder) {
        for (const std::string& name : InvolvedObjectNames) {
            if (!name.empty() && Objects.GetShortCategory(name) == category) sorted[next++] = name;
        }
    }
    InvolvedObjectNames = sorted;
}

bool tConstructionProcedures::BranchFits(const tConstructionCatalogEntry& entry) const {
    const int inputs = entry.InputCount();
    for (int k = 1; k <= inputs; ++k) {
        const std::string& name = InvolvedObjectNames[SlotIndex(k)];
        const std::string category = Objects.GetCategory(name);
        const std::string shortCategory = Objects.GetShortCategory(name);
        if (!entry.Inputs[SlotIndex(k)].Fits(category, shortCategory)) return false;
    }
    for (int k = 1; k <= kSlotCount; ++k) {
        if (entry.RequiresEmptyEntry(k) && !InvolvedObjectNames[SlotIndex(k)].empty()) return false;
    }
    return true;
}

std::string tConstructionProcedures::CreateResultObject(const tConstructionCatalogEntry& entry) {
    const std::string key =
        entry.Type == tConstructionType::DotProduct ? "DOTPRODUCT" : std::string(entry.ResultShortCategory());
    const std::string name =
        Objects.CreateNewObject(Language.GetTranslationObjects(key), std::string(entry.ResultCategory));
    Objects.SetConstructionDescription(name, std::string(entry.Description));
    Objects.SetConstructionNames(name, InvolvedObjectNames);
    Objects.SetEditable(name, IsEditablePointKind(entry.Kind));
    Objects.SetTextureAllowed(name, AllowsTexture(entry));
    SetStartingParameters(Objects, name, entry.Kind);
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
    const std::optional<tConstructionType> type = FindConstructionType(ConstructionType);
    if (!type) return;
    CollectInvolvedObjects();
    SortInvolvedObjectsByCategory();

    bool matched = false;
    std::string created;
    if (*type == tConstructionType::Text) {
        created = CreateConstruction_Text();
        matched = true;
    } else {
        const auto entries = AllConstructionEntries();
        for (std::size_t i = 0; i < entries.size() && !matched; ++i) {
            const tConstructionCatalogEntry& entry = entries[i];
            if (entry.Type != *type || !BranchFits(entry)) continue;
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
