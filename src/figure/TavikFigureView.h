// The view a figure is drawn for: the matrices and pixel size of the 3D view (perspective or Schrägbild),
// with the projection of scene points to page pixels and the clipping a figure needs.
#pragma once

#include "TavikConvexHull.h"
#include "TavikD3DXMath.h"
#include "TavikData.h"
#include "TavikFigure.h"

#include <optional>
#include <vector>

class tCamera;
struct tObliqueCamera;

struct tFigureView {
    int Width = 0, Height = 0; // pixels
    tMatrix4f View = MatrixIdentity();
    tMatrix4f Projection = MatrixIdentity();
    bool Oblique = false;

    // The perspective of the 3D view for this camera and view size.
    static tFigureView Perspective(const tCamera& Camera, int Width, int Height);
    // The Schrägbild for this zoom and pan and view size.
    static tFigureView Schraegbild(const tObliqueCamera& Camera, int Width, int Height);

    // Page pixel and depth (0 near … 1 far) of a scene point; empty for a point at or behind the eye.
    struct tProjected {
        tFigurePoint At;
        double Depth = 0;
    };
    std::optional<tProjected> Project(const tVector3f& ScenePoint) const;
    // The part of the scene segment A–B in front of the eye, projected; empty when none is.
    std::optional<std::pair<tFigurePoint, tFigurePoint>> ProjectSegment(const tVector3f& A,
                                                                        const tVector3f& B) const;
    // The part of the scene polygon in front of the eye, projected (fewer than three points: none of it).
    std::vector<tFigurePoint> ProjectPolygon(const std::vector<tVector3f>& ScenePoints) const;
    // Screen pixels per scene unit along a short step from Point in direction Direction (unit vector).
    double PixelsPerUnitAt(const tVector3f& Point, const tVector3f& Direction) const;
};

// The part of the page segment inside the rectangle [Left, Right] × [Top, Bottom]; empty when none is.
std::optional<std::pair<tFigurePoint, tFigurePoint>> ClipSegmentToRect(tFigurePoint A, tFigurePoint B,
                                                                       double Left, double Top, double Right,
                                                                       double Bottom);
