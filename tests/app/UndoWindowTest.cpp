// Undo and redo in the main window: every change the user can make there, taken back and brought back byte
// for byte in the saved file; the menu items and keys; a drag as one step; undo during a glide or with the
// popup open; the changed flag; and a fresh history for New, Open and the examples.
#include "UndoWindowTestSupport.h"

#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"
#include "uPopupDialogEditText.h"
#include "uPopupDialogObjectColor.h"
#include "uPopupDialogScene.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Declared ahead because the case table's functions take the fixture, while the fixture itself is
// parameterized on the case type.
class WindowChanges;

// One row per kind of change: Change runs it on a fixture already set up, and Label must follow
// the undo and redo prefixes in the menu texts.
struct WindowChangeCase {
    const char* Name;
    std::function<void(WindowChanges&)> Change;
    const char* Label; // what the undo item names after "Rückgängig: "
};

void PrintTo(const WindowChangeCase& c, std::ostream* out) {
    *out << c.Name;
}

class WindowChanges : public UndoWindowTest, public ::testing::WithParamInterface<WindowChangeCase> {
  public:
    // Every case starts from two free points P and Q and a line G constructed from both, so a
    // change can hit a free point, an input of a construction or the construction itself.
    void SetUp() override {
        UndoWindowTest::SetUp();
        Start();
        P = CreatePoint({1, 2, 3});
        Q = CreatePoint({4, -5, 6});
        // Exactly P and Q, in that order, are selected when the line button is pressed, and the
        // new line is then the last object of the store.
        Selection().Clear();
        Selection().ToggleObjectNameSelected(P);
        Selection().ToggleObjectNameSelected(Q);
        window->ConstructionButtonClick(tConstructionType::Line);
        G = Objects().GetObjects().back().Name;
        Settle();
    }
    std::string P, Q, G;
};

TEST_P(WindowChanges, UndoGivesBackTheSavedFileBeforeAndRedoTheOneAfter) {
    const WindowChangeCase& c = GetParam();
    // SaveNow writes a fresh numbered file on every call and returns its bytes, so comparing the
    // arrays compares whole saved projects.
    const QByteArray before = SaveNow();
    c.Change(*this);
    Settle();
    ASSERT_TRUE(window->MenuItemUndo->isEnabled());
    EXPECT_EQ(UndoText(), QStringLiteral("Rückgängig: ") + QString::fromUtf8(c.Label));
    EXPECT_FALSE(window->MenuItemRedo->isEnabled());
    const QByteArray after = SaveNow();
    // Without a difference in the file, the equalities after undo and redo would prove nothing.
    ASSERT_NE(after, before);

    window->Undo();
    EXPECT_EQ(SaveNow(), before);
    EXPECT_EQ(RedoText(), QStringLiteral("Wiederholen: ") + QString::fromUtf8(c.Label));
    window->Redo();
    EXPECT_EQ(SaveNow(), after);
    Settle();
    // Redo and the settling that follows must not add a step of their own, so the top undo item is
    // still this change.
    EXPECT_EQ(UndoText(), QStringLiteral("Rückgängig: ") + QString::fromUtf8(c.Label)) << "nothing more recorded";
}

// Changes diffuse colour, alpha and the solid flag of a copy at once, so the appearance case is
// one material change through one SetMaterial call.
tMaterial Greyed(tMaterial m) {
    m.diffuseR = m.diffuseG = m.diffuseB = 0.5f;
    m.diffuseA = 0.3f;
    m.solid = false;
    return m;
}

const WindowChangeCase kWindowCases[] = {
    {"CreateButton", [](WindowChanges& t) { t.window->CreateButtons[0]->click(); }, "Erstellen von Punkt (2)"},
    {"ConstructionButton",
     [](WindowChanges& t) {
         // G alone is selected, so the point construction takes the line as its only input.
         t.Select(t.G);
         t.window->ConstructionButtonClick(tConstructionType::Point);
     },
     "Erstellen von Punkt (2)"},
    {"DeleteWithItsConstruction",
     [](WindowChanges& t) {
         // P is an input of G, so deleting P takes G with it, and the step's label counts that
         // second object.
         t.Select(t.P);
         t.window->ShortcutDelete->trigger();
     },
     "Löschen von Punkt und einem weiteren Objekt"},
    {"NumberPopup",
     [](WindowChanges& t) {
         // Opens the popup on Q's y number; the text is a fraction, which the popup accepts, and
         // Return commits it.
         t.ClickNumber(t.Q, 1, 'y');
         t.Popup().EditNumber->setText("9/2");
         QTest::keyClick(t.Popup().EditNumber, Qt::Key_Return);
     },
     "Ändern von Punkt (1)"},
    {"Rename",
     [](WindowChanges& t) {
         t.Select(t.P);
         // The zero-delay timer runs once RequestRename enters the event loop of the edit dialog,
         // so the name is typed while the dialog waits; called directly it would run before the
         // dialog opens.
         QTimer::singleShot(0, t.window.get(), [&t] {
             t.window->PopupDialogEditText->EditText->setText("A");
             QTest::keyClick(t.window->PopupDialogEditText->EditText, Qt::Key_Return);
         });
         t.window->ImageEquation->RequestRename();
     },
     "Umbenennen von Punkt"},
    // Panels and dialogs of other parts change the store and the scene directly; the idle loop sees it.
    {"AppearanceFromAPanel",
     [](WindowChanges& t) { t.Objects().SetMaterial(t.Q, Greyed(t.Objects().GetMaterial(t.Q))); },
     "Darstellung von Punkt (1)"},
    {"Visibility",
     [](WindowChanges& t) {
         t.Select(t.G);
         t.Selection().ToggleSelectedNamesVisible();
     },
     "Sichtbarkeit von Gerade"},
    {"ReleasedBindings",
     [](WindowChanges& t) {
         // Emptying the construction description and making G editable detaches it from P and Q;
         // the history records both writes as one release of bindings.
         t.Objects().SetConstructionDescription(t.G, "");
         t.Objects().SetEditable(t.G, true);
     },
     "Lösen der Verbindungen von Gerade"},
    {"SceneSettings",
     [](WindowChanges& t) {
         // Three values of scene and camera changed between two frames become one scene-settings
         // step.
         t.application->Scene().PlaneWidth = 64;
         t.application->Scene().AxesDescription = 2;
         t.application->Camera().ViewAngle = 30;
     },
     "Szeneneinstellungen"},
};

// Names each instance after its row's Name, which must therefore be a valid test name; all the
// Names are.
INSTANTIATE_TEST_SUITE_P(Table, WindowChanges, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowChangeCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(UndoWindowTest, TheMenuItemsAreDisabledWithNothingToDo) {
    Start();
    Settle();
    EXPECT_FALSE(window->MenuItemUndo->isEnabled()) << "start-up is nothing to take back";
    EXPECT_FALSE(window->MenuItemRedo->isEnabled());
    EXPECT_EQ(UndoText(), "Rückgängig");
    EXPECT_EQ(RedoText(), "Wiederholen");
    // The main popup menu must begin with undo, redo and a separator, in that order.
    const QList<QAction*> items = window->PopupMenuMain->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], window->MenuItemUndo);
    EXPECT_EQ(items[1], window->MenuItemRedo);
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(window->MenuItemUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo has two shortcuts and their order matters: shortcut() returns only the first,
    // Ctrl+Shift+Z.
    EXPECT_EQ(window->MenuItemRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

TEST_F(UndoWindowTest, TheKeysTakeBackAndBringBack) {
    // Key events reach the window only when it is active, which the offscreen platform cannot
    // provide.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    Start();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) GTEST_SKIP() << "the window cannot be activated here";
    // CreatePoint closes its own undo step, so one Ctrl+Z removes exactly this point; the keys
    // then alternate between both redo shortcuts.
    const std::string p = CreatePoint({1, 1, 1});
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Objects().ObjectExists(p));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Objects().ObjectExists(p));
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Objects().ObjectExists(p));
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Objects().ObjectExists(p));
}

TEST_F(UndoWindowTest, AWholeDragOfTheTrackBarIsOneStep) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    // Counted after CreatePoint has closed its step, so any growth below comes from the drag
    // alone.
    const std::size_t steps = window->UndoHistory()->UndoStepCount();
    ClickNumber(p, 1, 'x');
    for (int position : {150, 220, 310, 400}) {
        Popup().TrackBarValue->setValue(position);
        Frames(2);
    }
    EXPECT_EQ(window->UndoHistory()->UndoStepCount(), steps) << "previews are no steps";
    QTest::keyClick(Popup().EditNumber, Qt::Key_Return);
    Settle();
    EXPECT_EQ(window->UndoHistory()->UndoStepCount(), steps + 1);
    window->Undo();
    // Undo goes back past all the previews to the value before the popup opened.
    EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, 2, 3}));
}

TEST_F(UndoWindowTest, NoStepWhileAMouseButtonIsHeld) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    Start();
    Settle();
    QTest::mousePress(window->PanelLeft, Qt::LeftButton);
    // Some platforms do not report a held button to QGuiApplication; the hold rule cannot be
    // observed there, so the button is released before skipping.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        QTest::mouseRelease(window->PanelLeft, Qt::LeftButton);
        GTEST_SKIP() << "the platform does not report the held button";
    }
    for (int width : {60, 70, 80}) { // a slider of the scene panel being dragged
        application->Scene().PlaneWidth = width;
        Frames(2);
    }
    EXPECT_FALSE(window->MenuItemUndo->isEnabled());
    QTest::mouseRelease(window->PanelLeft, Qt::LeftButton);
    Frames(2);
    // All three writes become one step after the release: undo returns to the width before the
    // first of them, 100 here, not to 60 or 70.
    EXPECT_EQ(window->UndoHistory()->UndoStepCount(), 1u);
    window->Undo();
    EXPECT_EQ(application->Scene().PlaneWidth, 100);
}

TEST_F(UndoWindowTest, UndoDuringAGlideEndsItAndUndoWithThePopupOpenCommitsFirst) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    ClickNumber(p, 1, 'z');
    Popup().EditNumber->setText("8");
    QTest::keyClick(Popup().EditNumber, Qt::Key_Return);
    // Three frames leave the glide of z towards 8 unfinished.
    Frames(3); // on its way
    // Undo during the glide must drop its pending smooth changes, not let them finish after the
    // restore.
    window->Undo();
    EXPECT_TRUE(Objects().GetPendingSmoothChanges().empty());
    EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, 2, 3}));

    // Typed but not committed: undo takes back exactly that edit.
    ClickNumber(p, 1, 'y');
    Popup().EditNumber->setText("-6");
    // With uncommitted text the popup is committed first and that edit is then undone, so redo
    // brings back -6.
    window->Undo();
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, 2, 3}));
    window->Redo();
    EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, -6, 3}));
    // Text the popup refuses is dropped without a message.
    ClickNumber(p, 1, 'x');
    // An incomplete fraction is refused: undo closes the popup, records nothing and shows no
    // warning, and the previous value stays.
    Popup().EditNumber->setText("1/");
    window->Undo();
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, 2, 3}));
}

TEST_F(UndoWindowTest, UndoingBackToTheSavedStateClearsTheChangedFlag) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    Settle();
    SaveNow();
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    // Written directly to the store as a panel would; only the next frame records the step and
    // sets the flag.
    Objects().SetVisible(p, false);
    Frame();
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());
    window->Undo();
    // The flag follows whether the current place in the history is the saved one, not whether
    // anything happened since the save.
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    window->Redo();
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());
    window->Undo();
    // Back at the saved state, New must not ask whether to save.
    window->NewProject();
    EXPECT_TRUE(saveQuestions.empty());
}

TEST_F(UndoWindowTest, NewOpenAndTheExamplesStartAFreshHistory) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    const QByteArray saved = SaveNow();
    const QString file = saveFileName;
    struct Command {
        const char* Name;
        std::function<void()> Run;
    };
    const Command commands[] = {
        {"New", [this] { window->NewProject(); }},
        {"Open",
         [this, file] {
             openFileName = file;
             window->OpenProject();
         }},
        {"Example", [this] { window->LoadExample("EXAMPLE_LINE"); }},
    };
    // Any save question asked by the commands is answered No, so the toggled visibility is
    // discarded.
    saveAnswer = QMessageBox::No;
    for (const Command& c : commands) {
        // As a panel would, in answer to a click (which wakes the idle loop).
        const std::string last = Objects().GetObjects().back().Name;
        Objects().SetVisible(last, !Objects().IsVisible(last));
        window->Wake();
        Frame();
        ASSERT_TRUE(window->MenuItemUndo->isEnabled()) << c.Name;
        c.Run();
        Frames(2);
        EXPECT_FALSE(window->MenuItemUndo->isEnabled()) << c.Name;
        EXPECT_FALSE(window->MenuItemRedo->isEnabled()) << c.Name;
        // Objects of the new project may still glide after loading; settling them must not create
        // a step either.
        Settle();
        EXPECT_FALSE(window->MenuItemUndo->isEnabled()) << c.Name << ": objects gliding into place are no change";
    }
}

TEST_F(UndoWindowTest, TheSelectionKeepsTheObjectsThatAreStillThere) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    const std::string q = CreatePoint({3, 2, 1});
    Selection().Clear();
    Selection().ToggleObjectNameSelected(p);
    Selection().ToggleObjectNameSelected(q);
    // q was created last, so undo removes it; the selection must drop q and keep p, both in the
    // list and in p's selected flag.
    window->Undo(); // takes q back
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{p});
    EXPECT_TRUE(Objects().IsSelected(p));
}

} // namespace

// The settings panels write into the scene and the objects without knowing of the history.
class UndoPanelsTest : public UndoWindowTest {};

TEST_F(UndoPanelsTest, ADragInTheScenePanelIsOneStepAndUndoShowsTheOldValue) {
    Start();
    Settle();
    window->SpeedButtonSettings->setChecked(true);
    QSlider* angle = window->PopupDialogScene->TrackBarViewAngle;
    // Holding the slider down stands for a mouse drag in progress; the history waits for its
    // release.
    angle->setSliderDown(true);
    for (int value : {50, 55, 62}) {
        angle->setValue(value);
        Frames(2);
    }
    EXPECT_FALSE(window->MenuItemUndo->isEnabled()) << "nothing recorded while the slider is held";
    angle->setSliderDown(false);
    Frames(2);
    EXPECT_EQ(window->UndoHistory()->UndoStepCount(), 1u);
    EXPECT_EQ(UndoText(), "Rückgängig: Szeneneinstellungen");
    window->Undo();
    // 45 is the angle from before the drag; undo must also move the slider itself back, not just
    // the camera.
    EXPECT_EQ(application->Camera().ViewAngle, 45);
    EXPECT_EQ(angle->value(), 45);
    window->Redo();
    EXPECT_EQ(application->Camera().ViewAngle, 62);
    EXPECT_EQ(angle->value(), 62);
}

TEST_F(UndoPanelsTest, TheAppearancePanelsChangesAreUndone) {
    Start();
    const std::string p = CreatePoint({1, 2, 3});
    Settle();
    const tMaterial before = Objects().GetMaterial(p);
    window->SpeedButtonChangeColor->setChecked(true);
    // No slider hold here, so the change is recorded in the next frames once Wake starts the idle
    // loop.
    window->PopupDialogObjectColor->TrackBarTransparency->setValue(200);
    window->Wake();
    Frames(2);
    EXPECT_EQ(UndoText(), QString::fromStdString("Rückgängig: Darstellung von " + p));
    window->Undo();
    EXPECT_EQ(Objects().GetMaterial(p), before);
}
