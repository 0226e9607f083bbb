// Shared set-up of the Qt notation tests: the application object, Qt metrics of the pinned fonts, and the
// sample report pages the golden pictures show.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikNotationLayout.h"
#include "TavikQtFontMetrics.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_notation_qt";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until the process ends
}

class NotationQtTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
    // Darkness of a pixel: 0 on white, 255 on black.
    static int Ink(const QImage& image, int x, int y) {
        const QRgb p = image.pixel(x, y);
        return 255 - std::min({qRed(p), qGreen(p), qBlue(p)});
    }
};

// The rows and columns of a picture region that carry ink (darker than 96 of 255); empty when none do.
struct tInkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
tInkBox InkIn(const QImage& image, QRect region);

// The sample report pages, printed into `image` (892 pixels wide) and trimmed.
void PrintLineKindsPage(tCanvasReportProcedures& canvas, tNotationLayout& image);
void PrintMatrixAndSystemPage(tCanvasReportProcedures& canvas, tNotationLayout& image);
void PrintRootAndFractionPage(tCanvasReportProcedures& canvas, tNotationLayout& image);
void PrintMixedFractionsPage(tCanvasReportProcedures& canvas, tNotationLayout& image);
