// Undo and redo in the main window: the menu items and their keys, the step boundaries after commands and in
// the idle loop, and the clicks and keys that commit a pending number edit.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogEditFloat.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

namespace {

// Calls back on every mouse press on the widgets it watches.
class tPressWatcher : public QObject {
  public:
    tPressWatcher(QObject* Parent, std::function<void()> OnPress) : QObject(Parent), OnPress(std::move(OnPress)) {}

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress) OnPress();
        return QObject::eventFilter(Watched, Event);
    }

  private:
    std::function<void()> OnPress;
};

} // namespace

void TFormKelvarion3D::BuildUndoMenuItems() {
    MenuItemUndo = new QAction(QStringLiteral("Rückgängig"), this);
    MenuItemUndo->setObjectName(QStringLiteral("MenuItemUndo"));
    MenuItemUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MenuItemRedo = new QAction(QStringLiteral("Wiederholen"), this);
    MenuItemRedo->setObjectName(QStringLiteral("MenuItemRedo"));
    MenuItemRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {MenuItemUndo, MenuItemRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    PopupMenuMain->insertActions(MenuItemNew, {MenuItemUndo, MenuItemRedo});
    PopupMenuMain->insertSeparator(MenuItemNew);
    connect(MenuItemUndo, &QAction::triggered, this, [this] { Undo(); });
    connect(MenuItemRedo, &QAction::triggered, this, [this] { Redo(); });
    // A change the idle loop has not recorded yet is shown as what undo takes back.
    connect(PopupMenuMain, &QMenu::aboutToShow, this, [this] { CloseUndoStepWhenIdle(); });
}

void TFormKelvarion3D::WireUndoAndPopupCommits() {
    History = std::make_unique<tUndoHistory>(App.Objects(), App.Scene(), App.Camera());
    UpdateUndoMenuItems();

    // A committed number is one step of its own.
    auto commit = std::move(PopupDialogEditFloat->UpdateVectorComponentFromFloatEditor);
    PopupDialogEditFloat->UpdateVectorComponentFromFloatEditor = [this, commit] {
        if (commit) commit();
        CloseUndoStep();
    };

    // The button that holds the focus after a create click: Space or Enter on it commits a pending edit.
    ButtonDummy->setAutoDefault(true);
    connect(ButtonDummy, &QPushButton::clicked, this, [this] { ClosePopupDialogEditFloat(); });

    // A click on the button strip under the equation commits a pending edit; the buttons that commit on
    // their own (delete, convert, calculation) are left alone, so that a refusal is told once.
    auto* watcher = new tPressWatcher(this, [this] { ClosePopupDialogEditFloat(); });
    for (QWidget* widget : std::initializer_list<QWidget*>{PanelEquationProperties, SpeedButtonChangeColor,
                                                           SpeedButtonFraction, SpeedButtonVirtualCOSY,
                                                           SpeedButtonBindings})
        widget->installEventFilter(watcher);
}

void TFormKelvarion3D::UpdateUndoMenuItems() {
    if (MenuItemUndo == nullptr) return;
    const bool ready = Created && History != nullptr && App.IsCreated();
    auto caption = [this, ready](const char* key, const tUndoLabel* label) {
        const tLanguage* language = ready ? &App.Language() : nullptr;
        std::string text = language ? language->GetTranslationMenuItems(key) : std::string();
        if (label != nullptr && language != nullptr) text += ": " + FormatUndoLabel(*language, *label);
        return QString::fromStdString(text);
    };
    const tUndoLabel* undo = ready ? History->NextUndo() : nullptr;
    const tUndoLabel* redo = ready ? History->NextRedo() : nullptr;
    if (ready) {
        MenuItemUndo->setText(caption("MENUITEM:UNDO", undo));
        MenuItemRedo->setText(caption("MENUITEM:REDO", redo));
    }
    MenuItemUndo->setEnabled(undo != nullptr);
    MenuItemRedo->setEnabled(redo != nullptr);
}

bool TFormKelvarion3D::InteractionInProgress() const {
    if (QGuiApplication::mouseButtons() != Qt::NoButton || TouchInProgress) return true;
    if (QApplication::activeModalWidget() != nullptr) return true;
    // A slider held down, in a panel of the window or in one of its dialogs.
    for (const QAbstractSlider* slider : findChildren<QAbstractSlider*>())
        if (slider->isSliderDown()) return true;
    // Previews of the popup are no change until they are committed.
    return PopupDialogEditFloat != nullptr && PopupDialogEditFloat->isVisible();
}

void TFormKelvarion3D::CloseUndoStep() {
    if (!Created || History == nullptr) return;
    if (History->CloseStep()) UpdateUndoMenuItems();
}

void TFormKelvarion3D::CloseUndoStepWhenIdle() {
    if (!Created || History == nullptr || InteractionInProgress()) return;
    CloseUndoStep();
}

void TFormKelvarion3D::ResetUndoHistory() {
    if (!Created || History == nullptr) return;
    History->Reset();
    UpdateUndoMenuItems();
}

void TFormKelvarion3D::SettleGlides() {
    if (!Created) return;
    if (App.Objects().GetPendingSmoothChanges().empty()) return;
    App.Objects().FinishSmoothChanges();
    App.Objects().UpdateConstructions();
    Wake();
}

void TFormKelvarion3D::ReleasePopupDialogEditFloat() {
    ClosePopupDialogEditFloat();
    if (PopupDialogEditFloat != nullptr) PopupDialogEditFloat->CancelEdit();
}

void TFormKelvarion3D::Undo() {
    RunHistoryCommand(false);
}

void TFormKelvarion3D::Redo() {
    RunHistoryCommand(true);
}

void TFormKelvarion3D::RunHistoryCommand(bool Forward) {
    if (!Created || History == nullptr) return;
    // The popup's edit is finished first: committed, so that undo takes it back, or cancelled.
    if (PopupDialogEditFloat != nullptr) PopupDialogEditFloat->CommitOrCancel();
    const tSceneSettings sceneBefore = CaptureSceneSettings(App.Scene(), App.Camera());
    const bool done = Forward ? History->Redo() : History->Undo();
    UpdateUndoMenuItems();
    if (!done) return;

    // The selection keeps the objects that are still there.
    tSelection& selection = App.Selection();
    const std::vector<std::string> selected = selection.GetSelectedObjectNames();
    selection.Clear();
    for (const std::string& name : selected)
        if (App.Objects().ObjectExists(name)) selection.ToggleObjectNameSelected(name);

    if (!SameSceneSettings(sceneBefore, CaptureSceneSettings(App.Scene(), App.Camera()))) {
        SyncSceneButtons();
        if (Extensions.FillScenePanel) Extensions.FillScenePanel();
        RegenerateGridTextures();
    }
    UpdateObjectControlButtonsAndDialogs();
    UpdateObjectList();
    PrintEquationInImage();
    if (Extensions.UpdateProperties) Extensions.UpdateProperties();
    Wake();
}
