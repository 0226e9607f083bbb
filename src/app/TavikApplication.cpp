// Creation and release of the program-wide objects and the project document.
#include "TavikApplication.h"

#include "TavikDisplayWidget.h"

#include <chrono>

tApplication::tApplication() = default;

tApplication::~tApplication() {
    Destroy();
}

// Runs only once: a second call returns before reseeding, so objects and generator state are kept.
// Without a seed, the steady clock's tick count, cut to 32 bits, seeds the generator, so runs
// differ.
void tApplication::Create(std::optional<uint32_t> Seed) {
    if (Created) return;
    RandomGenerator.Seed(
        Seed ? *Seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    LanguagePtr = std::make_unique<tLanguage>();
    BugReportPtr = std::make_unique<tBugReport>();
    CameraPtr = std::make_unique<tCamera>();
    // The store and the selection get references. The generator is a member declared before every
    // pointer, so it outlives all objects made here.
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
    // The canvas gets a raw pointer to the store. The callbacks capture this and reach the
    // language and camera through their pointers at call time, so they work only while created.
    // Destroy frees the canvas and selection before the camera and language.
    CanvasPtr->SetObjectStore(ObjectsPtr.get());
    CanvasPtr->TranslateObjectText = [this](const std::string& key) {
        return LanguagePtr->GetTranslationObjects(key);
    };
    DocumentPtr = std::make_unique<tProjectDocument>(*ObjectsPtr, *ScenePtr, *CameraPtr);
    Created = true;
}

void tApplication::Destroy() {
    // The destructor also calls here, and resetting empty pointers does nothing, so repeated calls
    // are harmless.
    if (!Created && !LanguagePtr) return;
    Created = false;
    // The engine unhooks itself from the store, the display and selection keep references to the store:
    // everything goes before what it refers to.
    DocumentPtr.reset();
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

std::string tApplication::CurrentProjectFileName() const {
    // The guard matters because the document pointer is empty before Create and after Destroy.
    return Created ? DocumentPtr->GetFileName() : std::string();
}

void tApplication::ProjectLoaded() {
    if (Created) DocumentPtr->ProjectLoaded();
}

void tApplication::ResetChangeBaseline() {
    if (Created) DocumentPtr->ResetChangeBaseline();
}

void tApplication::SettleChangeBaseline() {
    if (Created) DocumentPtr->SettleChangeBaseline();
}

bool tApplication::HasChangedSinceSaveOrLoad() {
    return Created && DocumentPtr->HasChangedSinceSaveOrLoad();
}
