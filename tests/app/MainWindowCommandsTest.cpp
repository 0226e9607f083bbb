// The main window's commands: delete, new, the examples, save and open with their failures, the question
// before a changed project is replaced or closed, screenshots and the about box.
#include "MainWindowTestSupport.h"

#include "TavikDiskProcedures.h"
#include "TavikExampleProjects.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// Fixture for the window's commands; every test here writes its project and screenshot files under
// its own temporary directory, which Qt removes with the fixture.
class MainWindowCommandsTest : public MainWindowTest {
  protected:
    TPopupDialogCreate& Create() { return *window->PopupDialogCreate; }
    // Expected window title for a file name; an empty QString gives the title of a project without
    // a file, "Kelvarion3D - []", with no changed marker appended.
    QString Caption(const QString& file) const { return QStringLiteral("Kelvarion3D - [") + file + "]"; }
    QTemporaryDir dir;
};

TEST_F(MainWindowCommandsTest, DeleteActsOnlyOnASingleSelectionAndAsksFirst) {
    Start();
    const std::string a = Create().SpeedButtonCreatePointClick();
    const std::string b = Create().SpeedButtonCreatePointClick();
    // The second point starts out selected, so toggling a makes two selected; with more than one
    // selected, Delete must neither ask nor remove anything.
    Selection().ToggleObjectNameSelected(a); // b and a selected
    window->ShortcutDelete->trigger();
    EXPECT_TRUE(questions.empty());
    // Three objects: the "xy" plane the window starts with, plus the two points.
    EXPECT_EQ(Objects().GetObjectsCount(), 3);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 2);

    Selection().Clear();
    Selection().ToggleObjectNameSelected(a);
    // With the question answered No, the selected point must survive, and the question text must
    // name it.
    answerYes = false;
    window->ShortcutDelete->trigger();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].contains(QString::fromStdString(a)));
    EXPECT_TRUE(Objects().ObjectExists(a));

    Selection().ToggleObjectNameSelected(a);
    answerYes = true;
    // The toolbar button reaches the same command as the shortcut; after a Yes only a is gone and
    // nothing stays selected.
    window->SpeedButtonDeleteObject->click();
    EXPECT_FALSE(Objects().ObjectExists(a));
    EXPECT_TRUE(Objects().ObjectExists(b));
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
}

TEST_F(MainWindowCommandsTest, NewKeepsTheObjectsButClearsSelectionAndFileName) {
    Start();
    const std::string p = Create().SpeedButtonCreatePointClick();
    // saveFileName is the name the save dialog hands back to SaveAsProject.
    saveFileName = dir.filePath(QStringLiteral("a.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));
    Selection().ToggleObjectNameSelected("xy");
    // The save just before and a mere selection leave nothing unsaved, so New asks nothing; it
    // keeps the objects and only drops the selection and the file name from the title.
    window->MenuItemNew->trigger();
    EXPECT_TRUE(saveQuestions.empty()); // nothing changed since the save
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", p}));
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
    EXPECT_EQ(window->windowTitle(), Caption(QString()));
}

TEST_F(MainWindowCommandsTest, TheExamplesMenuLoadsEachExample) {
    Start();
    const QList<QAction*> items = window->MenuItemExamples->actions();
    ASSERT_EQ(items.size(), 6);
    for (QAction* item : items) {
        const std::string resource = item->data().toString().toStdString();
        SCOPED_TRACE(resource);
        // Something is selected before each load so that the load can be seen to clear it.
        Selection().ToggleObjectNameSelected(Names().front());
        item->trigger();
        Settle();
        // The same objects as the example loaded on its own.
        tRandomGenerator rng(1);
        tObjectControls objects(rng);
        tScene scene;
        tCamera camera;
        tDiskProcedures disk(objects, scene, camera);
        ASSERT_TRUE(disk.LoadExampleProject(resource));
        std::vector<std::string> expected;
        for (const auto& o : objects.GetObjects()) expected.push_back(o.Name);
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
        EXPECT_EQ(window->windowTitle(), Caption(QString()));
        EXPECT_EQ(application->Scene().GetBackgroundColor(), scene.GetBackgroundColor());
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(saveQuestions.empty()); // examples that were only looked at are no changes
    // The menu captions come from the ExampleProjects table, in its order.
    EXPECT_EQ(items[0]->text(), QString::fromUtf8(ExampleProjects()[0].MenuCaption));
}

TEST_F(MainWindowCommandsTest, SaveAndOpenGiveBackTheSavedProject) {
    Start();
    const std::string p = Create().SpeedButtonCreatePointClick();
    const std::string s = Create().MenuItemSphere_PointRadiusClick();
    Settle();
    const tVector3f centre = Objects().GetVector(s, 1);
    // Save without a file name asks for one.
    saveFileName = dir.filePath(QStringLiteral("runde.kelvarion3d"));
    // With saveFileName set, SaveProject opens the save dialog once, since the project has no file
    // yet.
    ASSERT_TRUE(window->SaveProject());
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(QFile::exists(saveFileName));
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));
    // With a name it writes there without asking.
    ASSERT_TRUE(window->SaveProject());
    EXPECT_EQ(saveDialogs, 1);

    Selection().Clear();
    Selection().ToggleObjectNameSelected(s);
    // Deleting s is an unsaved change, so the open below must ask once; answering No discards it.
    window->DeleteObject();
    ASSERT_FALSE(Objects().ObjectExists(s));
    // Selected only so that the open can be seen to clear the selection.
    Selection().ToggleObjectNameSelected(p);

    openFileName = saveFileName;
    saveAnswer = QMessageBox::No;
    window->MenuItemOpen->trigger();
    EXPECT_EQ(saveQuestions.size(), 1u); // the deletion was a change
    Settle();
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", p, s}));
    // The sphere's centre, read before saving, must come back unchanged from the file.
    EXPECT_EQ(Objects().GetVector(s, 1), centre);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
    EXPECT_EQ(window->windowTitle(), Caption(openFileName));
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowCommandsTest, AFailedOpenKeepsSceneSelectionAndFileName) {
    Start();
    const std::string p = Create().SpeedButtonCreatePointClick();
    saveFileName = dir.filePath(QStringLiteral("behalten.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    Settle();
    // A file that does not exist gives one message naming it and leaves objects, selection and
    // title as they were.
    openFileName = dir.filePath(QStringLiteral("gibt-es-nicht.kelvarion3d"));
    window->OpenProject();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(openFileName));
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", p}));
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{p});
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));

    // A damaged file is refused the same way.
    QFile damaged(dir.filePath(QStringLiteral("kaputt.kelvarion3d")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A four-byte file that is no readable project must be refused like a missing one.
    damaged.write("\x03\x00\x00\x00", 4);
    damaged.close();
    openFileName = damaged.fileName();
    window->OpenProject();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", p}));
    EXPECT_EQ(window->windowTitle(), Caption(saveFileName));
}

TEST_F(MainWindowCommandsTest, AFailedSaveIsReportedAndKeepsTheFileName) {
    Start();
    Create().SpeedButtonCreatePointClick();
    // The folders in this path do not exist, so writing fails and is reported once with the path.
    saveFileName = dir.filePath(QStringLiteral("fehlt/ordner/x.kelvarion3d"));
    EXPECT_FALSE(window->SaveAsProject());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(saveFileName));
    // Still without a file, and the new point still unsaved.
    EXPECT_EQ(window->windowTitle(), Caption(QString()) + QString::fromUtf8(TFormKelvarion3D::kChangedMarker));
    // An empty saveFileName acts as a cancelled save dialog: SaveProject returns false and adds no
    // message.
    saveFileName.clear(); // cancelled
    EXPECT_FALSE(window->SaveProject());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainWindowCommandsTest, AChangedProjectIsOnlyReplacedOrClosedAfterTheQuestion) {
    Start();
    Settle();
    // Right after start, once settled, the project counts as unchanged; a new point makes it
    // changed.
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    Create().SpeedButtonCreatePointClick();
    Settle();
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());

    // Cancel: nothing happens.
    saveAnswer = QMessageBox::Cancel;
    const QList<QAction*> examples = window->MenuItemExamples->actions();
    examples[0]->trigger();
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(Objects().GetObjectsCount(), 2);
    window->NewProject();
    EXPECT_EQ(saveQuestions.size(), 2u);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 1);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(quitRequests, 0);

    // Yes without a file name: the save dialog; cancelling it cancels the whole command.
    saveAnswer = QMessageBox::Yes;
    saveFileName.clear();
    examples[0]->trigger();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(Objects().GetObjectsCount(), 2);

    // Yes with a chosen file: saved, then closed.
    saveFileName = dir.filePath(QStringLiteral("vor-dem-schliessen.kelvarion3d"));
    // Yes with a chosen file saves first, then closes, asks for quit once and tears the
    // application down.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(saveFileName));
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(application->IsCreated());
}

TEST_F(MainWindowCommandsTest, LookingAroundIsNoChangeAndNoClosesWithoutSaving) {
    Start();
    Settle();
    // Moving the camera is no change; the cylinder afterwards is, and answering No closes without
    // any save dialog.
    application->Camera().ZoomCamera(40);
    Settle();
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    Create().SpeedButtonCreateCylinderClick();
    saveAnswer = QMessageBox::No;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(saveDialogs, 0);
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(MainWindowCommandsTest, ScreenshotsAreWrittenAndFailuresReported) {
    // Needs a display, so it is skipped on the offscreen platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    Start();
    window->MenuItemAbout->trigger();
    EXPECT_EQ(aboutBoxes, 1);
    // The first screenshot must be written without a message; the second path lies in a missing
    // folder, and its message begins with that path.
    screenshotFileName = dir.filePath(QStringLiteral("bild.bmp"));
    window->MenuItemSaveScreenshot->trigger();
    // On failure this prints the first message to show why.
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(QFile::exists(screenshotFileName));
    screenshotFileName = dir.filePath(QStringLiteral("fehlt/bild.png"));
    window->SaveScreenshot();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(screenshotFileName));
}

TEST_F(MainWindowCommandsTest, CtrlSAndDelReachTheirCommandsFromTheKeyboard) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    Start();
    window->activateWindow();
    // Keyboard shortcuts reach only an active window, so the test is skipped where it cannot be
    // activated.
    if (!QTest::qWaitForWindowActive(window.get())) GTEST_SKIP() << "the window cannot be activated here";
    const std::string p = Create().SpeedButtonCreatePointClick();
    saveFileName = dir.filePath(QStringLiteral("tasten.kelvarion3d"));
    // Ctrl+S on a project without a file opens the save dialog once and writes the chosen file.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(QFile::exists(saveFileName));
    // The new point is still selected, so Del asks once and removes it.
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(Objects().ObjectExists(p));
    Selection().ToggleObjectNameSelected("xy");
    // Ctrl+N clears the selection of "xy" and the file name, as the menu item does.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
    EXPECT_EQ(window->windowTitle(), Caption(QString()));
}

} // namespace
