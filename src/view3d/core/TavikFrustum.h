// Which bounding spheres a view can see, and the screen rectangle a sphere can cover at most.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikMeshLibrary.h"

#include <algorithm>
#include <array>
#include <vector>

// The six planes of the view volume of View · Projection (row vectors, clip depth 0 … w as the frame
// uses), facing inwards, normalised so that a plane's value at a point is its distance.
class tFrustum {
  public:
    tFrustum(const tMatrix4f& View, const tMatrix4f& Projection);
    // False only when the sphere lies wholly outside one of the planes. A sphere without size (negative
    // radius: nothing known) or with non-finite values counts as visible.
    bool MayBeVisible(const tBoundingSphere& Sphere) const;

  private:
    std::array<std::array<Single, 4>, 6> Planes{};
};

// A rectangle of pixels (Right and Bottom exclusive).
struct tPixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    void Unite(const tPixelRect& Other);
    bool Meets(const tPixelRect& Other) const {
        return !IsEmpty() && !Other.IsEmpty() && Left < Other.Right && Other.Left < Right && Top < Other.Bottom &&
               Other.Top < Bottom;
    }
    tPixelRect Within(const tPixelRect& Other) const {
        return {std::max(Left, Other.Left), std::max(Top, Other.Top), std::min(Right, Other.Right),
                std::min(Bottom, Other.Bottom)};
    }
    friend bool operator==(const tPixelRect&, const tPixelRect&) = default;
};

// The pixels a sphere can cover under View · Projection in the viewport, from the corners of the cube
// around it, for many spheres of one view: the corners are the centre's clip point plus or minus the rows
// of the combined matrix.
struct tScreenPoint {
    double x = 0, y = 0;
};

class tScreenCover {
  public:
    tScreenCover(const tViewport& Viewport, const tMatrix4f& Projection, const tMatrix4f& View);
    // False when any corner lies at or behind the near plane (the cover is then unbounded) or the sphere
    // has no size or no finite place.
    bool RectOfSphere(const tBoundingSphere& Sphere, tPixelRect& Rect) const;
    // The screen points whose convex hull holds the picture of the convex hull of the scene points: those
    // in front of the near clip plane and where the segments between them and those behind it cross it
    // (replacing Out). False when some point has no finite place or the picture reaches the eye plane.
    bool Footprint(const tVector3f* Points, size_t Count, std::vector<tScreenPoint>& Out) const;

  private:
    // The pixel of a clip point (x, y, w).
    tScreenPoint ToScreen(double x, double y, double w) const {
        return {X + (1.0 + x / w) * Width / 2.0, Y + (1.0 - y / w) * Height / 2.0};
    }
    double M[4][4];
    double X, Y, Width, Height;
};

bool ScreenRectOfSphere(const tBoundingSphere& Sphere, const tViewport& Viewport, const tMatrix4f& Projection,
                        const tMatrix4f& View, tPixelRect& Rect);

// The projection that maps just the pixels of Rect (with a pixel of room) onto the whole view, so that
// the frustum of it holds what those pixels can show.
tMatrix4f ProjectionOfRect(const tMatrix4f& Projection, const tViewport& Viewport, const tPixelRect& Rect);
