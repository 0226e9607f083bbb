// Start-up of the main window: the settings of a first start, the tutorial, the caption with a project given
// on the command line, and a 3D view that cannot be created.
#include "MainWindowTestSupport.h"

#include "TavikDiskProcedures.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogTutorial.h"

#include <QFrame>
#include <QPushButton>

namespace {

// SetUp empties the private settings store, so this start finds no stored theme or tutorial flag.
// The window starts light and shows the tutorial, but it has already stored false for both flags.
TEST_F(MainWindowTest, FirstStartUsesTheLightThemeShowsTheTutorialAndStoresBothSettings) {
    Start();
    ASSERT_TRUE(window->IsCreated());
    EXPECT_FALSE(window->isDarkMode);
    ASSERT_NE(window->PopupDialogTutorial, nullptr);
    EXPECT_TRUE(window->PopupDialogTutorial->isVisible());
    EXPECT_EQ(window->PopupDialogTutorial->windowTitle(), QStringLiteral("Einführung"));
    // Both locals start as true, so the two EXPECT_FALSE checks below pass only if StoredSetting
    // really wrote false into them.
    bool dark = true, tutorial = true;
    ASSERT_TRUE(StoredSetting(kSettingDarkMode, dark));
    ASSERT_TRUE(StoredSetting(kSettingShowTutorial, tutorial));
    EXPECT_FALSE(dark);
    EXPECT_FALSE(tutorial);
    // With no project loaded, the caption ends in empty brackets.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvarion3D - []"));
    // The store starts with its "xy" plane, nothing is selected, the create panel is offered.
    EXPECT_EQ(Names(), std::vector<std::string>{"xy"});
    EXPECT_FALSE(window->PanelCreate->isHidden());
    EXPECT_TRUE(window->PanelConstructContainer->isHidden());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, StoredSettingsDecideThemeAndTutorial) {
    // The settings are written before Start because the window reads them while it starts.
    WriteBooleanSetting(QString::fromLatin1(kSettingDarkMode), true);
    WriteBooleanSetting(QString::fromLatin1(kSettingShowTutorial), true);
    Start();
    EXPECT_TRUE(window->isDarkMode);
    EXPECT_TRUE(window->PopupDialogTutorial->isVisible());
    // The close button keeps the tutorial away at the next start.
    window->PopupDialogTutorial->ButtonClose->click();
    EXPECT_FALSE(window->PopupDialogTutorial->isVisible());
    bool tutorial = true;
    ASSERT_TRUE(StoredSetting(kSettingShowTutorial, tutorial));
    EXPECT_FALSE(tutorial);
    // The window is destroyed before the application because it was built on a reference to it; a
    // fresh Start then behaves like the next launch against the same stored settings.
    window.reset();
    application.reset();
    Start();
    EXPECT_FALSE(window->PopupDialogTutorial->isVisible());
    // Only the tutorial flag was changed by the close button, so the stored dark theme still
    // applies.
    EXPECT_TRUE(window->isDarkMode);
}

TEST_F(MainWindowTest, ACommandLineProjectIsLoadedAndNamedInTheCaption) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("szene.kelvarion3d"));
    {
        tRandomGenerator rng(3);
        tObjectControls objects(rng);
        tScene scene;
        tCamera camera;
        const std::string p = objects.CreateNewObject("Punkt", "POINT");
        objects.SetVector(p, 1, {1, 2, 3}, false);
        tDiskProcedures disk(objects, scene, camera);
        ASSERT_TRUE(disk.SaveProject(file.toStdString()));
    }
    // The window reads CommandLineFile during start-up, so it has to be set before Start.
    options.CommandLineFile = file;
    Start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvarion3D - [") + file + QStringLiteral("]"));
    // The loaded object comes after the "xy" plane that a new scene starts with.
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", "Punkt"}));
    // Loading a project leaves nothing selected.
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, AnUnreadableCommandLineProjectIsReportedAndLeavesTheNewScene) {
    QTemporaryDir dir;
    // Nothing is written to this path, so the file does not exist when the window tries to load
    // it.
    const QString file = dir.filePath(QStringLiteral("fehlt.kelvarion3d"));
    options.CommandLineFile = file;
    Start();
    // The failure produces exactly one message, which names the path. The caption and the objects
    // stay as on a first start.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(file));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvarion3D - []"));
    EXPECT_EQ(Names(), std::vector<std::string>{"xy"});
}

TEST_F(MainWindowTest, AFailed3DViewShowsTheMessagesAndEndsBeforeAnythingElse) {
    QTemporaryDir dir;
    // The file does not exist, so its load would add a message. Counting exactly two messages
    // below shows that start-up stopped before loading.
    options.CommandLineFile = dir.filePath(QStringLiteral("would-be-reported.kelvarion3d"));
    // Replacing InitDirect3D with a non-zero result and a reason makes the window treat the 3D
    // view as failed.
    options.InitDirect3D = [](std::string& reason) {
        reason = "no device";
        return 3;
    };
    Start();
    EXPECT_TRUE(window->HasFatalError());
    ASSERT_EQ(messages.size(), 2u); // the project's failure would have been a third
    EXPECT_EQ(messages[0], QStringLiteral("Could not init IDirect3DDevice9-Interface"));
    EXPECT_EQ(messages[1],
              QStringLiteral("Could not create Direct3DDisplay (.InitDirect3D). Please reinstall "
                             "DirectX. Kelvarion3D will be closed now... sorry!"));
    // QuitApplication only counts in the fixture, so the window survives the request and can still
    // be checked.
    EXPECT_EQ(quitRequests, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvarion3D")); // no later start-up step ran
    // Each Frame moves the clock on and runs an idle pass, yet nothing is drawn after the fatal
    // error.
    Frames(5);
    EXPECT_EQ(window->FrameCount(), 0);
    // Closing asks nothing.
    window->close();
    EXPECT_TRUE(saveQuestions.empty());
}

TEST_F(MainWindowTest, TheTranslatedCreateCaptionsShowAChevronInsteadOfThePrivateCharacter) {
    Start();
    int chevrons = 0;
    // No caption may contain kMenuArrowCharacter itself; the button reports the chevron through
    // HasChevron instead.
    for (tPanelButton* button : window->CreateButtons) {
        EXPECT_FALSE(button->text().contains(QChar(kMenuArrowCharacter)))
            << button->objectName().toStdString();
        if (button->HasChevron()) ++chevrons;
    }
    // Exactly six of the twelve create buttons carry a chevron.
    EXPECT_EQ(chevrons, 6);
    EXPECT_EQ(window->CreateButtons.size(), 12u);
    EXPECT_EQ(window->CreateButtons[2]->objectName(), QStringLiteral("ButtonCreateLine"));
    EXPECT_EQ(window->CreateButtons[2]->text(), QStringLiteral("Gerade"));
    EXPECT_EQ(window->CreateButtons[2]->toolTip(), QStringLiteral("Gerade erstellen"));
}

} // namespace
