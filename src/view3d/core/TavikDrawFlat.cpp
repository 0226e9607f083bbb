// Drawing routines of triangles and quadrangles (thin prisms or wireframe edges) and circles (discs or
// tori).
#include "TavikCategories.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"
#include "TavikViewTransforms.h"

#include <cmath>
#include <vector>

namespace {

tVector3f Half(const tVector3f& v) {
    return ScaleVector(v, 0.5f);
}

// The orientation of the normal follows the corner order A, B, C.
tVector3f UnitNormal(const tVector3f& A, const tVector3f& B, const tVector3f& C) {
    return NormalizeVector(CrossProduct(SubtractVectors(B, A), SubtractVectors(C, A)));
}

// Returns three or four scene points. The vector forms add V(2) to V(4) to the base V(1), and any
// category not matched here is handled as the quadrangle point-vector form.
std::vector<tVector3f> CornersOf(const tDrawContext& c) {
    const std::string& k = c.Object.Category;
    const tVector3f v1 = c.V(1);
    if (k == kCategoryTrianglePointPointPoint) return {v1, c.V(2), c.V(3)};
    if (k == kCategoryTrianglePointVectorVector) return {v1, AddVectors(v1, c.V(2)), AddVectors(v1, c.V(3))};
    if (k == kCategoryQuadranglePointPointPointPoint) return {v1, c.V(2), c.V(3), c.V(4)};
    return {v1, AddVectors(v1, c.V(2)), AddVectors(v1, c.V(3)), AddVectors(v1, c.V(4))};
}

// Per-corner offsets and normals of a prism whose faces lie Offset away from the corners; PairFactor scales
// the summed offsets of the shared corners P1 and P3 of a quadrangle (0.5 gives their mean).
void PrismOffsets(const std::vector<tVector3f>& P, Single Offset, Single PairFactor,
                  std::vector<tVector3f>& O, std::vector<tVector3f>& N) {
    // A triangle is flat, so every corner is pushed by the same normal times Offset.
    if (P.size() == 3) {
        const tVector3f n = UnitNormal(P[0], P[1], P[2]);
        O.assign(3, ScaleVector(n, Offset));
        N.assign(3, n);
        return;
    }
    // A quadrangle is split along the diagonal P[0] to P[2]; when it is not flat, n1 and n2
    // differ.
    const tVector3f n1 = UnitNormal(P[0], P[1], P[2]), n2 = UnitNormal(P[0], P[2], P[3]);
    // The diagonal corners P[0] and P[2] lie in both triangles and get the normalised sum of both
    // normals.
    const tVector3f nm = NormalizeVector(AddVectors(n1, n2));
    const tVector3f e1 = ScaleVector(n1, Offset), e2 = ScaleVector(n2, Offset);
    // With PairFactor 0.5 and a flat quad, e1 = e2 gives em = e1. A larger factor pushes the
    // diagonal corners further out.
    const tVector3f em = ScaleVector(AddVectors(e1, e2), PairFactor);
    // Entries line up with P: diagonal corners get em and nm, P[1] uses only the first triangle,
    // and P[3] uses only the second.
    O = {em, e1, em, e2};
    N = {nm, n1, nm, n2};
}

// Primitive vertices are kept in view coordinates, so both the point and the normal pass through
// SceneToView here.
tDrawVertex Vertex(const tVector3f& ScenePoint, const tVector3f& SceneNormal, const tVector4f& Color,
                   Single u, Single v) {
    return {SceneToView(ScenePoint), SceneToView(SceneNormal), Color, u, v};
}

tDrawItem Primitive(tDrawPrimitiveType Type, tDrawCull Cull, const tMaterial& Material,
                    const std::string& Texture) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Primitive;
    item.Primitive = Type;
    item.Cull = Cull;
    item.Material = Material;
    item.Texture = Texture;
    item.ForceSolid = true;
    return item;
}

// Top face, bottom face and side walls of the prism over the corners P.
void AddPrism(const tDrawContext& c, const std::vector<tVector3f>& P, Single Offset, Single PairFactor,
              const tMaterial& Material, const std::string& Texture) {
    std::vector<tVector3f> O, N;
    PrismOffsets(P, Offset, PairFactor, O, N);
    const tVector4f color{Material.diffuseR, Material.diffuseG, Material.diffuseB, Material.diffuseA};
    const bool tri = P.size() == 3;
    static const Single kTriUV[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    static const Single kQuadUV[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto uv = [&](size_t i, int k) { return tri ? kTriUV[i][k] : kQuadUV[i][k]; };
    // Four corners are drawn as a fan around P[0], which gives the same two triangles PrismOffsets
    // split by.
    const tDrawPrimitiveType face = tri ? tDrawPrimitiveType::TriangleList : tDrawPrimitiveType::TriangleFan;
    // Side +1 is the face at P + O with normals N, culled Back. Side −1 is the face at P − O with
    // flipped normals, and because it keeps the same corner order it is culled Front.
    for (int side = 1; side >= -1; side -= 2) {
        tDrawItem item = Primitive(face, side > 0 ? tDrawCull::Back : tDrawCull::Front, Material, Texture);
        for (size_t i = 0; i < P.size(); ++i)
            item.Vertices.push_back(Vertex(AddVectors(P[i], ScaleVector(O[i], Single(side))),
                                           ScaleVector(N[i], Single(side)), color, uv(i, 0), uv(i, 1)));
        c.Out.push_back(std::move(item));
    }
    // The walls: each pair of strip triangles spans one edge, its normal across the edge and the offset.
    const tVector3f centre = ScaleVector(
        [&] {
            tVector3f s = ZeroVector();
            for (const auto& p : P) s = AddVectors(s, p);
            return s;
        }(),
        1.0f / Single(P.size()));
    tDrawItem wall = Primitive(tDrawPrimitiveType::TriangleList, tDrawCull::None, Material, Texture);
    for (size_t i = 0; i < P.size(); ++i) {
        const size_t j = (i + 1) % P.size();
        // The wall normal is perpendicular to both the edge and the face normal; the next line
        // turns it away from the centroid.
        tVector3f n = NormalizeVector(CrossProduct(SubtractVectors(P[j], P[i]), N[i]));
        if (DotProduct(n, SubtractVectors(P[i], centre)) < 0) n = ScaleVector(n, -1);
        const tDrawVertex a = Vertex(SubtractVectors(P[i], O[i]), n, color, uv(i, 0), uv(i, 1));
        const tDrawVertex b = Vertex(AddVectors(P[i], O[i]), n, color, uv(i, 0), uv(i, 1));
        const tDrawVertex d = Vertex(SubtractVectors(P[j], O[j]), n, color, uv(j, 0), uv(j, 1));
        const tDrawVertex e = Vertex(AddVectors(P[j], O[j]), n, color, uv(j, 0), uv(j, 1));
        // The bottom and top of corner i (a, b) and of corner j (d, e) form the two triangles
        // a-b-d and d-b-e. The walls are not culled, so both sides show.
        for (const tDrawVertex& v : {a, b, d, d, b, e}) wall.Vertices.push_back(v);
    }
    c.Out.push_back(std::move(wall));
}

// The invisible click target of a filled figure: its triangles through the corners.
void AddPickPolygon(const tDrawContext& c, const std::vector<tVector3f>& P) {
    // The pick polygon uses the default material and a fan, so it also covers quadrangles.
    tDrawItem item = Primitive(tDrawPrimitiveType::TriangleFan, tDrawCull::None, tMaterial{}, {});
    item.PickShape = true;
    item.Pickable = true;
    for (const auto& p : P) item.Vertices.push_back(Vertex(p, {0, 0, 1}, {0, 0, 0, 0}, 0, 0));
    c.Out.push_back(std::move(item));
}

} // namespace

void DrawPolygon(const tDrawContext& c) {
    const std::vector<tVector3f> P = CornersOf(c);
    if (c.Object.Material.solid) {
        // The offset applies to both faces, so the prism is twice PrismHeight + 0.01 thick.
        AddPrism(c, P, c.Sizes.PrismHeight + 0.01f, 0.5f, c.Object.Material, c.Object.Texture.TextureName);
        AddPickPolygon(c, P);
        return;
    }
    const Single lw = c.Sizes.LineWidth;
    // The modulo closes the outline from the last corner back to the first.
    for (size_t i = 0; i < P.size(); ++i) {
        const tVector3f& a = P[i];
        const tVector3f& b = P[(i + 1) % P.size()];
        AddSegment(c, a, b, lw, c.Object.Material);
        const tVector3f d = SubtractVectors(b, a);
        // A zero-length edge still gets its segment, but it gets no pick cylinder.
        if (IsZeroVector(d)) continue;
        const Single r = lw + 0.6f;
        AddPickMesh(c, tStockMesh::CylinderWithCaps, {r, r, VectorLength(d)}, d, Half(AddVectors(a, b)));
    }
}

void DrawPolygonSelection(const tDrawContext& c) {
    const std::vector<tVector3f> P = CornersOf(c);
    const Single hl = c.HighlightLevel;
    // The selection prism is hl thicker, and its PairFactor of hl + 0.5 pushes the diagonal
    // corners out beyond the mean.
    AddPrism(c, P, c.Sizes.PrismHeight + 0.01f + hl, hl + 0.5f, c.Selection, {});
    const std::string& k = c.Object.Category;
    const bool byPoints =
        k == kCategoryTrianglePointPointPoint || k == kCategoryQuadranglePointPointPointPoint;
    if (byPoints) {
        static const char* kLetters[4] = {"A", "B", "C", "D"};
        for (const auto& p : P) AddRedPoint(c, p);
        for (size_t i = 0; i < P.size(); ++i) AddTag(c, kLetters[i], P[i]);
    } else {
        static const char* kVectors[3] = {"v1", "v2", "v3"};
        const tVector3f v1 = c.V(1);
        AddRedPoint(c, v1);
        // Corner i of the vector form is V(1) + V(i + 1), so the arrows run from V(1) along V(2)
        // to V(4).
        for (size_t i = 1; i < P.size(); ++i) AddRedArrow(c, v1, c.V(int(i) + 1));
        AddTag(c, "P", v1);
        for (size_t i = 1; i < P.size(); ++i)
            AddTag(c, kVectors[i - 1], AddVectors(v1, Half(c.V(int(i) + 1))));
    }
    for (const auto& p : P) AddDropLine(c, p);
}

// A zero normal V(2) draws nothing. The radius is |V(3).x|, with 0.3 replacing zero.
void DrawCircle(const tDrawContext& c) {
    if (IsZeroVector(c.V(2))) return;
    const Single rr = std::fabs(c.V(3).x);
    const Single r = rr == 0 ? 0.3f : rr;
    if (c.Object.Material.solid) {
        // A solid circle is a disc: a capped cylinder about the axis V(2), PrismHeight + 0.02
        // thick.
        AddMesh(c, tStockMesh::CylinderWithCaps, {r, r, c.Sizes.PrismHeight + 0.02f}, c.V(2), c.V(1),
                c.Object.Material, c.Object.Texture.TextureName, true);
        return;
    }
    tDrawItem ring;
    ring.Kind = tDrawItemKind::Torus;
    ring.Radius1 = c.Sizes.LineWidth;
    ring.Radius2 = r;
    ring.Direction = c.V(2);
    ring.Position = c.V(1);
    ring.Material = c.Object.Material;
    ring.ForceSolid = true;
    // The pick copy is taken before ring is moved from. It differs only in its tube, which is 0.6
    // thicker, and its default, filled material.
    tDrawItem pick = ring;
    c.Out.push_back(std::move(ring));
    pick.Radius1 = c.Sizes.LineWidth + 0.6f;
    pick.Material = tMaterial{};
    pick.Material.solid = true;
    pick.PickShape = true;
    pick.Pickable = true;
    c.Out.push_back(std::move(pick));
}

void DrawCircleSelection(const tDrawContext& c) {
    const Single r = std::fabs(c.V(3).x);
    // The selection needs a positive actual radius, because the 0.3 fallback is not applied here.
    if (IsZeroVector(c.V(2)) || !(r > 0)) return;
    const Single hl = c.HighlightLevel;
    AddMesh(c, tStockMesh::CylinderWithCaps, {r + hl, r + hl, c.Sizes.PrismHeight + 0.03f + hl}, c.V(2),
            c.V(1), c.Selection);
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    AddRedPoint(c, v1);
    AddRedArrow(c, v1, v2);
    AddTag(c, "M", v1);
    AddTag(c, "n", AddVectors(v1, Half(v2)));
    AddDropLine(c, v1);
}
