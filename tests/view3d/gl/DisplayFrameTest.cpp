// Frames of the 3D display checked by what they must show: background, invalid-object and variable boxes,
// hidden objects, the stereo channels, tags behind the eye, the selection pulse and screenshots.
#include "GLTestSupport.h"

#include "TavikCategories.h"

#include <QFile>
#include <QImageReader>
#include <QOpenGLContext>
#include <QTemporaryDir>

namespace {

bool IsColor(const tRgb& p, int r, int g, int b, int tolerance = 6) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

TEST(DisplayFrame, DefaultSceneShowsTheBackgroundInTheCorners) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    const QImage frame = world.Frame();
    ASSERT_EQ(frame.size(), QSize(320, 200));
    for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 199}, {319, 199}})
        EXPECT_TRUE(IsColor(PixelAt(frame, x, y), 255, 255, 255, 0)) << x << "," << y;
    // The default plane is drawn: the middle is not background.
    EXPECT_FALSE(IsColor(PixelAt(frame, 160, 120), 255, 255, 255, 10));
    EXPECT_TRUE(MatchesGolden(frame, "default_scene"));
}

TEST(DisplayFrame, DarkThemeRepaintsTheGridOfTheDefaultPlane) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    auto planeBrightness = [&] {
        const QImage frame = world.Frame();
        double sum = 0;
        for (int y = 110; y < 150; ++y)
            for (int x = 120; x < 200; ++x) {
                const tRgb p = PixelAt(frame, x, y);
                sum += p.r + p.g + p.b;
            }
        return sum / (40 * 80 * 3);
    };
    const double light = planeBrightness();
    // The theme switch may come while no context is current (from a settings panel).
    QOpenGLContext::currentContext()->doneCurrent();
    world.Display().SetDarkMode(true);
    world.Display().GeneratePlaneGridTexture(1);
    world.Display().GenerateAxesGridTexture();
    const double dark = planeBrightness();
    EXPECT_LT(dark, light - 60);
    EXPECT_FALSE(world.BugReport.HasError());
}

TEST(DisplayFrame, BackgroundColourIsRoundedToWholeChannels) {
    tGLWorld world(64, 48);
    K3D_REQUIRE_GL(world);
    world.Scene.SetBackgroundColor({0.5f, 0.25f, 0.0f, 1});
    const QImage frame = world.Frame();
    // 127.5 rounds half to even (128), 63.75 to 64.
    EXPECT_TRUE(IsColor(PixelAt(frame, 0, 0), 128, 64, 0, 0));
}

TEST(DisplayFrame, EmptyStoreClearsToTheBackgroundInsteadOfKeepingTheOldPicture) {
    tGLWorld world(96, 64);
    K3D_REQUIRE_GL(world);
    world.Frame();
    world.Objects.DeleteAllObjects();
    world.Scene.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    const QImage frame = world.Frame();
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            ASSERT_TRUE(IsColor(PixelAt(frame, x, y), 51, 102, 153, 0));
}

TEST(DisplayFrame, InvalidObjectsAreRedBoxesAtTheTopRight) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    const float nan = NegativeNaN();
    const std::string first = world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {nan, 0, 0}});
    world.Objects.ChangeName(first, "Ungueltig");
    const QImage one = world.Frame();
    // Box 0: 170 × 50 from (320 − 172, 1); the red texture (237, 28, 36) times the red vertex colour.
    EXPECT_TRUE(IsColor(PixelAt(one, 320 - 172 + 5, 1 + 5), 237, 0, 0)) << PixelAt(one, 153, 6).r;
    EXPECT_TRUE(IsColor(PixelAt(one, 320 - 172 + 165, 1 + 45), 237, 0, 0));
    EXPECT_FALSE(IsColor(PixelAt(one, 320 - 172 + 5, 1 + 52 + 5), 237, 0, 0));
    // The name is written in white in the middle of the box.
    bool white = false;
    for (int x = 320 - 172 + 40; x < 320 - 40; ++x)
        for (int y = 15; y < 40; ++y) white = white || PixelAt(one, x, y).g > 150;
    EXPECT_TRUE(white);
    ASSERT_EQ(world.Display().InvalidObjectNameCounter, std::vector<std::string>{"Ungueltig"});

    world.Add(kCategoryPoint, {{nan, 1, 1}});
    const QImage two = world.Frame();
    EXPECT_TRUE(IsColor(PixelAt(two, 320 - 172 + 5, 1 + 52 + 5), 237, 0, 0));
    EXPECT_TRUE(IsColor(PixelAt(two, 320 - 172 + 5, 1 + 5), 237, 0, 0));
    EXPECT_EQ(world.Display().InvalidObjectNameCounter.size(), 2u);
    EXPECT_TRUE(MatchesGolden(two, "invalid_boxes"));

    // A hidden invalid object gets no box and no slot.
    world.Objects.SetVisible(first, false);
    const QImage hidden = world.Frame();
    EXPECT_EQ(world.Display().InvalidObjectNameCounter.size(), 1u);
    EXPECT_FALSE(IsColor(PixelAt(hidden, 320 - 172 + 5, 1 + 52 + 5), 237, 0, 0));
}

TEST(DisplayFrame, VariablesAreLightGreyBoxesAtTheTopLeft) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    world.Add(kCategoryVariable, {{3, 0, 0}});
    world.Add(kCategoryVariable, {{4, 0, 0}});
    const QImage frame = world.Frame();
    // White texture times (0.9, 0.9, 0.9): 230.
    EXPECT_TRUE(IsColor(PixelAt(frame, 5, 5), 230, 230, 230, 2));
    EXPECT_TRUE(IsColor(PixelAt(frame, 5, 1 + 53 + 5), 230, 230, 230, 2));
    EXPECT_EQ(world.Display().ObjectVariableNameCounter.size(), 2u);
}

TEST(DisplayFrame, HiddenObjectsDrawNothing) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    const QImage without = world.Frame();
    const std::string sphere = world.Add(kCategorySpherePointRadius, {{0, 0, 5}, {12, 0, 0}});
    const QImage with = world.Frame();
    EXPECT_NE(with, without);
    world.Objects.SetVisible(sphere, false);
    const QImage hidden = world.Frame();
    EXPECT_EQ(hidden, without);
    EXPECT_TRUE(MatchesGolden(hidden, "hidden_object"));
    // Selected, its selection look appears again although the object itself stays invisible.
    world.Objects.SetSelected(sphere, true);
    EXPECT_NE(world.Frame(), without);
}

// A large blue sphere filling the middle of a black view.
class StereoTest : public ::testing::Test {
  protected:
    tGLWorld world{160, 120};
    std::string sphere;
    void SetUp() override {
        if (!world.Ready()) GTEST_SKIP() << "no OpenGL 3.3 context: " << world.Problem();
        world.Objects.DeleteAllObjects();
        sphere = world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {20, 0, 0}}, {0, 0, 1, 1});
        world.Scene.SetBackgroundColor({0, 0, 0, 1});
    }
    tRgb Centre(bool anaglyph, int glasses) {
        world.Scene.AnaglyphMode = anaglyph;
        world.Scene.AnaglyphGlasses = glasses;
        return PixelAt(world.Frame(), 80, 60);
    }
};

TEST_F(StereoTest, BlueObjectIsGreyInTheRedChannelWithRedCyanGlasses) {
    const tRgb mono = Centre(false, 2);
    EXPECT_LT(mono.r, 8);
    EXPECT_GT(mono.b, 100);
    const tRgb cyan = Centre(true, 2);
    EXPECT_GT(cyan.r, 30);          // the grey value of the blue, seen by the left eye
    EXPECT_NEAR(cyan.g, cyan.b, 3); // the right eye sees the same grey in green and blue
    EXPECT_NEAR(cyan.r, cyan.g, cyan.g / 4 + 3);
    const tRgb coloured = Centre(true, 3);
    EXPECT_LT(coloured.r, 8); // coloured glasses keep the colours: no red in a blue object
    EXPECT_LT(coloured.g, 8);
    EXPECT_GT(coloured.b, 100);
}

TEST_F(StereoTest, EachGlassesKindWritesItsChannels) {
    // A light grey sphere and an eye distance as large as the view: the left eye's picture lies to the one
    // side, the right eye's to the other, and each shows only in its eye's channels.
    world.Objects.SetMaterial(sphere,
                              MakeMaterial(0.8f, 0.8f, 0.8f, 1, 0.8f, 0.8f, 0.8f, 1, 1, 1, 1, 1, 255, true));
    world.Scene.AnaglyphEyeDistance = 60;
    for (int glasses = 1; glasses <= 3; ++glasses) {
        world.Scene.AnaglyphMode = true;
        world.Scene.AnaglyphGlasses = glasses;
        const QImage frame = world.Frame();
        int leftOnly = 0, rightOnly = 0, wrong = 0;
        for (int y = 0; y < frame.height(); y += 2) {
            for (int x = 0; x < frame.width(); x += 2) {
                const tRgb p = PixelAt(frame, x, y);
                if (p.r > 20 && p.g < 5) {
                    ++leftOnly;
                    // Glasses 1 give the left eye red and blue, the others red alone.
                    if (glasses == 1 ? p.b < 20 : p.b > 5) ++wrong;
                }
                if (p.g > 20 && p.r < 5) {
                    ++rightOnly;
                    if (p.b < 20) ++wrong; // the right eye always writes green and blue
                }
            }
        }
        EXPECT_GT(leftOnly, 50) << "glasses " << glasses;
        EXPECT_GT(rightOnly, 50) << "glasses " << glasses;
        EXPECT_EQ(wrong, 0) << "glasses " << glasses;
    }
}

TEST(DisplayFrame, AnaglyphPicturesOfEachGlassesKind) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    world.Add(kCategorySpherePointRadius, {{0, 10, 8}, {8, 0, 0}}, {0.1f, 0.3f, 0.9f, 1});
    world.Add(kCategorySpherePointRadius, {{15, -15, 5}, {5, 0, 0}}, {0.9f, 0.8f, 0.1f, 1});
    world.Scene.AnaglyphMode = true;
    for (int glasses = 1; glasses <= 3; ++glasses) {
        world.Scene.AnaglyphGlasses = glasses;
        EXPECT_TRUE(MatchesGolden(world.Frame(), "anaglyph_glasses" + std::to_string(glasses)));
    }
}

TEST(DisplayFrame, SelectionLookWithMarksTagsAndDropLines) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    const std::string point = world.Add(kCategoryPoint, {{20, -10, 15}});
    const std::string sphere =
        world.Add(kCategorySpherePointVector, {{-10, 15, 10}, {0, 0, 6}}, {0.2f, 0.7f, 0.9f, 0.8f});
    const std::string plane =
        world.Add(kCategoryPlanePointVector, {{0, 0, 20}, {1, 1, 4}}, {0.9f, 0.6f, 0.2f, 0.5f});
    world.Objects.SetSelected(point, true);
    world.Objects.SetSelected(sphere, true);
    world.Objects.SetHighlighted(plane);
    const QImage frame = world.Frame();
    // Tags are yellow; several of them float in the picture.
    int yellow = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const tRgb p = PixelAt(frame, x, y);
            yellow += p.r > 200 && p.g > 180 && p.b < 110;
        }
    EXPECT_GT(yellow, 300);
    EXPECT_TRUE(MatchesGolden(frame, "selection_look"));
}

TEST(DisplayFrame, EyeStraightAboveTheLookPointStillShowsTheScene) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    world.Scene.SetBackgroundColor({0, 0, 0, 1});
    world.Camera.SetPosition({0, 0, 120}, false);
    world.Camera.SetLookPosition({0, 0, 0}, false);
    for (bool stereo : {false, true}) {
        world.Scene.AnaglyphMode = stereo;
        const tRgb centre = PixelAt(world.Frame(), 160, 100);
        // The default plane seen from above covers the middle of the view.
        EXPECT_GT(centre.r + centre.g + centre.b, 150) << (stereo ? "stereo" : "mono");
    }
}

TEST(DisplayFrame, TagsOfPointsBehindTheEyeAreNotDrawn) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    world.Objects.DeleteAllObjects();
    world.Scene.SetBackgroundColor({0, 0, 0, 1});
    // Behind the eye (94, 40, 61), on the far side of the look point: a mirrored projection would land
    // near the middle of the view.
    const std::string behind = world.Add(kCategoryPoint, {{188, 80, 122}});
    world.Objects.SetSelected(behind, true);
    auto yellowPixels = [](const QImage& frame) {
        int n = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const tRgb p = PixelAt(frame, x, y);
                n += p.r > 150 && p.g > 130 && p.b < 90;
            }
        return n;
    };
    EXPECT_EQ(yellowPixels(world.Frame()), 0);
    // The same point in front of the eye shows its tag.
    world.Objects.SetVector(behind, 1, {10, 5, 4}, false);
    EXPECT_GT(yellowPixels(world.Frame()), 100);
}

TEST(DisplayFrame, SelectionPulseRisesAndFallsBack) {
    tGLWorld world(32, 32);
    K3D_REQUIRE_GL(world);
    tDirect3DDisplay& d = world.Display();
    EXPECT_FLOAT_EQ(d.HighlightLevel, 0.2f);
    world.Frame();
    EXPECT_NEAR(d.HighlightLevel, 0.23, 1e-6); // two selection passes per frame
    float highest = 0;
    int fallbacks = 0;
    for (int pass = 0; pass < 60; ++pass) {
        const float before = d.HighlightLevel;
        world.Frame();
        highest = std::max(highest, d.HighlightLevel);
        if (d.HighlightLevel < before) {
            ++fallbacks;
            EXPECT_NEAR(d.HighlightLevel, 0.2 + (d.HighlightLevel > 0.2001f ? 0.015 : 0), 1e-6);
        }
    }
    EXPECT_LE(highest, 0.95f);
    EXPECT_GT(highest, 0.93f);
    EXPECT_GE(fallbacks, 2);
    world.Scene.AnaglyphMode = true;
    const float before = d.HighlightLevel;
    world.Frame();
    if (before + 0.06f <= 0.95f) {
        EXPECT_NEAR(d.HighlightLevel, before + 0.06f, 1e-5); // four passes
    }
}

TEST(DisplayFrame, ScreenShotsAreBitmapsOrPngAndFailuresAreReported) {
    tGLWorld world(80, 60);
    K3D_REQUIRE_GL(world);
    const QImage frame = world.Frame();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    world.Offscreen->MakeCurrent();
    const std::string bmp = dir.filePath("shot.bmp").toStdString();
    const std::string png = dir.filePath("shot.PNG").toStdString();
    ASSERT_TRUE(world.Display().SaveScreenShot(bmp)) << world.Display().GetScreenShotError();
    ASSERT_TRUE(world.Display().SaveScreenShot(png)) << world.Display().GetScreenShotError();
    QFile bmpFile(QString::fromStdString(bmp)), pngFile(QString::fromStdString(png));
    ASSERT_TRUE(bmpFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bmpFile.read(2) == "BM");
    EXPECT_TRUE(pngFile.read(4) == "\x89PNG");
    EXPECT_EQ(QImage(QString::fromStdString(bmp)).convertToFormat(QImage::Format_RGB32), frame);
    EXPECT_EQ(QImage(QString::fromStdString(png), "png").convertToFormat(QImage::Format_RGB32), frame);

    EXPECT_FALSE(world.Display().SaveScreenShot(dir.filePath("missing/dir/shot.bmp").toStdString()));
    EXPECT_FALSE(world.Display().GetScreenShotError().empty());
}

// A one-shot picture frees what made it once it is drawn; the picture stays in the framebuffer, and the next
// frame makes everything again and shows the same: the grids, the texts on screen, the extruded text and
// the ring of a circle.
TEST(DisplayFrame, FrameCachesReleasedAfterAFrameAreMadeAgainForTheNext) {
    tGLWorld world(160, 120);
    K3D_REQUIRE_GL(world);
    world.Add(kCategoryText3D, {{0, -6, 2}}, {0.2f, 0.3f, 0.9f, 1});
    world.Add(kCategoryText2D, {{0, 6, 2}}, {0.1f, 0.1f, 0.1f, 1});
    world.Add(kCategoryCirclePointVectorRadius, {{0, 0, 4}, {0, 1, 1}, {5, 0, 0}}, {0.9f, 0.4f, 0.1f, 1});
    const QImage before = world.Frame();
    world.Offscreen->MakeCurrent();
    world.Display().ReleaseFrameCaches();
    EXPECT_EQ(world.Display().GrabFrame(), before) << "the drawn picture stays";
    const QImage after = world.Frame();
    EXPECT_EQ(world.Display().LastFrameListRebuilds(), size_t(world.Objects.GetObjectsCount()));
    EXPECT_EQ(after, before);
}

} // namespace
