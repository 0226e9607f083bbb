// The construction engine: creates constructions from the current selection and recomputes one construction
// from its bound objects (the store's per-frame update pass calls it for every construction).
#pragma once

#include "TavikBugReport.h"
#include "TavikConstructionCatalog.h"
#include "TavikConstructionRoutine.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikSelectionProcedures.h"

#include <functional>
#include <string>

// The text of the error box shown when no construction of the requested type fits the selection.
inline constexpr char kCannotCreateObjectMessage[] = "Error: can't create object!";

// What creation asks of the windows above the engine. Unset callbacks do nothing.
struct tConstructionProceduresCallbacks {
    // The create-object dialog's SelectCurrentObject: makes the new object the current and only selected
    // object, rebuilds the object list and prints its equation.
    std::function<void(const std::string& objectName)> SelectCurrentObject;
    // A message box with a single OK button.
    std::function<void(const std::string& message)> ShowErrorMessage;
};

class tConstructionProcedures {
  public:
    // Connects itself to the store's update pass (SetConstructionStepUpdater) and to the selection's
    // construction offers (SetConstructionOffers), and disconnects on destruction; all references must
    // outlive the engine.
    tConstructionProcedures(tObjectControls& objects, tSelection& selection, const tLanguage& language,
                            tBugReport& bugReport, tConstructionProceduresCallbacks callbacks = {});
    ~tConstructionProcedures();
    tConstructionProcedures(const tConstructionProcedures&) = delete;
    tConstructionProcedures& operator=(const tConstructionProcedures&) = delete;

    void SetCallbacks(tConstructionProceduresCallbacks callbacks);

    // Creates the construction of this type that fits the selected objects, computes it once and selects
    // it; shows the error box when none fits.
    void CreateConstruction(tConstructionType ConstructionType);
    // The same by the type's name ("POINT", "INTERSECTION", …); other strings do nothing.
    void CreateConstruction(const std::string& ConstructionType);

    // Recomputes the named construction. A description outside the catalog, or a name not in the store,
    // leaves everything untouched. Never allocates, never reports through a message box.
    void UpdateObjectConstruction(const std::string& ObjectName, const std::string& ConstructionDescription);

    // The working list of creation: the selected names (at most ten), sorted by category.
    tInvolvedObjectNames InvolvedObjectNames{};

  private:
    // One construction of the store's pass, with its inputs and catalog row resolved once per structure.
    void UpdateStep(tObjectData& target, tConstructionStep& step);
    // Runs the entry's routine on the record.
    void RunRoutine(tObjectData& object, const tConstructionCatalogEntry& entry);
    // Runs the routine of the object's stored description (the computation right after creation).
    void ComputeObject(const std::string& name);

    void CollectInvolvedObjects();
    void SortInvolvedObjectsByCategory();
    // Creates one result object with description, bound names, flags and starting parameters.
    std::string CreateResultObject(const tConstructionCatalogEntry& entry);
    std::string CreateConstruction_Text();
    void FinishConstruction(bool created, const std::string& objectName);

    tObjectControls& Objects;
    tSelection& Selection;
    const tLanguage& Language;
    tConstructionContext Context;
    tConstructionProceduresCallbacks Callbacks;
};
