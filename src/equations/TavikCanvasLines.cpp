// Anti-aliased line primitives of the equation canvas (segment, ray, line, arrow, circle), written straight
// into the 32-bit pixels of the active image.
#include "TavikCanvasProcedures.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

void tCanvasEQNProcedures::BlendPixel(int x, int y, double weight) {
    if (!ActiveImage || x < 0 || y < 0 || x >= ActiveImage->width() || y >= ActiveImage->height()) return;
    const QRgb pixel = ActiveImage->pixel(x, y);
    const tCanvasColor c = GetPenColor();
    const auto mix = [weight](int pen, int old) {
        return std::clamp(RoundHalfEven(weight * pen + (1.0 - weight) * old), 0, 255);
    };
    ActiveImage->setPixel(x, y,
                          qRgb(mix(c & 0xFF, qRed(pixel)), mix((c >> 8) & 0xFF, qGreen(pixel)),
                               mix((c >> 16) & 0xFF, qBlue(pixel))));
}

void tCanvasEQNProcedures::PlotPair(bool horizontal, int fixed, double position) {
    // The pixel under the integer part gets 1 − f of the colour, its neighbour f. Floor (not truncation)
    // keeps the weights in 0 … 1 left of and above the image too.
    const double base = std::floor(position);
    const double f = position - base;
    const int i = static_cast<int>(base);
    if (horizontal) {
        BlendPixel(i, fixed, 1.0 - f);
        BlendPixel(i + 1, fixed, f);
    } else {
        BlendPixel(fixed, i, 1.0 - f);
        BlendPixel(fixed, i + 1, f);
    }
}

void tCanvasEQNProcedures::PaintSegment(QPoint SegmentStart, QPoint SegmentEnd) {
    PaintPending(); // what was printed before lies under the line
    if (SegmentStart == SegmentEnd || !ActiveImage || ActiveImage->isNull()) return;
    if (ActiveImage->format() != QImage::Format_RGB32)
        *ActiveImage = ActiveImage->convertToFormat(QImage::Format_RGB32);
    const double x0 = SegmentStart.x(), y0 = SegmentStart.y(), x1 = SegmentEnd.x(), y1 = SegmentEnd.y();
    const double dx = std::fabs(x1 - x0), dy = std::fabs(y1 - y0);
    const bool steep = dy >= dx;
    const int64_t n = static_cast<int64_t>(steep ? dy : dx);
    double sx = 0, sy = 0;
    int direction = 1;
    if (steep) {
        sx = (x1 - x0) / static_cast<double>(n);
        sy = direction = y1 < y0 ? -1 : 1;
    } else {
        sy = (y1 - y0) / static_cast<double>(n);
        sx = direction = x1 < x0 ? -1 : 1;
    }
    // A walk with major step +1 starts one step past the start point, one with −1 on it.
    const int64_t offset = direction == 1 ? 1 : 0;
    // Only the steps whose major coordinate can touch the image are walked, so lines far outside it
    // (rays through steep points) cost nothing.
    const int64_t major0 = steep ? SegmentStart.y() : SegmentStart.x();
    const int64_t lo = -1, hi = steep ? ActiveImage->height() : ActiveImage->width();
    int64_t first = 0, last = n - 1;
    if (direction == 1) {
        first = std::max(first, lo - major0 - offset);
        last = std::min(last, hi - major0 - offset);
    } else {
        first = std::max(first, major0 - offset - hi);
        last = std::min(last, major0 - offset - lo);
    }
    for (int64_t j = first; j <= last; ++j) {
        const double k = static_cast<double>(j + offset);
        const double fx = x0 + k * sx, fy = y0 + k * sy;
        if (steep)
            PlotPair(true, static_cast<int>(std::floor(fy)), fx);
        else
            PlotPair(false, static_cast<int>(std::floor(fx)), fy);
    }
}

void tCanvasEQNProcedures::PaintSegment(QPoint SegmentStart, QPoint SegmentThrough, int Length) {
    const double dx = SegmentThrough.x() - SegmentStart.x(), dy = SegmentThrough.y() - SegmentStart.y();
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const QPoint end(SegmentStart.x() + RoundHalfEven(Length * dx / length),
                     SegmentStart.y() + RoundHalfEven(Length * dy / length));
    PaintSegment(SegmentStart, end);
}

void tCanvasEQNProcedures::PaintRayThroughPoints(QPoint StartPoint, QPoint ThroughPoint) {
    if (StartPoint == ThroughPoint || !ActiveImage) return;
    const int x1 = StartPoint.x(), y1 = StartPoint.y();
    if (ThroughPoint.x() == x1) {
        PaintSegment(StartPoint, QPoint(x1, ThroughPoint.y() < y1 ? 0 : ActiveImage->height()));
        return;
    }
    const double k = static_cast<double>(ThroughPoint.y() - y1) / (ThroughPoint.x() - x1);
    const int x = ThroughPoint.x() < x1 ? 0 : ActiveImage->width();
    PaintSegment(StartPoint, QPoint(x, y1 + RoundHalfEven(k * (x - x1))));
}

void tCanvasEQNProcedures::PaintLineThroughPoints(QPoint Point1, QPoint Point2) {
    if (Point1 == Point2 || !ActiveImage) return;
    const int x1 = Point1.x(), y1 = Point1.y(), width = ActiveImage->width();
    if (Point2.x() == x1) {
        PaintSegment(QPoint(x1, 0), QPoint(x1, ActiveImage->height()));
        return;
    }
    const double k = static_cast<double>(Point2.y() - y1) / (Point2.x() - x1);
    PaintSegment(QPoint(0, y1 + RoundHalfEven(-x1 * k)), QPoint(width, y1 + RoundHalfEven(k * (width - x1))));
}

void tCanvasEQNProcedures::PaintArrow(QPoint ArrowStart, QPoint ArrowEnd, bool filled) {
    SetBrushSolid(true);
    PaintSegment(ArrowStart, ArrowEnd);
    if (ArrowStart == ArrowEnd) return;
    // Direction counter-clockwise on the screen (y grows downwards): 0 right, 90 up, 180 left, 270 down.
    const double alpha = std::atan2(-(ArrowEnd.y() - ArrowStart.y()), ArrowEnd.x() - ArrowStart.x());
    const double spread = 12.0 * std::numbers::pi / 180.0;
    const auto barb = [&](double angle) {
        return QPoint(RoundHalfEven(ArrowEnd.x() - 20.0 * std::cos(angle)),
                      RoundHalfEven(ArrowEnd.y() + 20.0 * std::sin(angle)));
    };
    const QPoint barb1 = barb(alpha - spread), barb2 = barb(alpha + spread);
    if (filled) {
        Polygon({ArrowEnd, barb1, barb2});
    } else {
        PaintSegment(ArrowEnd, barb1);
        PaintSegment(ArrowEnd, barb2);
    }
}

void tCanvasEQNProcedures::PaintCircle(QPoint CircleCenter, int Radius) {
    constexpr int kCorners = 33;
    // The last corner is the first one again: computed from 2π it could round to a neighbouring pixel and
    // leave a gap.
    const auto corner = [&](int i) {
        const double angle = 2.0 * std::numbers::pi * (i % kCorners) / kCorners;
        return QPoint(RoundHalfEven(CircleCenter.x() + Radius * std::cos(angle) - 0.5),
                      RoundHalfEven(CircleCenter.y() + Radius * std::sin(angle) - 0.5));
    };
    QPoint previous = corner(0);
    for (int i = 1; i <= kCorners; ++i) {
        const QPoint next = corner(i);
        PaintSegment(previous, next);
        previous = next;
    }
}

void tCanvasEQNProcedures::PaintCircle(QPoint CircleCenter, QPoint ThroughPoint) {
    const double distance =
        std::hypot(ThroughPoint.x() - CircleCenter.x(), ThroughPoint.y() - CircleCenter.y());
    PaintCircle(CircleCenter, RoundHalfEven(distance));
}
