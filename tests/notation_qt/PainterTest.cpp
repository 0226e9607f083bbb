// The painter: where texts, lines, boxes and brackets land in the picture, judged by the font metrics and
// by pixels that must or must not carry ink; PDF pages keep their text as text.
#include "NotationQtSupport.h"

#include "TavikNotationFonts.h"
#include "TavikNotationPainter.h"

#include <QBuffer>
#include <QFontMetrics>

namespace {

TEST_F(NotationQtTest, TextStandsOnItsBaselineInsideItsBox) {
    tNotationLayout layout(200, 80);
    const tNotationFont font{tFontFace::Text, false, 30};
    const tQtFontMetrics metrics;
    layout.AddText(20, 10, metrics.TextWidth(font, "H"), metrics.TextHeight(font), font, kCanvasBlack,
                   tTextRole::Plain, "H");
    const QImage image = RenderNotationLayout(layout);
    const tInkBox ink = InkIn(image, image.rect());
    ASSERT_FALSE(ink.empty());
    const QFontMetrics qt(NotationQFont(font));
    // The capital H sits on the baseline and reaches up to the cap height.
    EXPECT_NEAR(ink.bottom, 10 + qt.ascent() - 1, 1);
    EXPECT_NEAR(ink.top, 10 + qt.ascent() - qt.capHeight(), 1);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 20 + metrics.TextWidth(font, "H"));
}

TEST_F(NotationQtTest, LinesLeaveTheirEndPixelOutAndPolylinesOnlyTheLast) {
    tNotationLayout layout(100, 50);
    layout.AddLine(10, 20, 60, 20, kCanvasBlack);
    const tLayoutPoint tick[] = {{70, 5}, {80, 5}, {80, 8}};
    layout.AddPolyline(tick, kCanvasBlack);
    const QImage image = RenderNotationLayout(layout);
    for (int x = 10; x < 60; ++x) EXPECT_EQ(Ink(image, x, 20), 255) << x;
    EXPECT_EQ(Ink(image, 60, 20), 0);
    EXPECT_EQ(Ink(image, 9, 20), 0);
    EXPECT_EQ(Ink(image, 35, 19), 0);
    EXPECT_EQ(Ink(image, 35, 21), 0);
    for (int x = 70; x <= 80; ++x) EXPECT_EQ(Ink(image, x, 5), 255) << x;
    EXPECT_EQ(Ink(image, 80, 6), 255);
    EXPECT_EQ(Ink(image, 80, 7), 255);
    EXPECT_EQ(Ink(image, 80, 8), 0); // a 3-pixel tick
}

TEST_F(NotationQtTest, BoxesColoursBackgroundAndClipping) {
    tNotationLayout layout(60, 40);
    layout.Background = 0x0000FF; // red in the low byte
    layout.AddRoundedBox(5, 5, 30, 30, 8, 8, 0x00FF00, 0xFF0000, true);
    layout.AddNumberBox(0, 0, 60, 40, 1, 'x', true, true);
    layout.AddLine(50, 10, 200, 10, kCanvasBlack); // runs off the picture
    const QImage image = RenderNotationLayout(layout);
    EXPECT_EQ(image.size(), QSize(60, 40));
    EXPECT_EQ(image.pixel(45, 35), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(17, 17), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(17, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(17, 29), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(17, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(59, 10), qRgb(0, 0, 0));
    EXPECT_EQ(NotationColorOf(NotationQColor(0x123456)), 0x123456u);
}

TEST_F(NotationQtTest, PicturesAtTwiceThePixelRatioKeepTheLayout) {
    tNotationLayout layout(100, 30);
    layout.AddLine(10, 10, 50, 10, kCanvasBlack);
    const QImage image = RenderNotationLayout(layout, 2.0);
    EXPECT_EQ(image.size(), QSize(200, 60));
    EXPECT_GT(Ink(image, 60, 20), 128);
    EXPECT_EQ(Ink(image, 60, 40), 0);
}

TEST_F(NotationQtTest, PdfPagesKeepTheTextSelectable) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    tNotationLayout image;
    PrintRootAndFractionPage(canvas, image);
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteNotationPdf(image, buffer, QStringLiteral("Rechnung")));
    const QByteArray pdf = buffer.data();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Embedded fonts with a map back to Unicode: the text is text, not a picture of it.
    EXPECT_TRUE(pdf.contains("/FontFile2"));
    EXPECT_TRUE(pdf.contains("/ToUnicode"));
    EXPECT_TRUE(pdf.contains("LiberationSans"));
    EXPECT_TRUE(pdf.contains("DejaVuSans"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

} // namespace
