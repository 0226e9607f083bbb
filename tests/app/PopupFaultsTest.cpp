// Faults of the popups found as a new user: the Delete key, words pasted as numbers, a popup re-aimed while
// it holds refused text, previews outside the slot's range, and one refusal told once.
#include "PopupTestSupport.h"

#include "TEquationPanel.h"
#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"
#include "uPopupDialogEditFloat.h"
#include "uPopupDialogEditText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Delete key as Qt delivers it on Linux: with the text "\x7f".
void PressDelete(QWidget* field) {
    // Press and release are built by hand so that each event carries the text as well as the key
    // code; the expected "23" shows the field must act on the key and not insert the text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(field, &release);
}

// The number popup is opened here without an object or a slot, straight on its store;
// ClearEditData comes before ShowNonModal, as in every test below that opens it by hand.
TEST(PopupDeleteKey, DeletesTheCharacterAfterTheCaretInBothPopups) {
    PopupTestApplication();
    tRandomGenerator rng{5};
    tObjectControls store{rng};
    TPopupDialogEditFloat number{store};
    number.ClearEditData();
    number.ShowNonModal();
    number.EditNumber->setText("123");
    // With the caret at 0, Delete removes the character after it: "123" becomes "23", while a key
    // acting before the caret would leave the text unchanged.
    number.EditNumber->setCursorPosition(0);
    PressDelete(number.EditNumber);
    EXPECT_EQ(number.EditNumber->text(), "23");
    number.hide();

    TPopupDialogEditText text;
    text.show();
    // Also at the length limit, where typed characters are refused.
    text.EditText->setText(QString(70, QChar('a')));
    // Seventy characters fill the text field to its limit; Delete must still work there, taking
    // the length from 70 to 69.
    text.EditText->setCursorPosition(0);
    PressDelete(text.EditText);
    EXPECT_EQ(text.EditText->text().size(), 69);
    text.hide();
}

// The fixture wires one number popup to an equation panel over one store, with point P at (1, 2,
// 3) in slot 1 and sphere K with centre (0, 0, 0) in slot 1 and radius vector (4, 0, 0) in slot 2,
// bounded to 0..99999.
class PopupFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        popup.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Refusals are collected instead of shown, so each test can count them: "told once" means
        // the size of messages grows by exactly one.
        popup.ShowErrorMessage = [this](const QString& m) { messages.push_back(m); };
        popup.PlaneWidth = [] { return 12; };
        canvas.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        canvas.SetObjectStore(&store);
        panel.resize(1000, 93);
        // The panel prints the equation of whatever name selected holds, so ClickNumber switches
        // objects just by assigning it.
        panel.SelectedObjectNames = [this] { return std::vector<std::string>{selected}; };
        ConnectNumberPopupToEquationPanel(popup, panel);
        point = store.CreateNewObject("P", kCategoryPoint);
        store.SetVector(point, 1, {1, 2, 3}, false);
        sphere = store.CreateNewObject("K", "SPHERE:POINT_RADIUS");
        store.SetVector(sphere, 1, {0, 0, 0}, false);
        store.SetVector(sphere, 2, {4, 0, 0}, false);
        // These bounds make 0 the lowest radius, which the slider minimum and the "no negative
        // radius" checks below rely on.
        store.SetVectorValueBounds(sphere, 2, 0, 99999);
    }
    void TearDown() override { popup.hide(); }

    // Clicks the number of slot and component of the selected object in the equation panel.
    void ClickNumber(const std::string& name, int slot, char component) {
        selected = name;
        // Reprinting after the selection changes makes the canvas bounds belong to this object
        // before they are searched.
        panel.PrintEquationInImage();
        for (const tCanvasVectorBound& b : canvas.GetVectorBounds())
            if (b.ObjectVectorNr == slot && b.VectorComponent == component) {
                // The click lands at the centre of the number's box: with Left 100, Right 140, Top
                // 10 and Bottom 30 it is (120, 20).
                panel.ImageEquationClick({(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
                return;
            }
        // ADD_FAILURE lets the test go on, so the checks that follow fail as well and show what
        // the missing click left undone.
        ADD_FAILURE() << "no number for slot " << slot << component << " of " << name;
    }

    // Members are built in declaration order, so the application exists before the panel and popup
    // widgets are constructed.
    PopupTestApplicationHolder applicationHolder;
    tRandomGenerator rng{5};
    // The store is declared after rng because it is built from it; panel and popup in turn need
    // canvas and store above them.
    tObjectControls store{rng};
    tCanvasEQNProcedures canvas;
    TEquationPanel panel{canvas, store};
    TPopupDialogEditFloat popup{store};
    std::vector<QString> messages;
    std::string selected, point, sphere;
};

TEST_F(PopupFaults, WordsPastedAsNumbersAreUnreadable) {
    // None of these may pass as a number, including "1e999", which overflows a float; each gives
    // exactly one message, the same for all.
    for (const char* text : {"inf", "nan", "-infinity", "INF", "Infinity", "1e999"}) {
        popup.ClearEditData();
        // Bounds of ±99999 keep the range out of the way, so the refusal comes from reading the
        // text alone.
        popup.SetValidValueBounds({-99999, 99999});
        popup.ShowNonModal();
        messages.clear();
        popup.EditNumber->setText(QString::fromLatin1(text));
        EXPECT_FALSE(popup.UpdateObjectFloat()) << text;
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_EQ(messages[0], "Ungültige Zahleneingabe.") << text;
        popup.hide();
    }
    // A zero denominator is still refused by the range, as before.
    popup.ShowNonModal();
    messages.clear();
    // "1/0" gets past reading but not the range: the message names the bound as "99999.00",
    // formatted in the en-US locale set in SetUp.
    popup.EditNumber->setText("1/0");
    EXPECT_FALSE(popup.UpdateObjectFloat());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("99999.00"));
}

TEST_F(PopupFaults, ANumberClickedWhileTheTextIsRefusedOpensAfresh) {
    ClickNumber(point, 1, 'x');
    ASSERT_TRUE(popup.isVisible());
    // Slider steps are hundredths here: the value -700 reaches the store at once as x = -7.0.
    popup.TrackBarValue->setValue(-700); // a preview of the point …
    ASSERT_EQ(store.GetVector(point, 1).x, -7.0f);
    popup.EditNumber->setText("1/"); // … then text that cannot be read
    // Re-aiming with the unreadable "1/" in the field gives one refusal, yet the popup still
    // reopens on the sphere's radius with its value "4".
    ClickNumber(sphere, 2, 'x');
    EXPECT_EQ(messages.size(), 1u) << "the refusal is told once for the click";
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.EditNumber->text(), "4");
    EXPECT_EQ(popup.TrackBarValue->minimum(), 0) << "the range of the radius, not of the coordinate";
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1, 2, 3})) << "the point's preview is taken back";
    // -300 would mean -3, below the radius bound 0, so the store keeps 0.
    popup.TrackBarValue->setValue(-300);
    EXPECT_EQ(store.GetVector(sphere, 2).x, 0.0f) << "no negative radius";
    popup.EditNumber->setText("5");
    QTest::keyClick(popup.EditNumber, Qt::Key_Return);
    // Return starts a glide; 25 passes of the update let the radius reach 5 before it is checked.
    for (int pass = 0; pass < 25; ++pass) store.UpdateConstructions();
    EXPECT_EQ(store.GetVector(sphere, 2), (tVector3f{5, 0, 0}));
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1, 2, 3}));
}

TEST_F(PopupFaults, AnEmptyFieldDoesNotFollowThePopupEither) {
    ClickNumber(point, 1, 'y');
    // An empty field, unlike refused text, gives no message when the popup moves on, and P's y is
    // never written.
    popup.EditNumber->clear();
    ClickNumber(sphere, 2, 'x');
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(popup.EditNumber->text(), "4");
    QTest::keyClick(popup.EditNumber, Qt::Key_Return);
    EXPECT_EQ(store.GetVector(point, 1), (tVector3f{1, 2, 3}));
}

TEST_F(PopupFaults, APreviewNeverWritesAValueOutsideTheSlotsRange) {
    // The stored -2 lies below the bound 0, so the slider has to reach down to -200 for the
    // current value to sit on it.
    store.SetVector(sphere, 2, {-2, 0, 0}, false); // as a project file may hold it
    ClickNumber(sphere, 2, 'x');
    ASSERT_LE(popup.TrackBarValue->minimum(), -200);
    popup.TrackBarValue->setValue(-100);
    // -1 is on the slider but outside 0..99999 and is not the current value, so the store keeps
    // -2; 150 then writes 1.5, which is in range.
    EXPECT_EQ(store.GetVector(sphere, 2).x, -2.0f);
    popup.TrackBarValue->setValue(150);
    EXPECT_EQ(store.GetVector(sphere, 2).x, 1.5f);
}

TEST_F(PopupFaults, ARefusalIsToldAgainOnlyForChangedText) {
    ClickNumber(point, 1, 'x');
    popup.EditNumber->setText("1/");
    // Two closes with the same refused text tell it once; changed text "/2" is told again.
    popup.ClosePopupDialogEditFloat();
    popup.ClosePopupDialogEditFloat();
    EXPECT_EQ(messages.size(), 1u);
    popup.EditNumber->setText("/2");
    popup.ClosePopupDialogEditFloat();
    EXPECT_EQ(messages.size(), 2u);
    QTest::keyClick(popup.EditNumber, Qt::Key_Return); // asked for in so many words: told again
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(PopupFaults, CommitOrCancelNeverAsks) {
    ClickNumber(point, 1, 'z');
    popup.EditNumber->setText("8");
    // A readable "8" is committed without asking, as one pending glide towards (1, 2, 8) rather
    // than written at once.
    popup.CommitOrCancel();
    EXPECT_FALSE(popup.isVisible());
    ASSERT_EQ(store.GetPendingSmoothChanges().size(), 1u);
    EXPECT_EQ(store.GetPendingSmoothChanges()[0].NewVector, (tVector3f{1, 2, 8}));
    store.FinishSmoothChanges();
    panel.ReleaseLockAndRequestReprint(); // the panel opens nothing while a glide runs

    ClickNumber(sphere, 2, 'x');
    // The preview moves the radius to 2.5; "-1" lies outside its bounds, so CommitOrCancel cancels
    // silently and restores 4.
    popup.TrackBarValue->setValue(250);
    popup.EditNumber->setText("-1");
    popup.CommitOrCancel();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(store.GetVector(sphere, 2), (tVector3f{4, 0, 0})) << "cancelled: the preview is taken back";
    EXPECT_TRUE(messages.empty());
}

} // namespace
