// Which way round a triangle appears on screen, decided only where the rasteriser cannot see it otherwise.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikData.h"

// The turn of a triangle's corners A, B, C in window coordinates (x to the right, y upwards, as OpenGL
// counts them). Unsure when the triangle reaches to or behind the eye, or is so thin that the rasteriser's
// snapping of its corners to sub-pixels might turn it the other way.
enum class tScreenFacing { CounterClockwise, Clockwise, Unsure };

// ToClip takes a corner to clip coordinates (row vector times matrix); Width and Height are the viewport's.
tScreenFacing ScreenFacingOf(const tVector3f& A, const tVector3f& B, const tVector3f& C, const tMatrix4f& ToClip,
                             double Width, double Height);
