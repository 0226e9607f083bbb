// The selection list with its store flags, the camera focus on the selection, and the commands it offers.
#include "TavikSelectionProcedures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Indexed by the enumeration's ordinal, so the order here must match tAvailableConstructionButtons
// entry for entry.
constexpr const char* kButtonNames[kAvailableConstructionButtonCount] = {
    "ConstructionPoint",
    "ConstructionVector",
    "ConstructionLine",
    "ConstructionSegment",
    "ConstructionPlane",
    "ConstructionSphere",
    "ConstructionCylinder",
    "ConstructionTriangle",
    "ConstructionQuadrangle",
    "ConstructionCircle",
    "ConstructionText",
    "ConstructionCenter",
    "ConstructionNormVector",
    "ConstructionScaleVector",
    "ConstructionApex",
    "ConstructionVectorAddition",
    "ConstructionCrossProduct",
    "ConstructionParallel",
    "ConstructionPerpendicularLine",
    "ConstructionPerpendicularPlane",
    "ConstructionReflectionAtPoint",
    "ConstructionReflectionAboutLine",
    "ConstructionReflectionAboutPlane",
    "ConstructionTranslation",
    "ConstructionIntersection",
    "CalculationDistance",
    "CalculationAngle",
    "CalculationDotProduct",
};

} // namespace

const char* ConstructionButtonName(tAvailableConstructionButtons b) {
    // An ordinal outside the table, such as a value cast from 40, yields "" instead of being read
    // past the array's end.
    const auto ordinal = static_cast<std::size_t>(b);
    return ordinal < std::size(kButtonNames) ? kButtonNames[ordinal] : "";
}

// Only a reference to the store is kept. The camera callback may be empty, which makes
// SetCameraFocusToSelectedObjects do nothing.
tSelection::tSelection(tObjectControls& objects, tCameraLookAt cameraLookAt)
    : Objects(objects), CameraLookAt(std::move(cameraLookAt)) {}

void tSelection::SetCameraLookAt(tCameraLookAt cameraLookAt) {
    CameraLookAt = std::move(cameraLookAt);
}

// Rebuilds the flags from scratch: every selected flag is cleared, then set again for each listed
// name. Any flag set on the store from elsewhere is therefore dropped here.
void tSelection::BringStoreFlagsInLine() {
    Objects.SelectNone();
    for (const std::string& name : SelectionList) Objects.SetSelected(name, true);
}

void tSelection::Clear() {
    SelectionList.clear();
    Objects.SelectNone();
}

// Because a listed name is removed rather than appended again, this method never puts a duplicate
// into the list.
void tSelection::ToggleObjectNameSelected(const std::string& name) {
    const auto it = std::find(SelectionList.begin(), SelectionList.end(), name);
    if (it != SelectionList.end())
        SelectionList.erase(it);
    else
        SelectionList.push_back(name);
    BringStoreFlagsInLine();
}

void tSelection::SetObjectNameVisible(const std::string& name) {
    Objects.SetVisible(name, true);
}

void tSelection::SetObjectNameInvisible(const std::string& name) {
    Objects.SetVisible(name, false);
}

void tSelection::ToggleObjectNameVisible(const std::string& name) {
    // Reads the current flag and writes its inverse.
    Objects.SetVisible(name, !Objects.IsVisible(name));
}

void tSelection::ToggleSelectedNamesVisible() {
    // Each object flips independently: with one visible and one hidden object selected, the two
    // trade states rather than all becoming hidden or all visible.
    for (const std::string& name : SelectionList) ToggleObjectNameVisible(name);
}

void tSelection::SetCameraFocusToSelectedObjects() {
    if (!CameraLookAt) return;
    // Centres that are not finite (invalid objects, a coordinate plane without a normal) are left out:
    // one of them would turn the camera's focus into NaN, and the view would never recover from it.
    double sx = 0, sy = 0, sz = 0;
    int count = 0;
    // The sums are kept in double and divided only once at the end. For example, centres (1,2,3)
    // and (3,2,1) give the focus (2,2,2). Adding a third centre with a NaN coordinate leaves the
    // result unchanged.
    for (const std::string& name : SelectionList) {
        const tVector3f c = Objects.GetCenter(name);
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) continue;
        sx += c.x;
        sy += c.y;
        sz += c.z;
        ++count;
    }
    // Reached with an empty list or when every centre was skipped; the camera then keeps its
    // current focus.
    if (count == 0) return;
    CameraLookAt(
        {static_cast<Single>(sx / count), static_cast<Single>(sy / count), static_cast<Single>(sz / count)});
}

std::string tSelection::GetFirstObjectName() const {
    // Returns a copy, so later changes to the selection do not affect it.
    return SelectionList.empty() ? std::string() : SelectionList.front();
}

bool tSelection::IsObjectNameSelected(const std::string& name) const {
    // A linear search over the ordered list.
    return std::find(SelectionList.begin(), SelectionList.end(), name) != SelectionList.end();
}

tAllowedConstructionButtons tSelection::GetAllowedConstructionButtons() const {
    // Without a connected offers callback, every selection gets the empty set.
    return ConstructionOffers ? ConstructionOffers(SelectionList) : tAllowedConstructionButtons{};
}

void tSelection::SetConstructionOffers(tConstructionOffers offers) {
    ConstructionOffers = std::move(offers);
}
