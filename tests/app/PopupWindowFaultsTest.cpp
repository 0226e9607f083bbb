// Faults of the number popup in the main window: a refused popup across Open, the examples and Delete,
// saving and New during a glide, the clicks and keys that commit a pending edit, warnings instead of
// information boxes, and the colour of the keypad.
#include "UndoWindowTestSupport.h"

#include "TavikPanelButtons.h"
#include "TavikProjectData.h"
#include "uPopupDialogEditText.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The fixture starts the window with one point p at (1, 2, 3), settled before each test.
class PopupWindowFaults : public UndoWindowTest {
  protected:
    void SetUp() override {
        UndoWindowTest::SetUp();
        Start();
        p = CreatePoint({1, 2, 3});
        Settle();
    }
    // The point's x in the popup, with text the popup refuses.
    void RefusedEditOfP() {
        ClickNumber(p, 1, 'x');
        // A slider value of 500 previews x = 5, so each caller has a change that must be taken
        // back.
        Popup().TrackBarValue->setValue(500); // a preview
        Popup().EditNumber->setText("1/");
        // Closing with unreadable text keeps the popup open and gives one warning; the commands in
        // the tests start from this state.
        window->ClosePopupDialogEditFloat();
        ASSERT_TRUE(Popup().isVisible());
        ASSERT_EQ(warnings.size(), 1u);
    }
    std::string p;
};

TEST_F(PopupWindowFaults, ARefusedPopupDoesNotOutliveOpenTheExamplesOrDelete) {
    // The project is saved first and that file is set as the one to open, so Open can bring p
    // back; saveAnswer is set to QMessageBox::No for any save question.
    SaveNow();
    openFileName = saveFileName;
    saveAnswer = QMessageBox::No;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Open", [this] { window->OpenProject(); }},
        {"Example", [this] { window->LoadExample("EXAMPLE_SPHERES"); }},
        {"Delete", [this] { window->DeleteObject(); }},
        {"New", [this] { window->NewProject(); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        // Delete, the example and New can remove p, so the saved project is reopened whenever p is
        // missing before the next command.
        if (!Objects().ObjectExists(p)) {
            window->OpenProject();
            Settle();
        }
        warnings.clear();
        RefusedEditOfP();
        run();
        EXPECT_FALSE(Popup().isVisible());
        Settle();
        // Once p is gone there is nothing to check; where p remains, its value must be (1, 2, 3)
        // with the preview of 5 undone.
        if (Objects().ObjectExists(p)) {
            EXPECT_EQ(Objects().GetVector(p, 1), (tVector3f{1, 2, 3})) << "the preview is taken back";
        }
    }
}

TEST_F(PopupWindowFaults, SavingDuringAGlideWritesWhereTheValueIsGoing) {
    ClickNumber(p, 1, 'y');
    Popup().EditNumber->setText("-7.5");
    QTest::keyClick(Popup().EditNumber, Qt::Key_Return);
    // Two frames leave the glide started but unfinished, which the pending-change check confirms
    // before saving.
    Frames(2);
    ASSERT_FALSE(Objects().GetPendingSmoothChanges().empty());
    const QByteArray bytes = SaveNow();
    const tProjectData saved =
        ReadProjectStream({reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    ASSERT_EQ(saved.Objects.size(), 2u);
    // The second saved object is p; its first vector is slot 1, and it holds the target -7.5, not
    // a value on the way there.
    EXPECT_EQ(saved.Objects[1].Vectors[0], (tVector3f{1, -7.5f, 3}));
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    Settle();
    // Settling after the save must not count as an edit, or the project would show as changed with
    // nothing new.
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad()) << "the end of the glide is no change";
}

TEST_F(PopupWindowFaults, NewDuringAGlideTakesItsBaselineWhereTheValueIsGoing) {
    saveAnswer = QMessageBox::No;
    ClickNumber(p, 1, 'z');
    Popup().EditNumber->setText("9");
    QTest::keyClick(Popup().EditNumber, Qt::Key_Return);
    Frames(2);
    window->NewProject();
    // Only the first New, during the glide, asks about saving; once the glide has ended the
    // project counts as unchanged.
    EXPECT_EQ(saveQuestions.size(), 1u);
    Settle();
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    window->NewProject();
    EXPECT_EQ(saveQuestions.size(), 1u) << "no question for a glide that ended";
}

TEST_F(PopupWindowFaults, ClicksOnTheButtonStripCommit) {
    struct Target {
        const char* Name;
        std::function<QWidget*()> Widget;
        const char* Typed;
        Single Expected;
    };
    // Each target gets a fraction to commit: "9/2" gives 4.5 and "-1/4" gives -0.25.
    const Target targets[] = {
        {"StripBackground", [this] { return window->PanelEquationProperties; }, "9/2", 4.5f},
        {"ColourButton", [this] { return window->SpeedButtonChangeColor; }, "-1/4", -0.25f},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.Name);
        ClickNumber(p, 1, 'x');
        ASSERT_TRUE(Popup().isVisible());
        Popup().EditNumber->setText(t.Typed);
        QTest::mouseClick(t.Widget(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(Popup().isVisible());
        Settle();
        EXPECT_EQ(Objects().GetVector(p, 1).x, t.Expected);
        // The colour button is checkable, so a click can leave it checked; unchecking it resets
        // the window for the next target.
        window->SpeedButtonChangeColor->setChecked(false);
    }
}

TEST_F(PopupWindowFaults, SpaceOrEnterOnTheFocusHolderCommits) {
    const std::pair<Qt::Key, Single> keys[] = {{Qt::Key_Space, 4.5f}, {Qt::Key_Return, 0.75f}};
    for (const auto& [key, expected] : keys) {
        ClickNumber(p, 1, 'y');
        // Space commits "9/2" = 4.5 and Return commits "3/4" = 0.75; the text is chosen from the
        // expected value.
        Popup().EditNumber->setText(expected == 4.5f ? "9/2" : "3/4");
        QTest::keyClick(window->ButtonDummy, key);
        EXPECT_FALSE(Popup().isVisible()) << key;
        Settle();
        EXPECT_EQ(Objects().GetVector(p, 1).y, expected) << key;
    }
}

TEST_F(PopupWindowFaults, ErrorsOfThePopupsAreWarnings) {
    ClickNumber(p, 1, 'x');
    // 123456 lies outside the allowed range; the refusal must arrive among the warnings, with
    // messages left empty.
    Popup().EditNumber->setText("123456");
    QTest::keyClick(Popup().EditNumber, Qt::Key_Return);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].startsWith("Ungültige Zahleneingabe.\nBitte geben Sie eine Zahl zwischen"));
    EXPECT_TRUE(messages.empty());
    Popup().CancelEdit();

    Select(p);
    // The queued lambda runs only once RequestRename spins the event loop; the check of two
    // warnings after the call relies on that.
    QTimer::singleShot(0, window.get(), [this] {
        window->PopupDialogEditText->EditText->setText("   ");
        QTest::keyClick(window->PopupDialogEditText->EditText, Qt::Key_Return);
    });
    window->ImageEquation->RequestRename();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1], "Der Name darf nicht leer sein.");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PopupWindowFaults, TheKeypadWearsTheColourOfTheEquationPanel) {
    for (const bool dark : {true, false}) {
        window->SetTheme(dark);
        ClickNumber(p, 1, 'x');
        // The keypad is black in the dark theme and white in the light one, while the number panel
        // takes the colour of PanelCreate.
        EXPECT_EQ(Popup().PanelKeyboard->palette().color(QPalette::Window), dark ? QColor(0, 0, 0) : QColor(255, 255, 255));
        EXPECT_EQ(Popup().PanelEditNumber->palette().color(QPalette::Window),
                  window->PanelCreate->palette().color(QPalette::Window));
        Popup().CancelEdit();
    }
}

} // namespace
