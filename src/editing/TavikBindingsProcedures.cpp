// Listing, row actions and release of a construction's bindings.
#include "TavikBindingsProcedures.h"

#include "TavikCategories.h"

#include <cmath>
#include <string_view>

namespace {

// Fill groups the involved objects by category in this order, and within a category keeps the
// order GetInvolvedObjectNames gave. An object whose short category is not listed here, such as
// kShortAngle, gets no row.
constexpr std::string_view kDisplayOrder[] = {
    kShortPoint,  kShortVector,   kShortLine,     kShortSegment, kShortPlane,      kShortCircle,
    kShortTriangle, kShortQuadrangle, kShortSphere, kShortCuboid, kShortCylinder, kShortCone,
    kShortDoubleCone, kShortText, kShortVariable, kShortDistance};

// Lets BringIntoView refuse a centre with a NaN or infinite component before the camera is moved.
bool IsFinite(const tVector3f& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

tBindingsProcedures::tBindingsProcedures(tObjectControls& Objects, tSelection& Selection, tCamera& Camera,
                                         const tLanguage& Language)
    : Objects(Objects), Selection(Selection), Camera(Camera), Language(Language) {}

// Clears every slot first, then records the structure version, so IsStale reports false until the
// objects' structure changes again. With no current object the list stays empty.
void tBindingsProcedures::Fill() {
    InvolvedObjectNames = {};
    FilledVersion = Objects.GetStructureVersion();
    Filled = true;
    if (CurrentObjectName.empty()) return;
    const tInvolvedObjectNames involved = Objects.GetInvolvedObjectNames(CurrentObjectName);
    std::size_t next = 0;
    for (const std::string_view shortCategory : kDisplayOrder)
        for (const std::string& name : involved)
            if (!name.empty() && Objects.GetShortCategory(name) == shortCategory)
                InvolvedObjectNames[next++] = name;
}

// Skips the empty slots of the fixed list, so the rows are only the filled names, in display
// order.
std::vector<std::string> tBindingsProcedures::Rows() const {
    std::vector<std::string> rows;
    for (const std::string& name : InvolvedObjectNames)
        if (!name.empty()) rows.push_back(name);
    return rows;
}

std::string tBindingsProcedures::Heading() const {
    if (CurrentObjectName.empty()) return Language.GetTranslationObjects("NO CONSTRUCTION SELECTED");
    return CurrentObjectName;
}

// True before the first Fill and after any change of the structure version, so the list can be
// refilled then.
bool tBindingsProcedures::IsStale() const {
    return !Filled || Objects.GetStructureVersion() != FilledVersion;
}

bool tBindingsProcedures::Highlight(const std::string& Name) {
    if (!Objects.ObjectExists(Name)) return false;
    Objects.SetHighlighted(Name);
    return true;
}

void tBindingsProcedures::HighlightNone() {
    Objects.HighlightNone();
}

// Returns false without touching the camera when the object is gone or its centre is not finite.
bool tBindingsProcedures::BringIntoView(const std::string& Name) {
    if (!Objects.ObjectExists(Name)) return false;
    const tVector3f centre = Objects.GetCenter(Name);
    if (!IsFinite(centre)) return false;
    Camera.SetLookPosition(centre, true);
    return true;
}

bool tBindingsProcedures::ToggleVisible(const std::string& Name) {
    if (!Objects.ObjectExists(Name)) return false;
    Objects.SetVisible(Name, !Objects.IsVisible(Name));
    return true;
}

// Clearing first and then toggling leaves this object as the only one selected. A free object
// becomes current without a refill of the list.
tBindingsProcedures::tSelectResult tBindingsProcedures::SelectObject(const std::string& Name) {
    if (!Objects.ObjectExists(Name)) return tSelectResult::NotFound;
    Selection.Clear();
    Selection.ToggleObjectNameSelected(Name);
    CurrentObjectName = Name;
    if (!Objects.IsConstruction(Name)) return tSelectResult::Free;
    Fill();
    return tSelectResult::Construction;
}

// Emptying the construction description detaches the object. It then becomes editable unless it is
// a distance or an angle, and Fill rebuilds the list for it.
bool tBindingsProcedures::BreakBindings() {
    if (!Objects.ObjectExists(CurrentObjectName)) return false;
    const std::string shortCategory = Objects.GetShortCategory(CurrentObjectName);
    Objects.SetConstructionDescription(CurrentObjectName, "");
    Objects.SetEditable(CurrentObjectName, shortCategory != kShortDistance && shortCategory != kShortAngle);
    Fill();
    return true;
}
