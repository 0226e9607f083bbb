// The transforms of a frame: scene-to-view exchange, projection, camera view, object placement, pixel rays.
#include "TavikViewTransforms.h"

#include "TavikMath.h"

#include <cmath>

tMatrix4f FrameProjection(int ViewAngle, int Width, int Height) {
    // A zero or negative height counts as 1, so an 800 × 0 view gets aspect 800.
    const double aspect = double(Width) / double(Height > 0 ? Height : 1);
    return MatrixPerspectiveFovLH(static_cast<Single>(ViewAngle * kDegToRad), static_cast<Single>(aspect),
                                  kNearPlane, kFarPlane);
}

tMatrix4f FrameView(const tVector3f& SceneEye, const tVector3f& SceneLook) {
    const tVector3f eye = SceneToView(SceneEye);
    tVector3f look = SceneToView(SceneLook);
    // Equal points give no direction, so the view looks along view +x.
    if (eye == look) look = {eye.x + 1, eye.y, eye.z};
    tVector3f up{0, 0, 1};
    // A line of sight straight along z is parallel to the z-up direction and leaves the look-at
    // undefined, so up becomes view +x.
    if (eye.x == look.x && eye.y == look.y) up = {1, 0, 0};
    return MatrixLookAtLH(eye, look, up);
}

tMatrix4f WorldTransform(const tVector3f& Scale, const tVector3f& Direction, const tVector3f& Position) {
    tVector3f d = NormalizeVector(Direction);
    // A direction lying exactly along scene ±y is moved slightly off that axis before its angles
    // are taken.
    if (d.x == 0 && d.z == 0 && (d.y == 1 || d.y == -1)) d.x = 0.0001f;
    const tVector3f angles = VectorToSphericalAngles(d.x, d.y, d.z);
    const Single elevation = static_cast<Single>(angles.y * kDegToRad);
    const Single heading = static_cast<Single>(angles.z * kDegToRad);
    const tVector3f s = SceneToView(Scale);
    const tVector3f p = SceneToView(Position);
    // Row-vector order: the mesh is scaled first, then turned by elevation about y and by heading
    // about −x, then moved to its position.
    tMatrix4f world = MatrixScaling(s.x, s.y, s.z);
    world = MatrixMultiply(world, MatrixRotationAxis({0, 1, 0}, elevation));
    world = MatrixMultiply(world, MatrixRotationAxis({-1, 0, 0}, heading));
    return MatrixMultiply(world, MatrixTranslation(p.x, p.y, p.z));
}

tPixelRay ComputePixelRay(int x, int y, const tViewport& Viewport, const tMatrix4f& Projection,
                          const tMatrix4f& View) {
    const double w = Viewport.Width > 0 ? Viewport.Width : 1;
    const double h = Viewport.Height > 0 ? Viewport.Height : 1;
    tMatrix4f inv;
    // The inverse view takes view coordinates back to world ones; a singular view falls back to
    // the identity.
    if (!MatrixInverse(View, inv)) inv = MatrixIdentity();
    // The perspective matrix has m[2][3] ≠ 0 and m[3][3] = 0; a matrix with m[2][3] = 0 and
    // m[3][3] ≠ 0 is taken as parallel.
    if (Projection.m[2][3] == 0 && Projection.m[3][3] != 0) {
        // A parallel projection: every pixel has its own origin on the depth-0 plane; all rays run along
        // the view's depth axis.
        const double cx = (2.0 * x / w - 1.0 - Projection.m[3][0]) / Projection.m[0][0];
        const double cy = (-(2.0 * y / h - 1.0) - Projection.m[3][1]) / Projection.m[1][1];
        tPixelRay ray;
        ray.Origin = {static_cast<Single>(cx * inv.m[0][0] + cy * inv.m[1][0] + inv.m[3][0]),
                      static_cast<Single>(cx * inv.m[0][1] + cy * inv.m[1][1] + inv.m[3][1]),
                      static_cast<Single>(cx * inv.m[0][2] + cy * inv.m[1][2] + inv.m[3][2])};
        // The inverse's third row is the view's depth axis in world coordinates.
        ray.Direction = {inv.m[2][0], inv.m[2][1], inv.m[2][2]};
        return ray;
    }
    // The pixel's view point at depth 1 scaled by the projection; the centre pixel gives vx = vy =
    // 0, a ray straight along the view's depth.
    const double vx = (2.0 * x / w - 1.0) / Projection.m[0][0];
    const double vy = -(2.0 * y / h - 1.0) / Projection.m[1][1];
    const double vz = 1.001;
    tPixelRay ray;
    ray.Direction = {static_cast<Single>(vx * inv.m[0][0] + vy * inv.m[1][0] + vz * inv.m[2][0]),
                     static_cast<Single>(vx * inv.m[0][1] + vy * inv.m[1][1] + vz * inv.m[2][1]),
                     static_cast<Single>(vx * inv.m[0][2] + vy * inv.m[1][2] + vz * inv.m[2][2])};
    // The inverse's translation row is the eye.
    ray.Origin = {inv.m[3][0], inv.m[3][1], inv.m[3][2]};
    return ray;
}

bool TurnsInsideOut(const tMatrix4f& World) {
    const auto& m = World.m;
    const Single det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // Zero and NaN determinants count as inside out too; a mirroring scale such as Scale.x = −1
    // makes the determinant negative.
    return !(det > 0);
}
