// The stock meshes of the 3D view, the generated frustum and torus, and their vertex normals.
#pragma once

#include "TavikData.h"

#include <cstdint>
#include <vector>

struct tMeshVertex {
    tVector3f Position;
    tVector3f Normal;
    Single u = 0, v = 0;
};

// A run of triangles drawn together (one draw call).
struct tMeshSubset {
    uint32_t FirstIndex = 0; // into Indices
    uint32_t IndexCount = 0; // three per triangle
};

// An indexed triangle list. Front faces are the ones whose corners a, b, c give an outward normal
// (b − a) × (c − a); seen from outside in the left-handed view frame they run clockwise.
// PointReps[i] names the vertex whose position vertex i shares for smoothing: vertices split only for
// texture seams share one normal, vertices split for hard edges do not.
struct tMesh {
    std::vector<tMeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<tMeshSubset> Subsets;
    std::vector<uint32_t> PointReps;

    uint32_t TriangleCount() const { return static_cast<uint32_t>(Indices.size() / 3); }
};

// The eight stock meshes, in the order of their resource numbers 1001 … 1008.
enum class tStockMesh { Cone, Cube, Cylinder, CylinderWithCaps, DoubleCone, Plane, Sphere, Point };
constexpr int kStockMeshCount = 8;

constexpr int kRoundMeshSegments = 44;
constexpr int kSphereSlices = 32;
constexpr int kSphereStacks = 16;
// Rings along the long cones and tubes keep the per-vertex lighting smooth over their length.
constexpr int kAxialStacks = 8;
// The same shapes for objects only a few pixels thick on screen, where finer ones look no different.
constexpr int kCoarseSegments = 12;
constexpr int kCoarseStacks = 2;
// Cones and tubes thinner still (the edges of a wire model seen whole) take six sides and no ring between
// their ends: at such widths a hexagon's outline strays less than half a pixel from the circle's, and the
// lighting along a short line a few pixels wide changes by a shade at most.
constexpr int kThinSegments = 6;
constexpr int kThinStacks = 1;

tMesh CreateStockMesh(tStockMesh Kind);
// The coarse twin of a round stock mesh (cones, tubes, sphere); the others as they are.
tMesh CreateCoarseStockMesh(tStockMesh Kind);
// The thin twin of a cone or tube; an empty mesh for the others.
tMesh CreateThinStockMesh(tStockMesh Kind);

// Cone with apex at the origin and base circle of radius 1 at z = 1, open at the base.
tMesh CreateConeMesh(int Segments = kRoundMeshSegments, int Stacks = kAxialStacks);
// Cube from −0.5 to 0.5; every face carries the whole texture.
tMesh CreateCubeMesh();
// Tube of radius 1 from z = −0.5 to 0.5, without or with end discs.
tMesh CreateCylinderMesh(bool WithCaps, int Segments = kRoundMeshSegments, int Stacks = kAxialStacks);
// Two open cones sharing the apex at the origin: subset 0 opens towards z = 1, subset 1 towards z = −1.
tMesh CreateDoubleConeMesh(int Segments = kRoundMeshSegments, int Stacks = kAxialStacks);
// The slab of a plane: a cube of eight shared corners and twelve triangles, u = x + 0.5 and v = y + 0.5
// pulled in by 0.0005 from the texture's edges.
tMesh CreatePlaneMesh();
// Sphere of radius 1 with its poles on z; v = polar angle / 180°, u = 0.356 − φ / 360°.
tMesh CreateSphereMesh(int Slices = kSphereSlices, int Stacks = kSphereStacks);
// Point marker: three bars along the axes, each 2 long and 0.4 thick.
tMesh CreatePointMesh();

// Closed cylinder with Radius1 at z = −Length/2 and Radius2 at z = +Length/2 (no texture coordinates).
tMesh CreateFrustumMesh(Single Radius1, Single Radius2, Single Length, int Slices = 40, int Stacks = 2);
// Torus in the local x–y plane: tube radius InnerRadius around a ring of radius OuterRadius.
tMesh CreateTorusMesh(Single InnerRadius, Single OuterRadius, int Sides = 30, int Rings = 30);

// Vertex normals as the average of the face normals around each point, weighted by the face's angle at the
// corner; vertices with the same point representative get the same normal. False when a vertex that a face
// uses touches only degenerate faces (its normal is then left zero).
bool ComputeMeshNormals(tMesh& Mesh);
