// The equation canvas at the Qt edge: the notation canvas laid out without Qt, measured with the pinned
// fonts and painted onto a QImage, plus the anti-aliased line primitives that draw straight into the image.
#pragma once

#include "TavikCanvasEQNLayout.h"
#include "TavikNotationColor.h"
#include "TavikNotationLayout.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

inline QColor ToQColor(tCanvasColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline tCanvasColor FromQColor(const QColor& c) {
    return static_cast<tCanvasColor>(c.red()) | (static_cast<tCanvasColor>(c.green()) << 8) |
           (static_cast<tCanvasColor>(c.blue()) << 16);
}

// Which of the four notation fonts (or the fraction size) a text was drawn in.
enum class tCanvasFontKind { Normal, Small, Symbol, Big, Fraction };

// One text painted onto the image.
struct tCanvasTextEvent {
    QString Text;
    int X = 0, Y = 0; // top-left corner
    tCanvasFontKind Font = tCanvasFontKind::Normal;
    bool Italic = false;
    tCanvasColor Color = 0;
};

// What is printed is recorded into the canvas's layout and reaches the image when an equation has been
// printed, when the image is trimmed, before a line primitive draws, and on PaintPending.
class tCanvasEQNProcedures : public tCanvasEQNLayout {
  public:
    // Measures with the pinned fonts: a QGuiApplication must exist.
    tCanvasEQNProcedures();

    // The locale whose decimal separator numbers are written with (default: the system locale).
    void SetLocale(const QLocale& locale);
    QChar GetDecimalSeparator() const;
    // Receives every text as it is painted onto the image; for diagnostics and tests.
    std::function<void(const tCanvasTextEvent&)> TextTrace;

    // ---- The image
    // Draws on `image` from now on: 1500 pixels wide, its height kept, filled with the theme's background.
    void SetActiveImage(QImage* image);
    QImage* GetActiveImage();
    // What has been printed since the image was activated.
    const tNotationLayout& Layout() const { return ImageLayout; }
    void ClearCanvas(tCanvasColor backgroundColor);
    // Crops the image to the printed width, keeping its content.
    void TrimImage();
    bool PrintEquationOfObject(const std::string& ObjectName);
    // Paints what was printed since the last painting.
    void PaintPending();
    void SetBrushStyle(Qt::BrushStyle style) { SetBrushSolid(style != Qt::NoBrush); }

    // ---- Anti-aliased line primitives (pen colour, straight into the 32-bit pixels)
    void PaintSegment(QPoint SegmentStart, QPoint SegmentEnd);
    void PaintSegment(QPoint SegmentStart, QPoint SegmentThrough, int Length);
    void PaintRayThroughPoints(QPoint StartPoint, QPoint ThroughPoint);
    void PaintLineThroughPoints(QPoint Point1, QPoint Point2);
    void PaintArrow(QPoint ArrowStart, QPoint ArrowEnd, bool filled);
    void PaintCircle(QPoint CircleCenter, int Radius);
    void PaintCircle(QPoint CircleCenter, QPoint ThroughPoint);
    // A polygon with the current pen and brush.
    void Polygon(const std::vector<QPoint>& points);

  private:
    // Paints what is pending and gives the image the layout's width.
    void SyncImage();
    void BlendPixel(int x, int y, double weight);
    void PlotPair(bool horizontal, int fixed, double position);

    tNotationLayout ImageLayout;
    QImage* ActiveImage = nullptr;
    std::size_t PaintedItems = 0;
};

using tCanvasVectorBound = tCanvasEQNProcedures::tCanvasVectorBound;
