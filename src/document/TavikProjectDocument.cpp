// The document flow of a project and the comparison that tells unsaved changes.
#include "TavikProjectDocument.h"

#include "TavikDiskProcedures.h"
#include "TavikProjectTransfer.h"

namespace {
// Glides take 20 passes and the camera snaps onto its target; these bounds are only a safety net.
constexpr int kMaxGlidePasses = 1000;
constexpr int kMaxCameraSteps = 10000;
} // namespace

tProjectDocument::tProjectDocument(tObjectControls& Objects, tScene& Scene, tCamera& Camera)
    : Objects(Objects), Scene(Scene), Camera(Camera) {}

std::string tProjectDocument::GetDisplayName() const {
    return FileName.empty() ? std::string(kUntitledName) : FileName;
}

std::vector<uint8_t> tProjectDocument::Fingerprint() const {
    // A fixed camera, so that looking around is not a change of the project; only the opening angle, which
    // the user sets in the scene panel, counts.
    tCamera fixedCamera;
    fixedCamera.ViewAngle = Camera.ViewAngle;
    return WriteProjectStream(Objects, Scene, fixedCamera);
}

bool tProjectDocument::GlidesPending() const {
    return !Objects.GetPendingSmoothChanges().empty();
}

void tProjectDocument::FinishGlides() {
    // A value the user typed is glided into place over the next frames; the file must hold where it ends,
    // not a point on the way.
    for (int pass = 0; pass < kMaxGlidePasses && GlidesPending(); ++pass) Objects.UpdateConstructions();
    for (int step = 0; step < kMaxCameraSteps &&
                       (Camera.IsPositionMoveInProgress() || Camera.IsLookPositionMoveInProgress());
         ++step)
        Camera.Update();
}

void tProjectDocument::ProjectLoaded() {
    BaselinePending = true;
    Baseline.clear();
}

void tProjectDocument::ResetChangeBaseline() {
    if (GlidesPending()) {
        ProjectLoaded();
        return;
    }
    BaselinePending = false;
    Baseline = Fingerprint();
}

void tProjectDocument::SettleChangeBaseline() {
    if (!BaselinePending || GlidesPending()) return;
    Baseline = Fingerprint();
    BaselinePending = false;
}

bool tProjectDocument::HasChangedSinceSaveOrLoad() {
    if (BaselinePending) {
        // Still gliding into place: nothing the user did yet.
        SettleChangeBaseline();
        return false;
    }
    return Fingerprint() != Baseline;
}

bool tProjectDocument::ConfirmDiscardChanges() {
    if (!HasChangedSinceSaveOrLoad()) return true;
    const tSaveChangesAnswer answer =
        Callbacks.AskSaveChanges ? Callbacks.AskSaveChanges(GetDisplayName()) : tSaveChangesAnswer::Cancel;
    switch (answer) {
    case tSaveChangesAnswer::Save:
        return Save() == tDocumentResult::Done;
    case tSaveChangesAnswer::Discard:
        return true;
    case tSaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

tDocumentResult tProjectDocument::Failed(const std::string& Message) {
    ErrorMessage = Message;
    if (Callbacks.ShowError) Callbacks.ShowError(Message);
    return tDocumentResult::Failed;
}

tDocumentResult tProjectDocument::New() {
    if (!ConfirmDiscardChanges()) return tDocumentResult::Cancelled;
    FileName.clear();
    ResetChangeBaseline();
    return tDocumentResult::Done;
}

tDocumentResult tProjectDocument::Load(const std::string& Name) {
    if (Callbacks.BeforeLoad) Callbacks.BeforeLoad();
    tDiskProcedures disk(Objects, Scene, Camera);
    // A failed load leaves objects, scene, view and file name as they were.
    if (!disk.LoadProject(Name)) return Failed(disk.GetErrorMessage());
    VersionNumber = disk.VersionNumber;
    FileName = Name;
    ProjectLoaded();
    if (Callbacks.FileUsed) Callbacks.FileUsed(FileName);
    return tDocumentResult::Done;
}

tDocumentResult tProjectDocument::Open() {
    if (!ConfirmDiscardChanges()) return tDocumentResult::Cancelled;
    const std::string chosen = Callbacks.AskOpenFileName ? Callbacks.AskOpenFileName() : std::string();
    if (chosen.empty()) return tDocumentResult::Cancelled;
    return Load(chosen);
}

tDocumentResult tProjectDocument::Open(const std::string& Name) {
    if (Name.empty() || !ConfirmDiscardChanges()) return tDocumentResult::Cancelled;
    return Load(Name);
}

tDocumentResult tProjectDocument::OpenExample(const std::string& ResourceName) {
    if (ResourceName.empty() || !ConfirmDiscardChanges()) return tDocumentResult::Cancelled;
    if (Callbacks.BeforeLoad) Callbacks.BeforeLoad();
    tDiskProcedures disk(Objects, Scene, Camera);
    if (!disk.LoadExampleProject(ResourceName)) return Failed(disk.GetErrorMessage());
    VersionNumber = disk.VersionNumber;
    // An example is no file of the user's: saving it asks where to.
    FileName.clear();
    ProjectLoaded();
    return tDocumentResult::Done;
}

tDocumentResult tProjectDocument::WriteTo(const std::string& Target) {
    FinishGlides();
    tDiskProcedures disk(Objects, Scene, Camera);
    if (!disk.SaveProject(Target)) return Failed(disk.GetErrorMessage());
    FileName = Target;
    ResetChangeBaseline();
    if (Callbacks.FileUsed) Callbacks.FileUsed(FileName);
    return tDocumentResult::Done;
}

tDocumentResult tProjectDocument::Save() {
    if (FileName.empty()) return SaveAs();
    return WriteTo(FileName);
}

tDocumentResult tProjectDocument::SaveAs() {
    const std::string chosen = Callbacks.AskSaveFileName ? Callbacks.AskSaveFileName() : std::string();
    if (chosen.empty()) return tDocumentResult::Cancelled;
    return WriteTo(chosen);
}

tDocumentResult tProjectDocument::SaveAs(const std::string& Name) {
    if (Name.empty()) return tDocumentResult::Cancelled;
    return WriteTo(Name);
}
