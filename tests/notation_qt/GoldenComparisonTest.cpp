// The shared golden comparison itself: what it lets pass, what it rejects, and the pictures it leaves
// behind on a rejection.
#include "NotationQtSupport.h"

#include "TavikGoldenImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes a reference picture, sample.png, into a fresh temporary directory before each test;
// MatchesGoldenImage then finds it there under the name "sample".
class GoldenComparisonTest : public NotationQtTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        golden = QImage(200, 100, QImage::Format_RGB32);
        golden.fill(Qt::white);
        // Black columns on every third x inside a 160×60 block: 54 columns of 60 pixels each, on a
        // white 200×100 picture of 20,000 pixels.
        for (int y = 20; y < 80; ++y)
            for (int x = 20; x < 180; x += 3) golden.setPixel(x, y, qRgb(0, 0, 0));
        ASSERT_TRUE(golden.save(Dir() + QStringLiteral("sample.png")));
    }
    // The trailing slash lets a file name be appended directly, as SetUp does with sample.png.
    QString Dir() const { return dir.path() + QStringLiteral("/"); }
    QTemporaryDir dir;
    QImage golden;
};

TEST_F(GoldenComparisonTest, PassesTheSamePictureAndSmallDifferences) {
    EXPECT_TRUE(MatchesGoldenImage(golden, Dir(), "sample"));
    QImage close = golden;
    for (int x = 0; x < 100; ++x) close.setPixel(x, 0, qRgb(0, 0, 0)); // half a per cent of the pixels
    EXPECT_TRUE(MatchesGoldenImage(close, Dir(), "sample"));
}

TEST_F(GoldenComparisonTest, RejectsMovedInkAShiftedToneAndAnotherSizeAndWritesThePictures) {
    // Failure pictures land in golden-failures under the build directory. Removing them first
    // makes the exists checks below prove that this rejection wrote them.
    const QString failures = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");
    QFile::remove(failures + QStringLiteral("sample-actual.png"));
    QFile::remove(failures + QStringLiteral("sample-diff.png"));
    QImage moved = golden;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 4; ++x) moved.setPixel(x, y, qRgb(0, 0, 0)); // 2 % of the pixels
    EXPECT_FALSE(MatchesGoldenImage(moved, Dir(), "sample"));
    EXPECT_TRUE(QFile::exists(failures + QStringLiteral("sample-actual.png")));
    EXPECT_TRUE(QFile::exists(failures + QStringLiteral("sample-diff.png")));

    QImage toned = golden;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = toned.pixel(x, y);
            // Red drops by 5 on every pixel and is clamped at 0, so white becomes (250, 255, 255)
            // while black ink stays unchanged.
            toned.setPixel(x, y, qRgb(std::max(0, qRed(p) - 5), qGreen(p), qBlue(p)));
        }
    EXPECT_FALSE(MatchesGoldenImage(toned, Dir(), "sample")) << "a mean difference of 5 is too much";

    // A copy 199 pixels wide differs from the 200-wide golden in size alone; "missing" names a
    // golden file that does not exist.
    EXPECT_FALSE(MatchesGoldenImage(golden.copy(0, 0, 199, 100), Dir(), "sample"));
    EXPECT_FALSE(MatchesGoldenImage(golden, Dir(), "missing"));
}

} // namespace
