// The one comparison of a rendered picture with its golden file, for every picture test: the same size,
// at most 1 % of the pixels off by more than 48 in a channel, and a mean difference below 2. On a mismatch
// the actual picture and a difference picture (grey where pixels differ a little, red where they are off)
// are written to <build>/golden-failures/. With K3D_UPDATE_GOLDEN=1 in the environment the golden file is
// (re)written instead of compared.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

inline constexpr int kGoldenChannelTolerance = 48;
inline constexpr double kGoldenMaxShareOff = 0.01;
inline constexpr double kGoldenMaxMeanDifference = 2.0;

// `goldenDir` ends with a slash; the golden file is goldenDir + name + ".png".
inline ::testing::AssertionResult MatchesGoldenImage(const QImage& actualImage, const QString& goldenDir,
                                                     const std::string& name) {
    const QString goldenPath = goldenDir + QString::fromStdString(name) + QStringLiteral(".png");
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIntValue("K3D_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(goldenDir);
        if (!actual.save(goldenPath, "png"))
            return ::testing::AssertionFailure() << "cannot write " << goldenPath.toStdString();
        return ::testing::AssertionSuccess() << "golden picture written";
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull())
        return ::testing::AssertionFailure() << "no golden picture " << goldenPath.toStdString()
                                             << " (run with K3D_UPDATE_GOLDEN=1 to create it)";
    const QString failures = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");
    const auto fail = [&](const std::string& why, const QImage* diff) {
        QDir().mkpath(failures);
        actual.save(failures + QString::fromStdString(name) + QStringLiteral("-actual.png"), "png");
        if (diff) diff->save(failures + QString::fromStdString(name) + QStringLiteral("-diff.png"), "png");
        return ::testing::AssertionFailure()
               << name << ": " << why << "; actual and difference pictures in " << failures.toStdString();
    };
    if (golden.size() != actual.size())
        return fail("size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
                        " differs from the golden " + std::to_string(golden.width()) + "x" +
                        std::to_string(golden.height()),
                    nullptr);
    QImage diff(actual.size(), QImage::Format_RGB32);
    long off = 0;
    double sum = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int delta =
                std::max({std::abs(qRed(a[x]) - qRed(g[x])), std::abs(qGreen(a[x]) - qGreen(g[x])),
                          std::abs(qBlue(a[x]) - qBlue(g[x]))});
            sum += delta;
            const bool isOff = delta > kGoldenChannelTolerance;
            if (isOff) ++off;
            const int v = std::min(255, delta * 4);
            d[x] = qRgb(v, isOff ? 0 : v, isOff ? 0 : v);
        }
    }
    const double pixels = double(actual.width()) * actual.height();
    const double mean = sum / pixels;
    if (off > pixels * kGoldenMaxShareOff || mean >= kGoldenMaxMeanDifference)
        return fail(std::to_string(off) + " pixels differ, mean difference " + std::to_string(mean), &diff);
    return ::testing::AssertionSuccess();
}
