// 4x4 matrix and vector arithmetic of the 3D view: row vectors, left-handed frames, clip depth 0 … 1.
#pragma once

#include "TavikData.h"

// A point p is transformed as the row vector (p, 1) · M; m[row][column].
struct tMatrix4f {
    Single m[4][4] = {};
    friend bool operator==(const tMatrix4f&, const tMatrix4f&) = default;
};

// The pixel rectangle of the view and its depth range.
struct tViewport {
    int X = 0, Y = 0, Width = 0, Height = 0;
    Single MinZ = 0, MaxZ = 1;
};

tMatrix4f MatrixIdentity();
// Perspective projection: vertical opening angle FovY in radians, aspect = width / height; view depth
// NearZ maps to 0 and FarZ to 1.
tMatrix4f MatrixPerspectiveFovLH(Single FovY, Single Aspect, Single NearZ, Single FarZ);
// View matrix of an eye at Eye looking at At. An Up parallel to the line of sight yields zero rows, as the
// classic look-at does; callers that may meet that case choose another Up first.
// Parallel projection of a Width × Height window of the view frame (centred on its z axis); view depth
// NearZ maps to 0 and FarZ to 1.
tMatrix4f MatrixOrthoLH(Single Width, Single Height, Single NearZ, Single FarZ);
tMatrix4f MatrixLookAtLH(const tVector3f& Eye, const tVector3f& At, const tVector3f& Up);
tMatrix4f MatrixScaling(Single sx, Single sy, Single sz);
// Rotation by Angle radians about Axis (normalised first), clockwise when looking along Axis towards the
// origin in a left-handed frame.
tMatrix4f MatrixRotationAxis(const tVector3f& Axis, Single Angle);
tMatrix4f MatrixTranslation(Single x, Single y, Single z);
// A · B: first A, then B.
tMatrix4f MatrixMultiply(const tMatrix4f& A, const tMatrix4f& B);
// False (and Out untouched) when M is singular.
bool MatrixInverse(const tMatrix4f& M, tMatrix4f& Out);
tMatrix4f MatrixTranspose(const tMatrix4f& M);

// (v, 1) · M divided by its w.
tVector3f Vec3TransformCoord(const tVector3f& v, const tMatrix4f& M);
// (v, 0) · M.
tVector3f Vec3TransformNormal(const tVector3f& v, const tMatrix4f& M);
// The zero vector stays zero.
tVector3f Vec3Normalize(const tVector3f& v);
// Screen position (pixels, y downwards) and depth of v under World · View · Projection.
tVector3f Vec3Project(const tVector3f& v, const tViewport& Viewport, const tMatrix4f& Projection,
                      const tMatrix4f& View, const tMatrix4f& World);
// The clip-space w of v under World · View · Projection; positive exactly for points in front of the eye.
Single Vec3ClipW(const tVector3f& v, const tMatrix4f& Projection, const tMatrix4f& View,
                 const tMatrix4f& World);
