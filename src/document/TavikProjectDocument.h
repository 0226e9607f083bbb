// The project as a document: its file, whether it changed since it was saved or loaded, and the commands
// New, Open, the examples, Save and Save as with the question before unsaved changes would be lost.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class tSaveChangesAnswer { Save, Discard, Cancel };

// How a command ended: done, cancelled by the user (nothing changed), or failed (nothing changed, the
// message went to ShowError and stays in GetErrorMessage).
enum class tDocumentResult { Done, Cancelled, Failed };

// What the document needs from whoever shows it. Each callback may be left unset: an unset question
// cancels (nothing is ever lost without an answer), an unset ShowError only keeps the message.
struct tDocumentCallbacks {
    // Unsaved changes of the named document are about to be replaced.
    std::function<tSaveChangesAnswer(const std::string& DocumentName)> AskSaveChanges;
    // The file to open or to save to; an empty answer cancels.
    std::function<std::string()> AskOpenFileName;
    std::function<std::string()> AskSaveFileName;
    std::function<void(const std::string& Message)> ShowError;
    // A project file was opened or written (the list of recently used files follows it).
    std::function<void(const std::string& FileName)> FileUsed;
    // A project is about to be loaded over the current one (after the question and the file choice), so
    // views that would write into the old project can let go of it first.
    std::function<void()> BeforeLoad;
};

class tProjectDocument {
  public:
    // The name questions use for a project without a file.
    static constexpr char kUntitledName[] = "Unbenannt";

    tProjectDocument(tObjectControls& Objects, tScene& Scene, tCamera& Camera);
    tProjectDocument(const tProjectDocument&) = delete;
    tProjectDocument& operator=(const tProjectDocument&) = delete;

    tDocumentCallbacks Callbacks;

    // The project's file as it was given; empty while the project has none.
    const std::string& GetFileName() const { return FileName; }
    // The file name, or kUntitledName.
    std::string GetDisplayName() const;
    const std::string& GetErrorMessage() const { return ErrorMessage; }
    // The version string of the project last opened ("4.0", "3.0" …); empty before the first.
    const std::string& GetVersionNumber() const { return VersionNumber; }

    // ---- Changes since the last save or load ----
    // The objects, the scene settings and the camera's opening angle count; where the camera stands and
    // looks does not (looking around is no change).
    // After a load the reference is taken once the objects have glided into place.
    void ProjectLoaded();
    // The project as it is (or, while objects glide, as it will be when they arrive) counts as unchanged.
    void ResetChangeBaseline();
    // Called after every update pass: takes a pending reference once nothing glides any more.
    void SettleChangeBaseline();
    bool HasChangedSinceSaveOrLoad();

    // ---- Commands ----
    // True when nothing unsaved stands in the way: no changes, or the user saved them (and saving
    // worked) or chose to drop them.
    bool ConfirmDiscardChanges();
    // The objects, scene and view stay; the project just belongs to no file any more.
    tDocumentResult New();
    // Asks for the file first.
    tDocumentResult Open();
    tDocumentResult Open(const std::string& FileName);
    // A built-in example by its resource name; afterwards the project has no file.
    tDocumentResult OpenExample(const std::string& ResourceName);
    // Saves to the project's file, or asks for one when it has none.
    tDocumentResult Save();
    // Asks for the file first.
    tDocumentResult SaveAs();
    tDocumentResult SaveAs(const std::string& FileName);

  private:
    std::vector<uint8_t> Fingerprint() const;
    bool GlidesPending() const;
    void FinishGlides();
    tDocumentResult Failed(const std::string& Message);
    tDocumentResult Load(const std::string& Name);
    tDocumentResult WriteTo(const std::string& Target);

    tObjectControls& Objects;
    tScene& Scene;
    tCamera& Camera;
    std::string FileName;
    std::string ErrorMessage;
    std::string VersionNumber;
    bool BaselinePending = true;
    std::vector<uint8_t> Baseline;
};
