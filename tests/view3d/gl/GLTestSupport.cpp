// Shared set-up of the OpenGL tests: the Qt application, a complete little world (store, scene, camera,
// constructions, project loader) rendered offscreen, and comparison with golden pictures.
#include "GLTestSupport.h"

#include "TavikGoldenImage.h"
#include "TavikScreenshotCommand.h"

#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdlib>

void EnsureGuiApplication() {
    // Returns at once when a Qt application already exists, so every world after the first shares
    // that one.
    if (QCoreApplication::instance()) return;
    // With no display or platform variable set, the offscreen platform is chosen before the
    // application is built; a QT_QPA_PLATFORM already set is left as it is.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication requires argc and argv to stay valid for its whole life.
    static int argc = 1;
    static char name[] = "test_view3d_gl";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends; widgets need the full application
}

tGLWorld::tGLWorld(int Width, int Height) {
    EnsureGuiApplication();
    // Built only after the application exists, which the display needs.
    Offscreen = std::make_unique<tOffscreenDisplay>(Objects, Scene, Camera, BugReport, Width, Height);
}

QImage tGLWorld::Frame() {
    Offscreen->Render();
    return Offscreen->Grab();
}

std::string tGLWorld::Add(const std::string& Category, std::initializer_list<tVector3f> Slots,
                          tVector4f Color) {
    const std::string name = Objects.CreateNewObject("Objekt", Category);
    // Slots are numbered from 1 in list order: {{0, 0, -10}, {1, 0, 0}, {0, 0, 1}} sets slots 1, 2
    // and 3.
    int slot = 1;
    for (const auto& v : Slots) Objects.SetVector(name, slot++, v, false);
    // The colour fills both first colour groups, alpha included; the remaining arguments are
    // fixed.
    Objects.SetMaterial(name, MakeMaterial(Color.r, Color.g, Color.b, Color.a, Color.r, Color.g, Color.b,
                                           Color.a, 1, 1, 1, 1, 255, true));
    return name;
}

void tGLWorld::EmptyOnBlack() {
    Objects.DeleteAllObjects();
    Scene.SetBackgroundColor({0, 0, 0, 1});
    Camera.SetPosition({0, -100, 0}, false);
    Camera.SetLookPosition({0, 0, 0}, false);
}

bool tGLWorld::LoadExample(const std::string& Name) {
    // On a failed load nothing is settled and false is returned.
    if (!Disk.LoadExampleProject(Name)) return false;
    SettleScene(Objects, Camera);
    return true;
}

tRgb PixelAt(const QImage& Image, int X, int Y) {
    // X and Y must lie inside the image; QImage::pixel gives 0 otherwise.
    const QRgb p = Image.pixel(X, Y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

::testing::AssertionResult MatchesGolden(const QImage& ActualImage, const std::string& Name) {
    return MatchesGoldenImage(ActualImage, QStringLiteral(K3D_SOURCE_DIR "/tests/view3d/gl/golden/"), Name);
}
