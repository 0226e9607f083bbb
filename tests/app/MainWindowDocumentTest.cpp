// The main window around the project document: the changed marker of the caption, the list of recently
// used projects in the main menu, and project files dropped on the window.
#include "MainWindowTestSupport.h"

#include "TEquationPanel.h"
#include "TavikDiskProcedures.h"
#include "TavikRecentFiles.h"
#include "uPopupDialogCreate.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

class MainWindowDocumentTest : public MainWindowTest {
  protected:
    QString Caption(const QString& file, bool changed = false) const {
        return QStringLiteral("Kelvarion3D - [") + file + "]" +
               (changed ? QString::fromUtf8(TFormKelvarion3D::kChangedMarker) : QString());
    }
    // A project file with the "xy" plane and one point named Name, written without the window.
    QString WriteProject(const QString& file, const std::string& name = "Gespeichert") {
        tRandomGenerator rng(3);
        tObjectControls objects(rng);
        tScene scene;
        tCamera camera;
        objects.CreateNewObject(name, "POINT");
        tDiskProcedures disk(objects, scene, camera);
        EXPECT_TRUE(disk.SaveProject(dir.filePath(file).toStdString()));
        return dir.filePath(file);
    }
    // The files of the "Zuletzt geöffnet" menu as it shows them, with their enabled state.
    std::vector<std::pair<QString, bool>> RecentMenu() {
        window->UpdateRecentFilesMenu();
        std::vector<std::pair<QString, bool>> entries;
        for (QAction* action : window->MenuItemRecent->actions())
            if (action->data().isValid()) entries.emplace_back(action->data().toString(), action->isEnabled());
        return entries;
    }
    QStringList StoredRecentFiles() {
        return QSettings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"))
            .value(QStringLiteral("RecentFiles"))
            .toStringList();
    }
    // Drags the files over the window and drops them; returns whether the window took the drop.
    bool Drop(const QList<QUrl>& urls, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(600, 300), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return false;
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction); // never a move: the file stays where it was
        QDropEvent drop(QPointF(600, 300), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        // The file is opened once the drop is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return drop.isAccepted();
    }

    QTemporaryDir dir;
};

TEST_F(MainWindowDocumentTest, TheCaptionMarksUnsavedChanges) {
    Start();
    Settle();
    EXPECT_EQ(window->windowTitle(), Caption(QString()));
    window->PopupDialogCreate->SpeedButtonCreatePointClick();
    EXPECT_EQ(window->windowTitle(), Caption(QString(), true));
    saveFileName = dir.filePath(QStringLiteral("markiert.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));

    // A number committed in the equation panel glides into place; the marker follows without a command.
    const std::string p = Selection().GetFirstObjectName();
    window->ImageEquation->UpdateVectorComponentFromFloatEditor(p, 1, 'x', 42);
    Settle();
    Frames(3);
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName, true));
    ASSERT_TRUE(window->SaveProject());
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));
}

TEST_F(MainWindowDocumentTest, OpenedAndSavedProjectsAreListedNewestFirstUpToEight) {
    Start();
    std::vector<QString> files;
    for (int i = 1; i <= 9; ++i) files.push_back(WriteProject(QStringLiteral("p%1.kelvarion3d").arg(i)));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(window->OpenProjectFile(files[size_t(i)]));
    saveFileName = files[8];
    ASSERT_TRUE(window->SaveAsProject());
    // Opening one again moves it to the front.
    ASSERT_TRUE(window->OpenProjectFile(files[3]));

    const std::vector<std::pair<QString, bool>> menu = RecentMenu();
    ASSERT_EQ(menu.size(), tRecentFiles::kMaxEntries);
    const std::vector<QString> expected = {files[3], files[8], files[7], files[6],
                                           files[5], files[4], files[2], files[1]};
    for (size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].first, expected[i]);
        EXPECT_TRUE(menu[i].second);
    }
    EXPECT_TRUE(window->MenuItemRecent->actions().front()->text().startsWith(QStringLiteral("&1  p4.kelvarion3d")));
    // Kept for the next start.
    EXPECT_EQ(StoredRecentFiles(), QStringList(expected.begin(), expected.end()));
    window.reset();
    application.reset();
    Start();
    EXPECT_EQ(RecentMenu().size(), 8u);

    window->MenuItemClearRecent->trigger();
    EXPECT_TRUE(RecentMenu().empty());
    EXPECT_TRUE(StoredRecentFiles().isEmpty());
    EXPECT_FALSE(window->MenuItemClearRecent->isEnabled());
}

TEST_F(MainWindowDocumentTest, AMissingRecentFileIsShownDisabledAndRemovedWithAMessageWhenChosen) {
    Start();
    const QString kept = WriteProject(QStringLiteral("bleibt.kelvarion3d"), "Bleibt");
    const QString gone = WriteProject(QStringLiteral("weg.kelvarion3d"), "Weg");
    ASSERT_TRUE(window->OpenProjectFile(kept));
    ASSERT_TRUE(window->OpenProjectFile(gone));
    ASSERT_TRUE(QFile::remove(gone));
    const auto menu = RecentMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0], std::make_pair(gone, false));
    EXPECT_EQ(menu[1], std::make_pair(kept, true));
    EXPECT_TRUE(window->MenuItemRecent->actions().front()->text().contains(QStringLiteral("nicht gefunden")));

    // Gone by the time it is chosen: a message, off the list, the scene unchanged.
    window->OpenRecentFile(gone);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(gone));
    EXPECT_EQ(RecentMenu(), (std::vector<std::pair<QString, bool>>{{kept, true}}));
    EXPECT_TRUE(Objects().ObjectExists("Weg"));

    window->MenuItemRecent->actions().front()->trigger();
    EXPECT_TRUE(Objects().ObjectExists("Bleibt"));
    EXPECT_EQ(window->windowTitle(), Caption(kept));
}

TEST_F(MainWindowDocumentTest, ARelativeFileNameIsListedOnceAsAnAbsolutePath) {
    Start();
    const QString file = WriteProject(QStringLiteral("relativ.kelvarion3d"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(window->OpenProjectFile(QStringLiteral("relativ.kelvarion3d")));
    QDir::setCurrent(previous);
    EXPECT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(RecentMenu(), (std::vector<std::pair<QString, bool>>{{file, true}}));
}

TEST_F(MainWindowDocumentTest, ACommandLineProjectIsListed) {
    options.CommandLineFile = WriteProject(QStringLiteral("start.kelvarion3d"));
    Start();
    EXPECT_EQ(window->windowTitle(), Caption(options.CommandLineFile));
    EXPECT_EQ(RecentMenu(), (std::vector<std::pair<QString, bool>>{{options.CommandLineFile, true}}));
}

TEST_F(MainWindowDocumentTest, ADroppedProjectOpensAndAsksFirstWhenTheSceneHasUnsavedChanges) {
    Start();
    Settle();
    const QString file = WriteProject(QStringLiteral("fallen.kelvarion3d"), "Fallengelassen");
    // Nothing of ours changed: it opens at once.
    EXPECT_TRUE(Drop({QUrl::fromLocalFile(file)}));
    EXPECT_TRUE(saveQuestions.empty());
    EXPECT_TRUE(Objects().ObjectExists("Fallengelassen"));
    EXPECT_EQ(window->windowTitle(), Caption(file));
    EXPECT_TRUE(QFile::exists(file));

    Settle();
    const std::string p = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    saveAnswer = QMessageBox::Cancel;
    EXPECT_TRUE(Drop({QUrl::fromLocalFile(file)}));
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_TRUE(Objects().ObjectExists(p));

    saveAnswer = QMessageBox::No;
    EXPECT_TRUE(Drop({QUrl(QStringLiteral("https://example.org/x.kelvarion3d")), QUrl::fromLocalFile(file)}));
    EXPECT_EQ(saveQuestions.size(), 2u);
    EXPECT_FALSE(Objects().ObjectExists(p));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowDocumentTest, OnlyLocalProjectFilesAreTakenAndNeverMoved) {
    Start();
    QFile text(dir.filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(text.fileName())}));
    EXPECT_FALSE(Drop({QUrl(QStringLiteral("https://example.org/x.kelvarion3d"))}));
    // A drag that may only move the file is refused.
    const QString file = WriteProject(QStringLiteral("nur-verschieben.kelvarion3d"));
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(file)}, Qt::MoveAction));
    EXPECT_FALSE(Objects().ObjectExists("Gespeichert"));
    // A damaged project is refused with the reason, the scene stays.
    QFile damaged(dir.filePath(QStringLiteral("kaputt.KELVARION3D")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x03\x00\x00\x00", 4);
    damaged.close();
    EXPECT_TRUE(Drop({QUrl::fromLocalFile(damaged.fileName())}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(damaged.fileName()));
    EXPECT_TRUE(Objects().ObjectExists("xy"));
}

} // namespace
