// 4x4 matrix and vector arithmetic of the 3D view: row vectors, left-handed frames, clip depth 0 … 1.
#include "TavikD3DXMath.h"

#include <cmath>

namespace {

// Sums and products are kept in double, and S narrows each result back to Single only when it is
// stored.
struct tVec3d {
    double x, y, z;
};

tVec3d ToDouble(const tVector3f& v) {
    return {v.x, v.y, v.z};
}

tVec3d Cross(const tVec3d& a, const tVec3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const tVec3d& a, const tVec3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero-length vector comes back as zero and not NaN. For example, MatrixLookAtLH with the eye on
// At, or with Up along the line of sight, gets zero axes.
tVec3d Normalized(const tVec3d& v) {
    const double length = std::sqrt(Dot(v, v));
    if (length == 0) return {0, 0, 0};
    return {v.x / length, v.y / length, v.z / length};
}

Single S(double v) {
    return static_cast<Single>(v);
}

} // namespace

// Writes only the diagonal. Every builder here relies on the entries a default-constructed
// tMatrix4f holds.
tMatrix4f MatrixIdentity() {
    tMatrix4f r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
    return r;
}

tMatrix4f MatrixPerspectiveFovLH(Single FovY, Single Aspect, Single NearZ, Single FarZ) {
    // FovY is in radians, and yScale = cot(FovY/2). For example, π/4 gives yScale ≈ 2.414, and
    // with Aspect 4/3 xScale ≈ 1.811.
    const double yScale = 1.0 / std::tan(double(FovY) / 2.0);
    const double xScale = yScale / Aspect;
    // Clip w becomes view z (m[2][3] = 1), and clip z is depth × (z − NearZ), so after the divide
    // NearZ maps to 0 and FarZ to 1. With Near 1 and Far 100, depth = 100/99, z = 1 gives 0, and z
    // = 100 gives (9900/99)/100 = 1.
    const double depth = double(FarZ) / (double(FarZ) - NearZ);
    tMatrix4f r;
    r.m[0][0] = S(xScale);
    r.m[1][1] = S(yScale);
    r.m[2][2] = S(depth);
    r.m[2][3] = 1;
    r.m[3][2] = S(-double(NearZ) * depth);
    return r;
}

// x and y are scaled so that ±Width/2 and ±Height/2 land on ±1. z maps as (z − NearZ)/(FarZ −
// NearZ), so it runs from 0 to 1, and w stays 1.
tMatrix4f MatrixOrthoLH(Single Width, Single Height, Single NearZ, Single FarZ) {
    tMatrix4f r;
    r.m[0][0] = S(2.0 / Width);
    r.m[1][1] = S(2.0 / Height);
    r.m[2][2] = S(1.0 / (double(FarZ) - NearZ));
    r.m[3][2] = S(-double(NearZ) / (double(FarZ) - NearZ));
    r.m[3][3] = 1;
    return r;
}

// Left-handed: the z axis points from the eye to At, x = Up × z, and y = z × x. The axes sit in
// columns 0 to 2, so a row vector times the matrix gives its dot product with each axis. Row 3
// subtracts the eye's share, which puts the eye at the origin.
tMatrix4f MatrixLookAtLH(const tVector3f& Eye, const tVector3f& At, const tVector3f& Up) {
    const tVec3d eye = ToDouble(Eye);
    const tVec3d zAxis = Normalized({double(At.x) - eye.x, double(At.y) - eye.y, double(At.z) - eye.z});
    const tVec3d xAxis = Normalized(Cross(ToDouble(Up), zAxis));
    const tVec3d yAxis = Cross(zAxis, xAxis);
    tMatrix4f r;
    const tVec3d axes[3] = {xAxis, yAxis, zAxis};
    for (int c = 0; c < 3; ++c) {
        r.m[0][c] = S(axes[c].x);
        r.m[1][c] = S(axes[c].y);
        r.m[2][c] = S(axes[c].z);
        r.m[3][c] = S(-Dot(axes[c], eye));
    }
    r.m[3][3] = 1;
    return r;
}

tMatrix4f MatrixScaling(Single sx, Single sy, Single sz) {
    tMatrix4f r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    r.m[3][3] = 1;
    return r;
}

// Rotates by Angle radians about the normalized Axis, written for row vectors. Each sine term
// carries the sign of the column-vector form transposed.
tMatrix4f MatrixRotationAxis(const tVector3f& Axis, Single Angle) {
    const tVec3d v = Normalized(ToDouble(Axis));
    const double s = std::sin(double(Angle)), c = std::cos(double(Angle)), d = 1.0 - c;
    tMatrix4f r;
    r.m[0][0] = S(d * v.x * v.x + c);
    r.m[0][1] = S(d * v.x * v.y + s * v.z);
    r.m[0][2] = S(d * v.x * v.z - s * v.y);
    r.m[1][0] = S(d * v.x * v.y - s * v.z);
    r.m[1][1] = S(d * v.y * v.y + c);
    r.m[1][2] = S(d * v.y * v.z + s * v.x);
    r.m[2][0] = S(d * v.x * v.z + s * v.y);
    r.m[2][1] = S(d * v.y * v.z - s * v.x);
    r.m[2][2] = S(d * v.z * v.z + c);
    r.m[3][3] = 1;
    return r;
}

// The offset sits in row 3 because points are row vectors with w = 1.
tMatrix4f MatrixTranslation(Single x, Single y, Single z) {
    tMatrix4f r = MatrixIdentity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

// A row vector times the result equals applying A and then B. That is why Vec3Project multiplies
// World, then View, then Projection.
tMatrix4f MatrixMultiply(const tMatrix4f& A, const tMatrix4f& B) {
    tMatrix4f r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += double(A.m[i][k]) * B.m[k][j];
            r.m[i][j] = S(sum);
        }
    }
    return r;
}

tMatrix4f MatrixTranspose(const tMatrix4f& M) {
    tMatrix4f r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = M.m[j][i];
    return r;
}

bool MatrixInverse(const tMatrix4f& M, tMatrix4f& Out) {
    // Gauss-Jordan elimination with partial pivoting in double precision.
    double a[4][8];
    // Builds the augmented matrix [M | I]. Once the left half becomes the identity, the right half
    // holds the inverse.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            a[i][j] = M.m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        // Picks the largest magnitude in the column, from the current row down, to limit error
        // growth.
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        // Only an exact zero or a non-finite pivot counts as singular. In that case Out is not
        // written.
        if (a[pivot][col] == 0 || !std::isfinite(a[pivot][col])) return false;
        if (pivot != col)
            for (int j = 0; j < 8; ++j) std::swap(a[pivot][j], a[col][j]);
        const double inv = 1.0 / a[col][col];
        // Scales the pivot row to 1 at the pivot, then clears this column from every other row.
        for (int j = 0; j < 8; ++j) a[col][j] *= inv;
        for (int row = 0; row < 4; ++row) {
            if (row == col || a[row][col] == 0) continue;
            const double f = a[row][col];
            for (int j = 0; j < 8; ++j) a[row][j] -= f * a[col][j];
        }
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) Out.m[i][j] = S(a[i][j + 4]);
    return true;
}

namespace {

// Multiplies the row vector (x, y, z, w) by M. Points pass w = 1 and directions pass w = 0.
void Transform4(const tVector3f& v, double w, const tMatrix4f& M, double out[4]) {
    for (int c = 0; c < 4; ++c)
        out[c] = double(v.x) * M.m[0][c] + double(v.y) * M.m[1][c] + double(v.z) * M.m[2][c] + w * M.m[3][c];
}

} // namespace

tVector3f Vec3TransformCoord(const tVector3f& v, const tMatrix4f& M) {
    double r[4];
    Transform4(v, 1.0, M, r);
    // The perspective divide by clip w.
    return {S(r[0] / r[3]), S(r[1] / r[3]), S(r[2] / r[3])};
}

tVector3f Vec3TransformNormal(const tVector3f& v, const tMatrix4f& M) {
    double r[4];
    Transform4(v, 0.0, M, r);
    // With w = 0, row 3 (translation) drops out.
    return {S(r[0]), S(r[1]), S(r[2])};
}

tVector3f Vec3Normalize(const tVector3f& v) {
    const tVec3d n = Normalized(ToDouble(v));
    return {S(n.x), S(n.y), S(n.z)};
}

tVector3f Vec3Project(const tVector3f& v, const tViewport& Viewport, const tMatrix4f& Projection,
                      const tMatrix4f& View, const tMatrix4f& World) {
    // Maps normalized x from −1…1 to Viewport.X…X + Width. y is flipped, so +1 is the top edge at
    // Viewport.Y. z from 0…1 maps to MinZ…MaxZ. For example, x = 0 with X = 0 and Width = 800
    // gives 400.
    const tMatrix4f all = MatrixMultiply(MatrixMultiply(World, View), Projection);
    const tVector3f c = Vec3TransformCoord(v, all);
    return {S(Viewport.X + (1.0 + c.x) * Viewport.Width / 2.0),
            S(Viewport.Y + (1.0 - c.y) * Viewport.Height / 2.0),
            S(Viewport.MinZ + double(c.z) * (double(Viewport.MaxZ) - Viewport.MinZ))};
}

Single Vec3ClipW(const tVector3f& v, const tMatrix4f& Projection, const tMatrix4f& View,
                 const tMatrix4f& World) {
    // Returns clip w before the divide. With MatrixPerspectiveFovLH this equals view-space z, so
    // its sign tells whether the point lies in front of the eye.
    const tMatrix4f all = MatrixMultiply(MatrixMultiply(World, View), Projection);
    double r[4];
    Transform4(v, 1.0, all, r);
    return S(r[3]);
}
