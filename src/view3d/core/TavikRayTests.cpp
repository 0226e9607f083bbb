// Ray tests against triangles and meshes, as clicks in the 3D view need them (both sides of every face).
#include "TavikRayTests.h"

#include <cmath>

namespace {

// The test converts float inputs to double so the determinant and the products below are computed
// in double precision.
struct tVec3d {
    double x, y, z;
};
tVec3d D(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
tVec3d Sub(const tVec3d& a, const tVec3d& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
tVec3d Cross(const tVec3d& a, const tVec3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const tVec3d& a, const tVec3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

bool IntersectTriangle(const tVector3f& P0, const tVector3f& P1, const tVector3f& P2, const tVector3f& Origin,
                       const tVector3f& Direction, Single& U, Single& V, Single& Distance) {
    // Möller–Trumbore without culling.
    const tVec3d e1 = Sub(D(P1), D(P0)), e2 = Sub(D(P2), D(P0)), dir = D(Direction);
    const tVec3d p = Cross(dir, e2);
    const double det = Dot(e1, p);
    // A near-zero determinant means the ray is parallel to the triangle's plane or the triangle is
    // degenerate. Testing |det| rather than det keeps back faces hittable.
    if (std::fabs(det) < 1e-12) return false;
    const double inv = 1.0 / det;
    const tVec3d t = Sub(D(Origin), D(P0));
    const double u = Dot(t, p) * inv;
    // u and v are the barycentric weights of P1 and P2. A point is inside only while u ≥ 0, v ≥ 0
    // and u + v ≤ 1. Example: u = 0.6 with v = 0.5 sums to 1.1 and is rejected.
    if (u < 0 || u > 1) return false;
    const tVec3d q = Cross(t, e1);
    const double v = Dot(dir, q) * inv;
    if (v < 0 || u + v > 1) return false;
    const double distance = Dot(e2, q) * inv;
    // A negative distance puts the triangle behind the origin. A non-finite one can come from the
    // inverse of a tiny determinant.
    if (distance < 0 || !std::isfinite(distance)) return false;
    U = static_cast<Single>(u);
    V = static_cast<Single>(v);
    Distance = static_cast<Single>(distance);
    return true;
}

tMeshHit IntersectMesh(const tMesh& Mesh, const tVector3f& Origin, const tVector3f& Direction) {
    tMeshHit result;
    // Indices are read in triples, and face numbers are f / 3. A trailing one or two leftover
    // indices are ignored.
    for (size_t f = 0; f + 2 < Mesh.Indices.size(); f += 3) {
        Single u = 0, v = 0, distance = 0;
        if (!IntersectTriangle(
                Mesh.Vertices[Mesh.Indices[f]].Position, Mesh.Vertices[Mesh.Indices[f + 1]].Position,
                Mesh.Vertices[Mesh.Indices[f + 2]].Position, Origin, Direction, u, v, distance))
            continue;
        ++result.CountOfHits;
        // Every hit is counted, but only a strictly nearer one replaces the stored face. Among
        // equal distances, the lowest face index wins.
        if (!result.Hit || distance < result.Distance) {
            result.Hit = true;
            result.FaceIndex = static_cast<uint32_t>(f / 3);
            result.U = u;
            result.V = v;
            result.Distance = distance;
        }
    }
    return result;
}

bool RayMeetsMesh(const tMesh& Mesh, const tVector3f& Origin, const tVector3f& Direction) {
    // Same triple walk as IntersectMesh, but it returns on the first face met instead of searching
    // for the nearest.
    for (size_t f = 0; f + 2 < Mesh.Indices.size(); f += 3) {
        Single u = 0, v = 0, distance = 0;
        if (IntersectTriangle(Mesh.Vertices[Mesh.Indices[f]].Position, Mesh.Vertices[Mesh.Indices[f + 1]].Position,
                              Mesh.Vertices[Mesh.Indices[f + 2]].Position, Origin, Direction, u, v, distance))
            return true;
    }
    return false;
}
