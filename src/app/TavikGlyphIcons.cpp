// Stroke drawings of the interface glyphs on a 24-unit grid, and the icon engine that scales them.
#include "TavikGlyphIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Pi to double precision, used for the gear's vertex angles.
constexpr double kPi = 3.14159265358979323846;

// Helpers on the 24-unit grid; the painter is already scaled.
void Dot(QPainter& p, double x, double y, double r) {
    // Fills a disc in the pen's color. Saving and restoring keeps the brush and pen change from
    // leaking into the strokes that follow.
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, y), r, r);
    p.restore();
}

void ArrowHead(QPainter& p, QPointF from, QPointF to, double size) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF a = to - QPointF(std::cos(angle - 0.45) * size, std::sin(angle - 0.45) * size);
    const QPointF b = to - QPointF(std::cos(angle + 0.45) * size, std::sin(angle + 0.45) * size);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(a);
    head.lineTo(b);
    head.closeSubpath();
    p.save();
    p.setBrush(p.pen().color());
    p.drawPath(head);
    p.restore();
}

// The shaft stops 0.7 head lengths short of the tip, inside the filled head whose base lies about
// 0.9 head lengths back. The line's round cap is therefore covered and does not show past the
// point.
void Arrow(QPainter& p, QPointF from, QPointF to, double head = 5.0) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF shaftEnd = to - QPointF(std::cos(angle) * head * 0.7, std::sin(angle) * head * 0.7);
    p.drawLine(from, shaftEnd);
    ArrowHead(p, from, to, head);
}

// A parallelogram shared by the Plane, PerpendicularPlane and ReflectionAboutPlane glyphs.
void PlaneShape(QPainter& p) {
    const QPointF pts[4] = {{2, 17}, {9, 6}, {22, 6}, {15, 17}};
    p.drawPolygon(pts, 4);
}

// The size is in grid units, so text scales with the icon because the painter is already scaled.
// setPixelSize takes an int, so fractional sizes are truncated.
void Text(QPainter& p, const QRectF& r, const QString& text, double size, bool bold = false) {
    QFont font = p.font();
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    p.save();
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// Each of the three painters handles only its own group and ignores the rest through default.
// PaintGlyph calls all three, and every glyph except None appears in exactly one of the switches.
void PaintToolGlyph(QPainter& p, tGlyph g) {
    switch (g) {
    case tGlyph::MainMenu:
        p.drawLine(QPointF(4, 7), QPointF(20, 7));
        p.drawLine(QPointF(4, 12), QPointF(20, 12));
        p.drawLine(QPointF(4, 17), QPointF(20, 17));
        break;
    case tGlyph::Settings: {
        QPainterPath gear;
        // Sixteen vertices every pi/8 (22.5 degrees) alternate between radius 9.5 on even steps
        // and 7.2 on odd steps, giving eight teeth around (12, 12).
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8.0;
            const double r = (i % 2 == 0) ? 9.5 : 7.2;
            const QPointF q(12 + r * std::cos(a), 12 + r * std::sin(a));
            if (i == 0)
                gear.moveTo(q);
            else
                gear.lineTo(q);
        }
        gear.closeSubpath();
        p.drawPath(gear);
        p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
        break;
    }
    case tGlyph::ZoomIn:
    case tGlyph::ZoomOut:
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        // The handle starts near the lens rim: 10 + 6.5·cos 45° is about 14.6.
        p.drawLine(QPointF(14.8, 14.8), QPointF(21, 21));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        // ZoomIn adds the vertical bar to make a plus; ZoomOut keeps the minus.
        if (g == tGlyph::ZoomIn) p.drawLine(QPointF(10, 7), QPointF(10, 13));
        break;
    case tGlyph::Focus:
        p.drawEllipse(QPointF(12, 12), 6, 6);
        p.drawLine(QPointF(12, 2), QPointF(12, 7));
        p.drawLine(QPointF(12, 17), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(7, 12));
        p.drawLine(QPointF(17, 12), QPointF(22, 12));
        Dot(p, 12, 12, 1.6);
        break;
    case tGlyph::ChangeColor: {
        QPainterPath drop;
        // The first and last curves put a control point on the tip at (12, 3), so the top stays
        // pointed while the bottom rounds out to y 21.5.
        drop.moveTo(12, 3);
        drop.cubicTo(12, 3, 5, 11, 5, 15);
        drop.cubicTo(5, 19, 8.2, 21.5, 12, 21.5);
        drop.cubicTo(15.8, 21.5, 19, 19, 19, 15);
        drop.cubicTo(19, 11, 12, 3, 12, 3);
        p.drawPath(drop);
        break;
    }
    case tGlyph::Delete:
        p.drawLine(QPointF(4, 6), QPointF(20, 6));
        p.drawLine(QPointF(9, 6), QPointF(10, 3));
        p.drawLine(QPointF(10, 3), QPointF(14, 3));
        p.drawLine(QPointF(14, 3), QPointF(15, 6));
        p.drawLine(QPointF(6, 6), QPointF(7.5, 21));
        p.drawLine(QPointF(7.5, 21), QPointF(16.5, 21));
        p.drawLine(QPointF(16.5, 21), QPointF(18, 6));
        p.drawLine(QPointF(10, 10), QPointF(10, 17));
        p.drawLine(QPointF(14, 10), QPointF(14, 17));
        break;
    case tGlyph::ConvertEquation:
        Arrow(p, QPointF(4, 8), QPointF(20, 8), 4.5);
        Arrow(p, QPointF(20, 16), QPointF(4, 16), 4.5);
        break;
    case tGlyph::ShowCalculation:
        p.drawRect(QRectF(5, 2.5, 14, 19));
        p.drawLine(QPointF(8, 7), QPointF(16, 7));
        p.drawLine(QPointF(8, 11), QPointF(16, 11));
        p.drawLine(QPointF(8, 15), QPointF(13, 15));
        break;
    case tGlyph::Fraction:
        Text(p, QRectF(0, 0, 24, 12), QStringLiteral("1"), 10);
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        Text(p, QRectF(0, 12, 24, 12), QStringLiteral("2"), 10);
        break;
    case tGlyph::VirtualCosy:
        Arrow(p, QPointF(5, 19), QPointF(5, 3), 4);
        Arrow(p, QPointF(5, 19), QPointF(21, 19), 4);
        Arrow(p, QPointF(5, 19), QPointF(15, 9), 4);
        break;
    case tGlyph::Bindings:
        p.drawRoundedRect(QRectF(2.5, 8, 11, 8), 4, 4);
        p.drawRoundedRect(QRectF(10.5, 8, 11, 8), 4, 4);
        break;
    case tGlyph::Close:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case tGlyph::BugReport:
        p.drawEllipse(QRectF(7, 7, 10, 14));
        p.drawLine(QPointF(12, 9), QPointF(12, 21));
        p.drawLine(QPointF(3, 11), QPointF(7.5, 12));
        p.drawLine(QPointF(21, 11), QPointF(16.5, 12));
        p.drawLine(QPointF(3, 18), QPointF(7.5, 16));
        p.drawLine(QPointF(21, 18), QPointF(16.5, 16));
        p.drawLine(QPointF(9.5, 7.5), QPointF(8, 4));
        p.drawLine(QPointF(14.5, 7.5), QPointF(16, 4));
        break;
    case tGlyph::Chevron:
        p.drawLine(QPointF(9, 5), QPointF(16, 12));
        p.drawLine(QPointF(16, 12), QPointF(9, 19));
        break;
    default:
        break;
    }
}

void PaintObjectGlyph(QPainter& p, tGlyph g) {
    switch (g) {
    case tGlyph::Point:
        Dot(p, 12, 12, 3.5);
        break;
    case tGlyph::Vector:
        Arrow(p, QPointF(4, 20), QPointF(20, 4), 6);
        break;
    case tGlyph::Line:
        p.drawLine(QPointF(2, 21), QPointF(22, 3));
        Dot(p, 8, 15.6, 2);
        break;
    case tGlyph::Segment:
        p.drawLine(QPointF(5, 19), QPointF(19, 5));
        Dot(p, 5, 19, 2.4);
        Dot(p, 19, 5, 2.4);
        break;
    case tGlyph::Plane:
        PlaneShape(p);
        break;
    case tGlyph::Triangle: {
        const QPointF pts[3] = {{3, 20}, {12, 4}, {21, 20}};
        p.drawPolygon(pts, 3);
        break;
    }
    case tGlyph::Quadrangle: {
        const QPointF pts[4] = {{3, 18}, {6, 5}, {20, 7}, {21, 20}};
        p.drawPolygon(pts, 4);
        break;
    }
    case tGlyph::Circle:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        Dot(p, 12, 12, 1.6);
        break;
    case tGlyph::Sphere:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QRectF(3, 9, 18, 6));
        break;
    case tGlyph::Cylinder:
        p.drawEllipse(QRectF(5, 3, 14, 5));
        // Qt arc angles are in sixteenths of a degree, counted counterclockwise from three
        // o'clock. A start of 180° with a span of 180° draws the lower half of the bottom ellipse.
        p.drawArc(QRectF(5, 16, 14, 5), 180 * 16, 180 * 16);
        p.drawLine(QPointF(5, 5.5), QPointF(5, 18.5));
        p.drawLine(QPointF(19, 5.5), QPointF(19, 18.5));
        break;
    case tGlyph::Cone:
        p.drawEllipse(QRectF(4, 16, 16, 5));
        p.drawLine(QPointF(4, 18.5), QPointF(12, 3));
        p.drawLine(QPointF(20, 18.5), QPointF(12, 3));
        break;
    case tGlyph::Variable:
        Text(p, QRectF(0, 0, 24, 24), QStringLiteral("x="), 13, true);
        break;
    default:
        break;
    }
}

void PaintConstructionGlyph(QPainter& p, tGlyph g) {
    switch (g) {
    case tGlyph::Apex:
        Arrow(p, QPointF(4, 20), QPointF(18, 6), 5);
        Dot(p, 20, 4, 2.4);
        break;
    case tGlyph::Center:
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        Dot(p, 3, 12, 1.8);
        Dot(p, 21, 12, 1.8);
        Dot(p, 12, 12, 3);
        break;
    case tGlyph::PerpendicularLine:
        p.drawLine(QPointF(2, 19), QPointF(22, 19));
        p.drawLine(QPointF(12, 19), QPointF(12, 3));
        p.drawRect(QRectF(12, 15, 4, 4));
        break;
    case tGlyph::PerpendicularPlane:
        PlaneShape(p);
        p.drawLine(QPointF(12, 11.5), QPointF(12, 1));
        break;
    case tGlyph::ReflectionAtPoint:
        Dot(p, 12, 12, 2);
        Dot(p, 4, 18, 2.4);
        Dot(p, 20, 6, 2.4);
        p.save();
        // A thinner dashed pen (1.0 against 1.7 units) marks the guide line; restore brings back
        // the solid pen.
        p.setPen(QPen(p.pen().color(), 1.0, Qt::DashLine));
        p.drawLine(QPointF(4, 18), QPointF(20, 6));
        p.restore();
        break;
    case tGlyph::ReflectionAboutLine: {
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        const QPointF left[3] = {{3, 18}, {9, 18}, {9, 7}};
        const QPointF right[3] = {{21, 18}, {15, 18}, {15, 7}};
        p.drawPolygon(left, 3);
        p.drawPolygon(right, 3);
        break;
    }
    case tGlyph::ReflectionAboutPlane:
        PlaneShape(p);
        Dot(p, 12, 3, 2);
        Dot(p, 12, 21, 2);
        break;
    case tGlyph::Parallel:
        p.drawLine(QPointF(3, 15), QPointF(15, 3));
        p.drawLine(QPointF(9, 21), QPointF(21, 9));
        break;
    case tGlyph::Translation:
        p.drawRect(QRectF(2, 12, 7, 7));
        p.drawRect(QRectF(15, 4, 7, 7));
        Arrow(p, QPointF(9, 12), QPointF(15, 8), 4);
        break;
    case tGlyph::Distance:
        p.drawLine(QPointF(3, 5), QPointF(3, 19));
        p.drawLine(QPointF(21, 5), QPointF(21, 19));
        Arrow(p, QPointF(12, 12), QPointF(21, 12), 4);
        Arrow(p, QPointF(12, 12), QPointF(3, 12), 4);
        break;
    case tGlyph::Angle:
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
        p.drawLine(QPointF(3, 20), QPointF(17, 5));
        // The arc is centred on the vertex (3, 20) with radius 9. Its 47° span matches the slanted
        // leg, whose slope of 15 up over 14 across is about 47°.
        p.drawArc(QRectF(-6, 11, 18, 18), 0, 47 * 16);
        break;
    case tGlyph::NormVector:
        Arrow(p, QPointF(4, 20), QPointF(20, 4), 5);
        Text(p, QRectF(10, 12, 14, 12), QStringLiteral("1"), 10, true);
        break;
    case tGlyph::ScaleVector:
        Arrow(p, QPointF(3, 18), QPointF(11, 10), 4);
        Arrow(p, QPointF(9, 21), QPointF(22, 8), 5);
        break;
    case tGlyph::VectorAddition:
        Arrow(p, QPointF(3, 20), QPointF(12, 6), 4);
        Arrow(p, QPointF(12, 6), QPointF(21, 14), 4);
        Arrow(p, QPointF(3, 20), QPointF(21, 14), 4);
        break;
    case tGlyph::DotProduct:
        Dot(p, 12, 12, 3);
        break;
    case tGlyph::CrossProduct:
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case tGlyph::Intersection:
        p.drawEllipse(QPointF(9, 12), 6.5, 6.5);
        p.drawEllipse(QPointF(15, 12), 6.5, 6.5);
        break;
    default:
        break;
    }
}

// Holds only a glyph and a color and paints on demand, so Qt can ask for any size, mode and pixel
// ratio.
class tGlyphIconEngine : public QIconEngine {
  public:
    tGlyphIconEngine(tGlyph glyph, QColor color) : Glyph(glyph), Color(color) {}

    // Disabled icons get alpha 0.35. The glyph fills the largest centred square, e.g. a 32×24 rect
    // gives a 24×24 square offset 4 to the right.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor c = Color;
        if (mode == QIcon::Disabled) c.setAlphaF(0.35f);
        const int side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
                            side, side);
        PaintGlyph(*painter, Glyph, square, c);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // The pixmap has size times scale device pixels, e.g. 16×16 at scale 2 gives 32×32, tagged
    // with ratio 2 so it shows at 16 logical pixels. The inner scope ends the painter before the
    // pixmap is tagged and returned.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        {
            QPainter painter(&pm);
            paint(&painter, QRect(QPoint(0, 0), pm.size()), mode, state);
        }
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    // A clone carries the same glyph and color, so copied icons paint identically.
    QIconEngine* clone() const override { return new tGlyphIconEngine(Glyph, Color); }
    QString key() const override { return QStringLiteral("kelvarion3d-glyph"); }

  private:
    tGlyph Glyph;
    QColor Color;
};

} // namespace

void PaintGlyph(QPainter& Painter, tGlyph Glyph, const QRectF& Rect, const QColor& Color) {
    if (Glyph == tGlyph::None || Rect.isEmpty()) return;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.translate(Rect.topLeft());
    Painter.scale(Rect.width() / 24.0, Rect.height() / 24.0);
    QPen pen(Color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.setPen(pen);
    // With no brush, shapes are outlines unless a helper sets a fill itself.
    Painter.setBrush(Qt::NoBrush);
    PaintToolGlyph(Painter, Glyph);
    PaintObjectGlyph(Painter, Glyph);
    PaintConstructionGlyph(Painter, Glyph);
    // Restoring undoes the translation, scaling, pen and hints, so the caller's painter is left as
    // it was.
    Painter.restore();
}

QIcon GlyphIcon(tGlyph Glyph, const QColor& Color) {
    return QIcon(new tGlyphIconEngine(Glyph, Color));
}
