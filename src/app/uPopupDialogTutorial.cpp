// Layout of the tutorial window (German texts in every interface language) and its close button.
#include "uPopupDialogTutorial.h"

#include "TavikSettings.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The object name lets a style sheet or palette rule pick out this panel, and autoFillBackground
// makes the frame paint its own window colour instead of letting the parent show through.
QFrame* Panel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    return panel;
}

// One column: a heading and three pairs of action and effect.
QFrame* Column(const QString& name, const QString& textPanelName, const QString& heading,
               const QStringList& pairs, QWidget* parent) {
    QFrame* column = Panel(name, parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* title = new QLabel(heading, column);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    title->setFont(titleFont);
    layout->addWidget(title);
    QFrame* text = Panel(textPanelName, column);
    auto* grid = new QGridLayout(text);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(12);
    // The list is read two entries at a time as action and effect, and i + 1 < size drops a
    // trailing entry that has no partner; six entries give grid rows 0, 1 and 2.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        auto* action = new QLabel(pairs[i], text);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        grid->addWidget(action, i / 2, 0);
        grid->addWidget(new QLabel(pairs[i + 1], text), i / 2, 1);
    }
    layout->addWidget(text);
    // When the other column is taller, the stretch takes up the spare height, so heading and pairs
    // stay at the top.
    layout->addStretch(1);
    return column;
}

} // namespace

TPopupDialogTutorial::TPopupDialogTutorial(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("PopupDialogTutorial"));
    setWindowTitle(QStringLiteral("Einführung"));
    // The dialog is not modal, so the main window stays usable while it is open.
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame* border = Panel(QStringLiteral("PanelTutorial"), this);
    outer->addWidget(border);
    auto* layout = new QVBoxLayout(border);
    // The one-pixel margin lets the border panel show as a frame line around the body; the
    // one-pixel spacing between the columns works the same way as a divider.
    layout->setContentsMargins(1, 1, 1, 1);
    QFrame* body = Panel(QStringLiteral("PanelTutorialText"), border);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(1);
    columns->addWidget(
        Column(QStringLiteral("PanelTutorialLeft"), QStringLiteral("PanelTutorialText1"),
               QStringLiteral("Geräte mit Maus-Steuerung"),
               {QStringLiteral("Linke Maustaste:"), QStringLiteral("Objekt auswählen"),
                QStringLiteral("Rechte Maustaste:"), QStringLiteral("Weitere Objekte auswählen"),
                QStringLiteral("Mausrad:"), QStringLiteral("Zoomen")},
               body));
    columns->addWidget(Column(QStringLiteral("PanelTutorialRight"), QStringLiteral("PanelTutorialText2"),
                              QStringLiteral("Geräte mit Touch-Steuerung"),
                              {QStringLiteral("Tippen:"), QStringLiteral("Objekt auswählen"),
                               QStringLiteral("Lange drücken:"), QStringLiteral("Weitere Objekte auswählen"),
                               QStringLiteral("2 Finger spreizen:"), QStringLiteral("Zoomen")},
                              body));
    // Stretch factor 1 gives the body all the extra height, so the button row keeps its own
    // height.
    layout->addWidget(body, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(12, 8, 12, 12);
    buttons->addStretch(1);
    ButtonClose = new QPushButton(QStringLiteral("Schließen"), border);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);
    connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
    resize(640, 260);
}

void TPopupDialogTutorial::ButtonCloseClick() {
    // The setting is written before close(), so the tutorial does not appear again at the next
    // start once this button is used.
    WriteBooleanSetting(QString::fromLatin1(kSettingShowTutorial), false);
    close();
}

void TPopupDialogTutorial::showEvent(QShowEvent* Event) {
    // Centres the window on the primary screen's free area each time it is shown, using its
    // current size; with no primary screen it stays where it is. Example: a 640x260 window in a
    // 1920x1040 area at the origin gives centre (959,519) minus (320,130), so the window moves to
    // (639,389).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(Event);
}
