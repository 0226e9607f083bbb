// Double-precision vector arithmetic for the construction routines: inputs are widened once, results are
// rounded to single precision when they are stored.
#pragma once

#include "TavikData.h"

#include <cmath>

struct tVector3d {
    double x = 0, y = 0, z = 0;
};

inline tVector3d Widen(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
inline tVector3f Narrow(const tVector3d& v) {
    return {static_cast<Single>(v.x), static_cast<Single>(v.y), static_cast<Single>(v.z)};
}

inline tVector3d operator+(const tVector3d& a, const tVector3d& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline tVector3d operator-(const tVector3d& a, const tVector3d& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline tVector3d operator*(const tVector3d& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
inline tVector3d operator*(double s, const tVector3d& v) {
    return v * s;
}
inline double Dot(const tVector3d& a, const tVector3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline tVector3d Cross(const tVector3d& a, const tVector3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const tVector3d& v) {
    return std::sqrt(Dot(v, v));
}

// The foot of X on the line through A with direction d; NaN components when d is the zero vector (0/0).
inline tVector3d FootOnLine(const tVector3d& X, const tVector3d& A, const tVector3d& d) {
    return A + d * (Dot(X - A, d) / Dot(d, d));
}

// A scalar stored in the x component of a slot.
inline tVector3f ScalarSlot(double value) {
    return {static_cast<Single>(value), 0, 0};
}
