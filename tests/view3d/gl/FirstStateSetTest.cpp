// The first state set paints only the parts of the view that hold translucent pixels or selection looks;
// the pictures are those of frames that paint it everywhere, to the bit.
#include "GLTestSupport.h"

#include "TavikCategories.h"

#include <QDir>

#include <functional>
#include <string>

namespace {

// Pixels that differ between the two pictures; on a difference both are written to the temporary
// directory for a look.
int DifferingPixels(const QImage& Limited, const QImage& Whole, const std::string& Name) {
    if (Limited.size() != Whole.size()) return Limited.width() * Limited.height() + 1;
    int differing = 0;
    for (int y = 0; y < Limited.height(); ++y)
        for (int x = 0; x < Limited.width(); ++x) differing += Limited.pixel(x, y) != Whole.pixel(x, y);
    if (differing > 0) {
        Limited.save(QDir::temp().filePath(QString::fromStdString(Name + "_limited.png")));
        Whole.save(QDir::temp().filePath(QString::fromStdString(Name + "_whole.png")));
    }
    return differing;
}

const tVector4f kOpaqueRed{0.8f, 0.2f, 0.2f, 1}, kOpaqueBlue{0.2f, 0.3f, 0.9f, 1};
const tVector4f kGlassGreen{0.2f, 0.8f, 0.3f, 0.5f}, kGlassBlue{0.3f, 0.4f, 0.9f, 0.4f};

struct tScene {
    const char* Name;
    std::function<void(tGLWorld&)> Build;
    // The share of the view the first state set may paint at most (1: anything goes).
    double MaxShare;
};

// Opaque planes and solids with translucent ones before, behind and across them, thin translucent lines
// over the whole view, translucent triangles, labels, a selection look and the eye inside a translucent
// sphere.
const tScene kScenes[] = {
    {"opaque only",
     [](tGLWorld& w) {
         w.Add(kCategoryPlanePointVectorVector, {{0, 0, -10}, {1, 0, 0}, {0, 0, 1}}, kOpaqueBlue);
         w.Add(kCategorySpherePointRadius, {{0, 0, 0}, {15, 0, 0}}, kOpaqueRed);
         w.Add(kCategorySpherePointRadius, {{10, -10, 5}, {8, 0, 0}}, kOpaqueBlue);
     },
     0},
    {"translucent spheres before and behind opaque ones",
     [](tGLWorld& w) {
         w.Add(kCategoryPlanePointVectorVector, {{0, 0, -10}, {1, 0, 0}, {0, 0, 1}}, kOpaqueBlue);
         w.Add(kCategorySpherePointRadius, {{5, -30, 0}, {8, 0, 0}}, kGlassGreen);
         w.Add(kCategorySpherePointRadius, {{0, 0, 0}, {12, 0, 0}}, kOpaqueRed);
         w.Add(kCategorySpherePointRadius, {{-15, 20, 3}, {6, 0, 0}}, kGlassBlue);
     },
     0.5},
    {"translucent lines across opaque planes",
     [](tGLWorld& w) {
         w.Add(kCategoryPlanePointVectorVector, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, kOpaqueBlue);
         w.Add(kCategoryPlanePointVectorVector, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, kOpaqueRed);
         w.Add(kCategoryLinePointVector, {{-5, 0, 5}, {1, 0.3f, 0.6f}}, kGlassGreen);
         w.Add(kCategoryLinePointVector, {{5, 10, -5}, {-0.4f, 1, 0.5f}}, kGlassBlue);
         w.Add(kCategoryPoint, {{10, -5, 8}}, kOpaqueRed);
     },
     1},
    {"translucent triangles over an opaque one",
     [](tGLWorld& w) {
         w.Add(kCategoryTrianglePointPointPoint, {{-30, 10, -20}, {30, 10, -20}, {0, 10, 25}}, kOpaqueRed);
         w.Add(kCategoryTrianglePointPointPoint, {{-10, -5, -10}, {20, -5, 0}, {0, -5, 15}}, kGlassGreen);
         w.Add(kCategoryTrianglePointPointPoint, {{-25, 0, 0}, {-5, 0, -15}, {-15, 0, 10}}, kGlassBlue);
     },
     0.8},
    {"labels and a selection look on opaque solids",
     [](tGLWorld& w) {
         w.Add(kCategoryPlanePointVectorVector, {{0, 0, -10}, {1, 0, 0}, {0, 0, 1}}, kOpaqueBlue);
         const std::string sphere = w.Add(kCategorySpherePointRadius, {{0, 0, 0}, {12, 0, 0}}, kOpaqueRed);
         const std::string point = w.Add(kCategoryPoint, {{20, -10, 15}}, kOpaqueRed);
         w.Add(kCategorySegmentPointPoint, {{-30, 0, -5}, {25, 5, 10}}, kOpaqueBlue);
         w.Objects.SetSelected(sphere, true);
         w.Objects.SetSelected(point, true);
     },
     1},
    {"the eye inside a translucent sphere",
     [](tGLWorld& w) {
         w.Add(kCategorySpherePointRadius, {{0, 0, 0}, {8, 0, 0}}, kOpaqueRed);
         w.Add(kCategorySpherePointRadius, {{-40, -90, 35}, {20, 0, 0}}, kGlassGreen);
     },
     1},
};

// At pulse level 0.94 the second state set's selection look is the smallest one (the pulse starts again),
// so that the first set's larger look shows where nothing else is drawn over it.
TEST(FirstStateSet, LimitedFramesShowWhatWholeFramesShow) {
    for (const tScene& scene : kScenes)
        for (const Single level : {0.2f, 0.94f}) {
            SCOPED_TRACE(scene.Name);
            SCOPED_TRACE(level);
            tGLWorld world(320, 200);
            K3D_REQUIRE_GL(world);
            world.EmptyOnBlack();
            world.Camera.SetPosition({-40, -90, 35}, false);
            scene.Build(world);
            tDirect3DDisplay& display = world.Display();
            display.SetFirstStateSetLimit(tDirect3DDisplay::tFirstSetLimit::Never);
            display.HighlightLevel = level;
            const QImage whole = world.Frame();
            EXPECT_EQ(display.LastFrameFirstSetShare(), 1);
            display.SetFirstStateSetLimit(tDirect3DDisplay::tFirstSetLimit::Always);
            display.RepaintWholeViewNext();
            display.HighlightLevel = level;
            const QImage limited = world.Frame();
            EXPECT_EQ(DifferingPixels(limited, whole, scene.Name), 0);
            EXPECT_LE(display.LastFrameFirstSetShare(), scene.MaxShare);
        }
}

// The examples painted in parts wherever translucent pixels allow, and as the frame decides by itself (the
// share of the view its first state set painted, at most what was measured when this was written: where
// the parts would send their many vertices again for few pixels, it paints whole).
TEST(FirstStateSet, ExamplesShowWhatWholeFramesShow) {
    struct tExample {
        const char* Name;
        double MaxShare;
    };
    for (const auto& [example, maxShare] : {tExample{"EXAMPLE_SPHERES", 1}, tExample{"EXAMPLE_LINE", 1},
                                           tExample{"EXAMPLE_POINTS", 0.3}, tExample{"EXAMPLE_BEAR", 0},
                                           tExample{"EXAMPLE_PYRAMID", 1}, tExample{"EXAMPLE_SOLARSYSTEM", 0.2}}) {
        SCOPED_TRACE(example);
        tGLWorld world(960, 540);
        K3D_REQUIRE_GL(world);
        ASSERT_TRUE(world.LoadExample(example));
        tDirect3DDisplay& display = world.Display();
        auto frame = [&](tDirect3DDisplay::tFirstSetLimit Limit) {
            display.SetFirstStateSetLimit(Limit);
            display.RepaintWholeViewNext();
            display.HighlightLevel = 0.5f;
            return world.Frame();
        };
        const QImage whole = frame(tDirect3DDisplay::tFirstSetLimit::Never);
        EXPECT_EQ(DifferingPixels(frame(tDirect3DDisplay::tFirstSetLimit::Always), whole, example), 0);
        EXPECT_LT(display.LastFrameFirstSetShare(), 1) << "each example has opaque parts of its own";
        EXPECT_EQ(DifferingPixels(frame(tDirect3DDisplay::tFirstSetLimit::WhenCheaper), whole, example), 0);
        EXPECT_LE(display.LastFrameFirstSetShare(), maxShare);
    }
}

// A frame in which only the pulse changed paints the selection look's pixels again, in both state sets.
TEST(FirstStateSet, PulseFramesStayWholeFramesToo) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    world.EmptyOnBlack();
    world.Add(kCategoryPlanePointVectorVector, {{0, 0, -10}, {1, 0, 0}, {0, 0, 1}}, kOpaqueBlue);
    const std::string point = world.Add(kCategoryPoint, {{5, -10, 5}}, kOpaqueRed);
    world.Objects.SetSelected(point, true);
    tDirect3DDisplay& display = world.Display();
    display.HighlightLevel = 0.3f;
    world.Frame();
    display.HighlightLevel = 0.6f;
    const QImage pulse = world.Frame();
    ASSERT_TRUE(display.LastFrameWasPartial());
    display.SetFirstStateSetLimit(tDirect3DDisplay::tFirstSetLimit::Never);
    display.RepaintWholeViewNext();
    display.HighlightLevel = 0.6f;
    EXPECT_EQ(DifferingPixels(pulse, world.Frame(), "pulse"), 0);
}

} // namespace
