// Recording steps, undo and redo, and the limits of the history.
#include "TavikUndoHistory.h"

namespace {

// Estimates the memory of the step: the step itself, its label's name storage, each hunk and every
// record it holds.
std::size_t StepSize(const tUndoStep& step) {
    std::size_t bytes = sizeof(tUndoStep) + step.Label.ObjectName.capacity();
    for (const tRecordHunk& hunk : step.Hunks) {
        bytes += sizeof(tRecordHunk);
        for (const tObjectData& record : hunk.Removed) bytes += RecordBytes(record);
        for (const tObjectData& record : hunk.Inserted) bytes += RecordBytes(record);
    }
    return bytes;
}

} // namespace

// Keeps references to store, scene and camera, and records their present state as the starting
// point.
tUndoHistory::tUndoHistory(tObjectControls& Objects, tScene& Scene, tCamera& Camera)
    : Objects(Objects), Scene(Scene), Camera(Camera) {
    Reset();
}

// New limits take effect at once and may drop old steps.
void tUndoHistory::SetLimits(std::size_t maxSteps, std::size_t maxBytes) {
    MaxSteps = maxSteps;
    MaxBytes = maxBytes;
    EnforceLimits();
}

// Recorded holds settled copies, with glides at their targets. The masks come from the live
// objects, whose descriptions match those copies.
void tUndoHistory::Reset() {
    UndoSteps.clear();
    RedoSteps.clear();
    Bytes = 0;
    const tGlideTargets glides(Objects.GetPendingSmoothChanges());
    Recorded.clear();
    RecordedSlots.clear();
    Recorded.reserve(Objects.GetObjects().size());
    for (const tObjectData& object : Objects.GetObjects()) {
        Recorded.push_back(SettledRecord(object, glides));
        RecordedSlots.push_back(DefinitionSlots(object));
    }
    RecordedScene = CaptureSceneSettings(Scene, Camera);
}

// The scene is checked first, then the list length, then each record against the one at the same
// index. A reordered list therefore shows as a change through differing names.
bool tUndoHistory::HasPendingChange() const {
    if (!SameSceneSettings(RecordedScene, CaptureSceneSettings(Scene, Camera))) return true;
    const std::vector<tObjectData>& live = Objects.GetObjects();
    if (live.size() != Recorded.size()) return true;
    const tGlideTargets glides(Objects.GetPendingSmoothChanges());
    for (std::size_t i = 0; i < live.size(); ++i)
        if (!SameDefinition(Recorded[i], RecordedSlots[i], live[i], glides)) return true;
    return false;
}

// Nothing is stored when neither the objects nor the scene differ. Otherwise Recorded is moved
// forward to the live state before the label is derived, and the new step clears redo and may push
// out old steps.
bool tUndoHistory::CloseStep() {
    tUndoStep step;
    const tSceneSettings scene = CaptureSceneSettings(Scene, Camera);
    step.SceneChanged = !SameSceneSettings(RecordedScene, scene);
    step.SceneBefore = RecordedScene;
    step.SceneAfter = scene;
    const tGlideTargets glides(Objects.GetPendingSmoothChanges());
    step.Hunks = DiffRecordLists(Recorded, RecordedSlots, Objects.GetObjects(), glides);
    if (step.Hunks.empty() && !step.SceneChanged) return false;
    ApplyHunks(step.Hunks, true, Recorded, RecordedSlots);
    RecordedScene = scene;
    step.Label = DeriveUndoLabel(step.Hunks, step.SceneChanged);
    step.Bytes = StepSize(step);
    while (!RedoSteps.empty()) Forget(RedoSteps, false);
    Push(UndoSteps, std::move(step));
    EnforceLimits();
    return true;
}

// Closing first turns a pending change into a step, so this undo takes that change back. The
// step's bytes leave the count here and return when it is pushed onto redo.
bool tUndoHistory::Undo() {
    CloseStep();
    if (UndoSteps.empty()) return false;
    tUndoStep step = std::move(UndoSteps.back());
    UndoSteps.pop_back();
    Bytes -= step.Bytes;
    // On failure Apply has already reset the history, so the popped step is simply dropped.
    if (!Apply(step, false)) return false;
    Push(RedoSteps, std::move(step));
    return true;
}

bool tUndoHistory::Redo() {
    CloseStep(); // a new change makes the steps undone so far unreachable
    if (RedoSteps.empty()) return false;
    tUndoStep step = std::move(RedoSteps.back());
    RedoSteps.pop_back();
    Bytes -= step.Bytes;
    // A pending change closed above has already emptied redo, so reaching this point means none
    // was pending.
    if (!Apply(step, true)) return false;
    Push(UndoSteps, std::move(step));
    EnforceLimits();
    return true;
}

// Glides end before the store is changed, and the record follows only once the store has accepted
// the replacements. The scene comes next, and the update pass runs last.
bool tUndoHistory::Apply(const tUndoStep& Step, bool Forward) {
    // The glides were recorded at their targets; ending them puts the store where the record says it is.
    Objects.FinishSmoothChanges();
    if (!Step.Hunks.empty()) {
        if (!Objects.ReplaceObjectRanges(StoreReplacements(Step.Hunks, Forward))) {
            // The store no longer lines up with the record (it never should): start afresh from what it holds.
            Reset();
            return false;
        }
        ApplyHunks(Step.Hunks, Forward, Recorded, RecordedSlots);
    }
    if (Step.SceneChanged) {
        RecordedScene = Forward ? Step.SceneAfter : Step.SceneBefore;
        ApplySceneSettings(RecordedScene, Scene, Camera);
    }
    // Results of constructions follow their restored inputs, found again by name.
    Objects.UpdateConstructions();
    return true;
}

// Bytes stays the sum of every step in both deques, which Push and Forget maintain together.
void tUndoHistory::Push(std::deque<tUndoStep>& Steps, tUndoStep Step) {
    Bytes += Step.Bytes;
    Steps.push_back(std::move(Step));
}

void tUndoHistory::Forget(std::deque<tUndoStep>& Steps, bool Oldest) {
    tUndoStep& step = Oldest ? Steps.front() : Steps.back();
    Bytes -= step.Bytes;
    if (Oldest)
        Steps.pop_front();
    else
        Steps.pop_back();
}

// The count limit is applied first, then the byte limit while more than one step remains. For
// example, with MaxBytes 100 and steps of 60 and 50, the oldest is dropped and 50 is left. Redo
// steps count toward Bytes but are never dropped here.
void tUndoHistory::EnforceLimits() {
    while (UndoSteps.size() > MaxSteps && !UndoSteps.empty()) Forget(UndoSteps, true);
    while (Bytes > MaxBytes && UndoSteps.size() > 1) Forget(UndoSteps, true);
}
