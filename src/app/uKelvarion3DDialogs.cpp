// The platform boxes and file dialogs of the main window, each opened inside a modal scope so that the idle
// loop rests while it is open.
#include "uKelvarion3D.h"

#include "uDialogAbout.h"
#include "uKelvarion3DModalScope.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Shared by the open and the save dialog; the default suffix "kelvarion3d" is passed separately,
// so a typed name without an extension still gets it.
const QString kProjectFilter = QStringLiteral("Kelvarion3D-File (*.kelvarion3d)");

// Returns the first selected path, or an empty string when the user cancels. Each caller opens a
// tModalScope around this call, so the idle loop rests while the dialog runs.
QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
                      const QStringList& filters, const QString& defaultSuffix) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(defaultSuffix);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        // Clearing DontConfirmOverwrite keeps the overwrite question, so the save dialog asks
        // before it replaces an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    // The suffix follows the chosen filter (screenshots: ".bmp" or ".png").
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // Takes the text after the first "*." and drops the closing bracket: for "PNG (*.png)" the
        // star is at 5, mid(7) gives "png)", and chopped(1) leaves "png".
        const int star = filter.indexOf(QStringLiteral("*."));
        if (star >= 0) dialog.setDefaultSuffix(filter.mid(star + 2).chopped(1));
    });
    // An empty string tells the callers that no file was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Fills in only the hooks that are still empty, so any hook already set in Options.Dialogs stays
// in place.
void TFormKelvarion3D::InstallDefaultDialogs() {
    tMainWindowDialogs& d = Options.Dialogs;
    if (!d.ShowMessage)
        d.ShowMessage = [this](const QString& message) {
            tModalScope modal(*this);
            QMessageBox::information(this, QStringLiteral("Kelvarion3D"), message);
        };
    if (!d.ShowWarning)
        d.ShowWarning = [this](const QString& message) {
            tModalScope modal(*this);
            QMessageBox::warning(this, QStringLiteral("Kelvarion3D"), message);
        };
    if (!d.AskYesNo)
        d.AskYesNo = [this](const QString& question) {
            tModalScope modal(*this);
            return QMessageBox::question(this, QStringLiteral("Kelvarion3D"), question,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        };
    // Returns the pressed QMessageBox button as an int, with Yes as the default. WireDocument maps
    // Yes to Save and No to Discard, and any other value, such as Cancel, to Cancel.
    if (!d.AskSaveChanges)
        d.AskSaveChanges = [this](const QString& question) {
            tModalScope modal(*this);
            return static_cast<int>(QMessageBox::question(
                this, QStringLiteral("Kelvarion3D"), question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes));
        };
    if (!d.GetOpenFileName)
        d.GetOpenFileName = [this] {
            tModalScope modal(*this);
            return RunFileDialog(this, QFileDialog::AcceptOpen, QString(), {kProjectFilter},
                                 QStringLiteral("kelvarion3d"));
        };
    if (!d.GetSaveFileName)
        d.GetSaveFileName = [this] {
            tModalScope modal(*this);
            return RunFileDialog(this, QFileDialog::AcceptSave, QString(), {kProjectFilter},
                                 QStringLiteral("kelvarion3d"));
        };
    // The default suffix "bmp" matches the first filter. Choosing the PNG filter switches the
    // suffix through the filterSelected handler in RunFileDialog.
    if (!d.GetScreenshotFileName)
        d.GetScreenshotFileName = [this] {
            tModalScope modal(*this);
            return RunFileDialog(this, QFileDialog::AcceptSave, QStringLiteral("Screenshot"),
                                 {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG (*.png)")},
                                 QStringLiteral("bmp"));
        };
    if (!d.ShowAboutBox)
        d.ShowAboutBox = [this] {
            tModalScope modal(*this);
            // The about box gets the current theme flag, a callback that colours its widgets like
            // the main window, and the bug-report action.
            TDialogAbout about(
                isDarkMode, [this](QWidget* root) { ApplyThemeColors(root); },
                [this] { SpeedButtonBugReportClick(); }, this);
            about.exec();
        };
    if (!d.GetColor)
        d.GetColor = [this](const QColor& initial) -> std::optional<QColor> {
            tModalScope modal(*this);
            // QColorDialog::getColor returns an invalid colour on cancel, which becomes
            // std::nullopt here.
            const QColor chosen = QColorDialog::getColor(initial, this, QStringLiteral("Farbe wählen"));
            if (!chosen.isValid()) return std::nullopt;
            return chosen;
        };
}

// Calls the hook directly. It must have been set by InstallDefaultDialogs or beforehand, because
// calling an empty std::function throws std::bad_function_call.
void TFormKelvarion3D::ShowMessage(const QString& Message) {
    Options.Dialogs.ShowMessage(Message);
}
