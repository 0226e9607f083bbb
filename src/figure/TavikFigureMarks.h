// The drawing marks a figure is made of (lines, arrows, crosses, filled polygons, circles, hulls), shared by
// the object shapes and the axes.
#pragma once

#include "TavikFigure.h"
#include "TavikFigureView.h"

struct tFigurePen {
    const tFigureView& View;
    double Px; // pixels per millimetre on the page
    tFigureColor Color;
    bool BlackAndWhite = false;

    double Mm(double Millimetres) const { return Millimetres * Px; }
    tFigureShape Stroke(tFigureShapeKind Kind, double WidthMm) const;
};

void AddPageLine(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint A, tFigurePoint B,
                 double WidthMm, bool Dashed = false);
// A filled arrowhead with its tip at Tip, pointing along From → Tip.
void AddPageHead(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint From, tFigurePoint Tip);
void AddPageText(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint At, const std::string& Text,
                 double SizeMm, tFigureAnchor Anchor, const std::string& Subscript = {});

void AddSegment(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& A, const tVector3f& B,
                bool ClipToView = false);
void AddArrow(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& From, const tVector3f& To,
              bool HeadAtStart = false);
void AddCross(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& At);
// A filled transparent polygon with its outline (Filled false: the outline only).
void AddFace(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const std::vector<tVector3f>& Corners,
             bool Filled);
// The circle about Centre in the plane with normal Normal: an ellipse in the Schrägbild, a closed polygon in
// a perspective.
void AddCircle(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& Centre,
               const tVector3f& Normal, double Radius, bool Filled, double WidthMm = 0.35);
// Points of that circle in the scene.
std::vector<tVector3f> CirclePoints(const tVector3f& Centre, const tVector3f& Normal, double Radius,
                                    int Count = 72);
// The outline of a convex solid given by points on it: the convex hull of their projections, filled
// transparent.
void AddHull(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const std::vector<tVector3f>& Points);
