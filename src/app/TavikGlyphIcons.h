// The interface's own icons, drawn as vector strokes at whatever size and pixel ratio they are shown, so
// they stay sharp on high-density screens.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

enum class tGlyph {
    None,
    // Tool bar and panels.
    MainMenu,
    Settings,
    ZoomIn,
    ZoomOut,
    Focus,
    ChangeColor,
    Delete,
    ConvertEquation,
    ShowCalculation,
    Fraction,
    VirtualCosy,
    Bindings,
    Close,
    BugReport,
    Chevron,
    // Objects.
    Point,
    Vector,
    Line,
    Segment,
    Plane,
    Triangle,
    Quadrangle,
    Circle,
    Sphere,
    Cylinder,
    Cone,
    Variable,
    // Constructions and measurements.
    Apex,
    Center,
    PerpendicularLine,
    PerpendicularPlane,
    ReflectionAtPoint,
    ReflectionAboutLine,
    ReflectionAboutPlane,
    Parallel,
    Translation,
    Distance,
    Angle,
    NormVector,
    ScaleVector,
    VectorAddition,
    DotProduct,
    CrossProduct,
    Intersection,
};

// Draws the glyph into Rect (a square design of 24 units scaled to the rect) in Color.
void PaintGlyph(QPainter& Painter, tGlyph Glyph, const QRectF& Rect, const QColor& Color);

// An icon that paints the glyph in Color at every requested size; disabled icons are drawn half transparent.
QIcon GlyphIcon(tGlyph Glyph, const QColor& Color);
