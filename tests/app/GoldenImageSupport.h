// Comparison of a picture with its golden file: pixels may differ by a channel tolerance, and only a small
// share may differ at all. On a mismatch the actual picture and a difference picture are written next to
// the build. K3D_UPDATE_GOLDEN=1 rewrites the golden files after an intended change of the look.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

inline void ExpectMatchesGolden(const QImage& actualImage, const QString& goldenDirectory, const QString& name,
                                int channelTolerance = 64, double allowedDifferentShare = 0.01) {
    const QString failureDir = QStringLiteral(K3D_BINARY_DIR "/golden-failures/");
    const QString goldenPath = goldenDirectory + name + QStringLiteral(".png");
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    if (std::getenv("K3D_UPDATE_GOLDEN")) {
        QDir().mkpath(goldenDirectory);
        ASSERT_TRUE(actual.save(goldenPath));
        std::printf("golden image written: %s\n", goldenPath.toStdString().c_str());
        return;
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << goldenPath.toStdString();
    const int width = std::min(golden.width(), actual.width()), height = std::min(golden.height(), actual.height());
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
            if (d > channelTolerance) ++different;
        }
    const double share = static_cast<double>(different) / (static_cast<double>(width) * height);
    if (golden.size() != actual.size() || share > allowedDifferentShare) {
        QDir().mkpath(failureDir);
        actual.save(failureDir + name + QStringLiteral("-actual.png"));
        diff.save(failureDir + name + QStringLiteral("-diff.png"));
        ADD_FAILURE() << name.toStdString() << ": " << golden.width() << "x" << golden.height() << " golden, "
                      << actual.width() << "x" << actual.height() << " actual, " << share * 100
                      << "% of the pixels differ; see " << failureDir.toStdString();
    }
}
