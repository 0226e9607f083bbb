// Painting a notation layout with QPainter.
#include "TavikNotationPainter.h"

#include "TavikNotationFonts.h"

#include <QFontMetrics>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// Red is taken from the lowest byte, green from the next and blue from the third; the top byte is
// ignored. Example: 0x336699 gives red 0x99, green 0x66, blue 0x33.
QColor NotationQColor(tCanvasColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// The inverse of NotationQColor: alpha is dropped and the top byte stays zero.
tCanvasColor NotationColorOf(const QColor& color) {
    return static_cast<tCanvasColor>(color.red()) | (static_cast<tCanvasColor>(color.green()) << 8) |
           (static_cast<tCanvasColor>(color.blue()) << 16);
}

namespace {

// The last pixel a line to `to` draws: one step short of `to` along the line, as the platform's line
// operation leaves its end point out.
QPoint LastDrawnPoint(QPoint from, QPoint to) {
    // The step count n is the longer axis. Example: from (0,0) to (10,4), n = 10 and f = 0.9,
    // giving (9, round(3.6)) = (9,4).
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int n = std::max(std::abs(dx), std::abs(dy));
    // A one-step or zero-length line draws only its start pixel.
    if (n <= 1) return from;
    const double f = static_cast<double>(n - 1) / n;
    return {from.x() + static_cast<int>(std::lround(dx * f)),
            from.y() + static_cast<int>(std::lround(dy * f))};
}

// Lives for one PaintNotationItems call. A reference from Of stays valid only until a later Of
// adds an entry, because the vector may reallocate.
class tFontCache {
  public:
    // The font and its ascent, made once per distinct notation font.
    const std::pair<QFont, int>& Of(const tNotationFont& font) {
        for (const auto& [key, value] : Entries)
            if (key == font) return value;
        const QFont q = NotationQFont(font);
        Entries.push_back({font, {q, QFontMetrics(q).ascent()}});
        return Entries.back().second;
    }

  private:
    std::vector<std::pair<tNotationFont, std::pair<QFont, int>>> Entries;
};

QPen LinePen(tCanvasColor color) {
    QPen pen(NotationQColor(color));
    pen.setWidth(0); // one device pixel, whatever the transformation
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// The points are taken by value because the last one is replaced by the last pixel actually drawn.
void DrawPath(QPainter& painter, std::vector<QPoint> points, tCanvasColor color) {
    if (points.size() < 2) return;
    points.back() = LastDrawnPoint(points[points.size() - 2], points.back());
    painter.setPen(LinePen(color));
    // After shortening, a line from (5,5) to (6,5), or a zero-length one, ends on its start, so a
    // single pixel is drawn rather than an empty polyline.
    if (points.size() == 2 && points[0] == points[1])
        painter.drawPoint(points[0]);
    else
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

} // namespace

// Save and restore give the caller back its pen, brush, font and hints. Lines are drawn aliased so
// that they stay one crisp pixel, while text is smoothed.
void PaintNotationItems(QPainter& painter, const tNotationLayout& layout, size_t first, size_t last) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    tFontCache fonts;
    const auto items = layout.Items();
    // The end is clamped to the item count; when first is not below the clamped end, nothing is
    // drawn.
    for (size_t i = first; i < std::min(last, items.size()); ++i) {
        const tLayoutItem& item = items[i];
        switch (item.Kind) {
        case tItemKind::Text: {
            const auto& [font, ascent] = fonts.Of(item.Font);
            const std::string_view text = layout.TextOf(item);
            painter.setFont(font);
            painter.setPen(NotationQColor(item.Color));
            // drawText takes the baseline, so adding the ascent puts the text's top at item.Top.
            painter.drawText(QPoint(item.Left, item.Top + ascent),
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            break;
        }
        case tItemKind::Line:
            DrawPath(painter, {QPoint(item.Left, item.Top), QPoint(item.Right, item.Bottom)}, item.Color);
            break;
        case tItemKind::Polyline: {
            std::vector<QPoint> points;
            for (const tLayoutPoint& p : layout.PointsOf(item)) points.emplace_back(p.x, p.y);
            DrawPath(painter, std::move(points), item.Color);
            break;
        }
        case tItemKind::Rectangle:
        case tItemKind::RoundedBox: {
            painter.setPen(LinePen(item.Color));
            if (item.Flags & kItemFilled)
                painter.setBrush(NotationQColor(item.Fill));
            else
                painter.setBrush(Qt::NoBrush);
            // With the one-pixel pen a stroked QRect is one pixel larger than its size. Example:
            // Left 10 and Right 20 give width 9 and an outline over columns 10–19, so Right is
            // exclusive.
            const QRect r(item.Left, item.Top, item.Right - item.Left - 1, item.Bottom - item.Top - 1);
            if (item.Kind == tItemKind::Rectangle)
                painter.drawRect(r);
            else
                painter.drawRoundedRect(r, item.Offset / 2.0, item.Size / 2.0);
            // Reset so that a later rectangle without kItemFilled is not filled with this fill
            // colour.
            painter.setBrush(Qt::NoBrush);
            break;
        }
        // Number boxes draw nothing here.
        case tItemKind::NumberBox:
            break;
        }
    }
    painter.restore();
}

void PaintNotationLayout(QPainter& painter, const tNotationLayout& layout, QPoint origin,
                         bool fillBackground) {
    painter.save();
    // The clip rectangle is given after the translation, so it is in layout coordinates; restore
    // undoes both.
    painter.translate(origin);
    // A negative width or height becomes 0, which gives an empty clip, so nothing is painted.
    const QRect area(0, 0, std::max(0, layout.Width), std::max(0, layout.Height));
    painter.setClipRect(area);
    if (fillBackground) painter.fillRect(area, NotationQColor(layout.Background));
    PaintNotationItems(painter, layout, 0, layout.Items().size());
    painter.restore();
}

QImage RenderNotationLayout(const tNotationLayout& layout, qreal devicePixelRatio) {
    // A ratio of zero or below falls back to 1. The physical size is rounded up: a width of 101 at
    // ratio 1.5 gives 152 pixels.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int width = std::max(1, layout.Width), height = std::max(1, layout.Height);
    QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
                 QImage::Format_RGB32);
    // The painter then works in logical pixels; the background fill of PaintNotationLayout covers
    // the image, which is not filled here.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    PaintNotationLayout(painter, layout);
    return image;
}

bool WriteNotationPdf(const tNotationLayout& layout, QIODevice& device, const QString& title) {
    // A device that is not yet writable is opened write-only; if that fails, nothing is written.
    if (!device.isWritable() && !device.open(QIODevice::WriteOnly)) return false;
    QPdfWriter writer(&device);
    // At 96 dpi a layout pixel is 1/96 inch, so the page is sized in points at 72/96: a width of
    // 480 gives 360 pt.
    writer.setResolution(96);
    writer.setCreator(QStringLiteral("Kelvarion3D"));
    if (!title.isEmpty()) writer.setTitle(title);
    const QSizeF points(std::max(1, layout.Width) * 72.0 / 96.0, std::max(1, layout.Height) * 72.0 / 96.0);
    writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    // Returns false if painting cannot begin; otherwise the result of ending the painter.
    if (!painter.begin(&writer)) return false;
    PaintNotationLayout(painter, layout);
    return painter.end();
}
