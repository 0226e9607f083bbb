// Everything a project lives in, without a window: store, selection, engine, scene and camera.
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"

#include <cstdint>

// Used by the command-line tool, the example generator, the fuzzer and the tests; the program's main window
// owns the same objects itself. Deletions are confirmed without asking.
class tProjectSession {
  public:
    explicit tProjectSession(uint32_t seed = 1);
    tProjectSession(const tProjectSession&) = delete;
    tProjectSession& operator=(const tProjectSession&) = delete;

    tLanguage Language;
    tBugReport BugReport;
    tRandomGenerator Random;
    tObjectControls Objects;
    tSelection Selection;
    tScene Scene;
    tCamera Camera;
    tConstructionProcedures Constructions;

    // One frame of the idle loop without drawing: the camera steps, then the store steps its animations and
    // recomputes every construction in list order.
    void UpdatePass();
    // True while the camera or any object slot is still gliding.
    bool GlidePending() const;
};
