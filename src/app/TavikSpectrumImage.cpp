// Drawing the spectrum control and turning presses, drags and touches into picked colours.
#include "TavikSpectrumImage.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

namespace {
// A one-pixel frame, so picture coordinates are widget coordinates minus (1, 1).
constexpr int kFrame = 1;
constexpr int kRingDiameter = 25;
constexpr int kRingPen = 3;
} // namespace

// Picture wraps the spectrum's RGB bytes in place, kWidth·3 bytes a row. QImage does not copy a
// buffer given this way, so the bytes must stay valid while the widget lives. The picture is
// stretched to Image only when painted.
tSpectrumImage::tSpectrumImage(QSize ImageSize, QWidget* Parent)
    : QWidget(Parent), Image(ImageSize),
      Picture(ColorSpectrum().Bytes().data(), tColorSpectrum::kWidth, tColorSpectrum::kHeight,
              tColorSpectrum::kWidth * 3, QImage::Format_RGB888) {
    // Fixed at the picture size plus the frame on each side, e.g. 256×128 becomes 258×130.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setCursor(Qt::CrossCursor);
}

QSize tSpectrumImage::sizeHint() const {
    return Image + QSize(2 * kFrame, 2 * kFrame);
}

void tSpectrumImage::SetSelector(QPoint Point) {
    // Skips the repaint when the ring has not moved.
    if (Point == SelectorPoint) return;
    SelectorPoint = Point;
    update();
}

void tSpectrumImage::PlaceSelectorOn(tRGB8 Color) {
    const auto spot = FindSpectrumColor(Color, Image.width(), Image.height());
    SetSelector(spot ? QPoint(spot->X, spot->Y) : QPoint(0, 0));
}

bool tSpectrumImage::SelectorShows(tRGB8 Color) const {
    return PickSpectrumColor(SelectorPoint.x(), SelectorPoint.y(), Image.width(), Image.height()).Color ==
           Color;
}

void tSpectrumImage::PickAt(QPoint Point, bool MovePointer) {
    // PickSpectrumColor holds the point inside the picture and reports through Clamped whether it
    // had to. The ring goes to the held point, not to the raw one.
    const tSpectrumPick pick = PickSpectrumColor(Point.x(), Point.y(), Image.width(), Image.height());
    const QPoint held(pick.Point.X, pick.Point.Y);
    // Where the platform lets a program move the pointer, it stays at the edge of the picture.
    if (pick.Clamped && MovePointer) QCursor::setPos(mapToGlobal(held + QPoint(kFrame, kFrame)));
    SetSelector(held);
    if (ColorPicked) ColorPicked(pick.Color);
}

QPoint tSpectrumImage::ToImage(QPointF WidgetPoint) const {
    // toPoint rounds, then the frame is removed: (1.4, 10.6) becomes (1, 11) and then (0, 10).
    return WidgetPoint.toPoint() - QPoint(kFrame, kFrame);
}

void tSpectrumImage::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return QWidget::mousePressEvent(Event);
    PickAt(ToImage(Event->position()), true);
    Event->accept();
}

void tSpectrumImage::mouseMoveEvent(QMouseEvent* Event) {
    // Only moves with the left button held pick; other moves go to QWidget.
    if (!(Event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(Event);
    PickAt(ToImage(Event->position()), true);
    Event->accept();
}

bool tSpectrumImage::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        const auto* touch = static_cast<QTouchEvent*>(Event);
        // Only the first touch point picks, and the pointer is never moved for touches.
        if (!touch->points().isEmpty()) PickAt(ToImage(touch->points().constFirst().position()), false);
        Event->accept();
        return true;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Accepting TouchBegin is what makes Qt deliver the following touch updates. The end and
        // cancel events are taken so they go no further.
        Event->accept();
        return true;
    default:
        return QWidget::event(Event);
    }
}

void tSpectrumImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect imageRect(QPoint(kFrame, kFrame), Image);
    painter.drawImage(imageRect, Picture);
    // The clip keeps the ring off the black frame when the selector is near an edge.
    painter.setClipRect(imageRect);
    // The ring inverts what lies under it, so it shows on every colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, kRingPen));
    painter.setBrush(Qt::NoBrush);
    const QPoint centre = SelectorPoint + QPoint(kFrame, kFrame);
    // With diameter 25, the ring's box starts 12 pixels up and left of the centre.
    painter.drawEllipse(
        QRect(centre - QPoint(kRingDiameter / 2, kRingDiameter / 2), QSize(kRingDiameter, kRingDiameter)));
}
