// The program-wide objects of a running Kelvarion3D, created and freed in a fixed order, with the random
// generator and the project document (its file and whether it changed since it was saved or loaded).
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikCanvasProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikProjectDocument.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class tDirect3DDisplay;
class tDisplayWidget;

class tApplication {
  public:
    tApplication();
    ~tApplication();
    tApplication(const tApplication&) = delete;
    tApplication& operator=(const tApplication&) = delete;

    // Seeds the generator (from the clock unless a seed is given) and creates, in this order, the language,
    // the error report, the camera, the store with its "xy" plane, the selection, the equation canvas, the
    // scene, the 3D display widget and the construction engine. The scene comes before the display because
    // the display keeps a reference to it from its construction on. Does nothing when already created.
    void Create(std::optional<uint32_t> Seed = std::nullopt);
    // Frees everything, dependants before what they depend on (engine, display, scene, canvas, selection,
    // store, camera, error report, language). The display widget releases its device itself.
    void Destroy();
    bool IsCreated() const { return Created; }

    // Valid only while created.
    tLanguage& Language() { return *LanguagePtr; }
    tBugReport& BugReport() { return *BugReportPtr; }
    tCamera& Camera() { return *CameraPtr; }
    tObjectControls& Objects() { return *ObjectsPtr; }
    tSelection& Selection() { return *SelectionPtr; }
    tCanvasEQNProcedures& Canvas() { return *CanvasPtr; }
    tScene& Scene() { return *ScenePtr; }
    tDisplayWidget& DisplayWidget() { return *DisplayWidgetPtr; }
    tDirect3DDisplay& Display();
    tConstructionProcedures& Constructions() { return *ConstructionsPtr; }
    tRandomGenerator& Rng() { return RandomGenerator; }

    // The project's file, its changes and the file commands.
    tProjectDocument& Document() { return *DocumentPtr; }
    // The project's file; empty while it has none (or while not created).
    std::string CurrentProjectFileName() const;

    // ---- Changes since the last save or load (see tProjectDocument); nothing while not created ----
    void ProjectLoaded();
    void ResetChangeBaseline();
    // Called by the frame loop after every update pass.
    void SettleChangeBaseline();
    bool HasChangedSinceSaveOrLoad();

  private:

    tRandomGenerator RandomGenerator;
    bool Created = false;
    std::unique_ptr<tLanguage> LanguagePtr;
    std::unique_ptr<tBugReport> BugReportPtr;
    std::unique_ptr<tCamera> CameraPtr;
    std::unique_ptr<tObjectControls> ObjectsPtr;
    std::unique_ptr<tSelection> SelectionPtr;
    std::unique_ptr<tCanvasEQNProcedures> CanvasPtr;
    std::unique_ptr<tScene> ScenePtr;
    std::unique_ptr<tDisplayWidget> DisplayWidgetPtr;
    std::unique_ptr<tConstructionProcedures> ConstructionsPtr;
    std::unique_ptr<tProjectDocument> DocumentPtr;
};
