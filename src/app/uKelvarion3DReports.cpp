// The calculation report window and the equation conversion panel in the main window: created with the
// program-wide objects, opened from the equation panel, following the number mode and the selection,
// closed by the scene-settings button and before a project is replaced.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogEQNConversion.h"
#include "uPopupDialogShowCalculation.h"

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

} // namespace

void TFormKelvarion3D::InstallReportWindows() {
    Chain(Extensions.ProgramObjectsCreated, [this] {
        const tReportEnvironment environment{App.Objects(), App.Language(), App.BugReport(), App.Constructions()};
        auto* report = new TPopupDialogShowCalculation(environment, this);
        report->NumbersAsFraction = [this] { return App.Canvas().PlotNumbersAsFraction; };
        report->ApplyThemeColors = [this](QWidget* root) { ApplyThemeColors(root); };
        PopupDialogShowCalculation = report;

        auto* conversion = new TPopupDialogEQNConversion(App.Objects(), App.Language(), this);
        conversion->SelectedObjectNames = [this] { return App.Selection().GetSelectedObjectNames(); };
        conversion->NumbersAsFraction = [this] { return App.Canvas().PlotNumbersAsFraction; };
        conversion->ApplyThemeColors = [this](QWidget* root) { ApplyThemeColors(root); };
        PopupDialogEQNConversion = conversion;
    });
    Chain(Extensions.ProgramObjectsDestroying, [this] {
        delete PopupDialogShowCalculation;
        delete PopupDialogEQNConversion;
        PopupDialogShowCalculation = nullptr;
        PopupDialogEQNConversion = nullptr;
    });
    Chain(Extensions.ShowCalculationWindow, [this](const std::string& name) {
        if (PopupDialogShowCalculation == nullptr || name.empty()) return;
        // The committed number may still be gliding towards its value: the report must show where the
        // object is going, not where it is on the way.
        SettleGlides();
        PopupDialogShowCalculation->BackgroundColor = colorPanelEquation;
        PopupDialogShowCalculation->FontColor = colorNormalLabel;
        PopupDialogShowCalculation->ShowFor(name);
        // A report may have written its result into the object.
        PrintEquationInImage();
        Wake();
    });
    Chain(Extensions.ShowConversionWindow, [this] {
        if (PopupDialogEQNConversion == nullptr) return;
        PopupDialogEQNConversion->BackgroundColor = colorNormalPanel;
        PopupDialogEQNConversion->FontColor = colorNormalLabel;
        PopupDialogEQNConversion->ShowPanel();
    });
    Chain(Extensions.AfterEquationPrint, [this] {
        if (PopupDialogEQNConversion != nullptr) PopupDialogEQNConversion->AfterEquationPrint();
    });
    Chain(Extensions.FractionDisplayChanged, [this](bool) {
        if (PopupDialogShowCalculation != nullptr && PopupDialogShowCalculation->isVisible())
            PopupDialogShowCalculation->UpdateImageCalculation();
        if (PopupDialogEQNConversion != nullptr && PopupDialogEQNConversion->isVisible())
            PopupDialogEQNConversion->UpdateReportEquations();
    });
    Chain(Extensions.BeforeProjectLoad, [this] {
        if (PopupDialogShowCalculation != nullptr) PopupDialogShowCalculation->close();
        if (PopupDialogEQNConversion != nullptr) PopupDialogEQNConversion->close();
    });
    connect(SpeedButtonSettings, &QToolButton::toggled, this, [this](bool down) {
        if (!down) return;
        if (PopupDialogShowCalculation != nullptr) PopupDialogShowCalculation->close();
        if (PopupDialogEQNConversion != nullptr) PopupDialogEQNConversion->close();
    });
}
