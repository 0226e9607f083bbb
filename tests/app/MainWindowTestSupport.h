// Shared set-up of the main-window tests: the Qt application, a private settings store, and a fixture that
// starts the window with recorded boxes and dialogs, a hand-driven clock and no idle timer.
#pragma once

#include "TavikApplication.h"
#include "TavikSettings.h"
#include "uKelvarion3D.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Creates the application once. Without a display the offscreen platform is used and the 3D device is
// replaced by a stand-in (the window then draws no frames, but everything else works).
inline QApplication& MainWindowTestApplication() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv); // never destroyed: Qt's statics may be gone at exit
    }
    return *static_cast<QApplication*>(QApplication::instance());
}

// Points the settings store of Morvane/Kelvarion3D at a private directory, so that the user's own settings
// are never read or written, and empties it.
inline void UsePrivateSettingsStore() {
    static QTemporaryDir directory;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory.path());
    QSettings settings(QStringLiteral("Morvane"), QStringLiteral("Kelvarion3D"));
    settings.clear();
    settings.sync();
}

inline bool StoredSetting(const char* key, bool& value) {
    return ReadBooleanSetting(QString::fromLatin1(key), value);
}

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainWindowTestApplication();
        UsePrivateSettingsStore();
        options.RunIdleTimer = false;
        options.Seed = 20240611u;
        options.Clock = [this] { return now; };
        options.QuitApplication = [this] { ++quitRequests; };
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            options.InitDirect3D = [](std::string&) { return 0; };
        tMainWindowDialogs& d = options.Dialogs;
        d.ShowMessage = [this](const QString& m) { messages.push_back(m); };
        d.ShowWarning = [this](const QString& m) { warnings.push_back(m); };
        d.AskYesNo = [this](const QString& q) {
            questions.push_back(q);
            return answerYes;
        };
        d.AskSaveChanges = [this](const QString& q) {
            saveQuestions.push_back(q);
            return saveAnswer;
        };
        d.GetOpenFileName = [this] { return openFileName; };
        d.GetSaveFileName = [this] {
            ++saveDialogs;
            return saveFileName;
        };
        d.GetScreenshotFileName = [this] { return screenshotFileName; };
        d.ShowAboutBox = [this] { ++aboutBoxes; };
    }

    void TearDown() override {
        window.reset();
        application.reset();
    }

    // Creates and shows the window (which runs the start-up).
    void Start() {
        application = std::make_unique<tApplication>();
        window = std::make_unique<TFormKelvarion3D>(*application, options);
        window->resize(1284, 729);
        window->show();
    }

    // The stand-in clock moves on by more than the gate interval, and one idle pass runs.
    void Frame() {
        now += 21;
        window->IdleTick();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Lets every glide and camera move finish.
    void Settle() {
        for (int i = 0; i < 200; ++i) {
            Frame();
            if (application->Objects().GetPendingSmoothChanges().empty() &&
                !application->Camera().IsPositionMoveInProgress() &&
                !application->Camera().IsLookPositionMoveInProgress())
                return;
        }
    }

    tObjectControls& Objects() { return application->Objects(); }
    tSelection& Selection() { return application->Selection(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& o : Objects().GetObjects()) names.push_back(o.Name);
        return names;
    }

    tMainWindowOptions options;
    std::unique_ptr<tApplication> application;
    std::unique_ptr<TFormKelvarion3D> window;
    uint32_t now = 1000;
    int quitRequests = 0;
    std::vector<QString> messages;
    std::vector<QString> warnings;
    std::vector<QString> questions;
    bool answerYes = true;
    std::vector<QString> saveQuestions;
    int saveAnswer = QMessageBox::No;
    QString openFileName;
    QString saveFileName;
    int saveDialogs = 0;
    QString screenshotFileName;
    int aboutBoxes = 0;
};
