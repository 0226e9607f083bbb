// The calculation report window: prints the object's report onto its own canvas and shows the picture.
#include "uPopupDialogShowCalculation.h"

#include "TavikLanguages.h"
#include "TavikNotationPainter.h"
#include "TavikReportExport.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TPopupDialogShowCalculation::TPopupDialogShowCalculation(const tReportEnvironment& environment,
                                                         QWidget* parent)
    : QDialog(parent, Qt::Tool), Environment(environment) {
    setObjectName(QStringLiteral("PopupDialogShowCalculation"));
    setModal(false);
    // The starting size leaves room for the 892-pixel report, its 10-pixel left margin and the
    // vertical scroll bar.
    resize(938, 676);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ScrollBoxEquation = new QScrollArea(this);
    ScrollBoxEquation->setObjectName(QStringLiteral("ScrollBoxEquation"));
    // The picture has a fixed width, and the label keeps its own size, so the area scrolls only
    // vertically.
    ScrollBoxEquation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxEquation->setWidgetResizable(false);
    ImageCalculation = new QLabel;
    ImageCalculation->setObjectName(QStringLiteral("ImageCalculation"));
    ImageCalculation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This 10-pixel left margin matches the extra 10 added to the label's width in
    // UpdateImageCalculation.
    ImageCalculation->setContentsMargins(10, 0, 0, 0);
    ScrollBoxEquation->setWidget(ImageCalculation);
    column->addWidget(ScrollBoxEquation, 1);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(10, 8, 10, 8);
    // The stretch pushes both buttons to the right end of the strip.
    strip->addStretch(1);
    ButtonSave = new QPushButton(QStringLiteral("Exportieren ..."), this);
    ButtonSave->setObjectName(QStringLiteral("ButtonSave"));
    ButtonClose = new QPushButton(QStringLiteral("Schließen"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    strip->addWidget(ButtonSave);
    strip->addWidget(ButtonClose);
    column->addLayout(strip);
    // Closing hides the window, and hideEvent then calls FormClose, which drops the canvas and the
    // picture.
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ButtonSave, &QPushButton::clicked, this, &TPopupDialogShowCalculation::ButtonSaveClick);
    // This title stays only until SetTexts puts in the translated one.
    setWindowTitle(QStringLiteral("Rechnung"));
}

TPopupDialogShowCalculation::~TPopupDialogShowCalculation() = default;

void TPopupDialogShowCalculation::SetTexts(const tLanguage& language) {
    setWindowTitle(QString::fromStdString(language.GetTranslationPopupDialogCalculation("CALCULATION")));
    ButtonSave->setText(QString::fromStdString(language.GetTranslationPopupDialogCalculation("EXPORT")));
    ButtonClose->setText(QString::fromStdString(language.GetTranslationPopupDialogCalculation("CLOSE")));
}

void TPopupDialogShowCalculation::ShowFor(const std::string& name) {
    // The same object, still open with its canvas, is only brought to the front and not printed
    // again.
    if (isVisible() && CanvasReport && name == ObjectName) {
        raise();
        activateWindow();
        return;
    }
    ObjectName = name;
    if (ApplyThemeColors) ApplyThemeColors(this);
    // The canvas is made once per opening. Environment.Language is a reference member, so the
    // lambda captures the program's language, which must outlive the window.
    if (!CanvasReport) {
        CanvasReport = std::make_unique<tCanvasReportProcedures>(Metrics, BackgroundColor, FontColor);
        const tLanguage& language = Environment.Language;
        CanvasReport->SetReportTextSource([&language](int number) { return language.GetString(number); });
    }
    SetTexts(Environment.Language);
    UpdateImageCalculation();
    // Each new report is shown from its top.
    ScrollBoxEquation->verticalScrollBar()->setValue(0);
    if (!isVisible()) {
        show();
        // The window is centred only when it first appears; a window already visible for another
        // object keeps its position.
        if (parentWidget() != nullptr) {
            const QRect screen = parentWidget()->screen()->availableGeometry();
            move(screen.center() - rect().center());
        }
    }
    raise();
    activateWindow();
}

void TPopupDialogShowCalculation::UpdateImageCalculation() {
    if (!CanvasReport) return;
    // A report belongs to its object: once the object is gone there is nothing left to print.
    if (!Environment.Objects.ObjectExists(ObjectName)) {
        // close() leads through hideEvent to FormClose, so the canvas is gone afterwards.
        close();
        return;
    }
    CanvasReport->PlotNumbersAsFraction = NumbersAsFraction ? NumbersAsFraction() : false;
    // The colours are set before every print, so a changed theme also reaches a reprint.
    CanvasReport->DefaultCanvasColor = BackgroundColor;
    CanvasReport->DefaultFontColor = FontColor;
    // PrintReport sizes Image to 892 × 8000 pixels and trims it; the outcome is kept for
    // Outcome().
    LastOutcome = PrintReport(Environment, *CanvasReport, Image, ObjectName, BackgroundColor);
    const qreal ratio = devicePixelRatioF();
    QImage picture = RenderNotationLayout(Image, ratio);
    ImageCalculation->setPixmap(QPixmap::fromImage(picture));
    // The label takes the trimmed picture's height and its width plus the 10-pixel left margin.
    ImageCalculation->setFixedSize(Image.Width + 10, Image.Height);
    // The viewport and the label are filled with the report's background, so the space around a
    // short report matches it.
    QPalette pal = ScrollBoxEquation->viewport()->palette();
    pal.setColor(QPalette::Window, NotationQColor(BackgroundColor));
    ScrollBoxEquation->viewport()->setPalette(pal);
    ScrollBoxEquation->viewport()->setAutoFillBackground(true);
    ImageCalculation->setPalette(pal);
    ImageCalculation->setAutoFillBackground(true);
}

void TPopupDialogShowCalculation::FormClose() {
    // Releasing the canvas makes HasCanvas false and stops ButtonSaveClick and
    // UpdateImageCalculation until ShowFor builds a new one.
    CanvasReport.reset();
    Image = tNotationLayout();
    ImageCalculation->clear();
}

void TPopupDialogShowCalculation::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    FormClose();
}

void TPopupDialogShowCalculation::ButtonSaveClick() {
    // A closed window has no report to export.
    if (!CanvasReport) return;
    // An injected callback supplies the name when set; otherwise the platform's save dialog asks
    // for it.
    QString fileName = GetExportFileName
                           ? GetExportFileName()
                           : QFileDialog::getSaveFileName(this, ButtonSave->text(), QString(),
                                                          QStringLiteral("PDF (*.pdf);;PNG (*.png)"));
    if (fileName.isEmpty()) return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Any other extension gets ".pdf" appended. For example, "calc" becomes "calc.pdf" and
    // "calc.txt" becomes "calc.txt.pdf".
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) fileName += QStringLiteral(".pdf");
    QString error;
    // The footer carries the current date and time; a successful export returns without a message.
    if (ExportReport(Image, fileName, ReportFooter(Environment.Language, QDateTime::currentDateTime()), error))
        return;
    // The translated message's two lowest-numbered placeholders receive the file name without its
    // folder and the exporter's error text.
    const QString message =
        QString::fromStdString(Environment.Language.GetTranslationPopupDialogCalculation("EXPORT_FAILED"))
            .arg(QFileInfo(fileName).fileName(), error);
    // An injected ShowError takes the message when set; otherwise a warning box shows it.
    if (ShowError)
        ShowError(message);
    else
        QMessageBox::warning(this, windowTitle(), message);
}
