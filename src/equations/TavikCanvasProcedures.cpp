// Set-up, fonts, image handling, plain drawing operations and the hit test of the equation canvas.
#include "TavikCanvasProcedures.h"

#include "TavikNumberText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
// Arial and the Symbol font are replaced by fonts with the same metrics or the needed signs; sizes are
// the point sizes at 96 dpi, rounded the way the platform converts points to pixels.
const QString kTextFace = QStringLiteral("Liberation Sans");
const QString kSymbolFace = QStringLiteral("DejaVu Sans");
constexpr int kNormalPixels = 16; // 12 pt
constexpr int kSmallPixels = 11;  // 8 pt
constexpr int kSymbolPixels = 17; // 13 pt
constexpr int kBigPixels = 80;    // 60 pt
constexpr int kImageWidth = 1500;
} // namespace

tCanvasEQNProcedures::tCanvasEQNProcedures() : FallbackImage(1, 1, QImage::Format_RGB32) {
    PlotNumbersAsFraction = false;
    DecimalSeparator = DecimalSeparatorOf(QLocale());
    SetFontNormal();
}

void tCanvasEQNProcedures::SetThemeColors(tCanvasColor panelEquation, tCanvasColor normalLabel) {
    ThemePanelEquation = panelEquation;
    ThemeNormalLabel = normalLabel;
}

void tCanvasEQNProcedures::SetLocale(const QLocale& locale) {
    DecimalSeparator = DecimalSeparatorOf(locale);
}

void tCanvasEQNProcedures::SetActiveImage(QImage* image) {
    BackgroundColor = ThemePanelEquation;
    FontColor = ThemeNormalLabel;
    PenColor = ThemeNormalLabel;
    HighlightEditableNumberBorder = ThemePanelEquation;
    HighlightEditableNumberFill = ThemePanelEquation;
    ActiveImage = image;
    if (ActiveImage)
        *ActiveImage = QImage(kImageWidth, std::max(1, ActiveImage->height()), QImage::Format_RGB32);
    LockUpdateCanvas = false;
    VectorBounds.clear();
    ClearCanvas(BackgroundColor);
    SetFontNormal();
    SetFontColor(FontColor);
    SetPenColor(FontColor);
    textHeightNormal = TextHeight(QStringLiteral("H"));
    SetFontSizeBig();
    textHeightEQN = TextHeight(QStringLiteral("("));
    SetFontSizeSmall();
    textHeightSmall = TextHeight(QStringLiteral("H"));
    SetFontNormal();
}

void tCanvasEQNProcedures::ClearCanvas(tCanvasColor backgroundColor) {
    if (!ActiveImage) return;
    const int w = std::max(1, ActiveImage->width()), h = std::max(1, ActiveImage->height());
    *ActiveImage = QImage(w, h, QImage::Format_RGB32);
    ActiveImage->fill(ToQColor(backgroundColor));
}

void tCanvasEQNProcedures::SelectFont(tCanvasFontKind kind, const QString& family, int pixelSize) {
    const bool italic = CurrentFont.italic();
    CurrentFont = QFont(family);
    CurrentFont.setPixelSize(pixelSize);
    CurrentFont.setItalic(italic);
    CurrentFont.setKerning(false);
    CurrentFontKind = kind;
    CurrentBrushStyle = Qt::NoBrush;
    currentTextHeight = TextHeight(QStringLiteral("H"));
}

void tCanvasEQNProcedures::SetFontNormal() {
    SelectFont(tCanvasFontKind::Normal, kTextFace, kNormalPixels);
}
void tCanvasEQNProcedures::SetFontSizeSmall() {
    SelectFont(tCanvasFontKind::Small, kTextFace, kSmallPixels);
}
void tCanvasEQNProcedures::SetFontSymbol() {
    SelectFont(tCanvasFontKind::Symbol, kSymbolFace, kSymbolPixels);
}
void tCanvasEQNProcedures::SetFontSizeBig() {
    SelectFont(tCanvasFontKind::Big, kTextFace, kBigPixels);
}

int tCanvasEQNProcedures::TextWidth(const QString& text) const {
    const QPaintDevice* device = ActiveImage ? static_cast<const QPaintDevice*>(ActiveImage) : &FallbackImage;
    return QFontMetrics(CurrentFont, device).horizontalAdvance(text);
}

int tCanvasEQNProcedures::TextHeight(const QString&) const {
    const QPaintDevice* device = ActiveImage ? static_cast<const QPaintDevice*>(ActiveImage) : &FallbackImage;
    return QFontMetrics(CurrentFont, device).height();
}

void tCanvasEQNProcedures::TextOut(int x, int y, const QString& text) {
    if (MeasuringDepth == 0 && TextTrace)
        TextTrace({text, x, y, CurrentFontKind, CurrentFont.italic(), CurrentFontColor});
    if (!ActiveImage || ActiveImage->isNull() || text.isEmpty()) return;
    QPainter painter(ActiveImage);
    painter.setFont(CurrentFont);
    const QFontMetrics metrics(CurrentFont, ActiveImage);
    if (CurrentBrushStyle != Qt::NoBrush)
        painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                         ToQColor(CurrentBrushColor));
    painter.setPen(ToQColor(CurrentFontColor));
    painter.drawText(x, y + metrics.ascent(), text);
}

void tCanvasEQNProcedures::LineTo(int x, int y) {
    // Bresenham from the pen to (x, y) without the end pixel, as the platform's line operation draws.
    int x0 = PenX, y0 = PenY;
    PenX = x, PenY = y;
    if (!ActiveImage || ActiveImage->isNull()) return;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const QRgb color = ToQColor(CurrentPenColor).rgb();
    while (x0 != x || y0 != y) {
        if (x0 >= 0 && y0 >= 0 && x0 < ActiveImage->width() && y0 < ActiveImage->height())
            ActiveImage->setPixel(x0, y0, color);
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void tCanvasEQNProcedures::RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
    if (!ActiveImage || ActiveImage->isNull()) return;
    QPainter painter(ActiveImage);
    painter.setPen(ToQColor(CurrentPenColor));
    if (CurrentBrushStyle == Qt::NoBrush)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(ToQColor(CurrentBrushColor));
    painter.drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), ellipseW / 2.0, ellipseH / 2.0);
}

void tCanvasEQNProcedures::Polygon(const std::vector<QPoint>& points) {
    if (!ActiveImage || ActiveImage->isNull() || points.empty()) return;
    QPainter painter(ActiveImage);
    painter.setPen(ToQColor(CurrentPenColor));
    if (CurrentBrushStyle == Qt::NoBrush)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(ToQColor(CurrentBrushColor));
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void tCanvasEQNProcedures::TrimImage() {
    if (ActiveImage && !ActiveImage->isNull()) {
        const int width = std::max(1, Posx + 15), height = ActiveImage->height();
        QImage trimmed(width, height, QImage::Format_RGB32);
        trimmed.fill(ToQColor(BackgroundColor));
        {
            QPainter painter(&trimmed);
            painter.drawImage(QPoint(0, 0), *ActiveImage, QRect(0, 0, width, height));
        }
        *ActiveImage = trimmed;
    }
    ForceUpdateCanvas = false;
}

void tCanvasEQNProcedures::GetVectorDataFromCurPos(int x, int y, int& VectorNr, char& VectorComponent,
                                                   tCanvasVectorBound& VectorBound, bool& AllowMinus) const {
    VectorNr = -1;
    if (LockUpdateCanvas) return;
    for (const tCanvasVectorBound& bound : VectorBounds) {
        if (bound.Left <= x && x < bound.Right && bound.Top <= y && y < bound.Bottom) {
            VectorNr = bound.ObjectVectorNr;
            VectorComponent = bound.VectorComponent;
            VectorBound = bound;
            AllowMinus = bound.AllowMinus;
        }
    }
}
