// The text popup: layout with the German on-screen keyboard, the 70-character limit, Shift, and the rename
// command.
#include "uPopupDialogEditText.h"

#include "TavikObjectsProcedures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {
// Builds a fixed-size tool dialog with a single-line edit field and a hideable on-screen German
// keyboard, and carries out the rename command with it. BuildLayout places every key at fixed
// pixel positions. Clicked character keys go through SpeedButtonAlphaNumClick to TypeLimited,
// which inserts at the cursor only below kMaxLength. Physical keys pass through eventFilter and
// EditTextKeyPress. FormShow runs on each show and starts with the keyboard hidden; the toggle
// button then grows the dialog, and when the keyboard is above it shifts the window so the edit
// field keeps its place on screen. RenameObject opens the dialog modally and hands the typed text
// to RenameObjectTo.
constexpr int kClientWidth = 662;
constexpr int kKeyboardHeight = 169;
constexpr int kEditPanelHeight = 40;
// kPitch is the step from one key's left edge to the next: a 36-pixel key plus a 2-pixel gap.
constexpr int kPitch = 38, kKeyWidth = 36, kKeyHeight = 31;
// Rows are 33 pixels apart (31 key height plus 2 gap); the last row ends at 134 + 31 = 165, inside
// the 169-pixel keyboard panel.
const int kRowY[5] = {2, 35, 68, 101, 134};

QToolButton* MakeKey(QWidget* parent, const QString& caption, int x, int y, int w) {
    auto* key = new QToolButton(parent);
    key->setText(caption);
    key->setGeometry(x, y, w, kKeyHeight);
    // Without focus the keys never take the cursor away from EditText, where insert() and
    // backspace() act.
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

// Turns each carriage return into a line feed; used only for the fallback message box's text.
QString WithLineBreaks(QString text) {
    return text.replace(QChar('\r'), QChar('\n'));
}
} // namespace

TPopupDialogEditText::TPopupDialogEditText(QWidget* parent) : QDialog(parent, Qt::Tool) {
    BuildLayout();
    setWindowTitle(Translate("EDIT"));
}

void TPopupDialogEditText::SetLanguage(const tLanguage* language) {
    // A null language falls back to the dialog's own tLanguage member, so Translate always has an
    // object to ask.
    Language = language ? language : &DefaultLanguage;
    setWindowTitle(Translate("EDIT"));
}

QString TPopupDialogEditText::Translate(const std::string& key) const {
    return QString::fromStdString(Language->GetTranslationPopupDialogEdit(key));
}

QToolButton* TPopupDialogEditText::AddCharacterKey(const QString& caption, int x, int y, bool letter) {
    QToolButton* key = MakeKey(PanelKeyboard, caption, x, y, kKeyWidth);
    // The lambda captures the button itself, so the handler reads the caption shown at click time,
    // which Shift may have upper-cased.
    connect(key, &QToolButton::clicked, this, [this, key] { SpeedButtonAlphaNumClick(key); });
    CharacterKeys.push_back(key);
    // Only keys in LetterKeys are re-cased by MakeUpperCase and MakeLowerCase.
    if (letter) LetterKeys.push_back(key);
    return key;
}

void TPopupDialogEditText::BuildLayout() {
    // 169 + 1 gap + 40 = 210 pixels high; FormShow shrinks this to the edit panel alone.
    setFixedSize(kClientWidth, kKeyboardHeight + 1 + kEditPanelHeight);
    PanelKeyboard = new QFrame(this);
    PanelKeyboard->setGeometry(0, 0, kClientWidth, kKeyboardHeight);
    PanelEditText = new QFrame(this);
    PanelEditText->setGeometry(0, kKeyboardHeight + 1, kClientWidth, kEditPanelHeight);

    // Places one key per character from x0, 38 pixels apart, and returns the x just past the last
    // key so another key can follow. Example: the 11 digit-row keys from x = 4 return 4 + 11 × 38
    // = 422, where backspace starts.
    const auto row = [&](const QString& keys, int x0, int y, bool letters) {
        int x = x0;
        for (const QChar c : keys) {
            // ß is never a letter key, so Shift never changes its caption.
            AddCharacterKey(QString(c), x, y, letters && c.isLetter() && c != QChar(0x00DF));
            x += kPitch;
        }
        return x;
    };
    const int afterDigits = row(QStringLiteral("1234567890\u00DF"), 4, kRowY[0], false);
    SpeedButtonBack = MakeKey(PanelKeyboard, QStringLiteral("\u232B"), afterDigits, kRowY[0], 56);
    connect(SpeedButtonBack, &QToolButton::clicked, this, [this] { SpeedButtonBackClick(); });
    row(QStringLiteral("qwertzuiop\u00FC"), 14, kRowY[1], true);
    row(QStringLiteral("asdfghjkl\u00F6\u00E4"), 24, kRowY[2], true);
    SpeedButtonShift = MakeKey(PanelKeyboard, QStringLiteral("\u21E7"), 4, kRowY[3], 56);
    SpeedButtonShift->setCheckable(true); // latching
    connect(SpeedButtonShift, &QToolButton::clicked, this, [this] { SpeedButtonShiftClick(); });
    // Shift spans 4 to 60, so letters start at 62; seven keys end at 62 + 7 × 38 = 328, where the
    // comma and minus follow.
    const int afterLetters = row(QStringLiteral("yxcvbnm"), 62, kRowY[3], true);
    row(QStringLiteral(",-"), afterLetters, kRowY[3], false);
    const int afterBrackets = row(QStringLiteral("()&"), 62, kRowY[4], false);
    // The space bar starts after "()&" at 62 + 3 × 38 = 176 and spans seven pitches minus the
    // trailing gap: 7 × 38 − 2 = 264 pixels.
    SpeedButtonSpace = MakeKey(PanelKeyboard, QString(), afterBrackets, kRowY[4], 7 * kPitch - 2);
    connect(SpeedButtonSpace, &QToolButton::clicked, this, [this] { SpeedButtonSpaceClick(); });
    // Numeric block.
    const int nx = 492;
    const QString block[4] = {QStringLiteral("789/"), QStringLiteral("456*"), QStringLiteral("123-"),
                              QStringLiteral("0.+")};
    // The numeric block fills rows 1 to 4 from x = 492; four keys end at 492 + 4 × 38 = 644,
    // within the 662-pixel width.
    for (int r = 0; r < 4; ++r) row(block[r], nx, kRowY[r + 1], false);

    // The toggle sits on the edit panel so it stays reachable while the keyboard is hidden;
    // FormShow unchecks it on each show.
    SpeedButtonToggleKeyboard = MakeKey(PanelEditText, QStringLiteral("\u2328"), 4, 5, 40);
    SpeedButtonToggleKeyboard->setCheckable(true);
    connect(SpeedButtonToggleKeyboard, &QToolButton::clicked, this,
            [this] { SpeedButtonToggleKeyboardClick(); });
    EditText = new QLineEdit(PanelEditText);
    EditText->setGeometry(50, 5, 520, 30);
    EditText->setMaxLength(kMaxLength); // also bounds pasted text
    // Physical key presses reach eventFilter before the line edit handles them.
    EditText->installEventFilter(this);
    ButtonOkay = new QPushButton(QStringLiteral("OK"), PanelEditText);
    ButtonOkay->setGeometry(578, 5, 80, 30);
    // Enter is handled by the key filter, which calls ButtonOkayClick; this keeps the button from
    // becoming the default when it gets focus.
    ButtonOkay->setAutoDefault(false);
    connect(ButtonOkay, &QPushButton::clicked, this, [this] { ButtonOkayClick(); });
}

void TPopupDialogEditText::SetKeyboardAboveEditText() {
    KeyboardAbove = true;
    PanelKeyboard->move(0, 0);
    // With the keyboard hidden the edit panel moves to the top; otherwise it sits at 169 + 1 =
    // 170.
    PanelEditText->move(0, PanelKeyboard->isHidden() ? 0 : PanelKeyboard->height() + 1);
}

void TPopupDialogEditText::SetKeyboardBelowEditText() {
    KeyboardAbove = false;
    PanelEditText->move(0, 0);
    PanelKeyboard->move(0, PanelEditText->height() + 1);
}

void TPopupDialogEditText::SetPopupPosition(QPoint Position) {
    // Subtracts the frame's extra width and height and the edit field's offset inside the dialog,
    // plus 3 pixels down, so the edit field lands near Position.
    move(Position.x() + width() - frameGeometry().width() - EditText->x(),
         Position.y() + height() - frameGeometry().height() - EditText->y() + 3);
    // FormShow reads and clears this flag, so a given position counts for the next showing only.
    PositionGiven = true;
}

void TPopupDialogEditText::MakeUpperCase() {
    // Upper-casing turns ä, ö, ü into Ä, Ö, Ü; the typed character is taken from this caption.
    for (QToolButton* key : LetterKeys) key->setText(key->text().toUpper());
}

void TPopupDialogEditText::MakeLowerCase() {
    for (QToolButton* key : LetterKeys) key->setText(key->text().toLower());
}

void TPopupDialogEditText::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TPopupDialogEditText::FormShow() {
    // Every showing starts compact: keyboard hidden, toggle unchecked, edit panel at the top,
    // height 40.
    PanelKeyboard->hide();
    SpeedButtonToggleKeyboard->setChecked(false);
    PanelEditText->move(0, 0);
    setFixedHeight(PanelEditText->height());
    if (!PositionGiven) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    PositionGiven = false;
    EditText->setFocus();
    // Selecting everything lets the first typed key replace the old text.
    EditText->selectAll();
}

bool TPopupDialogEditText::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on EditText are filtered; every other event goes to the base class.
    if (watched != EditText || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // The Delete key arrives with the text "\x7f"; it deletes, also at the length limit.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys without text (arrows, Home, Shift) pass untouched, so moving the cursor still works at
    // the limit.
    if (text.isEmpty()) return false;
    const QChar key = text.at(0);
    const QChar result = EditTextKeyPress(key);
    // Returning true consumes the key. Example: at 70 characters, 'a' yields a null character and
    // is dropped, while Backspace (code 8) passes.
    return result.isNull();
}

QChar TPopupDialogEditText::EditTextKeyPress(QChar Key) {
    const char16_t code = Key.unicode();
    // 13 is carriage return (Enter), 27 Escape and 8 Backspace.
    if (code == 13) {
        ButtonOkayClick();
        return {};
    }
    if (code == 27) {
        reject();
        return {};
    }
    if (code == 8) return Key;
    if (EditText->text().size() >= kMaxLength) return {};
    return Key;
}

void TPopupDialogEditText::TypeLimited(QChar character) {
    // At the limit the click does nothing, and Shift stays latched.
    if (EditText->text().size() >= kMaxLength) return;
    EditText->insert(QString(character));
    // Shift acts on one character: after each insert the captions return to lower case and the
    // latch is released.
    MakeLowerCase();
    SpeedButtonShift->setChecked(false);
}

void TPopupDialogEditText::SpeedButtonAlphaNumClick(QToolButton* Sender) {
    // The space bar's empty caption would be skipped here; it has its own handler.
    if (Sender && !Sender->text().isEmpty()) TypeLimited(Sender->text().at(0));
}

void TPopupDialogEditText::SpeedButtonShiftClick() {
    if (SpeedButtonShift->isChecked())
        MakeUpperCase();
    else
        MakeLowerCase();
}

void TPopupDialogEditText::SpeedButtonSpaceClick() {
    TypeLimited(QChar(' '));
}
void TPopupDialogEditText::SpeedButtonBackClick() {
    EditText->backspace();
}

void TPopupDialogEditText::SpeedButtonToggleKeyboardClick() {
    // The keyboard's height plus the 1-pixel gap: 170 pixels.
    const int shift = PanelKeyboard->height() + 1;
    if (PanelKeyboard->isVisible()) {
        PanelKeyboard->hide();
        setFixedHeight(PanelEditText->height());
        PanelEditText->move(0, 0);
        // With the keyboard above, the window moves down by 170 so the edit field keeps its screen
        // position; showing it moves the window up by the same amount.
        if (KeyboardAbove) move(x(), y() + shift);
    } else {
        PanelKeyboard->show();
        setFixedHeight(PanelEditText->height() + shift);
        if (KeyboardAbove) {
            PanelKeyboard->move(0, 0);
            PanelEditText->move(0, shift);
            move(x(), y() - shift);
        } else {
            PanelEditText->move(0, 0);
            // Below the edit field the dialog grows downward and the window stays put.
            PanelKeyboard->move(0, PanelEditText->height() + 1);
        }
    }
}

void TPopupDialogEditText::ButtonOkayClick() {
    // ResultString must be set before accept(); RenameObject reads it once exec() returns.
    ResultString = EditText->text();
    accept();
}

std::string RenameObjectTo(tObjectControls& store, const tLanguage& language, const std::string& oldName,
                           const QString& typedName, const tRenameDialogs& dialogs) {
    // " Kugel " becomes "Kugel"; a name of blanks only becomes empty.
    const std::string name = typedName.trimmed().toStdString();
    if (name.empty()) {
        // The message is English only when the language reports "ENGLISH"; otherwise German.
        const QString message = language.GetLanguage() == "ENGLISH"
                                    ? QStringLiteral("The name must not be empty.")
                                    : QStringLiteral("Der Name darf nicht leer sein.");
        if (dialogs.ShowError)
            dialogs.ShowError(message);
        else
            QMessageBox::critical(nullptr, QString(), message, QMessageBox::Ok);
        return {};
    }
    // An unchanged name or a missing object returns empty without any message.
    if (name == oldName || !store.ObjectExists(oldName)) return {};
    // A free name is applied directly; a failing ChangeName also yields empty.
    if (store.AllowedToChangeName(name)) return store.ChangeName(oldName, name) ? name : std::string();
    const std::string offered = store.GenerateValidName(name);
    QString question =
        QString::fromStdString(language.GetTranslationMessageDlgs("ERROR_OBJECT_ALREADY_EXISTS"));
    // The first "%s" takes the typed name, the second the offered name; with fewer placeholders
    // the remaining values are skipped.
    for (const std::string& value : {name, offered}) {
        const qsizetype at = question.indexOf(QStringLiteral("%s"));
        if (at >= 0) question.replace(at, 2, QString::fromStdString(value));
    }
    // A set AskYesNo replaces the fallback critical box, which gets Yes and No buttons.
    const bool yes = dialogs.AskYesNo
                         ? dialogs.AskYesNo(question)
                         : QMessageBox::critical(nullptr, QString(), WithLineBreaks(question),
                                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!yes) return {};
    // Renames only after Yes, to the generated name, not the typed one.
    return store.ChangeName(oldName, offered) ? offered : std::string();
}

std::string RenameObject(tObjectControls& store, const tLanguage& language, TPopupDialogEditText& popup,
                         const std::string& oldName, const tRenameDialogs& dialogs) {
    popup.EditText->setText(QString::fromStdString(oldName));
    popup.setWindowTitle(QString::fromStdString(language.GetTranslationPopupDialogEdit("RENAME")));
    popup.SetKeyboardBelowEditText();
    // Escape or closing the dialog returns empty; nothing is renamed.
    if (popup.exec() != QDialog::Accepted) return {};
    return RenameObjectTo(store, language, oldName, popup.ResultString, dialogs);
}
