// The preview and bindings dialogs in the main window: created with the program-wide objects, opened by
// their buttons, following the selection, closed before a project is replaced and at the end.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogBindings.h"
#include "uPopupDialogVirtualCOSY.h"

#include <QListWidget>
#include <QLocale>
#include <QSignalBlocker>

#include <type_traits>

namespace {

// Runs whatever was hooked before, then Mine: other windows may hook the same extension.
template <typename... tArgs>
void Chain(std::function<void(tArgs...)>& hook, std::type_identity_t<std::function<void(tArgs...)>> mine) {
    hook = [previous = std::move(hook), mine = std::move(mine)](tArgs... args) {
        if (previous) previous(args...);
        mine(args...);
    };
}

void ShowChecked(tSpeedButton* button, bool checked) {
    const QSignalBlocker block(button);
    button->setChecked(checked);
}

} // namespace

void TFormKelvarion3D::InstallEditingDialogs() {
    Chain(Extensions.ProgramObjectsCreated, [this] {
        auto* preview =
            new TPopupDialogVirtualCOSY(App.Objects(), App.Camera(), App.Scene(), App.Language(), this);
        preview->SelectedObjectNames = [this] { return App.Selection().GetSelectedObjectNames(); };
        preview->PrintEquationInImage = [this] { PrintEquationInImage(); };
        preview->OpenChanged = [this](bool open) {
            ShowChecked(SpeedButtonVirtualCOSY, open);
            Wake();
        };
        preview->SetLocale(QLocale());
        PopupDialogVirtualCOSY = preview;

        auto* bindings =
            new TPopupDialogBindings(App.Objects(), App.Selection(), App.Camera(), App.Language(), this);
        bindings->AskYesNo = [this](const QString& question) { return Options.Dialogs.AskYesNo(question); };
        bindings->AfterSelectionChange = [this] { AfterSelectionChange(true); };
        bindings->AfterBindingsBroken = [this] {
            ListBoxObjectList->update();
            PrintEquationInImage();
            UpdateObjectControlButtonsAndDialogs();
        };
        bindings->ViewChanged = [this] { Wake(); };
        bindings->OpenChanged = [this](bool open) { ShowChecked(SpeedButtonBindings, open); };
        PopupDialogBindings = bindings;
    });
    Chain(Extensions.ProgramObjectsDestroying, [this] {
        // Closing first lets the camera have its view back and stops the dialogs' timers.
        if (PopupDialogVirtualCOSY != nullptr) PopupDialogVirtualCOSY->CloseDialog();
        if (PopupDialogBindings != nullptr) PopupDialogBindings->CloseDialog();
        delete PopupDialogVirtualCOSY;
        delete PopupDialogBindings;
        PopupDialogVirtualCOSY = nullptr;
        PopupDialogBindings = nullptr;
    });
    Chain(Extensions.ToggleVirtualCosyDialog, [this] {
        if (PopupDialogVirtualCOSY == nullptr) return;
        PopupDialogVirtualCOSY->ToggleDialog();
        ShowChecked(SpeedButtonVirtualCOSY, PopupDialogVirtualCOSY->IsOpen());
    });
    Chain(Extensions.ToggleBindingsDialog, [this](const std::string& name, QPoint anchor) {
        if (PopupDialogBindings == nullptr) return;
        PopupDialogBindings->ToggleAt(name, anchor);
        ShowChecked(SpeedButtonBindings, PopupDialogBindings->IsOpen());
    });
    Chain(Extensions.AfterEquationPrint, [this] {
        if (PopupDialogVirtualCOSY != nullptr) PopupDialogVirtualCOSY->AfterEquationPrint();
    });
    // A loaded project brings its own camera view and objects: the preview must not glide the camera back
    // over it afterwards, and the bindings shown belong to the old project.
    Chain(Extensions.BeforeProjectLoad, [this] {
        if (PopupDialogVirtualCOSY != nullptr) PopupDialogVirtualCOSY->CloseDialog();
        if (PopupDialogBindings != nullptr) PopupDialogBindings->CloseDialog();
    });
}

void TFormKelvarion3D::TranslateEditingDialogs() {
    const tLanguage& language = App.Language();
    const QString preview = QString::fromStdString(language.GetTranslationPopupDialogVirtualCOSY("WINDOW"));
    const QString bindings = QString::fromStdString(language.GetTranslationPopupDialogConnections("WINDOW"));
    SpeedButtonVirtualCOSY->setText(preview);
    SpeedButtonVirtualCOSY->setAccessibleName(preview);
    SpeedButtonVirtualCOSY->setAccessibleDescription(SpeedButtonVirtualCOSY->toolTip());
    SpeedButtonBindings->setText(bindings);
    SpeedButtonBindings->setAccessibleName(bindings);
    SpeedButtonBindings->setAccessibleDescription(SpeedButtonBindings->toolTip());
    if (PopupDialogVirtualCOSY != nullptr) PopupDialogVirtualCOSY->SetTexts(language);
    if (PopupDialogBindings != nullptr) PopupDialogBindings->SetTexts(language);
}
