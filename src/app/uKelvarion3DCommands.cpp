// The main window's commands: new, open, examples, save, save as, screenshot, delete, about and error report;
// and the question before a changed project is replaced or closed.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDiskProcedures.h"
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
    if (!Created || !App.HasChangedSinceSaveOrLoad()) return true;
    const QString file = App.CurrentProjectFileName.empty()
                             ? QStringLiteral("Unbenannt")
                             : QString::fromStdString(App.CurrentProjectFileName);
    const int answer = Options.Dialogs.AskSaveChanges(
        QStringLiteral("Die Szene \"%1\" wurde seit dem letzten Speichern geändert.\n"
                       "Sollen die Änderungen gespeichert werden?")
            .arg(file));
    if (answer == QMessageBox::Yes) return SaveProject();
    return answer == QMessageBox::No;
}

void TFormKelvarion3D::ClearSelectionAndFileName() {
    App.Selection().Clear();
    App.CurrentProjectFileName.clear();
    UpdateObjectControlButtonsAndDialogs();
    PrintEquationInImage();
    RegenerateGridTextures();
}

void TFormKelvarion3D::NewProject() {
    if (!Created || !ConfirmDiscardChanges()) return;
    ReleasePopupDialogEditFloat();
    ClearSelectionAndFileName();
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    // The objects stay, but they belong to no file any more: only later edits count as changes.
    SettleGlides();
    App.ResetChangeBaseline();
    ResetUndoHistory();
}

bool TFormKelvarion3D::LoadProjectFile(const QString& FileName) {
    tDiskProcedures disk(App.Objects(), App.Scene(), App.Camera());
    if (!disk.LoadProject(FileName.toStdString())) {
        // The loader left scene, selection and file name untouched.
        ShowMessage(QString::fromStdString(disk.GetErrorMessage()));
        return false;
    }
    App.CurrentProjectFileName = FileName.toStdString();
    // Selected names may now stand for other objects.
    App.Selection().Clear();
    App.ProjectLoaded();
    SyncSceneButtons();
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    Wake();
    return true;
}

void TFormKelvarion3D::OpenProject() {
    if (!Created || !ConfirmDiscardChanges()) return;
    ReleasePopupDialogEditFloat();
    const QString fileName = Options.Dialogs.GetOpenFileName();
    if (!fileName.isEmpty() && !LoadProjectFile(fileName)) return;
    // Also after a cancelled dialog.
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    PrintEquationInImage();
    RegenerateGridTextures();
    if (!fileName.isEmpty()) ResetUndoHistory();
}

void TFormKelvarion3D::LoadExample(const std::string& ResourceName) {
    if (!Created || !ConfirmDiscardChanges()) return;
    ReleasePopupDialogEditFloat();
    ClearSelectionAndFileName();
    tDiskProcedures disk(App.Objects(), App.Scene(), App.Camera());
    if (!disk.LoadExampleProject(ResourceName)) {
        ShowMessage(QString::fromStdString(disk.GetErrorMessage()));
        return;
    }
    App.ProjectLoaded();
    SyncSceneButtons();
    if (Extensions.FillScenePanel) Extensions.FillScenePanel();
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    // The example's plane width and axis labels may differ from the scene before.
    RegenerateGridTextures();
    ResetUndoHistory();
}

bool TFormKelvarion3D::SaveProjectTo(const QString& FileName) {
    SettleGlides();
    tDiskProcedures disk(App.Objects(), App.Scene(), App.Camera());
    if (!disk.SaveProject(FileName.toStdString())) {
        ShowMessage(QString::fromStdString(disk.GetErrorMessage()));
        return false;
    }
    App.ResetChangeBaseline();
    return true;
}

bool TFormKelvarion3D::SaveProject() {
    if (!Created) return false;
    ClosePopupDialogEditFloat();
    if (App.CurrentProjectFileName.empty()) return SaveAsProject();
    return SaveProjectTo(QString::fromStdString(App.CurrentProjectFileName));
}

bool TFormKelvarion3D::SaveAsProject() {
    if (!Created) return false;
    ClosePopupDialogEditFloat();
    const QString fileName = Options.Dialogs.GetSaveFileName();
    if (fileName.isEmpty() || !SaveProjectTo(fileName)) return false;
    App.CurrentProjectFileName = fileName.toStdString();
    UpdateObjectControlButtonsAndDialogs();
    return true;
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
