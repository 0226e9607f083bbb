// Undo and redo of every change of a project. The history watches the project instead of being told about
// each change: at every step boundary (after a command, or while the window is idle) it compares the project
// with the state it recorded last and keeps only the difference, as one step.
#pragma once

#include "TavikRecordDiff.h"
#include "TavikSceneSettings.h"
#include "TavikUndoLabel.h"

#include <cstddef>
#include <deque>
#include <vector>

struct tUndoStep {
    std::vector<tRecordHunk> Hunks;
    bool SceneChanged = false;
    tSceneSettings SceneBefore, SceneAfter;
    tUndoLabel Label;
    std::size_t Bytes = 0;
};

// What a project is made of for the history: the objects in store order with their definitions (names,
// categories, descriptions, involved names, the slots the user defines, bounds, materials, textures, flags,
// special descriptions), the scene settings and the camera's opening angle. Results of constructions are not part of it: every update
// pass derives them again. A slot that is still gliding counts with its target, so a glide is recorded once,
// when it starts, and a whole glide is undone at once. The selection and where the camera looks are no
// changes.
class tUndoHistory {
  public:
    static constexpr std::size_t kDefaultMaxSteps = 1000;
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

    // Starts from the project as it is now. Store, scene and camera must outlive the history.
    tUndoHistory(tObjectControls& Objects, tScene& Scene, tCamera& Camera);

    // Beyond either limit the oldest steps are forgotten (the newest step is always kept).
    void SetLimits(std::size_t MaxSteps, std::size_t MaxBytes);
    // Forgets every step; the project as it is now is the new starting point (New, Open, the examples).
    void Reset();

    // True when the project differs from the state recorded last.
    bool HasPendingChange() const;
    // Records the difference since the last step as a new step and forgets what could be redone. False when
    // nothing changed.
    bool CloseStep();

    bool CanUndo() const { return !UndoSteps.empty(); }
    bool CanRedo() const { return !RedoSteps.empty(); }
    // What the next undo or redo takes back or brings back; nullptr when there is nothing.
    const tUndoLabel* NextUndo() const { return UndoSteps.empty() ? nullptr : &UndoSteps.back().Label; }
    const tUndoLabel* NextRedo() const { return RedoSteps.empty() ? nullptr : &RedoSteps.back().Label; }

    // Both first record a pending change as a step (undo then takes it back) and end running glides. The
    // project is then brought back exactly to the state before (after) the step, and one update pass brings
    // the constructions along, so the store holds what it held then. False when there was nothing to do.
    bool Undo();
    bool Redo();

    std::size_t UndoStepCount() const { return UndoSteps.size(); }
    std::size_t RedoStepCount() const { return RedoSteps.size(); }
    // Memory of all kept steps.
    std::size_t StepBytes() const { return Bytes; }
    const tUndoStep* LastStep() const { return UndoSteps.empty() ? nullptr : &UndoSteps.back(); }

  private:
    bool Apply(const tUndoStep& Step, bool Forward);
    void Push(std::deque<tUndoStep>& Steps, tUndoStep Step);
    void Forget(std::deque<tUndoStep>& Steps, bool Oldest);
    void EnforceLimits();

    tObjectControls& Objects;
    tScene& Scene;
    tCamera& Camera;
    // The project as recorded last, results included but glides at their targets.
    std::vector<tObjectData> Recorded;
    std::vector<tSlotMask> RecordedSlots;
    tSceneSettings RecordedScene;
    std::deque<tUndoStep> UndoSteps, RedoSteps;
    std::size_t Bytes = 0;
    std::size_t MaxSteps = kDefaultMaxSteps;
    std::size_t MaxBytes = kDefaultMaxBytes;
};
