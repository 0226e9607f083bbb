// The engine's life cycle and the update cycle: description → catalog entry → family routine, run on the
// construction's own record with its inputs resolved through the store's index.
#include "TavikConstructionProcedures.h"

tConstructionProcedures::tConstructionProcedures(tObjectControls& objects, const tSelection& selection,
                                                 const tLanguage& language, tBugReport& bugReport,
                                                 tConstructionProceduresCallbacks callbacks)
    : Objects(objects), Selection(selection), Language(language), Context{objects, bugReport},
      Callbacks(std::move(callbacks)) {
    Objects.SetConstructionUpdater([this](const std::string& name, const std::string& description) {
        UpdateObjectConstruction(name, description);
    });
}

tConstructionProcedures::~tConstructionProcedures() {
    Objects.SetConstructionUpdater({});
}

void tConstructionProcedures::SetCallbacks(tConstructionProceduresCallbacks callbacks) {
    Callbacks = std::move(callbacks);
}

void tConstructionProcedures::RunRoutine(tObjectData& object, const tConstructionCatalogEntry& entry) {
    const tConstructionCall call(Context, object, entry);
    entry.Routine(call);
}

void tConstructionProcedures::UpdateObjectConstruction(const std::string& ObjectName,
                                                       const std::string& ConstructionDescription) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(ConstructionDescription);
    if (entry == nullptr) return;
    tObjectData* object = Objects.FindObject(ObjectName);
    if (object == nullptr) return;
    // The routine acts on the description the object carries; when a caller passes another one, the routine
    // chosen by the argument does nothing unless it also serves the stored description.
    if (object->ConstructionDescription != ConstructionDescription) {
        const tConstructionCatalogEntry* stored = FindConstructionEntry(object->ConstructionDescription);
        if (stored == nullptr || stored->Routine != entry->Routine) return;
        entry = stored;
    }
    RunRoutine(*object, *entry);
}

void tConstructionProcedures::ComputeObject(const std::string& name) {
    tObjectData* object = Objects.FindObject(name);
    if (object == nullptr) return;
    const tConstructionCatalogEntry* entry = FindConstructionEntry(object->ConstructionDescription);
    if (entry != nullptr) RunRoutine(*object, *entry);
}
