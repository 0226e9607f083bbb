// The equation canvas at the Qt edge: activating, painting and trimming the image.
#include "TavikCanvasProcedures.h"

#include "TavikNotationPainter.h"
#include "TavikNumberText.h"
#include "TavikQtFontMetrics.h"

#include <QPainter>

#include <algorithm>

namespace {
// Built once on first use and kept for the program's life, so the metrics each canvas is
// constructed with outlive it.
const tQtFontMetrics& NotationMetrics() {
    static const tQtFontMetrics metrics;
    return metrics;
}

// Any kind not listed, Normal included, becomes Normal.
tCanvasFontKind CanvasFontKindOf(tFontKind kind) {
    switch (kind) {
    case tFontKind::Small:
        return tCanvasFontKind::Small;
    case tFontKind::Symbol:
        return tCanvasFontKind::Symbol;
    case tFontKind::Big:
        return tCanvasFontKind::Big;
    case tFontKind::Fraction:
        return tCanvasFontKind::Fraction;
    default:
        return tCanvasFontKind::Normal;
    }
}
} // namespace

tCanvasEQNProcedures::tCanvasEQNProcedures() : tCanvasEQNLayout(NotationMetrics()) {
    // The separator starts as the one of the default QLocale.
    SetLocale(QLocale());
}

void tCanvasEQNProcedures::SetLocale(const QLocale& locale) {
    SetDecimalSeparator(QString(DecimalSeparatorOf(locale)).toStdString());
}

QChar tCanvasEQNProcedures::GetDecimalSeparator() const {
    const QString separator = QString::fromStdString(tCanvasEQNLayout::GetDecimalSeparator());
    // Only the first character of the stored separator counts; an empty one reads as '.'.
    return separator.isEmpty() ? QChar('.') : separator.at(0);
}

void tCanvasEQNProcedures::SetActiveImage(QImage* image) {
    ActiveImage = image;
    // The layout takes the image's height, at least 1, before the base activation; the width that
    // activation leaves in the layout sizes the new image below, and the old pixels are discarded.
    ImageLayout.Height = image ? std::max(1, image->height()) : 1;
    tCanvasEQNLayout::SetActiveImage(ImageLayout);
    // Activation widens the image to the layout's width; a caller that wants another size sets the image
    // afterwards, and clearing keeps that size.
    if (ActiveImage)
        *ActiveImage =
            QImage(std::max(1, ImageLayout.Width), std::max(1, ImageLayout.Height), QImage::Format_RGB32);
    // This also resets PaintedItems, so the new layout is painted from its first item.
    ClearCanvas(GetBackgroundColor());
}

QImage* tCanvasEQNProcedures::GetActiveImage() {
    // Flushes pending items so the caller sees everything printed so far.
    PaintPending();
    return ActiveImage;
}

void tCanvasEQNProcedures::ClearCanvas(tCanvasColor backgroundColor) {
    tCanvasEQNLayout::ClearCanvas(backgroundColor);
    PaintedItems = 0;
    if (!ActiveImage) return;
    // A null image is rebuilt at the layout's size so the fill has pixels to cover.
    if (ActiveImage->isNull())
        *ActiveImage =
            QImage(std::max(1, ImageLayout.Width), std::max(1, ImageLayout.Height), QImage::Format_RGB32);
    ActiveImage->fill(ToQColor(backgroundColor));
}

void tCanvasEQNProcedures::PaintPending() {
    // Only items from PaintedItems on are painted: with 5 painted and 8 recorded, items 5 to 7 are
    // painted and traced. The trace runs even without an image.
    const auto items = ImageLayout.Items();
    if (PaintedItems > items.size()) PaintedItems = items.size(); // the layout was emptied meanwhile
    if (PaintedItems == items.size()) return;
    if (ActiveImage && !ActiveImage->isNull()) {
        QPainter painter(ActiveImage);
        PaintNotationItems(painter, ImageLayout, PaintedItems, items.size());
    }
    if (TextTrace) {
        for (std::size_t i = PaintedItems; i < items.size(); ++i) {
            const tLayoutItem& item = items[i];
            // Only text items reach the trace, at the item's top-left corner.
            if (item.Kind != tItemKind::Text) continue;
            const std::string_view text = ImageLayout.TextOf(item);
            TextTrace({QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), item.Left,
                       item.Top, CanvasFontKindOf(item.FontKind), item.Font.Italic, item.Color});
        }
    }
    PaintedItems = items.size();
}

void tCanvasEQNProcedures::SyncImage() {
    PaintPending();
    // Pending items are painted first, so cropping or widening carries them along; the height
    // never changes.
    if (!ActiveImage || ActiveImage->isNull() || ActiveImage->width() == ImageLayout.Width) return;
    const int width = std::max(1, ImageLayout.Width), height = ActiveImage->height();
    // A narrower layout, say 420 against 1500, keeps the left 420 columns.
    if (width <= ActiveImage->width()) {
        *ActiveImage = ActiveImage->copy(0, 0, width, height); // rows copied as they are
        return;
    }
    // For a wider layout, a background-filled image receives the old one at the origin, so the new
    // columns show the background.
    QImage widened(width, height, QImage::Format_RGB32);
    widened.fill(ToQColor(GetBackgroundColor()));
    {
        QPainter painter(&widened);
        painter.drawImage(QPoint(0, 0), *ActiveImage);
    }
    *ActiveImage = widened;
}

void tCanvasEQNProcedures::TrimImage() {
    tCanvasEQNLayout::TrimImage();
    SyncImage();
}

bool tCanvasEQNProcedures::PrintEquationOfObject(const std::string& ObjectName) {
    const bool printed = tCanvasEQNLayout::PrintEquationOfObject(ObjectName);
    // The image follows the layout whether or not anything was printed.
    SyncImage();
    return printed;
}

void tCanvasEQNProcedures::Polygon(const std::vector<QPoint>& points) {
    // Earlier items are painted first so the polygon lies above them; it goes straight into the
    // image and is not recorded in the layout.
    PaintPending();
    if (!ActiveImage || ActiveImage->isNull() || points.empty()) return;
    QPainter painter(ActiveImage);
    painter.setPen(ToQColor(GetPenColor()));
    // Without a solid brush only the outline is drawn.
    if (IsBrushSolid())
        painter.setBrush(ToQColor(GetBrushColor()));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}
