// The main window's side of the project document: the questions and dialogs it asks through, the caption
// with its changed marker, the "Zuletzt geöffnet" menu, and projects dropped on the window.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikMenuStyle.h"
#include "TavikSettings.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

const QString kProjectSuffix = QStringLiteral(".kelvarion3d");

// The first local project file among dropped items; empty when there is none.
QString DroppedProjectFile(const QMimeData* Data) {
    if (Data == nullptr || !Data->hasUrls()) return {};
    for (const QUrl& url : Data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        if (file.endsWith(kProjectSuffix, Qt::CaseInsensitive)) return file;
    }
    return {};
}

// A dropped project is copied in, never moved: a file manager would otherwise delete the original.
bool AcceptProjectDrag(QDropEvent* Event) {
    if (DroppedProjectFile(Event->mimeData()).isEmpty() || !(Event->possibleActions() & Qt::CopyAction)) {
        Event->ignore();
        return false;
    }
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
    return true;
}

// "~/Projekte" for a folder in the home directory, the full path otherwise.
QString ShortFolder(const QString& Folder) {
    const QString home = QDir::homePath();
    if (Folder == home) return QStringLiteral("~");
    if (Folder.startsWith(home + QLatin1Char('/'))) return QStringLiteral("~") + Folder.mid(home.size());
    return QDir::toNativeSeparators(Folder);
}

} // namespace

void TFormKelvarion3D::StoreRecentFiles() {
    QStringList files;
    for (const std::string& file : RecentFileList.Entries()) files.append(DecodeFileName(file));
    WriteRecentFilesSetting(files);
}

std::string TFormKelvarion3D::EncodeFileName(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

QString TFormKelvarion3D::DecodeFileName(const std::string& FileName) {
    return QFile::decodeName(QByteArray::fromStdString(FileName));
}

void TFormKelvarion3D::WireDocument() {
    tDocumentCallbacks& callbacks = App.Document().Callbacks;
    callbacks.AskSaveChanges = [this](const std::string& name) {
        const int answer = Options.Dialogs.AskSaveChanges(
            QStringLiteral("Die Szene \"%1\" wurde seit dem letzten Speichern geändert.\n"
                           "Sollen die Änderungen gespeichert werden?")
                .arg(DecodeFileName(name)));
        if (answer == QMessageBox::Yes) return tSaveChangesAnswer::Save;
        if (answer == QMessageBox::No) return tSaveChangesAnswer::Discard;
        return tSaveChangesAnswer::Cancel;
    };
    callbacks.AskOpenFileName = [this] { return EncodeFileName(Options.Dialogs.GetOpenFileName()); };
    callbacks.AskSaveFileName = [this] { return EncodeFileName(Options.Dialogs.GetSaveFileName()); };
    callbacks.ShowError = [this](const std::string& message) { ShowMessage(QString::fromStdString(message)); };
    callbacks.FileUsed = [this](const std::string& file) {
        RememberFile(DecodeFileName(file));
        UpdateCaption();
    };
    callbacks.BeforeLoad = [this] {
        if (Extensions.BeforeProjectLoad) Extensions.BeforeProjectLoad();
    };
}

void TFormKelvarion3D::UpdateCaption() {
    QString caption = QStringLiteral("Kelvarion3D - [") + DecodeFileName(App.CurrentProjectFileName()) +
                      QStringLiteral("]");
    if (Created && App.HasChangedSinceSaveOrLoad()) caption += QString::fromUtf8(kChangedMarker);
    if (windowTitle() != caption) setWindowTitle(caption);
}

// ---- Recently used files ----

void TFormKelvarion3D::BuildRecentFilesMenu() {
    std::vector<std::string> files;
    for (const QString& file : ReadRecentFilesSetting()) files.push_back(EncodeFileName(file));
    RecentFileList = tRecentFiles(files);

    MenuItemRecent = PopupMenuMain->addMenu(QStringLiteral("Zuletzt geöffnet"));
    MenuItemRecent->setObjectName(QStringLiteral("MenuItemRecent"));
    MenuItemRecent->setToolTipsVisible(true);
    UseMenuStyle(*MenuItemRecent, *MenuStyle);
    connect(MenuItemRecent, &QMenu::aboutToShow, this, [this] { UpdateRecentFilesMenu(); });
    UpdateRecentFilesMenu();
}

void TFormKelvarion3D::UpdateRecentFilesMenu() {
    MenuItemRecent->clear();
    const std::vector<std::string>& files = RecentFileList.Entries();
    if (files.empty()) MenuItemRecent->addAction(QStringLiteral("Keine Einträge"))->setEnabled(false);
    int number = 0;
    for (const std::string& entry : files) {
        const QString file = DecodeFileName(entry);
        const QFileInfo info(file);
        // A file on a folder or stick that is not there now may come back: it stays listed, disabled.
        const bool present = info.isFile();
        QString caption = QStringLiteral("&%1  %2   (%3)")
                              .arg(++number)
                              .arg(QString(info.fileName()).replace(QLatin1Char('&'), QStringLiteral("&&")))
                              .arg(ShortFolder(info.absolutePath()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (!present) caption += QStringLiteral(" – nicht gefunden");
        QAction* action = MenuItemRecent->addAction(caption);
        action->setData(file);
        action->setToolTip(QDir::toNativeSeparators(file));
        action->setEnabled(present);
        connect(action, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
    MenuItemRecent->addSeparator();
    MenuItemClearRecent = MenuItemRecent->addAction(QStringLiteral("Liste leeren"));
    MenuItemClearRecent->setObjectName(QStringLiteral("MenuItemClearRecent"));
    MenuItemClearRecent->setEnabled(!files.empty());
    connect(MenuItemClearRecent, &QAction::triggered, this, [this] {
        RecentFileList.Clear();
        StoreRecentFiles();
        UpdateRecentFilesMenu();
    });
}

void TFormKelvarion3D::RememberFile(const QString& FileName) {
    // One spelling per file, so that a project opened by a relative name is not listed twice.
    RecentFileList.Add(EncodeFileName(QFileInfo(FileName).absoluteFilePath()));
    StoreRecentFiles();
}

void TFormKelvarion3D::OpenRecentFile(const QString& FileName) {
    if (!Created) return;
    if (!QFileInfo(FileName).isFile()) {
        ShowMessage(QStringLiteral("Das Projekt \"%1\" ist nicht mehr vorhanden. Es wird aus der Liste der "
                                   "zuletzt geöffneten Projekte entfernt.")
                        .arg(QDir::toNativeSeparators(FileName)));
        RecentFileList.Remove(EncodeFileName(FileName));
        StoreRecentFiles();
        return;
    }
    OpenProjectFile(FileName);
}

// ---- Dropped files ----

void TFormKelvarion3D::dragEnterEvent(QDragEnterEvent* Event) {
    if (!Created || FatalError) {
        Event->ignore();
        return;
    }
    AcceptProjectDrag(Event);
}

void TFormKelvarion3D::dragMoveEvent(QDragMoveEvent* Event) {
    if (!Created || FatalError) {
        Event->ignore();
        return;
    }
    AcceptProjectDrag(Event);
}

void TFormKelvarion3D::dropEvent(QDropEvent* Event) {
    if (!Created || FatalError || !AcceptProjectDrag(Event)) return;
    const QString file = DroppedProjectFile(Event->mimeData());
    // Opened once the drop is over, so that the question about unsaved changes does not keep the program
    // the file came from waiting.
    QMetaObject::invokeMethod(
        this,
        [this, file] {
            activateWindow();
            OpenProjectFile(file);
        },
        Qt::QueuedConnection);
}
