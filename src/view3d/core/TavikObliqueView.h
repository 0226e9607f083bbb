// The textbook view ("Schrägbild"): oblique parallel projection u = y − x/2, v = z − x/2 with y to the right
// and z up, as view and projection matrices of the view frame, with its own zoom and pan.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikData.h"

// Screen pixels per scene unit at 100 %: one unit is one centimetre at 96 pixels per inch.
constexpr double kObliquePixelsPerUnit = 96.0 / 2.54;
constexpr Single kObliqueMinZoom = 0.1f;
constexpr Single kObliqueMaxZoom = 20.0f;
// Depth offset and range: every scene point within 40000 units of the origin lies inside the depth range.
constexpr Single kObliqueDepthOffset = 50000;
constexpr Single kObliqueFarPlane = 100000;

// Zoom (1 = 100 %) and the point (u, v) of the picture plane shown in the middle of the view.
struct tObliqueCamera {
    Single Zoom = 1;
    Single CentreU = 0, CentreV = 0;
    friend bool operator==(const tObliqueCamera&, const tObliqueCamera&) = default;

    // Zooms by Factor, clamped to kObliqueMinZoom … kObliqueMaxZoom.
    void ZoomBy(double Factor);
    // Moves the picture by (dx, dy) screen pixels (y downwards) at the current zoom.
    void PanByPixels(double dx, double dy);
};

// (u, v) of a scene point in scene units.
struct tObliquePoint {
    double u = 0, v = 0;
};
tObliquePoint ObliqueUV(const tVector3f& ScenePoint);

// The view matrix (row vectors, view frame with x and y exchanged): view frame → (u − CentreU, v − CentreV,
// depth), the depth growing away from the viewer, who looks along the scene direction −(2, 1, 1).
tMatrix4f ObliqueView(const tObliqueCamera& Camera);
// The parallel projection of a Width × Height pixel view at the camera's zoom.
tMatrix4f ObliqueProjection(const tObliqueCamera& Camera, int Width, int Height);
// True for a projection without perspective (its w does not depend on the depth).
inline bool IsParallelProjection(const tMatrix4f& Projection) {
    return Projection.m[2][3] == 0 && Projection.m[3][3] != 0;
}
