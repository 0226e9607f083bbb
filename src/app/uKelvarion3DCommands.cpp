// The main window's commands: new, open, examples, save, save as, screenshot, delete, about and error report;
// and the question before a changed project is replaced or closed.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogBugReport.h"
#include "uPopupDialogEditFloat.h"

#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>

void TFormKelvarion3D::SyncSceneButtons() {
    // A loaded project brings its own stereo setting.
    const QSignalBlocker block(SpeedButton3D);
    SpeedButton3D->setChecked(App.Scene().AnaglyphMode);
}

void TFormKelvarion3D::ClosePopupDialogEditFloat() {
    if (PopupDialogEditFloat != nullptr) PopupDialogEditFloat->ClosePopupDialogEditFloat();
}

void TFormKelvarion3D::PrintEquationInImage() {
    if (ImageEquation != nullptr) ImageEquation->PrintEquationInImage();
}

void TFormKelvarion3D::UpdateObjectList() {
    if (!Created || !App.Objects().ListHasChanged) return;
    const QString lines = QString::fromStdString(App.Objects().GetObjectNamesForObjectList());
    ListBoxObjectList->clear();
    ListBoxObjectList->addItems(lines.split(QChar('\r'), Qt::SkipEmptyParts));
    App.Objects().ListHasChanged = false;
}

void TFormKelvarion3D::RegenerateGridTextures() {
    if (!Created) return;
    const int axes = App.Scene().AxesDescription;
    const bool dark = isDarkMode;
    App.DisplayWidget().WithContext([axes, dark](tDirect3DDisplay& display) {
        display.SetDarkMode(dark);
        display.GeneratePlaneGridTexture(axes);
        display.GenerateAxesGridTexture();
    });
    Wake();
}

bool TFormKelvarion3D::ConfirmDiscardChanges() {
    if (!Created) return true;
    return App.Document().ConfirmDiscardChanges();
}

void TFormKelvarion3D::AfterProjectReplaced() {
    // Selected names may now stand for other objects.
    App.Selection().Clear();
    SyncSceneButtons();
    Wake();
}

void TFormKelvarion3D::RefreshAfterOpen() {
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    PrintEquationInImage();
    RegenerateGridTextures();
}

void TFormKelvarion3D::NewProject() {
    if (!Created) return;
    // A value still open in the number popup belongs to the project the question is about.
    ReleasePopupDialogEditFloat();
    // The objects stay, but they belong to no file any more: only later edits count as changes.
    if (App.Document().New() != tDocumentResult::Done) return;
    App.Selection().Clear();
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    UpdateObjectControlButtonsAndDialogs();
    PrintEquationInImage();
    RegenerateGridTextures();
    ResetUndoHistory();
}

void TFormKelvarion3D::OpenProject() {
    if (!Created) return;
    ReleasePopupDialogEditFloat();
    const tDocumentResult result = App.Document().Open();
    // A failed load left everything as it was.
    if (result == tDocumentResult::Failed) return;
    if (result == tDocumentResult::Done) AfterProjectReplaced();
    // Also after a cancelled dialog.
    RefreshAfterOpen();
    if (result == tDocumentResult::Done) ResetUndoHistory();
}

bool TFormKelvarion3D::OpenProjectFile(const QString& FileName) {
    if (!Created || FileName.isEmpty()) return false;
    ReleasePopupDialogEditFloat();
    if (App.Document().Open(EncodeFileName(FileName)) != tDocumentResult::Done) return false;
    AfterProjectReplaced();
    RefreshAfterOpen();
    ResetUndoHistory();
    return true;
}

void TFormKelvarion3D::LoadExample(const std::string& ResourceName) {
    if (!Created) return;
    ReleasePopupDialogEditFloat();
    if (App.Document().OpenExample(ResourceName) != tDocumentResult::Done) return;
    AfterProjectReplaced();
    // The example's plane width and axis labels may differ from the scene before.
    RefreshAfterOpen();
    ResetUndoHistory();
}

bool TFormKelvarion3D::SaveProject() {
    if (!Created) return false;
    ClosePopupDialogEditFloat();
    return App.Document().Save() == tDocumentResult::Done;
}

bool TFormKelvarion3D::SaveAsProject() {
    if (!Created) return false;
    ClosePopupDialogEditFloat();
    return App.Document().SaveAs() == tDocumentResult::Done;
}

void TFormKelvarion3D::SaveScreenshot() {
    if (!Created) return;
    ClosePopupDialogEditFloat();
    const QString fileName = Options.Dialogs.GetScreenshotFileName();
    if (fileName.isEmpty()) return;
    bool saved = false;
    std::string error;
    const bool ready = App.DisplayWidget().WithContext([&](tDirect3DDisplay& display) {
        saved = display.SaveScreenShot(fileName.toStdString());
        error = display.GetScreenShotError();
    });
    if (!ready) error = "the 3D view is not ready";
    if (!saved) ShowMessage(fileName + QStringLiteral(": ") + QString::fromStdString(error));
}

void TFormKelvarion3D::DeleteObject() {
    if (!Created || App.Selection().GetSelectedNamesCounter() != 1) return;
    ReleasePopupDialogEditFloat();
    App.Objects().DeleteObject(App.Selection().GetFirstObjectName());
    CloseUndoStep();
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    PrintEquationInImage();
    Wake();
}

void TFormKelvarion3D::ShowAboutBox() {
    ClosePopupDialogEditFloat();
    Options.Dialogs.ShowAboutBox();
}

void TFormKelvarion3D::SpeedButtonBugReportClick() {
    if (DialogBugReport == nullptr) return;
    DialogBugReport->show();
    DialogBugReport->raise();
    DialogBugReport->activateWindow();
}
