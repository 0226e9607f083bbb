// Shared set-up of the OpenGL tests: the Qt application, a complete little world (store, scene, camera,
// constructions, project loader) rendered offscreen, and comparison with golden pictures.
#include "GLTestSupport.h"

#include "TavikScreenshotCommand.h"

#include <QApplication>
#include <QDir>

#include <cmath>
#include <cstdlib>

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_view3d_gl";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives until the process ends; widgets need the full application
}

tGLWorld::tGLWorld(int Width, int Height) {
    EnsureGuiApplication();
    Offscreen = std::make_unique<tOffscreenDisplay>(Objects, Scene, Camera, BugReport, Width, Height);
}

QImage tGLWorld::Frame() {
    Offscreen->Render();
    return Offscreen->Grab();
}

std::string tGLWorld::Add(const std::string& Category, std::initializer_list<tVector3f> Slots,
                          tVector4f Color) {
    const std::string name = Objects.CreateNewObject("Objekt", Category);
    int slot = 1;
    for (const auto& v : Slots) Objects.SetVector(name, slot++, v, false);
    Objects.SetMaterial(name, MakeMaterial(Color.r, Color.g, Color.b, Color.a, Color.r, Color.g, Color.b,
                                           Color.a, 1, 1, 1, 1, 255, true));
    return name;
}

bool tGLWorld::LoadExample(const std::string& Name) {
    if (!Disk.LoadExampleProject(Name)) return false;
    SettleScene(Objects, Camera);
    return true;
}

tRgb PixelAt(const QImage& Image, int X, int Y) {
    const QRgb p = Image.pixel(X, Y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

::testing::AssertionResult MatchesGolden(const QImage& ActualImage, const std::string& Name) {
    const QString goldenPath = QStringLiteral(K3D_SOURCE_DIR "/tests/view3d/gl/golden/") +
                               QString::fromStdString(Name) + QStringLiteral(".png");
    const QImage actual = ActualImage.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("K3D_UPDATE_GOLDEN") == 1) {
        if (!actual.save(goldenPath, "png"))
            return ::testing::AssertionFailure() << "cannot write " << goldenPath.toStdString();
        return ::testing::AssertionSuccess() << "golden picture written";
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull())
        return ::testing::AssertionFailure() << "no golden picture " << goldenPath.toStdString()
                                             << " (run with K3D_UPDATE_GOLDEN=1 to create it)";
    const QString failures = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");
    auto fail = [&](const std::string& why) {
        QDir().mkpath(failures);
        actual.save(failures + QString::fromStdString(Name) + QStringLiteral("-actual.png"), "png");
        return ::testing::AssertionFailure()
               << Name << ": " << why << "; actual and difference pictures in " << failures.toStdString();
    };
    if (golden.size() != actual.size()) return fail("size differs from the golden picture");
    QImage diff(actual.size(), QImage::Format_RGB32);
    long off = 0;
    double sum = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(g)), std::abs(qGreen(a) - qGreen(g)),
                                    std::abs(qBlue(a) - qBlue(g))});
            sum += d;
            if (d > 48) ++off;
            const int v = std::min(255, d * 4);
            diff.setPixel(x, y, qRgb(v, d > 48 ? 0 : v, d > 48 ? 0 : v));
        }
    }
    const double pixels = double(actual.width()) * actual.height();
    const double mean = sum / pixels;
    if (off > pixels * 0.01 || mean >= 2.0) {
        QDir().mkpath(failures);
        diff.save(failures + QString::fromStdString(Name) + QStringLiteral("-diff.png"), "png");
        return fail(std::to_string(off) + " pixels differ, mean difference " + std::to_string(mean));
    }
    return ::testing::AssertionSuccess();
}
