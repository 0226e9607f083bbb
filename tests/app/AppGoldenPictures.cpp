// Golden-picture comparison with a tolerance for the application tests.
#include "AppGoldenPictures.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

::testing::AssertionResult MatchesAppGolden(const QImage& ActualImage, const std::string& Name) {
    const QString goldenPath = QStringLiteral(K3D_SOURCE_DIR "/tests/app/golden/") +
                               QString::fromStdString(Name) + QStringLiteral(".png");
    const QImage actual = ActualImage.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("K3D_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QStringLiteral(K3D_SOURCE_DIR "/tests/app/golden"));
        if (!actual.save(goldenPath, "png"))
            return ::testing::AssertionFailure() << "cannot write " << goldenPath.toStdString();
        return ::testing::AssertionSuccess() << "golden picture written";
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull())
        return ::testing::AssertionFailure() << "no golden picture " << goldenPath.toStdString()
                                             << " (run with K3D_UPDATE_GOLDEN=1 to create it)";
    const QString failures = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");
    QDir().mkpath(failures);
    actual.save(failures + QString::fromStdString(Name) + QStringLiteral("-actual.png"), "png");
    if (golden.size() != actual.size())
        return ::testing::AssertionFailure()
               << Name << ": " << actual.width() << "x" << actual.height() << " instead of " << golden.width()
               << "x" << golden.height() << "; actual picture in " << failures.toStdString();
    QImage diff(actual.size(), QImage::Format_RGB32);
    long off = 0;
    double sum = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(g)), std::abs(qGreen(a) - qGreen(g)),
                                    std::abs(qBlue(a) - qBlue(g))});
            sum += d;
            if (d > 48) ++off;
            const int v = std::min(255, d * 4);
            diff.setPixel(x, y, qRgb(v, d > 48 ? 0 : v, d > 48 ? 0 : v));
        }
    const double pixels = double(actual.width()) * actual.height();
    const double mean = sum / pixels;
    if (off > pixels * 0.01 || mean >= 2.0) {
        diff.save(failures + QString::fromStdString(Name) + QStringLiteral("-diff.png"), "png");
        return ::testing::AssertionFailure()
               << Name << ": " << off << " pixels differ, mean difference " << mean
               << "; actual and difference pictures in " << failures.toStdString();
    }
    QFile::remove(failures + QString::fromStdString(Name) + QStringLiteral("-actual.png"));
    return ::testing::AssertionSuccess();
}
