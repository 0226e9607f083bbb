// A worksheet figure: the scene as flat shapes in page pixels (y downwards), grouped by object and ordered
// back to front, with the optional squared paper and axes behind them.
#pragma once

#include <string>
#include <vector>

struct tFigurePoint {
    double x = 0, y = 0;
};

struct tFigureColor {
    double r = 0, g = 0, b = 0;
    friend bool operator==(const tFigureColor&, const tFigureColor&) = default;
};

enum class tFigureShapeKind {
    Line,     // an open polyline through Points
    Polygon,  // a closed polygon through Points
    Ellipse,  // Centre, semi-axes Rx and Ry, the Rx axis turned by Angle degrees (clockwise on the page)
    Text,     // Text (with an optional Subscript) anchored at Centre
};

enum class tFigureAnchor { Start, Middle, End };

struct tFigureShape {
    tFigureShapeKind Kind = tFigureShapeKind::Line;
    std::vector<tFigurePoint> Points;
    tFigurePoint Centre;
    double Rx = 0, Ry = 0, Angle = 0;
    std::string Text, Subscript;
    tFigureAnchor Anchor = tFigureAnchor::Start;
    double FontSize = 0; // pixels

    tFigureColor Stroke;
    double StrokeWidth = 0; // pixels; 0 draws no outline
    bool Dashed = false;
    bool Filled = false;
    tFigureColor Fill;
    double FillOpacity = 1;
};

// The shapes of one object of the scene.
struct tFigureObject {
    std::string Name;
    std::string Category;
    double Depth = 0; // of its centre; larger is further away
    std::vector<tFigureShape> Shapes;
};

struct tFigure {
    double Width = 0, Height = 0;             // pixels
    double MillimetresPerPixel = 25.4 / 96.0; // page size of a pixel
    std::vector<tFigureShape> Paper;          // squared paper
    std::vector<tFigureShape> Axes;           // axes, arrowheads, ticks, numbers and names
    std::vector<tFigureObject> Objects;       // back to front
};
