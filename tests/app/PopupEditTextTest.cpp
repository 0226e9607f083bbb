// The text popup (70-character limit, on-screen keyboard with Shift, keyboard toggle) and the rename command
// (free name, taken name with the offered free name, blank names).
#include "PopupTestSupport.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"
#include "uPopupDialogEditText.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PopupEditTextTest : public ::testing::Test {
  protected:
    void TearDown() override { popup.hide(); }
    // Looks a key up by its caption among CharacterKeys; a missing key records a failure and
    // returns null, which the layout test compares against.
    QToolButton* Key(const QString& caption) const {
        for (QToolButton* key : popup.CharacterKeys)
            if (key->text() == caption) return key;
        ADD_FAILURE() << "no key " << caption.toStdString();
        return nullptr;
    }
    PopupTestApplicationHolder applicationHolder;
    TPopupDialogEditText popup;
};

// The 70-character limit covers typed keys, the filter itself (a null result), the on-screen
// letter keys and the space key; Backspace still works, one character then fits again, and Return
// accepts, copying the text into ResultString.
TEST_F(PopupEditTextTest, RefusesThe71stCharacterButKeepsBackspaceAndEnter) {
    popup.show();
    popup.EditText->setText(QString(70, QChar('a')));
    popup.EditText->end(false);
    QTest::keyClick(popup.EditText, 'b');
    EXPECT_EQ(popup.EditText->text().size(), 70);
    EXPECT_TRUE(popup.EditTextKeyPress(QChar('b')).isNull());
    popup.SpeedButtonAlphaNumClick(Key("q"));
    popup.SpeedButtonSpaceClick();
    EXPECT_EQ(popup.EditText->text().size(), 70);
    QTest::keyClick(popup.EditText, Qt::Key_Backspace);
    EXPECT_EQ(popup.EditText->text().size(), 69);
    QTest::keyClick(popup.EditText, 'b');
    EXPECT_EQ(popup.EditText->text(), QString(69, QChar('a')) + "b");
    QTest::keyClick(popup.EditText, Qt::Key_Return);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.result(), QDialog::Accepted);
    EXPECT_EQ(popup.ResultString.size(), 70);
}

TEST_F(PopupEditTextTest, KeyboardHasTheGermanLayout) {
    // Checks the exact number of LetterKeys, then looks for umlauts, ß, punctuation, digits and
    // operators among all the character keys.
    EXPECT_EQ(popup.LetterKeys.size(), 29u);
    for (const char* caption : {"q", "z", "y", "\u00FC", "\u00F6", "\u00E4", "\u00DF", ",", "-", "(", ")",
                                "&", "0", "9", "+", "*", "/", "."})
        EXPECT_NE(Key(QString::fromUtf8(caption)), nullptr) << caption;
}

// Shift turns the letter captions to capitals and leaves ß as it is; it holds for one letter only,
// so after Ö the button is unchecked and l stays lower case.
TEST_F(PopupEditTextTest, ShiftCapitalisesOneLetter) {
    popup.show();
    popup.EditText->clear();
    popup.SpeedButtonShift->click();
    EXPECT_NE(std::find(popup.LetterKeys.begin(), popup.LetterKeys.end(), Key("\u00C4")),
              popup.LetterKeys.end());
    EXPECT_NE(Key("Q"), nullptr);
    EXPECT_NE(Key("\u00DF"), nullptr); // ß keeps its caption
    Key("\u00D6")->click();
    EXPECT_FALSE(popup.SpeedButtonShift->isChecked());
    Key("l")->click();
    popup.SpeedButtonSpaceClick();
    Key("1")->click();
    EXPECT_EQ(popup.EditText->text(), "\u00D6l 1");
    popup.SpeedButtonBackClick();
    EXPECT_EQ(popup.EditText->text(), "\u00D6l ");
}

// After show, the popup is only as tall as the edit panel; the toggle puts the keyboard below it
// with a one-pixel gap, so the height becomes edit + keyboard + 1.
TEST_F(PopupEditTextTest, ShowingHidesTheKeyboardAndTheToggleBringsItBack) {
    popup.SetKeyboardBelowEditText();
    popup.show();
    EXPECT_FALSE(popup.PanelKeyboard->isVisible());
    EXPECT_EQ(popup.height(), popup.PanelEditText->height());
    popup.SpeedButtonToggleKeyboard->click();
    EXPECT_TRUE(popup.PanelKeyboard->isVisible());
    EXPECT_EQ(popup.height(), popup.PanelEditText->height() + popup.PanelKeyboard->height() + 1);
    EXPECT_EQ(popup.PanelEditText->y(), 0);
    EXPECT_EQ(popup.PanelKeyboard->y(), popup.PanelEditText->height() + 1);
    popup.SpeedButtonToggleKeyboard->click();
    EXPECT_FALSE(popup.PanelKeyboard->isVisible());
    EXPECT_EQ(popup.height(), popup.PanelEditText->height());
}

TEST_F(PopupEditTextTest, EscapeCancels) {
    QTimer::singleShot(0, &popup, [this] { QTest::keyClick(popup.EditText, Qt::Key_Escape); });
    EXPECT_EQ(popup.exec(), QDialog::Rejected);
}

// The dialogs are stubbed: questions are recorded and answered with `answerYes`, and errors are
// recorded; the line refers to the point by name, so a rename must rewrite that reference.
class RenameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialogs.AskYesNo = [this](const QString& q) {
            questions.push_back(q);
            return answerYes;
        };
        dialogs.ShowError = [this](const QString& m) { errors.push_back(m); };
        point = store.CreateNewObject("Punkt", kCategoryPoint);
        line = store.CreateNewObject("Gerade", kCategoryLinePointPoint);
        store.SetConstructionDescription(line, "CONSTRUCTION:LINE_BY_POINTS");
        tInvolvedObjectNames names{};
        names[0] = point;
        store.SetConstructionNames(line, names);
    }
    PopupTestApplicationHolder applicationHolder;
    tRandomGenerator rng{9};
    tObjectControls store{rng};
    tLanguage language;
    tRenameDialogs dialogs;
    std::vector<QString> questions, errors;
    bool answerYes = true;
    std::string point, line;
};

TEST_F(RenameTest, FreeNameRenamesAndRewritesReferences) {
    // The new name is trimmed ("  A  " → "A"), and the line's first involved name follows it.
    EXPECT_EQ(RenameObjectTo(store, language, point, "  A  ", dialogs), "A");
    EXPECT_TRUE(store.ObjectExists("A"));
    EXPECT_EQ(store.GetInvolvedObjectNames(line)[0], "A");
    EXPECT_TRUE(questions.empty());
}

TEST_F(RenameTest, TakenNameOffersAGeneratedName) {
    // "xy" counts as taken, so the user is offered "xy (1)"; answering yes renames the point to
    // it.
    EXPECT_EQ(RenameObjectTo(store, language, point, "xy", dialogs), "xy (1)");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(
        questions[0],
        "Es gibt bereits ein Objekt mit dem Namen \"xy\".\rMöchten Sie es statt dessen \"xy (1)\" nennen?");
    EXPECT_TRUE(store.ObjectExists("xy (1)"));
    EXPECT_FALSE(store.ObjectExists(point));
}

TEST_F(RenameTest, AnsweringNoKeepsTheOldName) {
    answerYes = false;
    // Answering no returns an empty name and leaves both the point and the store unchanged.
    EXPECT_EQ(RenameObjectTo(store, language, point, "Gerade", dialogs), "");
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(store.ObjectExists(point));
    EXPECT_FALSE(store.ObjectExists("Gerade (1)"));
}

// Empty and blank-only names each produce one error and no question.
TEST_F(RenameTest, BlankNamesAreRefusedWithAMessage) {
    for (const char* blank : {"", "   "})
        EXPECT_EQ(RenameObjectTo(store, language, point, blank, dialogs), "");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_TRUE(store.ObjectExists(point));
    EXPECT_TRUE(questions.empty());
}

TEST_F(RenameTest, KeepingTheSameNameChangesNothing) {
    // Renaming to the current name returns an empty name and asks nothing.
    EXPECT_EQ(RenameObjectTo(store, language, point, QString::fromStdString(point), dialogs), "");
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(store.ObjectExists(point));
}

TEST_F(RenameTest, RenameCommandOpensThePopupWithTheOldName) {
    TPopupDialogEditText popup;
    QString shownText, caption;
    // The popup runs modally inside RenameObject, so a zero-delay timer reads what it shows and
    // presses OK once it is open.
    QTimer::singleShot(0, &popup, [&] {
        shownText = popup.EditText->text();
        caption = popup.windowTitle();
        popup.EditText->setText("Neuer Punkt");
        popup.ButtonOkay->click();
    });
    EXPECT_EQ(RenameObject(store, language, popup, point, dialogs), "Neuer Punkt");
    EXPECT_EQ(shownText, QString::fromStdString(point));
    EXPECT_EQ(caption, "Umbenennen");
    EXPECT_TRUE(store.ObjectExists("Neuer Punkt"));
}

} // namespace
