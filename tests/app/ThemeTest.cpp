// The light and dark theme: the background swap rule, the stored setting, the theme colours of panels and
// buttons, and the about box's logo.
#include "MainWindowTestSupport.h"

#include "TavikPanelButtons.h"
#include "uDialogAbout.h"
#include "uPopupDialogBugReport.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace {

// One row per starting background: AfterDark is expected after switching from light to dark,
// AfterLight after switching straight back, so each row checks a full round trip.
struct tBackgroundCase {
    const char* Label;
    tVector4f Start;
    tVector4f AfterDark;
    tVector4f AfterLight;
};

TEST_F(MainWindowTest, SwitchingTheThemeSwapsOnlyWhiteAndBlackBackgrounds) {
    Start();
    // The rule is not symmetric: black stays black going dark, but coming back to light it turns
    // white, so a black background set in the light theme does not survive a round trip; light
    // blue is never touched.
    const tBackgroundCase cases[] = {
        // Black in the dark theme is opaque like every other background.
        {"white", {1, 1, 1, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}},
        {"light blue", {0.6f, 0.8f, 1, 1}, {0.6f, 0.8f, 1, 1}, {0.6f, 0.8f, 1, 1}},
    };
    tScene& scene = application->Scene();
    for (const tBackgroundCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // Each row starts from the light theme, so the dark switch below is a real change whatever
        // the previous row left behind.
        window->SetTheme(false);
        scene.SetBackgroundColor(c.Start);
        window->SetTheme(true);
        EXPECT_EQ(scene.GetBackgroundColor(), c.AfterDark);
        bool stored = false;
        // An ASSERT here leaves the whole test, so a setting that cannot be read also stops the
        // remaining rows.
        ASSERT_TRUE(StoredSetting(kSettingDarkMode, stored));
        EXPECT_TRUE(stored);
        window->SetTheme(false);
        EXPECT_EQ(scene.GetBackgroundColor(), c.AfterLight);
        ASSERT_TRUE(StoredSetting(kSettingDarkMode, stored));
        EXPECT_FALSE(stored);
    }
}

TEST_F(MainWindowTest, TheDarkThemeColoursPanelsLabelsAndButtons) {
    Start();
    window->ToggleSwitchDarkMode->click();
    EXPECT_TRUE(window->isDarkMode);
    // Packed colours keep red in the low byte: 34 | 34 << 8 | 34 << 16 is the grey the create
    // panel shows below as QColor(34, 34, 34), and 51 is the grey of the left panel.
    EXPECT_EQ(window->colorNormalPanel, 34u | (34u << 8) | (34u << 16));
    EXPECT_EQ(window->colorPanelBorder, 51u | (51u << 8) | (51u << 16));
    EXPECT_EQ(window->colorPanelEquation, kCanvasBlack);
    EXPECT_EQ(window->colorNormalLabel, kCanvasWhite);
    EXPECT_EQ(window->PanelLeft->palette().color(QPalette::Window), QColor(51, 51, 51));
    EXPECT_EQ(window->PanelCreate->palette().color(QPalette::Window), QColor(34, 34, 34));
    EXPECT_EQ(window->PanelImageEquation->palette().color(QPalette::Window), QColor(0, 0, 0));
    // The delete button keeps a full red channel in both themes; only green and blue follow the
    // theme, 34 in dark and 0 in light.
    EXPECT_EQ(window->SpeedButtonDeleteObject->palette().color(QPalette::ButtonText), QColor(255, 34, 34));
    EXPECT_EQ(window->SpeedButtonChangeColor->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
    auto* label = window->findChild<QLabel*>(QStringLiteral("LabelCreate"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(window->CreateButtons[0]->palette().color(QPalette::ButtonText), QColor(255, 255, 255));

    window->ToggleSwitchDarkMode->click();
    EXPECT_FALSE(window->isDarkMode);
    EXPECT_EQ(window->colorPanelEquation, kCanvasWhite);
    EXPECT_EQ(window->SpeedButtonDeleteObject->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(window->PanelImageEquation->palette().color(QPalette::Window), QColor(255, 255, 255));
}

TEST_F(MainWindowTest, TheAboutBoxShowsTheVersionAndTheLogoOfTheTheme) {
    Start();
    for (bool dark : {false, true}) {
        window->SetTheme(dark);
        // The about box gets the theme flag for its logo and the window's ApplyThemeColors as a
        // callback, which is what colours the version label checked below.
        TDialogAbout about(
            dark, [this](QWidget* root) { window->ApplyThemeColors(root); }, {}, window.get());
        about.show();
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Über Kelvarion3D"));
        EXPECT_EQ(about.LabelVersion->text(), QStringLiteral("Version 4.0"));
        EXPECT_TRUE(about.LabelVersion->alignment() & Qt::AlignRight);
        EXPECT_EQ(about.ImageLogo->IsDarkVariant(), dark);
        EXPECT_EQ(about.LabelVersion->palette().color(QPalette::WindowText),
                  dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
        about.hide();
    }
}

} // namespace

namespace {

TEST_F(MainWindowTest, TheThemeOfTheMainWindowLeavesItsOwnDialogsAlone) {
    Start();
    window->SetTheme(true);
    // The status label's parent is the strip checked here; its light grey and black text after
    // switching to dark show that SetTheme does not recolour this dialog.
    auto* strip = window->DialogBugReport->LabelStatus->parentWidget();
    EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(233, 233, 233));
    EXPECT_EQ(window->DialogBugReport->LabelStatus->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

} // namespace
