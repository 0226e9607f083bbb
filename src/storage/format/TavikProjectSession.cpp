// The window-less project: construction order of the program-wide objects and the frame update.
#include "TavikProjectSession.h"

#include <algorithm>

// Members are built in declaration order (Language, BugReport, Random, Objects, Selection, Scene,
// Camera, Constructions), so each one here receives references to members already built;
// reordering the declarations would pass unbuilt objects.
tProjectSession::tProjectSession(uint32_t seed)
    : Random(seed), Objects(Random), Selection(Objects), Scene(Language),
      Constructions(Objects, Selection, Language, BugReport) {
    // The lambda captures only this, so Camera need not exist until Selection actually invokes it.
    Selection.SetCameraLookAt([this](const tVector3f& focus) { Camera.SetLookPosition(focus, true); });
}

void tProjectSession::UpdatePass() {
    // The camera steps first, then the store steps its animations and constructions.
    Camera.Update();
    Objects.UpdateConstructions();
}

bool tProjectSession::GlidePending() const {
    const auto& changes = Objects.GetPendingSmoothChanges();
    const bool objectsGliding =
        std::any_of(changes.begin(), changes.end(), [](const auto& c) { return !c.SmoothChangeFinished; });
    return objectsGliding || Camera.IsPositionMoveInProgress() || Camera.IsLookPositionMoveInProgress();
}
