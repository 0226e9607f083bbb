// Frames in which only the selection pulse changed repaint just the pixels the selection look can cover,
// and those show what a whole frame shows; anything else that changed brings back a whole frame. Objects
// wholly outside the view are left out, partly visible ones are drawn.
#include "GLTestSupport.h"

#include "TavikCategories.h"

#include <QDir>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The number of pixels whose channels differ by more than Tolerance; on a difference the two pictures
// are written to the temporary directory for a look.
int DifferingPixels(const QImage& Actual, const QImage& Expected, const std::string& Name, int Tolerance = 0) {
    if (Actual.size() != Expected.size()) return Actual.width() * Actual.height() + 1;
    int differing = 0;
    for (int y = 0; y < Actual.height(); ++y)
        for (int x = 0; x < Actual.width(); ++x) {
            const tRgb a = PixelAt(Actual, x, y), e = PixelAt(Expected, x, y);
            differing += std::abs(a.r - e.r) > Tolerance || std::abs(a.g - e.g) > Tolerance ||
                         std::abs(a.b - e.b) > Tolerance;
        }
    if (differing > 0) {
        Actual.save(QDir::temp().filePath(QString::fromStdString(Name + "_partial.png")));
        Expected.save(QDir::temp().filePath(QString::fromStdString(Name + "_whole.png")));
    }
    return differing;
}

// A few objects of different kinds, one of them selected, on a scene that fills the view.
class PartialFrame : public ::testing::Test {
  protected:
    tGLWorld world{320, 200};
    std::string point, segment, sphere;

    void SetUp() override {
        if (!world.Ready()) GTEST_SKIP() << "no OpenGL 3.3 context: " << world.Problem();
        point = world.Add(kCategoryPoint, {{20, -10, 15}});
        segment = world.Add(kCategorySegmentPointPoint, {{-60, 5, 0}, {40, 25, 12}}, {0.2f, 0.3f, 0.9f, 1});
        sphere = world.Add(kCategorySpherePointVector, {{-10, 15, 10}, {0, 0, 6}}, {0.2f, 0.7f, 0.9f, 0.8f});
    }

    // The picture of a frame at Level, painted whole.
    QImage Whole(Single Level) {
        world.Display().RepaintWholeViewNext();
        world.Display().HighlightLevel = Level;
        QImage frame = world.Frame();
        EXPECT_FALSE(world.Display().LastFrameWasPartial());
        return frame;
    }
    // The picture of a frame at Level after one at Before.
    QImage After(Single Before, Single Level) {
        Whole(Before);
        world.Display().HighlightLevel = Level;
        return world.Frame();
    }
};

TEST_F(PartialFrame, PulseFramesShowWhatWholeFramesShow) {
    for (const std::string& selected : {point, segment, sphere}) {
        world.Objects.SetSelected(point, selected == point);
        world.Objects.SetSelected(segment, selected == segment);
        world.Objects.SetSelected(sphere, selected == sphere);
        // A flash after the rest, the rest after a flash, and two levels within the fade.
        const Single steps[][2] = {{0.2f, 0.26f}, {0.26f, 0.2f}, {0.23f, 0.44f}};
        for (const auto& s : steps) {
            SCOPED_TRACE(selected + " from " + std::to_string(s[0]) + " to " + std::to_string(s[1]));
            // The pulse does show: the two levels give different pictures.
            const QImage before = Whole(s[0]);
            ASSERT_GT(DifferingPixels(Whole(s[1]), before, "levels", 0), 0);
            const QImage partial = After(s[0], s[1]);
            ASSERT_TRUE(world.Display().LastFrameWasPartial());
            const tPixelRect& r = world.Display().LastFrameRect();
            if (selected == point) { // the long segment's look reaches across the whole view
                EXPECT_LT((r.Right - r.Left) * (r.Bottom - r.Top), 320 * 200 / 4) << "only a part is painted";
            }
            EXPECT_EQ(DifferingPixels(partial, Whole(s[1]), "pulse_" + selected), 0);
        }
    }
}

TEST_F(PartialFrame, AnythingElseThatChangedPaintsTheWholeView) {
    world.Objects.SetSelected(point, true);
    struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"camera moved", [&] { world.Camera.SetPosition({90, 45, 60}, false); }},
        {"object moved", [&] { world.Objects.SetVector(sphere, 1, {-12, 15, 10}, false); }},
        {"another object selected", [&] { world.Objects.SetSelected(segment, true); }},
        {"object highlighted", [&] { world.Objects.SetHighlighted(sphere); }},
        {"selection cleared", [&] { world.Objects.SetSelected(point, false); }},
        {"background changed", [&] { world.Scene.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1}); }},
        {"object hidden", [&] { world.Objects.SetVisible(segment, false); }},
        {"object deleted", [&] { world.Objects.DeleteObject(sphere); }},
        {"grid repainted in the dark theme",
         [&] {
             world.Display().SetDarkMode(true);
             world.Display().GeneratePlaneGridTexture(world.Scene.AxesDescription);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Whole(0.2f);
        c.change();
        world.Display().HighlightLevel = 0.26f;
        const QImage frame = world.Frame();
        EXPECT_FALSE(world.Display().LastFrameWasPartial());
        EXPECT_EQ(DifferingPixels(frame, Whole(0.26f), std::string("change_") + c.name), 0);
    }
}

TEST(FrustumCulling, LeavesOutWhatLiesOutsideAndDrawsWhatReachesIn) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    world.EmptyOnBlack();
    // A red sphere in the middle, a green one far off to the side, a blue one across the left edge.
    world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {5, 0, 0}}, {1, 0, 0, 1});
    world.Add(kCategorySpherePointRadius, {{0, 0, 400}, {5, 0, 0}}, {0, 1, 0, 1});
    world.Frame();
    EXPECT_GT(world.Display().LastFrameCulledItems(), 0u) << "the green sphere is out of view";
    const size_t culledBefore = world.Display().LastFrameCulledItems();
    // The view spans ±66 units across at the look point's distance (45° high, 320 × 200): a sphere whose
    // centre lies 4 units beyond a side edge reaches 6 units into the view.
    world.Add(kCategorySpherePointRadius, {{-70, 0, 0}, {10, 0, 0}}, {0, 0, 1, 1});
    const QImage frame = world.Frame();
    EXPECT_EQ(world.Display().LastFrameCulledItems(), culledBefore) << "the blue sphere reaches into view";
    int blue = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (x >= 20 && x < frame.width() - 20) continue; // the two side strips
            const tRgb p = PixelAt(frame, x, y);
            blue += p.b > 60 && p.b > 2 * p.r && p.b > 2 * p.g;
        }
    EXPECT_GT(blue, 50) << "the part of the blue sphere in view is drawn";
}

} // namespace
