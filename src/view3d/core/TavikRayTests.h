// Ray tests against triangles and meshes, as clicks in the 3D view need them (both sides of every face).
#pragma once

#include "TavikData.h"
#include "TavikMeshes.h"

#include <cstdint>

// Whether the ray Origin + t·Direction (t ≥ 0) meets the triangle, from either side. On a hit, the point is
// P0 + U·(P1 − P0) + V·(P2 − P0) and Distance is t (in units of Direction's length).
bool IntersectTriangle(const tVector3f& P0, const tVector3f& P1, const tVector3f& P2, const tVector3f& Origin,
                       const tVector3f& Direction, Single& U, Single& V, Single& Distance);

struct tMeshHit {
    bool Hit = false;
    uint32_t FaceIndex = 0; // of the nearest hit
    Single U = 0, V = 0, Distance = 0;
    uint32_t CountOfHits = 0; // every face the ray meets
};

// The ray against every face of the mesh (in the mesh's own coordinates).
tMeshHit IntersectMesh(const tMesh& Mesh, const tVector3f& Origin, const tVector3f& Direction);
// Whether the ray meets any face of the mesh (stops at the first one found).
bool RayMeetsMesh(const tMesh& Mesh, const tVector3f& Origin, const tVector3f& Direction);
