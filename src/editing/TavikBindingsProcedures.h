// The bindings of a construction without any widget: its inputs in display order, bringing one into view,
// showing or hiding it, selecting it in turn, and releasing the construction into a free object.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikSelectionProcedures.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class tBindingsProcedures {
  public:
    // Everything passed must outlive this object.
    tBindingsProcedures(tObjectControls& Objects, tSelection& Selection, tCamera& Camera,
                        const tLanguage& Language);

    // The construction shown.
    std::string CurrentObjectName;
    // Its inputs in display order (entries 1 … 10 at [0] … [9]); the rest empty.
    std::array<std::string, kSlotCount> InvolvedObjectNames{};

    void SetCurrentObject(const std::string& ObjectName) { CurrentObjectName = ObjectName; }

    // Lists the inputs of the current object: for each short category in the order POINT, VECTOR, LINE,
    // SEGMENT, PLANE, CIRCLE, TRIANGLE, QUADRANGLE, SPHERE, CUBOID, CYLINDER, CONE, DOUBLECONE, TEXT,
    // VARIABLE, DISTANCE every involved name of that category in entry order; names of objects that are not
    // in the store are left out. Remembers the state of the object list it was built from.
    void Fill();
    // The listed names (the non-empty entries of InvolvedObjectNames).
    std::vector<std::string> Rows() const;
    // The heading: the object's name, or the translated "NO CONSTRUCTION SELECTED" when there is none.
    std::string Heading() const;
    // True when an object was created, deleted or renamed, or descriptions or links changed since Fill: the
    // list may name objects that are gone or miss new links.
    bool IsStale() const;
    // Whether the current object is in the store.
    bool CurrentObjectExists() const { return Objects.ObjectExists(CurrentObjectName); }
    // Whether "release all bindings" has something to release.
    bool CanBreakBindings() const { return Objects.IsConstruction(CurrentObjectName); }

    // ---- Row actions (a name that is not in the store does nothing and gives false) ----
    // Highlights the object in the 3D view.
    bool Highlight(const std::string& Name);
    void HighlightNone();
    // The camera glides to look at the object's centre. A centre that is not finite (an invalid object, a
    // coordinate plane without a normal) is ignored: the camera would never arrive.
    bool BringIntoView(const std::string& Name);
    bool ToggleVisible(const std::string& Name);
    enum class tSelectResult { NotFound, Free, Construction };
    // Selects the object alone and makes it the current one; tells whether it is a construction (whose
    // inputs are then listed) or a free object.
    tSelectResult SelectObject(const std::string& Name);

    // Turns the current object into a free object that keeps its values: no description, no links, and
    // editable, except distances and angles, which stay measurements nobody edits. Objects built on it keep
    // their links to it by name. False when the object is not in the store.
    bool BreakBindings();

  private:
    tObjectControls& Objects;
    tSelection& Selection;
    tCamera& Camera;
    const tLanguage& Language;
    uint64_t FilledVersion = 0;
    bool Filled = false;
};
