// The stock meshes of the 3D view, the generated frustum and torus, and their vertex normals.
#include "TavikMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct tVec3d {
    double x, y, z;
};

// Works in double so that cross products of nearby float positions lose less precision.
tVec3d Sub(const tVector3f& a, const tVector3f& b) {
    return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z};
}
tVec3d Cross(const tVec3d& a, const tVec3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const tVec3d& a, const tVec3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const tVec3d& a) {
    return std::sqrt(Dot(a, a));
}

tVector3f F(double x, double y, double z) {
    return {static_cast<Single>(x), static_cast<Single>(y), static_cast<Single>(z)};
}

// Appends a vertex with a zero normal, to be filled in by ComputeMeshNormals, and returns its
// index. Rep is the index whose normal sum this vertex shares.
uint32_t AddVertex(tMesh& m, const tVector3f& position, Single u, Single v, uint32_t rep) {
    m.Vertices.push_back({position, {0, 0, 0}, u, v});
    m.PointReps.push_back(rep);
    return static_cast<uint32_t>(m.Vertices.size() - 1);
}

// The vertex is its own rep, so faces that reach the same position through other vertices do not
// blend into its normal. Boxes and discs get sharp edges this way.
uint32_t AddOwnVertex(tMesh& m, const tVector3f& position, Single u, Single v) {
    return AddVertex(m, position, u, v, static_cast<uint32_t>(m.Vertices.size()));
}

// Appends the triangle wound so that its normal points to the side of Outward.
void AddTriangle(tMesh& m, uint32_t a, uint32_t b, uint32_t c, const tVec3d& outward) {
    // Compares the geometric normal of a, b, c with Outward and swaps b and c when they point
    // apart, so callers may list corners in either order. A triangle with a zero normal is kept as
    // given.
    const tVec3d n = Cross(Sub(m.Vertices[b].Position, m.Vertices[a].Position),
                           Sub(m.Vertices[c].Position, m.Vertices[a].Position));
    if (Dot(n, outward) < 0) std::swap(b, c);
    m.Indices.insert(m.Indices.end(), {a, b, c});
}

// The centroid is the reference point from which callers derive the outward side of a face.
tVec3d Centroid(const tMesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = m.Vertices;
    return {(double(p[a].Position.x) + p[b].Position.x + p[c].Position.x) / 3,
            (double(p[a].Position.y) + p[b].Position.y + p[c].Position.y) / 3,
            (double(p[a].Position.z) + p[b].Position.z + p[c].Position.z) / 3};
}

// Away from the z axis: the outward side of every face of a surface of revolution.
tVec3d Radial(const tVec3d& c) {
    return {c.x, c.y, 0};
}

// Subsets are index ranges. Begin records the current index count as FirstIndex, and End counts
// the indices appended since then.
void BeginSubset(tMesh& m) {
    m.Subsets.push_back({static_cast<uint32_t>(m.Indices.size()), 0});
}
void EndSubset(tMesh& m) {
    m.Subsets.back().IndexCount = static_cast<uint32_t>(m.Indices.size()) - m.Subsets.back().FirstIndex;
}

// One point of the profile of a surface of revolution: radius, height and texture v.
struct tProfilePoint {
    double r, z, v;
};

// Sweeps the profile around the z axis. The seam column repeats the first one (for texture u) and shares its
// normal; a row of radius 0 (apex or pole) shares one normal when ShareApex is set.
void AppendRevolution(tMesh& m, const std::vector<tProfilePoint>& profile, int segments, bool shareApex,
                      double uOffset = 0, double uSign = 1) {
    // Vertices are laid out row by row: profile point k at column i sits at base + k·columns + i.
    const uint32_t base = static_cast<uint32_t>(m.Vertices.size());
    // There is one column more than there are segments; the last repeats the first position with u
    // at its end. With 4 segments, columns 0…4 exist, and column 4 lies at φ = 0 again through i %
    // segments.
    const uint32_t columns = static_cast<uint32_t>(segments + 1);
    for (size_t k = 0; k < profile.size(); ++k) {
        const auto& p = profile[k];
        for (uint32_t i = 0; i < columns; ++i) {
            const double phi = kTwoPi * (i % static_cast<uint32_t>(segments)) / segments;
            const uint32_t index = base + static_cast<uint32_t>(k) * columns + i;
            uint32_t rep = index;
            // At a radius-0 row with ShareApex, every column shares column 0's sum (a sphere's
            // pole). Otherwise only the seam column shares with column 0, giving both seam copies
            // one smooth normal.
            if (p.r == 0 && shareApex)
                rep = base + static_cast<uint32_t>(k) * columns;
            else if (i == columns - 1)
                rep = base + static_cast<uint32_t>(k) * columns;
            // At an apex or pole each column's vertex serves one triangle: it takes the middle of that
            // segment.
            const double column = p.r == 0 ? i + 0.5 : i;
            // For example, with 4 segments, offset 0 and sign 1, column 2 gets u 0.5; on an apex
            // row it gets 2.5 / 4 = 0.625.
            const double u = uOffset + uSign * column / segments;
            AddVertex(m, F(p.r * std::cos(phi), p.r * std::sin(phi), p.z), static_cast<Single>(u),
                      static_cast<Single>(p.v), rep);
        }
    }
    // Each band between rows k and k+1 is a quad, with a b on row k and c d on row k+1. When
    // either row has radius 0, one of the quad's triangles would be degenerate, so only one
    // triangle is made. That triangle uses the apex vertex of column i.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t i = 0; i < columns - 1; ++i) {
            const uint32_t a = base + static_cast<uint32_t>(k) * columns + i, b = a + 1;
            const uint32_t c = a + columns, d = c + 1;
            // The outward direction is the face centroid with z dropped, so it points away from
            // the axis; AddTriangle then fixes the winding.
            if (profile[k].r == 0)
                AddTriangle(m, a, d, c, Radial(Centroid(m, a, d, c)));
            else if (profile[k + 1].r == 0)
                AddTriangle(m, a, b, c, Radial(Centroid(m, a, b, c)));
            else {
                AddTriangle(m, a, b, c, Radial(Centroid(m, a, b, c)));
                AddTriangle(m, b, d, c, Radial(Centroid(m, b, d, c)));
            }
        }
    }
}

// A flat disc at height z facing Facing (+1 or −1 along z), as a fan around its centre.
void AppendDisc(tMesh& m, double radius, double z, double facing, int segments) {
    // Each disc vertex is its own rep, so the cap stays flat and its rim does not blend with a
    // side wall at the same positions.
    const uint32_t centre = AddOwnVertex(m, F(0, 0, z), 0.5f, 0.5f);
    const uint32_t first = static_cast<uint32_t>(m.Vertices.size());
    for (int i = 0; i < segments; ++i) {
        const double phi = kTwoPi * i / segments;
        // Maps the disc to a circle inscribed in the unit texture square, with v flipped. For
        // example, φ = 90° gives (0.5, 0).
        AddOwnVertex(m, F(radius * std::cos(phi), radius * std::sin(phi), z),
                     static_cast<Single>(0.5 + 0.5 * std::cos(phi)),
                     static_cast<Single>(0.5 - 0.5 * std::sin(phi)));
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = first + static_cast<uint32_t>(i);
        // The modulo closes the fan: the last triangle joins vertex segments − 1 back to the first
        // rim vertex.
        const uint32_t b = first + static_cast<uint32_t>((i + 1) % segments);
        AddTriangle(m, centre, a, b, {0, 0, facing});
    }
}

// An axis-parallel box with flat faces, each face carrying the whole texture.
void AppendBox(tMesh& m, const tVec3d& lo, const tVec3d& hi) {
    // Each of the 6 faces gets 4 vertices of its own (24 in all), so no normal blends across a box
    // edge.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            // Corners of the face in the two other axes, in texture order.
            const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
            std::array<uint32_t, 4> idx{};
            const double uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int corner = 0; corner < 4; ++corner) {
                double p[3];
                const double l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
                p[axis] = side ? h[axis] : l[axis];
                p[a1] = uv[corner][0] > 0 ? h[a1] : l[a1];
                // Texture v = 0 lies at the high end of the second axis. Corner 0 (u 0, v 1)
                // therefore sits at the low end of both other axes.
                p[a2] = uv[corner][1] > 0 ? l[a2] : h[a2];
                idx[size_t(corner)] = AddOwnVertex(m, F(p[0], p[1], p[2]), static_cast<Single>(uv[corner][0]),
                                                   static_cast<Single>(uv[corner][1]));
            }
            tVec3d out{0, 0, 0};
            (axis == 0 ? out.x : axis == 1 ? out.y : out.z) = side ? 1 : -1;
            // Splits the quad along its 0–2 diagonal; AddTriangle turns both halves to face out.
            AddTriangle(m, idx[0], idx[1], idx[2], out);
            AddTriangle(m, idx[0], idx[2], idx[3], out);
        }
    }
}

// Returns stacks + 1 points evenly spaced from (r0, z0, v0) to (r1, z1, v1). For example, stacks 2
// gives t = 0, 0.5 and 1.
std::vector<tProfilePoint> LinearProfile(double r0, double z0, double v0, double r1, double z1, double v1,
                                         int stacks) {
    std::vector<tProfilePoint> profile;
    for (int k = 0; k <= stacks; ++k) {
        const double t = double(k) / stacks;
        profile.push_back({r0 + (r1 - r0) * t, z0 + (z1 - z0) * t, v0 + (v1 - v0) * t});
    }
    return profile;
}

// Rings along the long cones and tubes keep the per-vertex lighting smooth over their length.

tMesh Finished(tMesh m) {
    // A mesh that never opened a subset gets one covering all its indices. Normals come last, once
    // every triangle exists.
    if (m.Subsets.empty()) m.Subsets.push_back({0, static_cast<uint32_t>(m.Indices.size())});
    ComputeMeshNormals(m);
    return m;
}

} // namespace

tMesh CreateConeMesh(int Segments, int Stacks) {
    tMesh m;
    // Radius 1 at z = 1 narrows to the apex at z = 0, with v running from 0 to 1. Without
    // ShareApex, each apex vertex takes the normal of its one triangle.
    AppendRevolution(m, LinearProfile(1, 1, 0, 0, 0, 1, Stacks), Segments, false);
    return Finished(std::move(m));
}

tMesh CreateCubeMesh() {
    tMesh m;
    // A unit cube centred on the origin.
    AppendBox(m, {-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5});
    return Finished(std::move(m));
}

tMesh CreateCylinderMesh(bool WithCaps, int Segments, int Stacks) {
    tMesh m;
    // Radius 1 from z = −0.5 (v 1) to z = 0.5 (v 0). The caps are separate flat discs, facing +z
    // on top and −z below.
    AppendRevolution(m, LinearProfile(1, -0.5, 1, 1, 0.5, 0, Stacks), Segments, false);
    if (WithCaps) {
        AppendDisc(m, 1, 0.5, 1, Segments);
        AppendDisc(m, 1, -0.5, -1, Segments);
    }
    return Finished(std::move(m));
}

tMesh CreateDoubleConeMesh(int Segments, int Stacks) {
    tMesh m;
    // One subset per cone. The upper cone starts at z = 1 and the lower at z = −1; both meet at
    // the apex at the origin.
    BeginSubset(m);
    AppendRevolution(m, LinearProfile(1, 1, 0, 0, 0, 1, Stacks), Segments, false);
    EndSubset(m);
    BeginSubset(m);
    AppendRevolution(m, LinearProfile(1, -1, 0, 0, 0, 1, Stacks), Segments, false);
    EndSubset(m);
    return Finished(std::move(m));
}

tMesh CreatePlaneMesh() {
    tMesh m;
    // Texture coordinates stop 0.0005 inside the edges. The 8 corner vertices are shared by all
    // six faces, so their normals average across faces instead of staying flat.
    auto inset = [](double t) { return static_cast<Single>(t == 0 ? 0.0005 : 0.9995); };
    for (int i = 0; i < 8; ++i) {
        const double x = (i & 1) ? 0.5 : -0.5, y = (i & 2) ? 0.5 : -0.5, z = (i & 4) ? 0.5 : -0.5;
        AddOwnVertex(m, F(x, y, z), inset(x + 0.5), inset(y + 0.5));
    }
    // Two triangles per face; the corner bits are x = 1, y = 2, z = 4.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    const tVec3d out[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
    for (int f = 0; f < 6; ++f) {
        const auto q = faces[f];
        AddTriangle(m, uint32_t(q[0]), uint32_t(q[1]), uint32_t(q[2]), out[f]);
        AddTriangle(m, uint32_t(q[0]), uint32_t(q[2]), uint32_t(q[3]), out[f]);
    }
    return Finished(std::move(m));
}

tMesh CreateSphereMesh(int Slices, int Stacks) {
    tMesh m;
    std::vector<tProfilePoint> profile;
    for (int k = 0; k <= Stacks; ++k) {
        // θ runs from 0 at the top (z = 1) to π at the bottom. The first and last rows are forced
        // to radius 0, so rounding in sin(π) cannot leave a tiny ring, and both rows count as
        // poles.
        const double theta = std::numbers::pi * k / Stacks;
        const double r = k == 0 || k == Stacks ? 0.0 : std::sin(theta);
        profile.push_back({r, std::cos(theta), double(k) / Stacks});
    }
    // u = 0.356 − φ / 360°: the texture runs against the angle around the axis.
    AppendRevolution(m, profile, Slices, true, 0.356, -1);
    return Finished(std::move(m));
}

tMesh CreatePointMesh() {
    tMesh m;
    // Three bars, 2 long and 0.4 thick, cross at the origin, one along each axis. They overlap
    // inside without being joined.
    AppendBox(m, {-1, -0.2, -0.2}, {1, 0.2, 0.2});
    AppendBox(m, {-0.2, -1, -0.2}, {0.2, 1, 0.2});
    AppendBox(m, {-0.2, -0.2, -1}, {0.2, 0.2, 1});
    return Finished(std::move(m));
}

namespace {
// A cone or tube of the stock with the given sides and rings; an empty mesh for the other shapes.
tMesh RoundStockMesh(tStockMesh Kind, int Segments, int Stacks) {
    switch (Kind) {
    case tStockMesh::Cone:
        return CreateConeMesh(Segments, Stacks);
    case tStockMesh::Cylinder:
        return CreateCylinderMesh(false, Segments, Stacks);
    case tStockMesh::CylinderWithCaps:
        return CreateCylinderMesh(true, Segments, Stacks);
    case tStockMesh::DoubleCone:
        return CreateDoubleConeMesh(Segments, Stacks);
    default:
        return {};
    }
}
} // namespace

tMesh CreateCoarseStockMesh(tStockMesh Kind) {
    // The coarse sphere has half as many stacks as slices.
    if (Kind == tStockMesh::Sphere) return CreateSphereMesh(kCoarseSegments, kCoarseSegments / 2);
    tMesh round = RoundStockMesh(Kind, kCoarseSegments, kCoarseStacks);
    // Shapes without a round variant come back empty from RoundStockMesh and fall back to the
    // ordinary stock mesh.
    return round.Vertices.empty() ? CreateStockMesh(Kind) : round;
}

tMesh CreateThinStockMesh(tStockMesh Kind) {
    // Unlike the coarse form, shapes without a round variant give an empty mesh here.
    return RoundStockMesh(Kind, kThinSegments, kThinStacks);
}

tMesh CreateStockMesh(tStockMesh Kind) {
    switch (Kind) {
    case tStockMesh::Cone:
        return CreateConeMesh();
    case tStockMesh::Cube:
        return CreateCubeMesh();
    case tStockMesh::Cylinder:
        return CreateCylinderMesh(false);
    case tStockMesh::CylinderWithCaps:
        return CreateCylinderMesh(true);
    case tStockMesh::DoubleCone:
        return CreateDoubleConeMesh();
    case tStockMesh::Plane:
        return CreatePlaneMesh();
    case tStockMesh::Sphere:
        return CreateSphereMesh();
    case tStockMesh::Point:
        return CreatePointMesh();
    }
    // Reached only for a value that matches none of the enumerators.
    return {};
}

tMesh CreateFrustumMesh(Single Radius1, Single Radius2, Single Length, int Slices, int Stacks) {
    tMesh m;
    // At least 3 slices and 1 stack, so there is always a closed ring and at least one band.
    Slices = std::max(Slices, 3);
    Stacks = std::max(Stacks, 1);
    const double h = double(Length) / 2;
    // Radius1 sits at z = −Length/2 and Radius2 at +Length/2. A cap is added only at an end with
    // positive radius, so a zero-radius end becomes a cone apex.
    AppendRevolution(m, LinearProfile(Radius1, -h, 1, Radius2, h, 0, Stacks), Slices, false);
    if (Radius2 > 0) AppendDisc(m, Radius2, h, 1, Slices);
    if (Radius1 > 0) AppendDisc(m, Radius1, -h, -1, Slices);
    return Finished(std::move(m));
}

tMesh CreateTorusMesh(Single InnerRadius, Single OuterRadius, int Sides, int Rings) {
    tMesh m;
    Sides = std::max(Sides, 3);
    Rings = std::max(Rings, 3);
    for (int ring = 0; ring < Rings; ++ring) {
        const double theta = kTwoPi * ring / Rings;
        for (int side = 0; side < Sides; ++side) {
            const double phi = kTwoPi * side / Sides;
            // InnerRadius is the tube radius and OuterRadius the distance of the tube's centre
            // from the axis. For example, outer 2 and inner 0.5 at φ = 0 give r = 2.5.
            const double r = double(OuterRadius) + double(InnerRadius) * std::cos(phi);
            AddOwnVertex(m, F(r * std::cos(theta), r * std::sin(theta), double(InnerRadius) * std::sin(phi)),
                         static_cast<Single>(double(ring) / Rings),
                         static_cast<Single>(double(side) / Sides));
        }
    }
    // Rings and sides wrap with the modulo, so the last ring joins the first without seam copies.
    // Across that closing band, u jumps back to 0.
    auto at = [&](int ring, int side) {
        return static_cast<uint32_t>((ring % Rings) * Sides + side % Sides);
    };
    for (int ring = 0; ring < Rings; ++ring) {
        // θ lies halfway between the two rings. The face's outward direction is its centroid minus
        // the tube centre at that angle.
        const double theta = kTwoPi * (ring + 0.5) / Rings;
        for (int side = 0; side < Sides; ++side) {
            const uint32_t a = at(ring, side), b = at(ring, side + 1), c = at(ring + 1, side),
                           d = at(ring + 1, side + 1);
            for (auto tri : {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{b, d, c}}) {
                const tVec3d centroid = Centroid(m, tri[0], tri[1], tri[2]);
                const tVec3d tube{OuterRadius * std::cos(theta), OuterRadius * std::sin(theta), 0};
                AddTriangle(m, tri[0], tri[1], tri[2],
                            {centroid.x - tube.x, centroid.y - tube.y, centroid.z - tube.z});
            }
        }
    }
    return Finished(std::move(m));
}

bool ComputeMeshNormals(tMesh& Mesh) {
    std::vector<tVec3d> sums(Mesh.Vertices.size(), tVec3d{0, 0, 0});
    // Vertices beyond PointReps count as their own rep.
    auto repOf = [&](uint32_t i) { return i < Mesh.PointReps.size() ? Mesh.PointReps[i] : i; };
    // Each face adds its unit normal, weighted by the corner angle, to the sum of each corner's
    // rep. A 90° corner adds the normal times π/2, so thin slivers add little.
    for (size_t f = 0; f + 2 < Mesh.Indices.size(); f += 3) {
        const uint32_t idx[3] = {Mesh.Indices[f], Mesh.Indices[f + 1], Mesh.Indices[f + 2]};
        const tVector3f& a = Mesh.Vertices[idx[0]].Position;
        const tVector3f& b = Mesh.Vertices[idx[1]].Position;
        const tVector3f& c = Mesh.Vertices[idx[2]].Position;
        tVec3d n = Cross(Sub(b, a), Sub(c, a));
        const double len = Length(n);
        // Zero-area faces are skipped, and so are corners with a zero-length edge.
        if (len == 0) continue;
        n = {n.x / len, n.y / len, n.z / len};
        for (int corner = 0; corner < 3; ++corner) {
            const tVector3f& p = Mesh.Vertices[idx[corner]].Position;
            const tVec3d e1 = Sub(Mesh.Vertices[idx[(corner + 1) % 3]].Position, p);
            const tVec3d e2 = Sub(Mesh.Vertices[idx[(corner + 2) % 3]].Position, p);
            const double l1 = Length(e1), l2 = Length(e2);
            if (l1 == 0 || l2 == 0) continue;
            const double angle = std::acos(std::clamp(Dot(e1, e2) / (l1 * l2), -1.0, 1.0));
            tVec3d& s = sums[repOf(idx[corner])];
            s = {s.x + n.x * angle, s.y + n.y * angle, s.z + n.z * angle};
        }
    }
    std::vector<bool> used(Mesh.Vertices.size(), false);
    for (uint32_t index : Mesh.Indices) used[index] = true;
    bool ok = true;
    for (size_t i = 0; i < Mesh.Vertices.size(); ++i) {
        // A vertex reads the sum of its rep, so all vertices sharing a rep get the same normal.
        // The result is false when any vertex that some face uses is left without a normal.
        const tVec3d& s = sums[repOf(static_cast<uint32_t>(i))];
        const double len = Length(s);
        if (len == 0) {
            Mesh.Vertices[i].Normal = {0, 0, 0};
            // Vertices no face uses (the spare seam copy at an apex) need no normal.
            if (used[i]) ok = false;
        } else {
            Mesh.Vertices[i].Normal = F(s.x / len, s.y / len, s.z / len);
        }
    }
    return ok;
}
