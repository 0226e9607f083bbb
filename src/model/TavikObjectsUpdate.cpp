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

// How many steps ahead the pass asks for the record it will recompute. A step computes for some 50 ns, less
// than a trip to main memory, so the request must go out a few steps early; much earlier and it would evict
// what is still in use.
constexpr std::size_t kPrefetchDistance = 8;

// Asks the memory system for a record's slots ahead of time: in large scenes the records no longer fit in
// the caches, and waiting for each in turn would make a step's cost grow with the scene.
void PrefetchSlotsForWriting(const tObjectData& object) {
    const char* first = reinterpret_cast<const char*>(object.Vectors.data());
    const char* last = reinterpret_cast<const char*>(object.Vectors.data() + object.Vectors.size()) - 1;
    constexpr std::ptrdiff_t kCacheLine = 64;
    for (const char* p = first; p <= last; p += kCacheLine) __builtin_prefetch(p, 1);
    __builtin_prefetch(last, 1);
}

// The position of the category in AllCategoryInfos(), −1 outside the catalog.
int16_t CategoryNumber(const std::string& category) {
    const tCategoryInfo* info = FindCategoryInfo(category);
    return info == nullptr ? int16_t{-1} : static_cast<int16_t>(info - AllCategoryInfos().data());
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
    // The newer target replaces the older one; the slot glides on from where it stands now.
    uint16_t& hint = GlidingSlotHints[object.Name];
    const auto slotBit = static_cast<uint16_t>(1u << (slot - 1));
    if (hint & slotBit)
        for (tVectorDataForSmoothChange& running : SmoothChanges)
            if (!running.SmoothChangeFinished && running.VectorNr == slot && running.ObjectName == object.Name)
                running.SmoothChangeFinished = true;
    hint = static_cast<uint16_t>(hint | slotBit);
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
    if (allFinished) {
        ReleaseSmoothChanges();
        GlidingSlotHints.clear();
    }
}

void tObjectControls::ReleaseSmoothChanges() {
    std::vector<tVectorDataForSmoothChange>().swap(SmoothChanges); // clear() would keep the room
}

void tObjectControls::FinishSmoothChanges() {
    if (SmoothChanges.empty()) return;
    for (const tVectorDataForSmoothChange& change : SmoothChanges) {
        if (change.SmoothChangeFinished) continue;
        if (tObjectData* object = FindObject(change.ObjectName))
            object->Vectors[SlotIndex(change.VectorNr)] = change.NewVector;
    }
    ReleaseSmoothChanges();
    GlidingSlotHints.clear();
    RequestEquationRedraw();
}

void tObjectControls::DropSmoothChangesOf(const std::vector<std::string>& names) {
    const std::unordered_set<std::string> dropped(names.begin(), names.end());
    const auto firstDropped =
        std::remove_if(SmoothChanges.begin(), SmoothChanges.end(),
                       [&](const tVectorDataForSmoothChange& c) { return dropped.count(c.ObjectName) > 0; });
    const bool any = firstDropped != SmoothChanges.end();
    SmoothChanges.erase(firstDropped, SmoothChanges.end());
    if (SmoothChanges.empty()) {
        ReleaseSmoothChanges();
        GlidingSlotHints.clear();
    }
    if (any) RequestEquationRedraw();
}

void tObjectControls::DropAllSmoothChanges() {
    GlidingSlotHints.clear();
    if (SmoothChanges.empty()) return;
    ReleaseSmoothChanges();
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
        StructureChanged();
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
    StructureChanged();
    // A cursor beyond the end could never reach "last object" again.
    RenderObjectPointer = -1;
    DropAllSmoothChanges();
}

bool tObjectControls::ReplaceObjectRanges(std::span<const tObjectRangeReplacement> Replacements) {
    int next = 0;
    for (const tObjectRangeReplacement& r : Replacements) {
        if (r.Position < next || r.Count < 0 || r.Position + r.Count > GetObjectsCount()) return false;
        next = r.Position + r.Count;
    }
    std::size_t added = 0;
    for (const tObjectRangeReplacement& r : Replacements) added += r.Records.size();
    std::vector<tObjectData> result;
    result.reserve(Objects.size() + added);
    auto keep = [&](int from, int to) {
        for (int i = from; i < to; ++i) result.push_back(std::move(Objects[static_cast<std::size_t>(i)]));
    };
    int position = 0;
    for (const tObjectRangeReplacement& r : Replacements) {
        keep(position, r.Position);
        for (const tObjectData& record : r.Records) {
            result.push_back(record);
            result.back().selected = false;
            result.back().highlighted = false;
        }
        position = r.Position + r.Count;
    }
    keep(position, GetObjectsCount());
    Objects = std::move(result);
    RebuildIndex();
    StructureChanged();
    RenderObjectPointer = std::min(RenderObjectPointer, GetObjectsCount() - 1);
    // A glide belongs to the object of its name; one whose object is gone has nothing left to move.
    std::vector<std::string> gone;
    for (const tVectorDataForSmoothChange& change : SmoothChanges)
        if (!ObjectExists(change.ObjectName)) gone.push_back(change.ObjectName);
    if (!gone.empty()) DropSmoothChangesOf(gone);
    ListHasChanged = true;
    return true;
}

void tObjectControls::RebuildConstructionSteps() {
    ConstructionSteps.clear();
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        if (!Objects[i].IsConstruction) continue;
        tConstructionStep step;
        step.Position = static_cast<int32_t>(i);
        step.Target = IndexOfObject(Objects[i].Name);
        const tObjectData& target = Objects[static_cast<std::size_t>(step.Target)];
        for (std::size_t k = 0; k < step.Inputs.size(); ++k) {
            const std::string& input = target.InvolvedObjectNames[k];
            const int position = input.empty() ? -1 : IndexOfObject(input);
            step.Inputs[k] = position;
            step.InputCategories[k] =
                position < 0 ? -1 : CategoryNumber(Objects[std::size_t(position)].Category);
        }
        ConstructionSteps.push_back(step);
    }
    StepsVersion = StructureVersion;
}

std::size_t tObjectControls::ResumeAfterStructureChange(int position) {
    RebuildConstructionSteps();
    const auto next =
        std::upper_bound(ConstructionSteps.begin(), ConstructionSteps.end(), position,
                         [](int p, const tConstructionStep& step) { return p < step.Position; });
    return static_cast<std::size_t>(next - ConstructionSteps.begin());
}

void tObjectControls::PrefetchStep(const tConstructionStep& step) const {
    // Only the record the step writes: its inputs were, in the scenes measured, nearly always records just
    // computed or the few free objects everything hangs on, and asking for them again cost more than it
    // saved.
    PrefetchSlotsForWriting(Objects[static_cast<std::size_t>(step.Target)]);
}

void tObjectControls::RunConstructionStep(tConstructionStep& step) {
    if (StepUpdater) {
        StepUpdater(Objects[static_cast<std::size_t>(step.Target)], step);
        return;
    }
    // Copies into reused buffers: the updater may change the record while it holds the strings.
    const tObjectData& object = Objects[static_cast<std::size_t>(step.Position)];
    UpdateName = object.Name;
    UpdateDescription = object.ConstructionDescription;
    Updater(UpdateName, UpdateDescription);
}

void tObjectControls::UpdateConstructions() {
    StepSmoothChanges();
    if (!Updater && !StepUpdater) return;
    if (StepsVersion != StructureVersion) RebuildConstructionSteps();
    std::size_t i = 0;
    // The updater is checked on every step because it may have been removed during the pass.
    while (i < ConstructionSteps.size() && (Updater || StepUpdater)) {
        if (i + kPrefetchDistance < ConstructionSteps.size())
            PrefetchStep(ConstructionSteps[i + kPrefetchDistance]);
        const int position = ConstructionSteps[i].Position;
        RunConstructionStep(ConstructionSteps[i]);
        // An updater that breaks the rules and changes the list's structure gets what a plain walk over the
        // list would give: the rest of the list as it is now, from the next position on.
        i = StepsVersion == StructureVersion ? i + 1 : ResumeAfterStructureChange(position);
    }
}
