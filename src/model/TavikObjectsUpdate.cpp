// The store's changing passes: slot writes with animation, cascade deletion and the per-frame update.
#include "TavikObjectsProcedures.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

int Direction(Single from, Single to) {
    if (to > from) return kSignUp;
    if (to < from) return kSignDown;
    return kSignNoMovement;
}

Single Increment(Single from, Single to, int steps) {
    return static_cast<Single>((double(to) - from) / steps);
}

// NaN never equals itself; a NaN target is still reached once the component holds a NaN.
bool SameValue(Single a, Single b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameVector(const tVector3f& a, const tVector3f& b) {
    return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}

// One animation step of one component: move by the increment, snap onto the target once it is passed or
// reached. A NaN on either side cannot travel, so it snaps at once instead of freezing the animation.
void StepComponent(Single& v, Single target, Single increment, int sign) {
    if (std::isnan(v) || std::isnan(target)) {
        v = target;
        return;
    }
    if (v != target) v = v + increment;
    if (Direction(v, target) != sign) v = target;
}

} // namespace

void tObjectControls::SetVector(const std::string& name, int slot, const tVector3f& value, bool Smooth) {
    const int position = IndexOfObject(name);
    if (position < 0 || !IsValidSlotNumber(slot)) return;
    tObjectData& object = Objects[static_cast<std::size_t>(position)];
    tVector3f& current = object.Vectors[SlotIndex(slot)];
    if (!Smooth) {
        current = value;
        return;
    }
    tVectorDataForSmoothChange change;
    change.ObjectNr = position;
    change.ObjectName = object.Name;
    change.VectorNr = slot;
    change.OldVector = current;
    change.NewVector = value;
    change.ChangeStepValue = kSmoothChangeSteps;
    change.Change_dx = Increment(current.x, value.x, change.ChangeStepValue);
    change.Change_dy = Increment(current.y, value.y, change.ChangeStepValue);
    change.Change_dz = Increment(current.z, value.z, change.ChangeStepValue);
    change.Sign_x = Direction(current.x, value.x);
    change.Sign_y = Direction(current.y, value.y);
    change.Sign_z = Direction(current.z, value.z);
    SmoothChanges.push_back(std::move(change));
}

void tObjectControls::RequestEquationRedraw() {
    if (Callbacks.RequestEquationRedraw) Callbacks.RequestEquationRedraw();
}

void tObjectControls::StepSmoothChanges() {
    if (SmoothChanges.empty()) return;
    // Index loop: the redraw callback could start another change and grow the list.
    for (std::size_t i = 0; i < SmoothChanges.size(); ++i) {
        tVectorDataForSmoothChange& change = SmoothChanges[i];
        if (change.SmoothChangeFinished) continue;
        tObjectData* object = FindObject(change.ObjectName);
        if (!object) {
            change.SmoothChangeFinished = true;
            RequestEquationRedraw();
            continue;
        }
        tVector3f& v = object->Vectors[SlotIndex(change.VectorNr)];
        const tVector3f& target = change.NewVector;
        StepComponent(v.x, target.x, change.Change_dx, change.Sign_x);
        StepComponent(v.y, target.y, change.Change_dy, change.Sign_y);
        StepComponent(v.z, target.z, change.Change_dz, change.Sign_z);
        if (++change.StepsTaken > change.ChangeStepValue) v = target;
        if (SameVector(v, target)) {
            change.SmoothChangeFinished = true;
            RequestEquationRedraw();
        }
    }
    const bool allFinished =
        std::all_of(SmoothChanges.begin(), SmoothChanges.end(),
                    [](const tVectorDataForSmoothChange& c) { return c.SmoothChangeFinished; });
    if (allFinished) SmoothChanges.clear();
}

void tObjectControls::DropSmoothChangesOf(const std::vector<std::string>& names) {
    const std::unordered_set<std::string> dropped(names.begin(), names.end());
    const auto firstDropped =
        std::remove_if(SmoothChanges.begin(), SmoothChanges.end(),
                       [&](const tVectorDataForSmoothChange& c) { return dropped.count(c.ObjectName) > 0; });
    const bool any = firstDropped != SmoothChanges.end();
    SmoothChanges.erase(firstDropped, SmoothChanges.end());
    if (any) RequestEquationRedraw();
}

void tObjectControls::DropAllSmoothChanges() {
    if (SmoothChanges.empty()) return;
    SmoothChanges.clear();
    RequestEquationRedraw();
}

bool tObjectControls::DeleteObject(const std::string& name) {
    if (IndexOfObject(name) < 0) return false;
    const std::string deletedName = name; // the argument may alias a record that goes away

    // Who names whom, built once so the cascade costs O(n) instead of a full scan per collected name.
    std::unordered_map<std::string, std::vector<std::size_t>> namedBy;
    for (std::size_t i = 0; i < Objects.size(); ++i)
        for (const std::string& involved : Objects[i].InvolvedObjectNames)
            if (!involved.empty()) namedBy[involved].push_back(i);

    std::vector<std::string> doomed{deletedName};
    std::unordered_set<std::string> collected{deletedName};
    for (std::size_t k = 0; k < doomed.size(); ++k) {
        const auto it = namedBy.find(doomed[k]);
        if (it == namedBy.end()) continue;
        for (std::size_t i : it->second) {
            const std::string& dependant = Objects[i].Name;
            if (collected.insert(dependant).second) doomed.push_back(dependant);
        }
    }

    const char* question = doomed.size() == 1 ? kConfirmDeleteObject : kConfirmDeleteMultipleObjects;
    const bool yes = Callbacks.ConfirmDelete ? Callbacks.ConfirmDelete(question, deletedName) : true;
    if (yes) {
        Objects.erase(std::remove_if(Objects.begin(), Objects.end(),
                                     [&](const tObjectData& o) { return collected.count(o.Name) > 0; }),
                      Objects.end());
        RebuildIndex();
        RenderObjectPointer = std::min(RenderObjectPointer, GetObjectsCount() - 1);
        DropSmoothChangesOf(doomed);
    }

    if (Callbacks.ClearSelection)
        Callbacks.ClearSelection();
    else
        SelectNone();
    ListHasChanged = true;
    return yes;
}

void tObjectControls::DeleteAllObjects() {
    Objects.clear();
    NameIndex.Clear();
    NameNumberHints.clear();
    // A cursor beyond the end could never reach "last object" again.
    RenderObjectPointer = -1;
    DropAllSmoothChanges();
}

void tObjectControls::UpdateConstructions() {
    StepSmoothChanges();
    if (!Updater) return;
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        if (!Objects[i].IsConstruction) continue;
        // Copies into reused buffers: the updater may write slots while it holds the strings.
        UpdateName = Objects[i].Name;
        UpdateDescription = Objects[i].ConstructionDescription;
        Updater(UpdateName, UpdateDescription);
    }
}
