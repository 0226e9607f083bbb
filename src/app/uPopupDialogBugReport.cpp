// Layout and behaviour of the error-report dialog (fixed English texts in every interface language).
#include "uPopupDialogBugReport.h"

#include "TavikBugReport.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Sets the size in pixels rather than points, so the text keeps the same pixel height whatever the
// screen's DPI setting.
QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Makes a fixed-height band painted in a solid colour. Auto-fill is switched on because the
// palette's Window colour is only painted when it is set, so without it the colour would not show.
QFrame* Strip(QWidget* parent, const QColor& color, int height) {
    auto* strip = new QFrame(parent);
    strip->setFixedHeight(height);
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, color);
    strip->setPalette(pal);
    return strip;
}

} // namespace

// The window is a non-modal tool window. A dark heading strip sits above a read-only memo, with a
// light status strip below. The "no error occurred" and "xxxxx" texts are placeholders that
// FormShow replaces each time the dialog is shown.
TDialogBugReport::TDialogBugReport(tBugReport& BugReport, QWidget* Parent)
    : QDialog(Parent, Qt::Tool), Report(BugReport) {
    setObjectName(QStringLiteral("DialogBugReport"));
    setWindowTitle(QStringLiteral("BugReport"));
    setModal(false);
    resize(494, 428);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QFrame* top = Strip(this, QColor(27, 27, 27), 33);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(8, 0, 8, 0);
    auto* heading = new QLabel(QStringLiteral("The following error has occurred:"), top);
    heading->setObjectName(QStringLiteral("LabelHeading"));
    heading->setFont(PixelFont(QStringLiteral("Liberation Sans"), 16));
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(headingPalette);
    topLayout->addWidget(heading);
    layout->addWidget(top);

    auto* middle = new QFrame(this);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(5, 5, 5, 5);
    MemoErrorMessage = new QPlainTextEdit(middle);
    MemoErrorMessage->setObjectName(QStringLiteral("MemoErrorMessage"));
    MemoErrorMessage->setReadOnly(true);
    MemoErrorMessage->setFrameShape(QFrame::NoFrame);
    MemoErrorMessage->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 13));
    QPalette memoPalette = MemoErrorMessage->palette();
    memoPalette.setColor(QPalette::Base, QColor(245, 245, 245));
    memoPalette.setColor(QPalette::Text, Qt::black);
    MemoErrorMessage->setPalette(memoPalette);
    MemoErrorMessage->setPlainText(QStringLiteral("no error occurred"));
    middleLayout->addWidget(MemoErrorMessage);
    // Stretch factor 1 gives the memo all extra height when the dialog is resized, while the two
    // strips keep their fixed heights.
    layout->addWidget(middle, 1);

    QFrame* bottom = Strip(this, QColor(233, 233, 233), 29);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 2, 4, 2);
    auto* modulLabel = new QLabel(QStringLiteral("Modul:"), bottom);
    modulLabel->setFont(PixelFont(QStringLiteral("Liberation Sans"), 13));
    LabelStatus = new QLabel(QStringLiteral("xxxxx"), bottom);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setFont(PixelFont(QStringLiteral("Liberation Sans"), 13));
    for (QLabel* label : {modulLabel, LabelStatus}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
    }
    ButtonClearError = new QPushButton(QStringLiteral("Clear"), bottom);
    ButtonClearError->setObjectName(QStringLiteral("ButtonClearError"));
    bottomLayout->addWidget(modulLabel);
    // The stretching status label takes the spare width and pushes the Clear button to the right
    // edge.
    bottomLayout->addWidget(LabelStatus, 1);
    bottomLayout->addWidget(ButtonClearError);
    layout->addWidget(bottom);

    connect(ButtonClearError, &QPushButton::clicked, this, [this] { ButtonClearErrorClick(); });
}

void TDialogBugReport::FormShow() {
    // The report separates its date line (and the lines of a matrix dump) with carriage returns.
    QString text = QString::fromStdString(Report.GetErrorMessage());
    // Pairs are replaced before single carriage returns. For "a\r\nb" this order gives "a\nb"; the
    // reverse order would give "a\n\nb" with an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    MemoErrorMessage->setPlainText(text);
    LabelStatus->setText(QString::fromStdString(Report.GetErrorType()));
}

// Deletes the report, then refills the memo and label from it at once, so the open dialog shows
// what the report now returns.
void TDialogBugReport::ButtonClearErrorClick() {
    Report.DeleteErrorMessage();
    FormShow();
}

// Closing discards the report, so the next error starts from an empty report.
void TDialogBugReport::FormClose() {
    Report.DeleteErrorMessage();
}

// Each show refreshes the contents and centres the dialog on the primary screen's available area,
// using the current width and height. Without a primary screen the position is left as it is.
void TDialogBugReport::showEvent(QShowEvent* Event) {
    FormShow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(Event);
}

void TDialogBugReport::closeEvent(QCloseEvent* Event) {
    FormClose();
    QDialog::closeEvent(Event);
}

// The visibility check means a done on a dialog that is already hidden does not discard the
// report.
void TDialogBugReport::done(int Result) {
    // Escape and the window's close button both end here.
    if (isVisible()) FormClose();
    QDialog::done(Result);
}
