// The transforms of a frame: scene-to-view exchange, projection, camera view, object placement, pixel rays.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikData.h"

// The view frame is the scene frame with x and y exchanged (left-handed, z up).
inline tVector3f SceneToView(const tVector3f& v) {
    return {v.y, v.x, v.z};
}

constexpr Single kNearPlane = 1;
constexpr Single kFarPlane = 100000;

// Perspective of the view: ViewAngle degrees vertically, aspect Width / Height, near 1, far 100000.
// A zero height counts as one pixel so that a collapsed panel still gives a finite matrix.
tMatrix4f FrameProjection(int ViewAngle, int Width, int Height);

// Look-at from the eye to the look point (both in scene coordinates) with z up. When the eye lies exactly
// above or below the look point the up direction is taken along view +x instead, so the picture stays
// defined; when eye and look point coincide the view looks along view +x.
tMatrix4f FrameView(const tVector3f& SceneEye, const tVector3f& SceneLook);

// Places a mesh: its local +z axis along the scene direction Direction, its local sizes from Scale and its
// origin at Position (Scale and Position in scene terms; converted here).
tMatrix4f WorldTransform(const tVector3f& Scale, const tVector3f& Direction, const tVector3f& Position);

// Whether a placement turns meshes inside out (a negative determinant of its linear part): the faces of
// their outside then run the other way round on screen.
bool TurnsInsideOut(const tMatrix4f& World);

// The ray through pixel (x, y): Origin is the eye, Origin + Direction the point of the pixel just beyond the
// near plane (view depth 1.001). Direction is not normalised. Both in view coordinates. Under a parallel
// projection Origin is the pixel's point at view depth 0 and Direction the view's unit depth step.
struct tPixelRay {
    tVector3f Origin;
    tVector3f Direction;
};
tPixelRay ComputePixelRay(int x, int y, const tViewport& Viewport, const tMatrix4f& Projection,
                          const tMatrix4f& View);
