// The widget that hosts the display in a window: it creates the device, renders on request, and runs
// context-bound work such as screenshots.
#include "GLTestSupport.h"

#include "TavikDisplayWidget.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

TEST(DisplayWidget, RendersTheSceneAndSavesScreenshots) {
    tGLWorld world(16, 16);
    K3D_REQUIRE_GL(world);
    // The offscreen platform cannot show a window, so the test is skipped.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        GTEST_SKIP() << "no display for a window";
    // A blue background makes the corner pixel show that a real frame was painted.
    world.Scene.SetBackgroundColor({0, 0, 1, 1});
    // The widget works on the world's own object store, scene, camera and bug report.
    tDisplayWidget widget(world.Objects, world.Scene, world.Camera, world.BugReport);
    int failures = 0, initialised = 0;
    widget.OnInitFailed = [&](int, const std::string&) { ++failures; };
    widget.OnInitialized = [&] { ++initialised; };
    widget.resize(200, 150);
    widget.show();
    // The framebuffer is grabbed only after the window has been exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage frame = widget.grabFramebuffer(); // paints one frame
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(initialised, 1);
    ASSERT_FALSE(frame.isNull());
    const QRgb corner = frame.pixel(0, 0);
    EXPECT_EQ(qBlue(corner), 255);
    EXPECT_EQ(qRed(corner), 0);
    // The display takes its width from the widget's framebuffer.
    EXPECT_EQ(widget.Display().D3DDisplayWidth, frame.width());

    QTemporaryDir dir;
    const std::string file = dir.filePath("widget.png").toStdString();
    bool saved = false;
    // WithContext must report success, and the screenshot's own result is checked separately
    // through saved.
    ASSERT_TRUE(widget.WithContext([&](tDirect3DDisplay& display) { saved = display.SaveScreenShot(file); }));
    EXPECT_TRUE(saved);
    const QImage written(QString::fromStdString(file));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(qBlue(written.pixel(0, 0)), 255);
    // The saved file keeps the framebuffer's size.
    EXPECT_EQ(written.size(), frame.size());
}

} // namespace
