// The worksheet export dialog: three options and the file dialog with SVG and PDF.
#include "uDialogFigureExport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The choices of this session, offered again next time.
tFigureOptions LastOptions{true, true, false};
// Empty until the first completed save. After that it supplies both the suggested name and the
// preselected filter of the next save dialog.
QString LastFileName;

} // namespace

// Two steps: the option dialog, then the save dialog. Cancelling either returns `nullopt`, but
// options accepted in the first step are remembered even when the file dialog is then cancelled.
std::optional<tFigureExportChoice> AskFigureExport(QWidget* Parent, bool Schraegbild) {
    QDialog dialog(Parent);
    dialog.setObjectName(QStringLiteral("DialogFigureExport"));
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt-Grafik exportieren"));
    auto* layout = new QVBoxLayout(&dialog);
    // The hint text differs for the oblique picture, where the scale of 1 unit to 1 cm at 100 % is
    // stated.
    layout->addWidget(new QLabel(Schraegbild ? QStringLiteral("Das Schrägbild wird als Vektorgrafik gespeichert "
                                                              "(1 Einheit = 1 cm bei 100 %).")
                                             : QStringLiteral("Die aktuelle Ansicht wird als Vektorgrafik "
                                                              "gespeichert."),
                                 &dialog));
    auto* paper = new QCheckBox(QStringLiteral("Kariertes Papier"), &dialog);
    auto* axes = new QCheckBox(QStringLiteral("Koordinatenachsen"), &dialog);
    auto* bw = new QCheckBox(QStringLiteral("Schwarz-Weiß (für Kopien)"), &dialog);
    paper->setChecked(LastOptions.Paper);
    axes->setChecked(LastOptions.Axes);
    bw->setChecked(LastOptions.BlackAndWhite);
    // The check boxes start from the previous choices, or from squared paper and axes on without
    // black and white in a new session.
    for (QCheckBox* box : {paper, axes, bw}) layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Speichern …"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The options are stored as soon as the first dialog is accepted, before the file is chosen.
    LastOptions = {paper->isChecked(), axes->isChecked(), bw->isChecked()};

    const QString svg = QStringLiteral("SVG-Grafik (*.svg)"), pdf = QStringLiteral("PDF-Dokument (*.pdf)");
    // PDF is preselected only when the last saved name ended in ".pdf" in any case; otherwise SVG
    // is. The file dialog writes the filter the user picked back into `filter`.
    QString filter = LastFileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? pdf : svg;
    QString name = QFileDialog::getSaveFileName(Parent, QStringLiteral("Arbeitsblatt-Grafik speichern"),
                                                LastFileName.isEmpty() ? QStringLiteral("Arbeitsblatt.svg")
                                                                       : LastFileName,
                                                svg + QStringLiteral(";;") + pdf, &filter);
    if (name.isEmpty()) return std::nullopt;
    // A name without either ending gets the one of the chosen filter.
    if (!name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) &&
        !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += filter == pdf ? QStringLiteral(".pdf") : QStringLiteral(".svg");
    // Only a name that was actually chosen is remembered for next time.
    LastFileName = name;
    return tFigureExportChoice{name, LastOptions};
}
