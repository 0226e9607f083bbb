// The text popup: edits one line of at most 70 characters, with an optional on-screen German keyboard;
// and the rename command that uses it.
#pragma once

#include "TavikLanguages.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class tObjectControls;

class TPopupDialogEditText : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kMaxLength = 70;

    explicit TPopupDialogEditText(QWidget* parent = nullptr);

    void SetLanguage(const tLanguage* language); // German when none (nullptr) is set
    QString Translate(const std::string& key) const;

    QString ResultString;

    void SetKeyboardAboveEditText();
    void SetKeyboardBelowEditText();
    // Places the popup relative to the edit field; without a call the popup opens centred on the screen.
    void SetPopupPosition(QPoint Position);
    void MakeUpperCase();
    void MakeLowerCase();

    // The key filter: the character that reaches the field, or a null character when it is dropped. Enter
    // accepts and Escape cancels; both are consumed.
    QChar EditTextKeyPress(QChar Key);
    void SpeedButtonAlphaNumClick(QToolButton* Sender);
    void SpeedButtonShiftClick();
    void SpeedButtonSpaceClick();
    void SpeedButtonBackClick();
    void SpeedButtonToggleKeyboardClick();
    void ButtonOkayClick();

    QFrame* PanelEditText = nullptr;
    QFrame* PanelKeyboard = nullptr;
    QLineEdit* EditText = nullptr;
    QPushButton* ButtonOkay = nullptr;
    QToolButton* SpeedButtonToggleKeyboard = nullptr;
    QToolButton* SpeedButtonShift = nullptr;
    QToolButton* SpeedButtonSpace = nullptr;
    QToolButton* SpeedButtonBack = nullptr;
    std::vector<QToolButton*> LetterKeys;    // the 26 letters and ä, ö, ü
    std::vector<QToolButton*> CharacterKeys; // every key that types its caption

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void BuildLayout();
    QToolButton* AddCharacterKey(const QString& caption, int x, int y, bool letter);
    void TypeLimited(QChar character);

    tLanguage DefaultLanguage;
    const tLanguage* Language = &DefaultLanguage;
    bool KeyboardAbove = true;
    bool PositionGiven = false;
};

// The message boxes of the rename command; unset ones fall back to the platform's boxes.
struct tRenameDialogs {
    std::function<bool(const QString& question)> AskYesNo; // error box with Yes and No
    std::function<void(const QString& message)> ShowError; // error box with OK
};

// Applies a typed name to the object: renames it when the name is free; otherwise offers a generated free
// name. Empty or blank names are refused with a message; leading and trailing blanks are dropped. Returns
// the object's new name, or an empty string when nothing was renamed.
std::string RenameObjectTo(tObjectControls& store, const tLanguage& language, const std::string& oldName,
                           const QString& typedName, const tRenameDialogs& dialogs = {});

// The rename command: the text popup opens modally with the old name; on OK the typed name is applied as
// above. Returns the new name or an empty string. The caller rebuilds its object list and selects the
// renamed object.
std::string RenameObject(tObjectControls& store, const tLanguage& language, TPopupDialogEditText& popup,
                         const std::string& oldName, const tRenameDialogs& dialogs = {});
