// Frames of the 3D view before and after the scene panel changes the point width, the plane size and the
// axis labels, and a fully transparent object made so with the appearance panel: invisible, still picked.
// The frames are rendered offscreen; the tests skip themselves where no OpenGL 3.3 context can be had.
#include "AppGoldenPictures.h"
#include "MainWindowTestSupport.h"

#include "TavikCategories.h"
#include "TavikOffscreenDisplay.h"
#include "uPopupDialogObjectColor.h"
#include "uPopupDialogScene.h"

#include <QComboBox>
#include <QSlider>

#include <memory>

namespace {

constexpr int kSize = 200;

// Everything a frame reads, an offscreen display and a scene panel wired to it.
class PanelFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainWindowTestApplication();
        display = std::make_unique<tOffscreenDisplay>(objects, scene, camera, bugReport, kSize, kSize);
        if (!display->IsValid()) GTEST_SKIP() << "no OpenGL 3.3 context: " << display->GetError();
        panel = std::make_unique<TPopupDialogScene>(scene, camera, language);
        panel->Callbacks.RegeneratePlaneGridTextures = [this] {
            display->Display().GeneratePlaneGridTexture(scene.AxesDescription);
        };
        panel->Callbacks.RegenerateAxesTexture = [this] { display->Display().GenerateAxesGridTexture(); };
        panel->FillScenePanel();
    }
    QImage Frame() {
        display->Render();
        return display->Grab().convertToFormat(QImage::Format_RGB32);
    }
    void LookFrom(tVector3f Eye, tVector3f Look) {
        camera.SetPosition(Eye, false);
        camera.SetLookPosition(Look, false);
    }

    tLanguage language;
    tBugReport bugReport;
    tCamera camera;
    tRandomGenerator rng{7};
    tObjectControls objects{rng};
    tScene scene{language};
    std::unique_ptr<tOffscreenDisplay> display;
    std::unique_ptr<TPopupDialogScene> panel;
};

bool IsBackground(QRgb p) {
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

int DifferentPixels(const QImage& a, const QImage& b, int tolerance = 24) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q))}) > tolerance;
        }
    return n;
}

// Rows of the column through the middle of the picture that are not background.
int CoveredRowsInMiddleColumn(const QImage& frame) {
    int n = 0;
    for (int y = 0; y < frame.height(); ++y) n += !IsBackground(frame.pixel(frame.width() / 2, y));
    return n;
}

TEST_F(PanelFrameTest, AWiderPointWidthDrawsThickerLines) {
    objects.DeleteAllObjects();
    const std::string line = objects.CreateNewObject("Gerade", kCategoryLinePointVector);
    objects.SetVector(line, 1, {0, 0, 0}, false);
    objects.SetVector(line, 2, {1, 0, 0}, false);
    objects.SetMaterial(line, MakeMaterial(0.8f, 0.1f, 0.1f, 1, 0.8f, 0.1f, 0.1f, 1, 1, 1, 1, 1, 255, true));
    LookFrom({0, -30, 0.01f}, {0, 0, 0});
    const QImage before = Frame();
    const int thin = CoveredRowsInMiddleColumn(before);
    ASSERT_GT(thin, 0);
    panel->TrackBarPointWidth->setValue(1000);
    const QImage after = Frame();
    const int thick = CoveredRowsInMiddleColumn(after);
    // Radius 0.252 → 0.42: the line grows by two thirds.
    EXPECT_GE(thick, thin + 2);
    EXPECT_NEAR(static_cast<double>(thick) / thin, 0.42 / 0.252, 0.35);
    EXPECT_TRUE(MatchesAppGolden(after, "frame_point_width_1000"));
}

TEST_F(PanelFrameTest, ASmallerPlaneKeepsItsGridOnWholeUnits) {
    // From above the default "xy" plane with its grid.
    LookFrom({-0.5f, 0, 60}, {0, 0, 0});
    const QImage before = Frame();
    EXPECT_FALSE(IsBackground(before.pixel(3, 3))) << "the 100-unit plane fills the view";
    panel->TrackBarLengthPlanes->setValue(30);
    const QImage after = Frame();
    EXPECT_TRUE(IsBackground(after.pixel(3, 3))) << "the 30-unit plane leaves the corners free";

    // The grid must be the one drawn for 30 units: the same as a display that never knew another width.
    tScene fresh{language};
    fresh.PlaneWidth = 30;
    fresh.RecomputeSizesFromPointWidth();
    tOffscreenDisplay reference(objects, fresh, camera, bugReport, kSize, kSize);
    ASSERT_TRUE(reference.IsValid());
    reference.Render();
    const QImage expected = reference.Grab().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DifferentPixels(after, expected), 0);
    EXPECT_TRUE(MatchesAppGolden(after, "frame_plane_width_30"));
}

TEST_F(PanelFrameTest, TheAxisLabelsOfTheGridFollowTheBox) {
    // Close above the end of the x axis of a 10-unit plane, where the grid names the axis.
    panel->TrackBarLengthPlanes->setValue(10);
    LookFrom({4.6f, 0.1f, 2.2f}, {4.6f, 0.1f, 0});
    const QImage before = Frame();
    panel->ComboBoxAxesDescription->setCurrentIndex(1);
    EXPECT_EQ(scene.AxesDescription, 2);
    const QImage after = Frame();
    EXPECT_GT(DifferentPixels(before, after), 20) << "x becomes x1";

    tScene fresh{language};
    fresh.PlaneWidth = 10;
    fresh.AxesDescription = 2;
    fresh.RecomputeSizesFromPointWidth();
    tOffscreenDisplay reference(objects, fresh, camera, bugReport, kSize, kSize);
    ASSERT_TRUE(reference.IsValid());
    reference.Render();
    EXPECT_EQ(DifferentPixels(after, reference.Grab().convertToFormat(QImage::Format_RGB32)), 0);
    EXPECT_TRUE(MatchesAppGolden(after, "frame_axes_x1_x2_x3"));
}

TEST_F(PanelFrameTest, AFullyTransparentObjectIsInvisibleButStillPicked) {
    objects.DeleteAllObjects();
    const std::string sphere = objects.CreateNewObject("Kugel", kCategorySpherePointRadius);
    objects.SetVector(sphere, 2, {5, 0, 0}, false);
    LookFrom({30, 0, 10}, {0, 0, 0});
    tSelection selection(objects);
    selection.ToggleObjectNameSelected(sphere);
    TPopupDialogObjectColor appearance(objects, selection, scene, language);
    appearance.UpdateProperties();
    selection.Clear(); // the selection look would show it
    ASSERT_FALSE(IsBackground(Frame().pixel(kSize / 2, kSize / 2)));

    selection.ToggleObjectNameSelected(sphere);
    appearance.TrackBarTransparency->setValue(255);
    selection.Clear();
    EXPECT_EQ(objects.GetMaterial(sphere).diffuseA, 0.0f);
    const QImage frame = Frame();
    EXPECT_TRUE(IsBackground(frame.pixel(kSize / 2, kSize / 2)));
    tDirect3DDisplay& d = display->Display();
    d.StartPicking(d.D3DDisplayWidth / 2, d.D3DDisplayHeight / 2);
    std::vector<std::string> names;
    d.GetPickedItemNames(names);
    EXPECT_EQ(names, std::vector<std::string>{sphere});
}

} // namespace
