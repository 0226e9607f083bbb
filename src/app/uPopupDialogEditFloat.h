// The number popup: edits one component of an object's vector (or a free number) with a keypad, a track bar
// with ±0.1 steps, a sign key, decimal numbers and simple fractions such as 3/4.
#pragma once

#include "TavikData.h"
#include "TavikLanguages.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <functional>
#include <string>

class QFrame;
class QLineEdit;
class QSlider;
class QToolButton;
class TEquationPanel;
class tObjectControls;

class TPopupDialogEditFloat : public QDialog {
    Q_OBJECT

  public:
    explicit TPopupDialogEditFloat(tObjectControls& store, QWidget* parent = nullptr);

    // ---- Injected by the main window ----
    void SetLanguage(const tLanguage* language); // German when none (nullptr) is set
    void SetLocale(const QLocale& locale);       // decimal separator of typed and shown numbers
    // The scene's grid plane width: the track bar's range where a bound is the no-bound marker.
    std::function<int()> PlaneWidth;
    // Writes the accepted ResultNumber into the edited object with animation (object edits only).
    std::function<void()> UpdateVectorComponentFromFloatEditor;
    // Reprints the equation panel after a preview.
    std::function<void()> PrintEquationInImage;
    // Shows an error box with an OK button; "\r" in the text breaks the line.
    std::function<void(const QString& message)> ShowErrorMessage;
    // Gives every control the theme colours (the main window's SetComponentColor).
    std::function<void(QWidget* root)> ApplyThemeColors;

    Single ResultNumber = 0;
    QString ResultString;

    // ---- Opening ----
    void SetValidValueBounds(const tValueBounds& VectorBounds);
    void SetInitValue(Single Value);
    void SetEditData(const std::string& ObjectName, int VectorNr, char VectorComponent);
    void GetEditData(std::string& ObjectName, int& VectorNr, char& VectorComponent) const;
    // Forgets the edited object, for a free edit that changes no object.
    void ClearEditData();
    bool IsObjectEdit() const { return !currentObjectName.empty(); }
    // Places the popup so that the top edge of the edit field, at its horizontal centre, lies on Position.
    void SetPopupPosition(QPoint Position);
    void SetKeyboardAboveEditNumber();
    void SetKeyboardBelowEditNumber();
    // Shows an object edit without blocking and gives the edit field the focus.
    void ShowNonModal();

    // ---- Checking and committing ----
    bool IsNumberInValidValueBounds(Single Number);
    // Parses, checks and commits the typed text; true when a number was accepted.
    bool UpdateObjectFloat();
    // Commits an open popup and closes it when the number is accepted (a click elsewhere). A refusal is told
    // once: for text the user has not changed since, later clicks stay silent.
    void ClosePopupDialogEditFloat();
    // Ends an open object edit as Escape does: a preview is taken back and the popup closes.
    void CancelEdit();
    // Commits when the typed number would be accepted, otherwise cancels; never shows a message (before the
    // project is changed under the popup, e.g. by undo).
    void CommitOrCancel();
    // Reads a typed text: a decimal number with the locale's separator, or integer/integer.
    bool ParseNumber(const QString& text, double& value) const;

    // ---- Event handlers ----
    // The key filter: the character that reaches the field, or a null character when it is dropped. Enter
    // commits and Escape cancels; both are consumed.
    QChar EditNumberKeyPress(QChar Key);
    // Types a character as if it came from the keyboard (filter applied).
    void TypeCharacter(QChar Key);
    void ButtonNumberClick(QToolButton* Sender);
    void SpeedButtonPlusMinusClick();
    void SpeedButtonIncValueClick();
    void SpeedButtonDecValueClick();
    void SpeedButtonBackClick();
    void SpeedButtonClearClick();
    void SpeedButtonUpdateClick();
    void ButtonOkayClick();
    void TrackBarValueChange();
    void SpeedButtonToggleKeyboardClick();

    // ---- Controls ----
    QFrame* PanelKeyboard = nullptr;
    QFrame* PanelEditNumber = nullptr;
    QLineEdit* EditNumber = nullptr;
    QSlider* TrackBarValue = nullptr;
    QToolButton* SpeedButtonDigit[10] = {};
    QToolButton* SpeedButtonPoint = nullptr;
    QToolButton* SpeedButtonPlusMinus = nullptr;
    QToolButton* SpeedButtonClear = nullptr;
    QToolButton* SpeedButtonBack = nullptr;
    QToolButton* SpeedButtonUpdate = nullptr;
    QToolButton* SpeedButtonDecValue = nullptr;
    QToolButton* SpeedButtonIncValue = nullptr;
    QToolButton* SpeedButtonOK = nullptr;
    QToolButton* SpeedButtonDiv = nullptr;
    QToolButton* SpeedButtonToggleKeyboard = nullptr;

    Single GetValueMin() const { return ValueMin; }
    Single GetValueMax() const { return ValueMax; }
    bool GetAllowMinus() const { return AllowMinus; }
    QChar GetDecimalSeparator() const { return DecimalSeparator; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void FormClose();
    void PreviewObjectFloat(bool Smooth);
    void SetTrackBarPositionSilently(int position);
    void SelectAllText();
    void Cancel();
    QString Translate(const std::string& key) const;
    void ShowError(const QString& message);
    void BuildLayout();

    tObjectControls& Store;
    tLanguage DefaultLanguage; // German, until the main window hands over its own
    const tLanguage* Language = &DefaultLanguage;
    bool KeyboardAbove = true;
    QChar DecimalSeparator = '.';

    Single ValueMin = kDefaultBoundMin, ValueMax = kDefaultBoundMax;
    Single InitValue = 0;
    bool AllowMinus = true;
    std::string currentObjectName;
    int currentVectorNr = 0;
    char currentVectorComponent = 'x';
    tVector3f OriginalVector;
    bool PreviewChangedObject = false;
    QString RefusedText; // what the last click elsewhere refused; null when nothing was refused
};

// Wires the number popup to the equation panel: a click on a number opens the popup there, a click elsewhere
// commits it, an accepted number glides the object, and a preview reprints the panel.
void ConnectNumberPopupToEquationPanel(TPopupDialogEditFloat& popup, TEquationPanel& panel);
