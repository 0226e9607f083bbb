// Creation and release of the program-wide objects, and the comparison that tells unsaved changes.
#include "TavikApplication.h"

#include "TavikDisplayWidget.h"
#include "TavikProjectTransfer.h"

#include <chrono>

tApplication::tApplication() = default;

tApplication::~tApplication() {
    Destroy();
}

void tApplication::Create(std::optional<uint32_t> Seed) {
    if (Created) return;
    RandomGenerator.Seed(
        Seed ? *Seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    CurrentProjectFileName.clear();
    LanguagePtr = std::make_unique<tLanguage>();
    BugReportPtr = std::make_unique<tBugReport>();
    CameraPtr = std::make_unique<tCamera>();
    ObjectsPtr = std::make_unique<tObjectControls>(RandomGenerator);
    SelectionPtr = std::make_unique<tSelection>(*ObjectsPtr);
    CanvasPtr = std::make_unique<tCanvasEQNProcedures>();
    ScenePtr = std::make_unique<tScene>(*LanguagePtr);
    DisplayWidgetPtr = std::make_unique<tDisplayWidget>(*ObjectsPtr, *ScenePtr, *CameraPtr, *BugReportPtr);
    ConstructionsPtr =
        std::make_unique<tConstructionProcedures>(*ObjectsPtr, *SelectionPtr, *LanguagePtr, *BugReportPtr);

    // Links between the objects that need no window.
    SelectionPtr->SetCameraLookAt(
        [this](const tVector3f& focus) { CameraPtr->SetLookPosition(focus, true); });
    CanvasPtr->SetObjectStore(ObjectsPtr.get());
    CanvasPtr->TranslateObjectText = [this](const std::string& key) {
        return LanguagePtr->GetTranslationObjects(key);
    };
    BaselinePending = true;
    Baseline.clear();
    Created = true;
}

void tApplication::Destroy() {
    if (!Created && !LanguagePtr) return;
    Created = false;
    // The engine unhooks itself from the store, the display and selection keep references to the store:
    // everything goes before what it refers to.
    ConstructionsPtr.reset();
    DisplayWidgetPtr.reset();
    ScenePtr.reset();
    CanvasPtr.reset();
    SelectionPtr.reset();
    ObjectsPtr.reset();
    CameraPtr.reset();
    BugReportPtr.reset();
    LanguagePtr.reset();
}

tDirect3DDisplay& tApplication::Display() {
    return DisplayWidgetPtr->Display();
}

std::vector<uint8_t> tApplication::ProjectFingerprint() const {
    // A fixed camera, so that looking around is not a change of the project; only the opening angle, which
    // the user sets in the scene panel, counts.
    tCamera fixedCamera;
    fixedCamera.ViewAngle = CameraPtr->ViewAngle;
    return WriteProjectStream(*ObjectsPtr, *ScenePtr, fixedCamera);
}

void tApplication::ProjectLoaded() {
    BaselinePending = true;
    Baseline.clear();
}

void tApplication::ResetChangeBaseline() {
    if (!Created) return;
    BaselinePending = false;
    Baseline = ProjectFingerprint();
}

void tApplication::SettleChangeBaseline() {
    if (!Created || !BaselinePending) return;
    if (!ObjectsPtr->GetPendingSmoothChanges().empty()) return;
    Baseline = ProjectFingerprint();
    BaselinePending = false;
}

bool tApplication::HasChangedSinceSaveOrLoad() {
    if (!Created) return false;
    if (BaselinePending) {
        // Still gliding into place after a load: nothing the user did yet.
        SettleChangeBaseline();
        return false;
    }
    return ProjectFingerprint() != Baseline;
}
