// The scene settings panel in the running window: filled at start-up, after New, Open and the examples
// without changing a setting; every control's effect; the background from the spectrum, the colour dialog
// and the theme switch; and the accessible names of both panels' controls.
#include "MainWindowTestSupport.h"

#include "TavikDiskProcedures.h"
#include "TavikPanelButtons.h"
#include "TavikSpectrumImage.h"
#include "uPopupDialogObjectColor.h"
#include "uPopupDialogScene.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>

namespace {

// Fixture with shorthand access to the scene panel, the application's scene and its background
// colour. Tests that check the change flag start through StartSettled. The temporary directory
// holds the projects a test saves and is removed with the fixture.
class ScenePanelTest : public MainWindowTest {
  protected:
    TPopupDialogScene& Panel() { return *window->PopupDialogScene; }
    tScene& Scene() { return application->Scene(); }
    tVector4f Background() { return Scene().GetBackgroundColor(); }
    // Let the start-up or a load settle, so that only what follows counts as a change.
    void StartSettled() {
        Start();
        Settle();
        // Without this check, a flag already set by start-up would let later expectations of a
        // change pass even if the control did nothing.
        ASSERT_FALSE(application->HasChangedSinceSaveOrLoad());
    }
    // Turns 8-bit channels into the 0..1 floats that Background returns, always opaque; for
    // example r = 51 gives 0.2 and 255 gives 1.0.
    static tVector4f FromPixel(tRGB8 p) {
        return {static_cast<Single>(p.r / 255.0), static_cast<Single>(p.g / 255.0),
                static_cast<Single>(p.b / 255.0), 1};
    }
    QTemporaryDir dir;
};

TEST_F(ScenePanelTest, AfterStartUpTheSizesAreThoseOfALoadedProject) {
    Start();
    EXPECT_EQ(Panel().TrackBarPointWidth->value(), 600);
    // 0.252 is 0.6 × 0.42 and 0.276 is 0.6 × 0.46: the line and arrow widths follow a point width
    // of 600/1000, with the factors the point-width case of the next test shows.
    EXPECT_FLOAT_EQ(Scene().LineWidth, 0.252f);
    EXPECT_FLOAT_EQ(Scene().ArrowWidth, 0.276f);
    EXPECT_EQ(Panel().TrackBarLengthLines->value(), 200);
    EXPECT_EQ(Panel().TrackBarLengthPlanes->value(), 100);
    EXPECT_EQ(Panel().ComboBoxAxesDescription->currentIndex(), 0);
    EXPECT_EQ(Panel().TrackBarViewAngle->value(), 45);
    EXPECT_EQ(Panel().ComboBoxGlasses->currentIndex(), 1);
    EXPECT_EQ(Panel().TrackBarEffectStrength->value(), 130);
    // White is the top of the grey strip; its last spot is the top-right corner.
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(260, 0));

    saveFileName = dir.filePath(QStringLiteral("sizes.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    // A copy by value, so the comparison below is against the widths before the reopen and not the
    // live scene.
    const tScene started = Scene();
    openFileName = saveFileName;
    window->OpenProject();
    // Saving and reopening must give the same derived widths as start-up; if the two paths
    // computed them differently, these would differ.
    EXPECT_EQ(Scene().LineWidth, started.LineWidth);
    EXPECT_EQ(Scene().ArrowWidth, started.ArrowWidth);
    EXPECT_EQ(Scene().PrismHeight, started.PrismHeight);
    EXPECT_EQ(Scene().VectorArrowLength, started.VectorArrowLength);
}

TEST_F(ScenePanelTest, EveryControlChangesItsSettingAndMarksTheProjectChanged) {
    StartSettled();
    struct tCase {
        const char* Label;
        std::function<void()> Use;
        std::function<bool()> Done;
    };
    TPopupDialogScene& p = Panel();
    const tCase cases[] = {
        {"point width", [&] { p.TrackBarPointWidth->setValue(1000); },
         [&] {
             return Scene().PointWidth == 1.0f && Scene().LineWidth == 0.42f && Scene().ArrowWidth == 0.46f;
         }},
        {"line length", [&] { p.TrackBarLengthLines->setValue(480); },
         [&] { return Scene().LineLength == 480; }},
        {"plane size", [&] { p.TrackBarLengthPlanes->setValue(40); },
         [&] { return Scene().PlaneWidth == 40; }},
        {"axis labels", [&] { p.ComboBoxAxesDescription->setCurrentIndex(1); },
         [&] { return Scene().AxesDescription == 2; }},
        {"opening angle", [&] { p.TrackBarViewAngle->setValue(90); },
         [&] { return application->Camera().ViewAngle == 90; }},
        {"glasses", [&] { p.ComboBoxGlasses->setCurrentIndex(2); },
         [&] { return Scene().AnaglyphGlasses == 3; }},
        {"effect strength", [&] { p.TrackBarEffectStrength->setValue(250); },
         [&] { return Scene().AnaglyphEyeDistance == 2.5f; }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Label);
        c.Use();
        EXPECT_TRUE(c.Done());
        EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());
        // Without a new baseline the flag would stay set from the first case, and every later case
        // would pass the change check without proving anything.
        application->ResetChangeBaseline();
    }
}

TEST_F(ScenePanelTest, ADragRepaintsTheGridWhenItRestsOrEndsAndAKeyAtOnce) {
    Start();
    int planeGrids = 0, axesTextures = 0;
    // The regenerations are replaced by counters, so the test counts repaints instead of
    // performing them.
    Panel().Callbacks.RegeneratePlaneGridTextures = [&] { ++planeGrids; };
    Panel().Callbacks.RegenerateAxesTexture = [&] { ++axesTextures; };
    QSlider& plane = *Panel().TrackBarLengthPlanes;
    // Holding the slider down stands in for a mouse drag: values arrive as during a drag, with no
    // mouse events.
    plane.setSliderDown(true);
    for (int width : {90, 80, 70}) plane.setValue(width);
    EXPECT_EQ(Scene().PlaneWidth, 70) << "the plane follows the drag at once";
    EXPECT_EQ(planeGrids, 0);
    plane.setSliderDown(false);
    // Exactly one repaint on release, however many values the drag passed through.
    EXPECT_EQ(planeGrids, 1) << "released";

    plane.setFocus();
    // A key step moves by one, 70 → 71, and repaints at once without any release.
    QTest::keyClick(&plane, Qt::Key_Right);
    EXPECT_EQ(Scene().PlaneWidth, 71);
    EXPECT_EQ(planeGrids, 2);
    // The line length repaints only the axes texture; the plane grid count must stay at 2.
    Panel().TrackBarLengthLines->setValue(300);
    EXPECT_EQ(axesTextures, 1);
    EXPECT_EQ(planeGrids, 2);

    // Waiting runs the event loop, which the offscreen platform's 3D view does not survive.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    plane.setSliderDown(true);
    plane.setValue(60);
    EXPECT_EQ(planeGrids, 2) << "not yet: the drag goes on";
    // The machine may be busy: wait for the rest timer, but not for ever.
    for (int i = 0; i < 100 && planeGrids < 3; ++i) QTest::qWait(50);
    EXPECT_EQ(planeGrids, 3) << "the drag rested";
    plane.setSliderDown(false);
    // Releasing after the rest repaint adds nothing, because the width has not changed since.
    EXPECT_EQ(planeGrids, 3) << "nothing left to repaint";
}

TEST_F(ScenePanelTest, FillingShowsValuesFromAFileWithoutChangingThem) {
    Start();
    // A project whose values lie beyond the sliders.
    Scene().PlaneWidth = 1000;
    Scene().LineLength = 2;
    Scene().PointWidth = 0.6004f;
    application->Camera().ViewAngle = 200;
    saveFileName = dir.filePath(QStringLiteral("wide.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    // The in-memory values are reset so that only the opened file can bring back the wide ones.
    Scene().PlaneWidth = 100;
    Scene().LineLength = 200;
    application->Camera().ViewAngle = 45;

    openFileName = saveFileName;
    window->OpenProject();
    Settle();
    // Clamped to each slider's ends: 1000 → 500, 2 → 5, 200 → 179, and 0.6004 rounds to 600.
    EXPECT_EQ(Panel().TrackBarLengthPlanes->value(), 500);
    EXPECT_EQ(Panel().TrackBarLengthLines->value(), 5);
    EXPECT_EQ(Panel().TrackBarPointWidth->value(), 600);
    EXPECT_EQ(Panel().TrackBarViewAngle->value(), 179);
    EXPECT_EQ(Scene().PlaneWidth, 1000);
    EXPECT_EQ(Scene().LineLength, 2);
    EXPECT_EQ(Scene().PointWidth, 0.6004f);
    // The exact product of the unrounded 0.6004 and 0.42, cast to Single: the line width comes
    // from the file's point width, not from the slider's 600.
    EXPECT_EQ(Scene().LineWidth, static_cast<Single>(0.6004f * 0.42L));
    EXPECT_EQ(application->Camera().ViewAngle, 200);
    // Filling the panel with clamped values must not write them back, or this flag would be set.
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());

    // Saved again, the file keeps what it held.
    ASSERT_TRUE(window->SaveProject());
    // A separate load with its own objects, scene and camera reads the file as written,
    // independent of the window's state.
    tRandomGenerator rng(3);
    tObjectControls objects(rng);
    tScene scene;
    tCamera camera;
    tDiskProcedures disk(objects, scene, camera);
    ASSERT_TRUE(disk.LoadProject(saveFileName.toStdString()));
    EXPECT_EQ(scene.PlaneWidth, 1000);
    EXPECT_EQ(scene.LineLength, 2);
    EXPECT_EQ(camera.ViewAngle, 200);
}

TEST_F(ScenePanelTest, NewOpenAndTheExamplesRefillThePanel) {
    Start();
    Scene().PlaneWidth = 37;
    Scene().AnaglyphGlasses = 1;
    Scene().PointWidth = 0.3f;
    window->NewProject();
    // New keeps these scene settings and refills the panel from them: 37 shows directly, glasses 1
    // shows as index 0, and the line width becomes 0.3 × 0.42 = 0.126.
    EXPECT_EQ(Panel().TrackBarLengthPlanes->value(), 37);
    EXPECT_EQ(Panel().ComboBoxGlasses->currentIndex(), 0);
    EXPECT_FLOAT_EQ(Scene().LineWidth, 0.126f);
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());

    // An example brings its own settings; loading them is no change of the project.
    window->LoadExample("EXAMPLE_SOLARSYSTEM");
    Settle();
    // The expected slider values come from whatever the example set, clamped to 10..500 for planes
    // and scaled by 1000 for the point width.
    EXPECT_EQ(Panel().TrackBarLengthPlanes->value(), std::clamp(Scene().PlaneWidth, 10, 500));
    EXPECT_EQ(Panel().TrackBarPointWidth->value(), std::lround(Scene().PointWidth * 1000));
    EXPECT_EQ(Panel().TrackBarViewAngle->value(), application->Camera().ViewAngle);
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());

    // A cancelled Open dialog also shows the scene as it is.
    Scene().LineLength = 321;
    // An empty name is what the test's Open dialog answers when cancelled.
    openFileName.clear();
    window->OpenProject();
    EXPECT_EQ(Panel().TrackBarLengthLines->value(), 321);
}

TEST_F(ScenePanelTest, PickingTheSpectrumSetsAnOpaqueBackground) {
    StartSettled();
    tSpectrumImage& spectrum = *Panel().ImageBackgroundColorSpectrum;
    spectrum.PickAt({100, 50}, false);
    // 261 by 98 is the spectrum's size, so ring positions run from 0 to 260 across and from 0 to
    // 97 down.
    const tSpectrumPick inside = PickSpectrumColor(100, 50, 261, 98);
    EXPECT_EQ(Background(), FromPixel(inside.Color));
    EXPECT_EQ(spectrum.Selector(), QPoint(100, 50));
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());

    // A drag with the left button beyond the right edge: the last column's colour, the ring at the edge.
    const QPoint pressAt(11, 41); // (10, 40) inside the frame
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, spectrum.mapToGlobal(pressAt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&spectrum, &press);
    EXPECT_EQ(Background(), FromPixel(PickSpectrumColor(10, 40, 261, 98).Color));
    // Far beyond the right edge, the pick is held at the last column: the ring stays at x 260 and
    // keeps the row of the press.
    const QPoint beyond(400, 41);
    QMouseEvent move(QEvent::MouseMove, beyond, spectrum.mapToGlobal(beyond), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&spectrum, &move);
    EXPECT_EQ(Background(), FromPixel(ColorSpectrum().Pixel(tColorSpectrum::kWidth - 1, 41)));
    EXPECT_EQ(spectrum.Selector(), QPoint(260, 40));
    // The pointer position can only be checked with a real display; widget x 261 is image column
    // 260 plus the one-pixel frame.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        EXPECT_EQ(QCursor::pos(), spectrum.mapToGlobal(QPoint(261, 41))) << "the pointer is held at the edge";
    }

    // Moving without a button picks nothing.
    const tVector4f before = Background();
    const QPoint elsewhere(30, 80);
    QMouseEvent hover(QEvent::MouseMove, elsewhere, spectrum.mapToGlobal(elsewhere), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&spectrum, &hover);
    // The background stays exactly as it was, so a hover alone is not treated as a pick.
    EXPECT_EQ(Background(), before);
}

TEST_F(ScenePanelTest, ATouchHeldBeyondTheSpectrumKeepsTheEdgeColour) {
    Start();
    // Touches travel through the event loop, which the offscreen platform's 3D view does not survive.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    window->SpeedButtonSettings->click();
    tSpectrumImage& spectrum = *Panel().ImageBackgroundColorSpectrum;
    QPointingDevice* touchScreen = QTest::createTouchDevice();
    // As with the mouse, widget (50, 20) is image (49, 19) inside the frame.
    QTest::touchEvent(&spectrum, touchScreen).press(0, QPoint(50, 20));
    EXPECT_EQ(Background(), FromPixel(PickSpectrumColor(49, 19, 261, 98).Color));
    QTest::touchEvent(&spectrum, touchScreen).move(0, QPoint(50, 300));
    // A touch dragged to y 300 is held at the bottom row, 97, and keeps its column.
    EXPECT_EQ(spectrum.Selector(), QPoint(49, 97));
    EXPECT_EQ(Background(), FromPixel(PickSpectrumColor(49, 97, 261, 98).Color));
    QTest::touchEvent(&spectrum, touchScreen).release(0, QPoint(50, 300));
}

TEST_F(ScenePanelTest, TheThemeSwitchTurnsOnlyWhiteAndBlackAndTheRingFollows) {
    Start();
    window->SpeedButtonSettings->click();
    window->ToggleSwitchDarkMode->click();
    // From white, the switch gives black with the ring at the bottom-right corner, and switching
    // back gives white with the ring at the top-right corner.
    EXPECT_EQ(Background(), (tVector4f{0, 0, 0, 1}));
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(260, 97));
    window->ToggleSwitchDarkMode->click();
    EXPECT_EQ(Background(), (tVector4f{1, 1, 1, 1}));
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(260, 0));

    // Light blue from the spectrum stays in both themes, and so does the ring.
    Panel().ImageBackgroundColorSpectrum->PickAt({150, 20}, false);
    const tVector4f lightBlue = Background();
    window->ToggleSwitchDarkMode->click();
    // The third click of this test, so the dark theme is on again while the picked colour stays.
    EXPECT_TRUE(window->isDarkMode);
    EXPECT_EQ(Background(), lightBlue);
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(150, 20));
}

TEST_F(ScenePanelTest, StartingInTheDarkThemeShowsABlackBackgroundWithTheRingOnIt) {
    // Written before Start, so start-up reads the dark theme and begins with a black background.
    WriteBooleanSetting(QString::fromLatin1(kSettingDarkMode), true);
    Start();
    EXPECT_EQ(Background(), (tVector4f{0, 0, 0, 1}));
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(260, 97));
}

TEST_F(ScenePanelTest, MoreColoursSetsAnExactColourAndPlacesTheRing) {
    std::vector<QColor> offered;
    QColor answer;
    // Records every colour the dialog is opened with; while answer is still the invalid default
    // QColor, the stub acts as a cancel.
    options.Dialogs.GetColor = [&](const QColor& initial) -> std::optional<QColor> {
        offered.push_back(initial);
        if (!answer.isValid()) return std::nullopt;
        return answer;
    };
    StartSettled();
    Panel().ButtonMoreBackgroundColors->click();
    ASSERT_EQ(offered.size(), 1u);
    // The dialog opens on the current background, white at start-up.
    EXPECT_EQ(offered[0], QColor(255, 255, 255));
    EXPECT_EQ(Background(), (tVector4f{1, 1, 1, 1})) << "cancelled";
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());

    answer = QColor(12, 34, 56);
    Panel().ButtonMoreBackgroundColors->click();
    EXPECT_EQ(Background(), (tVector4f{12 / 255.0f, 34 / 255.0f, 56 / 255.0f, 1}));
    // 12, 34, 56 has no matching spectrum pixel, so the ring falls back to the origin.
    EXPECT_EQ(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(0, 0)) << "not in the picture";
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());

    // A colour taken from the spectrum itself can be found there; the test checks only that the
    // ring shows it, not that the ring sits at (120, 70).
    const tRGB8 inPicture = ColorSpectrum().Pixel(120, 70);
    answer = QColor(inPicture.r, inPicture.g, inPicture.b);
    Panel().ButtonMoreBackgroundColors->click();
    // The dialog now opens on the colour set by the previous answer.
    EXPECT_EQ(offered.back(), QColor(12, 34, 56));
    EXPECT_TRUE(Panel().ImageBackgroundColorSpectrum->SelectorShows(inPicture));
    EXPECT_NE(Panel().ImageBackgroundColorSpectrum->Selector(), QPoint(0, 0));
}

TEST_F(ScenePanelTest, EveryControlOfBothPanelsHasTheAccessibleNameOfItsCaption) {
    Start();
    int controls = 0;
    for (QWidget* panel : {static_cast<QWidget*>(window->PanelSceneProperties),
                           static_cast<QWidget*>(window->PanelObjectProperties)}) {
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            // A control here means a slider, combo box, button or the spectrum; labels and
            // containers are skipped.
            const bool control = qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QAbstractButton*>(w) || qobject_cast<tSpectrumImage*>(w);
            if (!control) continue;
            ++controls;
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    // At least 16 controls makes sure the walk found the panels' contents and did not pass on an
    // empty list.
    EXPECT_GE(controls, 16);
    // The accessible name is the caption without its colon, as the label text beside it shows.
    EXPECT_EQ(Panel().TrackBarPointWidth->accessibleName(), QStringLiteral("Punktdicke"));
    EXPECT_EQ(Panel().LabelPointWidth->text(), QStringLiteral("Punktdicke:"));
    EXPECT_EQ(Panel().ComboBoxGlasses->accessibleName(), QStringLiteral("Brillenart"));
    EXPECT_EQ(Panel().TrackBarViewAngle->accessibleName(), QStringLiteral("Öffnungswinkel"));
    EXPECT_EQ(window->PopupDialogObjectColor->TrackBarTransparency->accessibleName(),
              QStringLiteral("Transparenz"));
    EXPECT_EQ(Panel().ButtonMoreBackgroundColors->accessibleName(), QStringLiteral("Weitere Farben \u2026"));
}

} // namespace
