// The number popup: layout, key filter, track bar preview, parsing of decimals and fractions, range check
// and the commit paths.
#include "uPopupDialogEditFloat.h"

#include "TEquationPanel.h"
#include "TavikNumberText.h"
#include "TavikObjectsProcedures.h"
#include "TavikRounding.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QToolButton>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Sizes in pixels. The right key column ends at 132 + 50 = 182; a 4-pixel margin gives 186. The
// track bar ends at 150 + 26 = 176; another 4 gives 180. The whole dialog is 180 + 1 + 40 = 221
// high.
constexpr int kClientWidth = 186;
constexpr int kKeyboardHeight = 180;
constexpr int kEditPanelHeight = 40;
// Half-range in whole units for the track bar when no PlaneWidth callback is injected: 10 gives
// positions -1000..1000.
constexpr int kDefaultPlaneWidth = 10;

// The key is owned by parent through Qt's parent-child tree, so nothing deletes it here.
QToolButton* MakeKey(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* key = new QToolButton(parent);
    key->setText(caption);
    key->setGeometry(x, y, w, h);
    key->setFocusPolicy(Qt::NoFocus); // the edit field keeps the focus while keys are clicked
    key->setAutoRaise(true);
    return key;
}
} // namespace

TPopupDialogEditFloat::TPopupDialogEditFloat(tObjectControls& store, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), Store(store) {
    // The separator must be known before any text is shown or parsed; the default QLocale supplies
    // it until SetLocale is called.
    DecimalSeparator = DecimalSeparatorOf(QLocale());
    BuildLayout();
    setWindowTitle(Translate("EDIT"));
}

void TPopupDialogEditFloat::BuildLayout() {
    setFixedSize(kClientWidth, kKeyboardHeight + 1 + kEditPanelHeight);
    // The theme finds the panels by these names (the keypad takes the equation panel's colour).
    PanelKeyboard = new QFrame(this);
    PanelKeyboard->setObjectName(QStringLiteral("PanelKeyboard"));
    PanelKeyboard->setGeometry(0, 0, kClientWidth, kKeyboardHeight);
    PanelEditNumber = new QFrame(this);
    PanelEditNumber->setObjectName(QStringLiteral("PanelEditNumber"));
    PanelEditNumber->setGeometry(0, kKeyboardHeight + 1, kClientWidth, kEditPanelHeight);

    // 3 × 4 keypad, and on its right C, backspace and the tall enter key.
    const int column[3] = {4, 46, 88}, row[4] = {4, 40, 76, 112};
    // Column and row index of each digit key. Digit 5 is {1, 1}, so it sits at x 46, y 40; 7, 8
    // and 9 form the top row and 0 sits at the bottom left.
    const int digitAt[10][2] = {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1},
                                {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
    for (int d = 0; d < 10; ++d) {
        SpeedButtonDigit[d] =
            MakeKey(PanelKeyboard, QString::number(d), column[digitAt[d][0]], row[digitAt[d][1]], 40, 34);
        // d is captured by value, so each lambda types its own digit through the same key filter
        // as the keyboard.
        connect(SpeedButtonDigit[d], &QToolButton::clicked, this,
                [this, d] { ButtonNumberClick(SpeedButtonDigit[d]); });
    }
    // The point key goes through ButtonNumberClick, so the filter turns '.' into the locale's
    // separator.
    SpeedButtonPoint = MakeKey(PanelKeyboard, QStringLiteral("."), column[1], row[3], 40, 34);
    connect(SpeedButtonPoint, &QToolButton::clicked, this, [this] { ButtonNumberClick(SpeedButtonPoint); });
    SpeedButtonPlusMinus = MakeKey(PanelKeyboard, QStringLiteral("+/-"), column[2], row[3], 40, 34);
    connect(SpeedButtonPlusMinus, &QToolButton::clicked, this, [this] { SpeedButtonPlusMinusClick(); });
    SpeedButtonClear = MakeKey(PanelKeyboard, QStringLiteral("C"), 132, row[0], 50, 34);
    connect(SpeedButtonClear, &QToolButton::clicked, this, [this] { SpeedButtonClearClick(); });
    SpeedButtonBack = MakeKey(PanelKeyboard, QStringLiteral("\u232B"), 132, row[1], 50, 34);
    connect(SpeedButtonBack, &QToolButton::clicked, this, [this] { SpeedButtonBackClick(); });
    // The enter key reaches from y 76 down to 146, the bottom of row 3.
    SpeedButtonUpdate = MakeKey(PanelKeyboard, QStringLiteral("\u23CE"), 132, row[2], 50, 70);
    connect(SpeedButtonUpdate, &QToolButton::clicked, this, [this] { SpeedButtonUpdateClick(); });
    // Present but not part of the shipped layout.
    SpeedButtonOK = MakeKey(PanelKeyboard, QStringLiteral("OK"), 132, row[3], 50, 34);
    SpeedButtonOK->hide();
    connect(SpeedButtonOK, &QToolButton::clicked, this, [this] { ButtonOkayClick(); });
    SpeedButtonDiv = MakeKey(PanelKeyboard, QStringLiteral("/"), column[0], row[3], 40, 34);
    SpeedButtonDiv->hide();
    connect(SpeedButtonDiv, &QToolButton::clicked, this, [this] { ButtonNumberClick(SpeedButtonDiv); });
    SpeedButtonToggleKeyboard = MakeKey(PanelEditNumber, QStringLiteral("\u2328"), 0, 5, 30, 30);
    SpeedButtonToggleKeyboard->hide();
    connect(SpeedButtonToggleKeyboard, &QToolButton::clicked, this,
            [this] { SpeedButtonToggleKeyboardClick(); });

    // Positions are hundredths of the value, so 1250 stands for 12.5. valueChanged runs
    // TrackBarValueChange, which rewrites the text and previews; code that only wants to move the
    // slider blocks its signals.
    TrackBarValue = new QSlider(Qt::Horizontal, PanelKeyboard);
    TrackBarValue->setGeometry(4, 150, kClientWidth - 8, 26);
    TrackBarValue->setFocusPolicy(Qt::NoFocus);
    connect(TrackBarValue, &QSlider::valueChanged, this, [this] { TrackBarValueChange(); });

    SpeedButtonDecValue = MakeKey(PanelEditNumber, QStringLiteral("\u2212"), 4, 5, 32, 30);
    // Held down, these keys repeat their click. Each click moves the slider by 10 hundredths,
    // which is 0.1.
    SpeedButtonDecValue->setAutoRepeat(true);
    connect(SpeedButtonDecValue, &QToolButton::clicked, this, [this] { SpeedButtonDecValueClick(); });
    EditNumber = new QLineEdit(PanelEditNumber);
    EditNumber->setGeometry(40, 5, 106, 30);
    EditNumber->setAlignment(Qt::AlignCenter);
    // Key presses in the field pass through eventFilter, where the character filter runs.
    EditNumber->installEventFilter(this);
    SpeedButtonIncValue = MakeKey(PanelEditNumber, QStringLiteral("+"), 150, 5, 32, 30);
    SpeedButtonIncValue->setAutoRepeat(true);
    connect(SpeedButtonIncValue, &QToolButton::clicked, this, [this] { SpeedButtonIncValueClick(); });
}

void TPopupDialogEditFloat::SetLanguage(const tLanguage* language) {
    Language = language ? language : &DefaultLanguage;
    setWindowTitle(Translate("EDIT"));
}

void TPopupDialogEditFloat::SetLocale(const QLocale& locale) {
    // Only later typing and display use the new separator; text already in the field is left as it
    // is.
    DecimalSeparator = DecimalSeparatorOf(locale);
}

QString TPopupDialogEditFloat::Translate(const std::string& key) const {
    return QString::fromStdString(Language->GetTranslationPopupDialogEdit(key));
}

void TPopupDialogEditFloat::ShowError(const QString& message) {
    // An injected error handler takes precedence. Otherwise the fallback message box turns each
    // "\r" into a line break.
    if (ShowErrorMessage) {
        ShowErrorMessage(message);
        return;
    }
    QString shown = message;
    shown.replace(QChar('\r'), QChar('\n'));
    QMessageBox::critical(this, windowTitle(), shown, QMessageBox::Ok);
}

// ---- Opening ----

void TPopupDialogEditFloat::SetValidValueBounds(const tValueBounds& VectorBounds) {
    ValueMin = VectorBounds.Min;
    ValueMax = VectorBounds.Max;
    // A lower bound of 0 or above disables the sign key on the next show and makes the filter drop
    // '-'.
    AllowMinus = ValueMin < 0;
}

void TPopupDialogEditFloat::SetInitValue(Single Value) {
    InitValue = Value;
}

void TPopupDialogEditFloat::SetEditData(const std::string& ObjectName, int VectorNr, char VectorComponent) {
    currentObjectName = ObjectName;
    currentVectorNr = VectorNr;
    currentVectorComponent = VectorComponent;
    // Snapshot of the whole vector before any preview. Previews change one component of a copy of
    // it, and Cancel writes it back.
    OriginalVector = Store.GetVector(ObjectName, VectorNr);
    PreviewChangedObject = false;
}

void TPopupDialogEditFloat::GetEditData(std::string& ObjectName, int& VectorNr, char& VectorComponent) const {
    ObjectName = currentObjectName;
    VectorNr = currentVectorNr;
    VectorComponent = currentVectorComponent;
}

void TPopupDialogEditFloat::ClearEditData() {
    // An empty name makes IsObjectEdit false, so previews, commits and Cancel write nothing into
    // the store.
    currentObjectName.clear();
    currentVectorNr = 0;
    PreviewChangedObject = false;
}

void TPopupDialogEditFloat::SetPopupPosition(QPoint Position) {
    // This reads the panels' current placement, so SetKeyboardAboveEditNumber or
    // SetKeyboardBelowEditNumber must come first. With the keyboard above, the field's centre is
    // 40 + 53 = 93 from the left and its top is 181 + 5 = 186 down, so Position (500, 300) moves
    // the dialog to (407, 114).
    move(Position.x() - EditNumber->x() - EditNumber->width() / 2,
         Position.y() - EditNumber->y() - PanelEditNumber->y());
}

void TPopupDialogEditFloat::SetKeyboardAboveEditNumber() {
    KeyboardAbove = true;
    PanelKeyboard->move(0, 0);
    // With the keyboard hidden, the edit panel moves to the top so no gap is left above it.
    PanelEditNumber->move(0, PanelKeyboard->isHidden() ? 0 : PanelKeyboard->height() + 1);
}

void TPopupDialogEditFloat::SetKeyboardBelowEditNumber() {
    KeyboardAbove = false;
    PanelEditNumber->move(0, 0);
    PanelKeyboard->move(0, PanelEditNumber->height() + 1);
}

void TPopupDialogEditFloat::ShowNonModal() {
    // show() runs showEvent and thus FormShow, which fills the field from InitValue, so bounds and
    // init value must be set before this call.
    show();
    raise();
    activateWindow();
    EditNumber->setFocus();
}

void TPopupDialogEditFloat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TPopupDialogEditFloat::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // accept() and reject() both hide the dialog, so every commit or cancel ends here and resets
    // the bounds to their markers.
    FormClose();
}

void TPopupDialogEditFloat::FormShow() {
    if (ApplyThemeColors) ApplyThemeColors(this);
    SpeedButtonPlusMinus->setEnabled(AllowMinus);
    // Where a bound is the default marker, the track bar uses 100 times the plane width instead:
    // width 10 gives -1000..1000. Real bounds become hundredths, so min 0 and max 5 give 0..500.
    const int planeWidth = PlaneWidth ? PlaneWidth() : kDefaultPlaneWidth;
    int minimum =
        ValueMin == kDefaultBoundMin ? -planeWidth * 100 : RoundHalfEven(static_cast<double>(ValueMin) * 100);
    int maximum =
        ValueMax == kDefaultBoundMax ? planeWidth * 100 : RoundHalfEven(static_cast<double>(ValueMax) * 100);
    // Opening shows the value exactly and changes nothing: the track bar only follows it, widening its
    // range when the value lies outside.
    const int position = RoundHalfEven(static_cast<double>(InitValue) * 100);
    // For example, InitValue 12.5 gives position 1250, so a -1000..1000 range widens to
    // -1000..1250.
    minimum = std::min(minimum, position);
    maximum = std::max(maximum, position);
    {
        // Blocking keeps TrackBarValueChange from replacing the exact text with the slider's
        // rounded value and from previewing on open.
        const QSignalBlocker blocker(TrackBarValue);
        TrackBarValue->setRange(minimum, maximum);
        TrackBarValue->setValue(position);
    }
    // A non-finite initial value leaves the field empty.
    EditNumber->setText(std::isfinite(InitValue) ? ExactSingleText(InitValue, DecimalSeparator) : QString());
    PreviewChangedObject = false;
    // A null RefusedText means nothing has been refused during this opening.
    RefusedText = QString();
    SelectAllText();
}

void TPopupDialogEditFloat::FormClose() {
    ValueMin = kDefaultBoundMin;
    ValueMax = kDefaultBoundMax;
}

void TPopupDialogEditFloat::SelectAllText() {
    // With all text selected, the first typed key replaces the old value.
    EditNumber->setFocus();
    EditNumber->selectAll();
}

// ---- Typing ----

bool TPopupDialogEditFloat::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key; returning false lets the field handle it.
    if (watched != EditNumber || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    // The Delete key arrives with the text "\x7f", which is no character to type: the field deletes.
    if (keyEvent->key() == Qt::Key_Delete) return false;
    const QString text = keyEvent->text();
    if (text.isEmpty()) return false; // cursor keys and the like
    const QChar key = text.at(0);
    // The filter runs before the control-character test so that Enter and Escape commit or cancel
    // here.
    const QChar result = EditNumberKeyPress(key);
    // Enter (13) and Escape (27) are swallowed. Other control characters, such as backspace, reach
    // the field unchanged.
    if (key.unicode() < 32) return key.unicode() == 13 || key.unicode() == 27;
    if (result.isNull()) return true;
    // A substituted character is inserted in place of the typed one. For example, ',' typed under
    // a '.' separator puts '.' into the field.
    if (result != key) {
        EditNumber->insert(QString(result));
        return true;
    }
    return false;
}

QChar TPopupDialogEditFloat::EditNumberKeyPress(QChar Key) {
    const char16_t code = Key.unicode();
    if (code == 13) {
        ButtonOkayClick();
        return {};
    }
    if (code == 27) {
        Cancel();
        return {};
    }
    if (code < 32) return Key;
    const QString text = EditNumber->text();
    // Only one separator is allowed, and none in a fraction. After "3", either ',' or '.' yields
    // the locale separator; after "3/4" or "3.5" it is dropped.
    if (Key == QChar(',') || Key == QChar('.')) {
        if (text.contains(DecimalSeparator) || text.contains(QChar('/'))) return {};
        return DecimalSeparator;
    }
    // The minus sign's position is not checked here; ParseNumber refuses text that does not read
    // as a number.
    if (Key == QChar('-')) return AllowMinus ? Key : QChar();
    if (Key == QChar('/')) {
        // Together with the separator rule, this keeps a fraction to integer/integer.
        if (text.contains(QChar('/')) || text.contains(DecimalSeparator)) return {};
        return Key;
    }
    if (code >= '0' && code <= '9') return Key;
    return {};
}

void TPopupDialogEditFloat::TypeCharacter(QChar Key) {
    // Backspace is handled here because the filter passes control characters through without
    // inserting them.
    if (Key == QChar('\b')) {
        EditNumber->backspace();
        return;
    }
    const QChar result = EditNumberKeyPress(Key);
    // Dropped characters and control results such as Enter, already acted on by the filter, insert
    // nothing.
    if (result.isNull() || result.unicode() < 32) return;
    EditNumber->insert(QString(result));
}

void TPopupDialogEditFloat::ButtonNumberClick(QToolButton* Sender) {
    // The first character of the caption is typed, so the point key and the hidden '/' key go
    // through the same filter as the digits.
    if (Sender && !Sender->text().isEmpty()) TypeCharacter(Sender->text().at(0));
}

void TPopupDialogEditFloat::SpeedButtonPlusMinusClick() {
    QString text = EditNumber->text();
    // Right after opening the whole text is selected, so the sign key starts a new value: a fully
    // selected "2.5" becomes "-". Otherwise the first '-' anywhere is removed or one is put in
    // front, so "2.5" and "-2.5" toggle.
    if (!text.isEmpty() && EditNumber->selectedText() == text) text.clear();
    const qsizetype minus = text.indexOf(QChar('-'));
    if (minus >= 0)
        text.remove(minus, 1);
    else
        text.prepend(QChar('-'));
    EditNumber->setText(text);
    EditNumber->setCursorPosition(static_cast<int>(text.size()));
    EditNumber->setFocus();
}

void TPopupDialogEditFloat::SpeedButtonIncValueClick() {
    // QSlider clamps to its range, so at either end nothing changes and no valueChanged fires.
    // Otherwise TrackBarValueChange updates the text and previews.
    TrackBarValue->setValue(TrackBarValue->value() + 10);
}
void TPopupDialogEditFloat::SpeedButtonDecValueClick() {
    TrackBarValue->setValue(TrackBarValue->value() - 10);
}
void TPopupDialogEditFloat::SpeedButtonBackClick() {
    TypeCharacter(QChar('\b'));
}
void TPopupDialogEditFloat::SpeedButtonClearClick() {
    EditNumber->clear();
}

// ---- Track bar and preview ----

void TPopupDialogEditFloat::TrackBarValueChange() {
    // Position 1250 is shown as 12.5 in FormatFixed's form. The text is reselected so that typing
    // replaces it.
    EditNumber->setText(FormatFixed(TrackBarValue->value() / 100.0, 5, 4, DecimalSeparator));
    SelectAllText();
    PreviewObjectFloat(false);
}

void TPopupDialogEditFloat::SetTrackBarPositionSilently(int position) {
    const QSignalBlocker blocker(TrackBarValue);
    TrackBarValue->setValue(position);
}

void TPopupDialogEditFloat::PreviewObjectFloat(bool Smooth) {
    double value = 0;
    // Text that does not parse, such as a lone "-", changes neither the slider nor the object.
    if (!ParseNumber(EditNumber->text(), value) || !std::isfinite(value)) return;
    // The slider follows the parsed value without firing valueChanged, which would call back into
    // this method.
    SetTrackBarPositionSilently(RoundHalfEven(value * 100));
    if (!IsObjectEdit()) return;
    // The base is the snapshot, not the current object, so only the edited component differs from
    // the vector at opening. Any component letter other than 'x' or 'y' goes to z.
    tVector3f vector = OriginalVector;
    const Single x = static_cast<Single>(value);
    if (currentVectorComponent == 'x')
        vector.x = x;
    else if (currentVectorComponent == 'y')
        vector.y = x;
    else
        vector.z = x;
    // A preview never puts a value into the object that committing would refuse (a negative radius).
    if (!(ValueMin <= x && x <= ValueMax)) return;
    Store.SetVector(currentObjectName, currentVectorNr, vector, Smooth);
    // This flag tells Cancel to write OriginalVector back.
    PreviewChangedObject = true;
    if (PrintEquationInImage) PrintEquationInImage();
}

// ---- Parsing, checking, committing ----

bool TPopupDialogEditFloat::ParseNumber(const QString& text, double& value) const {
    // Text with '/' is a fraction of two whole numbers: "3/4" gives 0.75 and "-3/4" gives -0.75.
    // "3/" and "1.5/2" fail because one side is not an integer.
    const qsizetype slash = text.indexOf(QChar('/'));
    if (slash >= 0) {
        bool numeratorOk = false, denominatorOk = false;
        const qlonglong numerator = text.left(slash).toLongLong(&numeratorOk);
        const qlonglong denominator = text.mid(slash + 1).toLongLong(&denominatorOk);
        if (!numeratorOk || !denominatorOk) return false;
        // A zero denominator gives no finite number; the range check refuses it.
        value = static_cast<double>(numerator) / static_cast<double>(denominator);
        return true;
    }
    QString decimal = text;
    // from_chars reads only '.', so the locale separator is swapped first: "2,5" under a ','
    // separator becomes "2.5".
    decimal.replace(DecimalSeparator, QChar('.'));
    const std::string s = decimal.toStdString();
    if (s.empty()) return false;
    // from_chars must consume the whole string, so "1.5x" and a lone "-" fail. A value too large
    // for a double returns an error code and is refused.
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // "inf", "nan" and "infinity" (pasted text passes the key filter) are words, not numbers.
    return result.ec == std::errc() && result.ptr == s.data() + s.size() && std::isfinite(value);
}

bool TPopupDialogEditFloat::IsNumberInValidValueBounds(Single Number) {
    // NaN is tested explicitly so it can never pass.
    if (!std::isnan(Number) && ValueMin <= Number && Number <= ValueMax) return true;
    QString message = Translate("INVALID_VALUE_DETAILED");
    // Each "%f" in the translated message is replaced in turn, the first by ValueMin and the
    // second by ValueMax. If a placeholder is missing, that bound is simply not shown.
    for (const Single bound : {ValueMin, ValueMax}) {
        const qsizetype at = message.indexOf(QStringLiteral("%f"));
        if (at >= 0) message.replace(at, 2, FormatFixed(bound, 15, 2, DecimalSeparator));
    }
    ShowError(message);
    return false;
}

bool TPopupDialogEditFloat::UpdateObjectFloat() {
    const QString text = EditNumber->text();
    // Empty text is refused without a message.
    if (text.isEmpty()) return false;
    double value = 0;
    if (!ParseNumber(text, value)) {
        ShowError(Translate("INVALID_VALUE"));
        SelectAllText();
        return false;
    }
    constexpr double kLargest = std::numeric_limits<Single>::max();
    // A double beyond the largest float becomes an infinity of the same sign instead of being
    // narrowed. "1e39" gives +infinity, which the range check refuses unless ValueMax is infinite;
    // "0/0" gives NaN, refused the same way.
    const Single number = std::isnan(value) ? std::numeric_limits<Single>::quiet_NaN()
                          : std::fabs(value) > kLargest
                              ? std::copysign(std::numeric_limits<Single>::infinity(), value)
                              : static_cast<Single>(value);
    if (!IsNumberInValidValueBounds(number)) {
        SelectAllText();
        return false;
    }
    // ResultNumber is set before the callback runs, because the wired callback reads it.
    ResultNumber = number;
    ResultString = text;
    // The committed value replaces the preview, so a later Cancel must not restore the snapshot.
    PreviewChangedObject = false;
    if (IsObjectEdit() && UpdateVectorComponentFromFloatEditor) UpdateVectorComponentFromFloatEditor();
    return true;
}

void TPopupDialogEditFloat::ButtonOkayClick() {
    // accept() hides the dialog, which runs FormClose.
    if (UpdateObjectFloat()) accept();
}

void TPopupDialogEditFloat::SpeedButtonUpdateClick() {
    // The enter key commits but keeps the popup open, with the text selected for the next value.
    if (UpdateObjectFloat()) SelectAllText();
}

void TPopupDialogEditFloat::ClosePopupDialogEditFloat() {
    if (!isVisible()) return;
    // One click on the equation panel commits in passing more than once; the refusal is told the first time.
    if (!RefusedText.isNull() && EditNumber->text() == RefusedText) return;
    // Once the text differs from the refused text, the next click tries to commit again and may
    // show a new message.
    if (UpdateObjectFloat())
        accept();
    else
        RefusedText = EditNumber->text();
}

void TPopupDialogEditFloat::CancelEdit() {
    if (isVisible()) Cancel();
}

void TPopupDialogEditFloat::CommitOrCancel() {
    if (!isVisible()) return;
    double value = 0;
    // The text is checked here as a double first, so UpdateObjectFloat, which shows messages on
    // refusal, runs only for text it will accept. "0/0" gives NaN and fails this comparison.
    const bool acceptable = ParseNumber(EditNumber->text(), value) && ValueMin <= value && value <= ValueMax;
    if (acceptable && UpdateObjectFloat()) {
        accept();
        return;
    }
    Cancel();
}

void TPopupDialogEditFloat::Cancel() {
    // A cancelled object edit leaves the object as it was before the popup opened.
    if (IsObjectEdit() && PreviewChangedObject) {
        // The snapshot is written back with Smooth false.
        Store.SetVector(currentObjectName, currentVectorNr, OriginalVector, false);
        PreviewChangedObject = false;
        if (PrintEquationInImage) PrintEquationInImage();
    }
    // reject() hides the dialog and runs FormClose.
    reject();
}

void TPopupDialogEditFloat::SpeedButtonToggleKeyboardClick() {
    // The shift is 180 + 1 = 181 pixels: the keypad plus its one-pixel gap.
    const int shift = PanelKeyboard->height() + 1;
    if (PanelKeyboard->isVisible()) {
        PanelKeyboard->hide();
        setFixedHeight(PanelEditNumber->height());
        PanelEditNumber->move(0, 0);
        // With the keyboard above, the window moves down by the shift so the edit field keeps its
        // place on screen: a window at y 100 moves to 281. Showing the keypad again moves it back
        // up.
        if (KeyboardAbove) move(x(), y() + shift);
    } else {
        PanelKeyboard->show();
        setFixedHeight(PanelEditNumber->height() + shift);
        if (KeyboardAbove) {
            PanelEditNumber->move(0, shift);
            move(x(), y() - shift);
        } else {
            // With the keyboard below, the window stays put and the keypad is placed under the
            // edit panel.
            PanelKeyboard->move(0, PanelEditNumber->height() + 1);
        }
    }
}

void ConnectNumberPopupToEquationPanel(TPopupDialogEditFloat& popup, TEquationPanel& panel) {
    // popup and panel are captured by reference, so each must outlive the callbacks stored in the
    // other.
    panel.ClosePopupDialogEditFloat = [&popup] { popup.ClosePopupDialogEditFloat(); };
    panel.PrintEditLineAtPosition = [&popup](const tEquationEditRequest& request) {
        popup.ClosePopupDialogEditFloat();
        // Refused or empty text must not follow the popup to the new number: the old edit ends as if
        // cancelled (a preview taken back), and the popup opens afresh with the new slot's value and range.
        popup.CancelEdit();
        // Both calls above leave the popup hidden, so ShowNonModal raises a fresh showEvent. The
        // edit data, bounds and init value are set before it because FormShow reads them.
        popup.SetPopupPosition(request.ScreenPosition);
        popup.SetEditData(request.ObjectName, request.VectorNr, request.VectorComponent);
        popup.SetValidValueBounds(request.Bounds);
        popup.SetInitValue(request.InitValue);
        popup.ShowNonModal();
    };
    popup.UpdateVectorComponentFromFloatEditor = [&popup, &panel] {
        std::string name;
        int vectorNr = 0;
        // This default is overwritten by GetEditData.
        char component = 'x';
        popup.GetEditData(name, vectorNr, component);
        panel.UpdateVectorComponentFromFloatEditor(name, vectorNr, component, popup.ResultNumber);
    };
    popup.PrintEquationInImage = [&panel] { panel.PrintEquationInImage(); };
}
