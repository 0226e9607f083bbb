// Golden images of two equations (a plane in parametric form, a point on a sphere), compared with a
// tolerance; on a mismatch the actual image and a difference image are written next to the build.
// Set K3D_UPDATE_GOLDEN=1 to rewrite the golden files after an intended change of the look.
#include "EquationTestSupport.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kGoldenDir = QStringLiteral(K3D_SOURCE_DIR "/tests/equations/golden/");
const QString kFailureDir = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");

// Pixels whose largest channel difference exceeds this count as different; font rasterisers of different
// versions move edges by a fraction of a pixel.
constexpr int kChannelTolerance = 64;
constexpr double kAllowedDifferentShare = 0.01;

void CompareWithGolden(const QImage& actual, const QString& name) {
    const QString goldenPath = kGoldenDir + name + QStringLiteral(".png");
    if (std::getenv("K3D_UPDATE_GOLDEN")) {
        QDir().mkpath(kGoldenDir);
        ASSERT_TRUE(actual.save(goldenPath));
        GTEST_SKIP() << "golden image written: " << goldenPath.toStdString();
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << goldenPath.toStdString();
    const int width = std::min(golden.width(), actual.width()),
              height = std::min(golden.height(), actual.height());
    QImage diff(std::max(golden.width(), actual.width()), std::max(golden.height(), actual.height()),
                QImage::Format_RGB32);
    diff.fill(Qt::red);
    long different = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(g)), std::abs(qGreen(a) - qGreen(g)),
                                    std::abs(qBlue(a) - qBlue(g))});
            diff.setPixel(x, y, qRgb(d, d, d));
            if (d > kChannelTolerance) ++different;
        }
    const long outside = static_cast<long>(diff.width()) * diff.height() - static_cast<long>(width) * height;
    const double share =
        static_cast<double>(different + outside) / (static_cast<double>(diff.width()) * diff.height());
    const bool sizeClose =
        std::abs(golden.width() - actual.width()) <= 3 && golden.height() == actual.height();
    if (!sizeClose || share > kAllowedDifferentShare) {
        QDir().mkpath(kFailureDir);
        actual.save(kFailureDir + name + QStringLiteral("-actual.png"));
        diff.save(kFailureDir + name + QStringLiteral("-diff.png"));
        ADD_FAILURE() << name.toStdString() << ": " << golden.width() << "x" << golden.height() << " golden, "
                      << actual.width() << "x" << actual.height() << " actual, " << share * 100
                      << "% of the pixels differ; see " << kFailureDir.toStdString();
    }
}

class GoldenImageTest : public CanvasFixture {
  protected:
    QImage Print(const std::string& name) {
        canvas.SetObjectStore(&store);
        canvas.SetActiveImage(&image);
        canvas.SetXYCoordinate(10, image.height() / 2 - canvas.GetTextHeightNormal() / 4);
        canvas.PrintEquationOfObject(name);
        return image;
    }
    tRandomGenerator rng{11};
    tObjectControls store{rng};
};

TEST_F(GoldenImageTest, PlaneInParametricForm) {
    const std::string plane = store.CreateNewObject("Ebene", kCategoryPlanePointVectorVector);
    store.SetVector(plane, 1, {1, -2, 3}, false);
    store.SetVector(plane, 2, {4, 0.5f, -6}, false);
    store.SetVector(plane, 3, {-1.25f, 10, 0}, false);
    CompareWithGolden(Print(plane), QStringLiteral("plane_point_vector_vector"));
}

TEST_F(GoldenImageTest, PointOnASphere) {
    const std::string point = store.CreateNewObject("Punkt", kCategoryPoint);
    store.SetConstructionDescription(point, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)");
    store.SetVector(point, 1, {1.732f, 1, 1}, false);
    store.SetVector(point, 2, {30, 0, 0}, false);
    store.SetVector(point, 3, {60, 0, 0}, false);
    store.SetVector(point, 4, {0, 0, 0}, false);
    store.SetVector(point, 5, {2, 0, 0}, false);
    CompareWithGolden(Print(point), QStringLiteral("point_on_sphere"));
}

} // namespace
