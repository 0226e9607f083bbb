// The engine's life cycle and the update cycle: description → catalog entry → family routine, run on the
// construction's own record with its inputs as the store's pass resolved them (or, for a single
// recomputation by name, looked up through the store's index).
#include "TavikConstructionProcedures.h"

#include "TavikConstructionOffers.h"

tConstructionProcedures::tConstructionProcedures(tObjectControls& objects, tSelection& selection,
                                                 const tLanguage& language, tBugReport& bugReport,
                                                 tConstructionProceduresCallbacks callbacks)
    : Objects(objects), Selection(selection), Language(language), Context{objects, bugReport},
      Callbacks(std::move(callbacks)) {
    Objects.SetConstructionStepUpdater(
        [this](tObjectData& target, tConstructionStep& step) { UpdateStep(target, step); });
    Selection.SetConstructionOffers(
        [this](const tSelectionList& names) { return OfferedConstructions(Objects, names); });
}

tConstructionProcedures::~tConstructionProcedures() {
    Objects.SetConstructionStepUpdater({});
    Selection.SetConstructionOffers({});
}

void tConstructionProcedures::SetCallbacks(tConstructionProceduresCallbacks callbacks) {
    Callbacks = std::move(callbacks);
}

void tConstructionProcedures::RunRoutine(tObjectData& object, const tConstructionCatalogEntry& entry) {
    const tConstructionCall call(Context, object, entry);
    entry.Routine(call);
}

namespace {

// Marks a step whose descriptions select no routine.
constexpr int32_t kNothingToRun = -2;

// The row to run on the object when `description` is asked for. The routine acts on the description the
// object carries; when a caller passes another one, the routine chosen by the argument does nothing unless
// it also serves the stored description.
const tConstructionCatalogEntry* EntryToRun(const std::string& description, const tObjectData& object) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(description);
    if (entry == nullptr || object.ConstructionDescription == description) return entry;
    const tConstructionCatalogEntry* stored = FindConstructionEntry(object.ConstructionDescription);
    return stored != nullptr && stored->Routine == entry->Routine ? stored : nullptr;
}

} // namespace

void tConstructionProcedures::UpdateObjectConstruction(const std::string& ObjectName,
                                                       const std::string& ConstructionDescription) {
    tObjectData* object = Objects.FindObject(ObjectName);
    if (object == nullptr) return;
    if (const tConstructionCatalogEntry* entry = EntryToRun(ConstructionDescription, *object))
        RunRoutine(*object, *entry);
}

void tConstructionProcedures::UpdateStep(tObjectData& target, tConstructionStep& step) {
    const std::vector<tObjectData>& records = Objects.GetObjects();
    // The descriptions change only with the structure, and then the store resets the tag.
    if (step.Tag == -1) {
        const std::string& description =
            records[static_cast<std::size_t>(step.Position)].ConstructionDescription;
        const tConstructionCatalogEntry* entry = EntryToRun(description, target);
        step.Tag = entry == nullptr ? kNothingToRun : static_cast<int32_t>(entry->Kind);
    }
    if (step.Tag < 0) return;
    const tConstructionCatalogEntry& entry = GetConstructionEntry(static_cast<tConstructionKind>(step.Tag));
    const tConstructionCall call(Context, target, entry, records.data(), step);
    entry.Routine(call);
}

void tConstructionProcedures::ComputeObject(const std::string& name) {
    tObjectData* object = Objects.FindObject(name);
    if (object == nullptr) return;
    const tConstructionCatalogEntry* entry = FindConstructionEntry(object->ConstructionDescription);
    if (entry != nullptr) RunRoutine(*object, *entry);
}
