// Drawing routines of the measurements: the double-headed distance arrow and the angle sector, with their
// values as text.
#include "TavikCategories.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"
#include "TavikNumberFormat.h"
#include "TavikViewTransforms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The two heads take up 2 × kHeadLength = 2.6 of the arrow's length, which is the amount
// subtracted from the shaft below.
constexpr Single kShaftRadius = 0.13f, kHeadRadius = 0.3f, kHeadLength = 1.3f;

// Measurement values are always written in opaque black, whatever the object's material.
void AddMeasureText(const tDrawContext& c, const std::string& Text, const tVector3f& At) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Text;
    item.Text = Text;
    item.Position = At;
    item.TextColor = {0, 0, 0, 1};
    c.Out.push_back(std::move(item));
}

// Shaft and the two heads of the distance arrow; with Pick, each head and a fat shaft are click targets.
void AddDistanceArrow(const tDrawContext& c, Single Grow, const tMaterial& Material, bool Pick) {
    // Slots 2 and 3 are the two measured endpoints, and d runs from a to b.
    const tVector3f a = c.V(2), b = c.V(3), d = SubtractVectors(b, a);
    const tVector3f mid = ScaleVector(AddVectors(a, b), 0.5f);
    // Example: endpoints 10 apart give a shaft of 7.4 centred at the midpoint, leaving 1.3 at each
    // end for a head. Points closer than 2.6 get a shaft of length 0.
    const Single shaft = std::max(0.0f, VectorLength(d) - 2.6f);
    // Grow widens shaft and heads alike; the selection pass uses it to put a shell around the
    // arrow.
    const Single r = kShaftRadius + Grow, h = kHeadRadius + Grow;
    AddMesh(c, tStockMesh::CylinderWithCaps, {r, r, shaft}, d, mid, Material);
    // The two heads sit on the endpoints and point in opposite directions: the one at b along -d,
    // the one at a along d.
    AddMesh(c, tStockMesh::Cone, {h, h, kHeadLength}, ScaleVector(d, -1), b, Material, {}, Pick);
    AddMesh(c, tStockMesh::Cone, {h, h, kHeadLength}, d, a, Material, {}, Pick);
    // The pick cylinder has radius 0.68, against 0.13 for the shaft, so a click near the thin
    // shaft still hits it.
    if (Pick) AddPickMesh(c, tStockMesh::CylinderWithCaps, {0.68f, 0.68f, shaft}, d, mid);
}

// The sector of an angle: apex, the nine arc directions from the first arm to the second, and the normal.
struct tSector {
    tVector3f Apex;
    std::array<tVector3f, 9> Arc;
    tVector3f Normal;
};

// Both inputs have length 4, so their sum lies along the bisector. Scaling it back to 4 keeps
// every arc point on a circle of radius 4 around the apex. The sum is zero for opposite arms,
// which is why the arms are nudged for a straight angle.
tVector3f Bisect(const tVector3f& a, const tVector3f& b) {
    return ScaleVectorToLength(AddVectors(a, b), 4);
}

tSector SectorOf(const tDrawContext& c) {
    tSector s;
    s.Apex = c.V(3);
    // Slots 4 and 5 give the directions of the two arms, and slot 1's x gives the angle in degrees
    // (also the value shown as text).
    const tVector3f u1 = ScaleVectorToLength(c.V(4), 4);
    tVector3f u2 = ScaleVectorToLength(c.V(5), 4);
    // A straight angle has no bisector; nudge the second arm.
    if (std::fabs(double(c.V(1).x) - 180.0) < 1e-5) u2.y += 1e-5f;
    s.Arc[0] = u1;
    s.Arc[8] = u2;
    // The arc is filled by repeated halving: ends 0 and 8, then 4, then 2 and 6 (step 2), then 1,
    // 3, 5 and 7 (step 1). Every entry is the bisector of two entries already set, so the nine
    // directions are spaced by a eighth of the angle.
    s.Arc[4] = Bisect(u1, u2);
    for (int step : {2, 1})
        for (int i = step; i < 8; i += 2 * step)
            s.Arc[size_t(i)] = Bisect(s.Arc[size_t(i - step)], s.Arc[size_t(i + step)]);
    // The cross product uses the nudged u2, so a straight angle still gets a non-zero normal.
    s.Normal = NormalizeVector(CrossProduct(u1, u2));
    return s;
}

// Positions and normals are converted from scene to view coordinates here, once, when the list is
// built.
tDrawVertex SectorVertex(const tVector3f& P, const tVector3f& N, const tVector4f& Color, Single u, Single v) {
    return {SceneToView(P), SceneToView(N), Color, u, v};
}

} // namespace

std::string FormatMeasureValue(double Value, std::string_view Separator) {
    return FormatFixedDigits(Value, 5, 3, Separator);
}

void DrawDistance(const tDrawContext& c) {
    // A zero-length distance adds no items at all, neither arrow nor pick target nor text.
    if (IsZeroVector(SubtractVectors(c.V(3), c.V(2)))) return;
    AddDistanceArrow(c, 0, c.Object.Material, true);
    // A hidden distance keeps its arrow and pick shapes and loses only its text.
    if (!c.Object.visible) return;
    const tVector3f mid = ScaleVector(AddVectors(c.V(2), c.V(3)), 0.5f);
    // The text stands 1.5 below the arrow's midpoint in z.
    AddMeasureText(c, FormatMeasureValue(c.V(1).x, c.Sizes.DecimalSeparator) + c.Sizes.LengthUnit,
                   SubtractVectors(mid, {0, 0, 1.5f}));
}

void DrawDistanceSelection(const tDrawContext& c) {
    if (IsZeroVector(SubtractVectors(c.V(3), c.V(2)))) return;
    // The selection arrow is grown by HighlightLevel and carries no pick shapes.
    AddDistanceArrow(c, c.HighlightLevel, c.Selection, false);
}

void DrawAngle(const tDrawContext& c) {
    const tSector s = SectorOf(c);
    const tMaterial& m = c.Object.Material;
    const tVector4f color{m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA};
    tDrawItem fan;
    fan.Kind = tDrawItemKind::Primitive;
    fan.Primitive = tDrawPrimitiveType::TriangleFan;
    // No culling, so the flat sector can be seen from both sides.
    fan.Cull = tDrawCull::None;
    fan.ForceSolid = true;
    fan.Material = m;
    fan.Texture = c.Object.Texture.TextureName;
    fan.Pickable = true;
    // The apex has texture coordinates (0,0). Along the arc u falls from 1 to 0 and v rises from 0
    // to 1; for example, arc point 4 gets (0.5, 0.5).
    fan.Vertices.push_back(SectorVertex(s.Apex, s.Normal, color, 0, 0));
    for (size_t i = 0; i < s.Arc.size(); ++i) {
        const Single t = Single(i) / 8;
        fan.Vertices.push_back(SectorVertex(AddVectors(s.Apex, s.Arc[i]), s.Normal, color, 1 - t, t));
    }
    c.Out.push_back(std::move(fan));
    if (!c.Object.visible) return;
    // The arc's radius is 4, so at 2.4 along the bisector the label stands inside the sector.
    const tVector3f at = AddVectors(s.Apex, ScaleVector(NormalizeVector(s.Arc[4]), 2.4f));
    AddMeasureText(c, FormatMeasureValue(c.V(1).x, c.Sizes.DecimalSeparator) + "\xC2\xB0", at);
}

void DrawAngleSelection(const tDrawContext& c) {
    const tSector s = SectorOf(c);
    const tMaterial& m = c.Selection;
    const tVector4f color{m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA};
    // Adding 0.01 keeps the two faces apart from the fan even when HighlightLevel is 0.
    const tVector3f o = ScaleVector(s.Normal, c.HighlightLevel + 0.01f);
    // Two faces are built: side 1 is shifted by +o with normal +Normal, side -1 by -o with normal
    // -Normal.
    for (int side = 1; side >= -1; side -= 2) {
        tDrawItem face;
        face.Kind = tDrawItemKind::Primitive;
        face.Primitive = tDrawPrimitiveType::TriangleFan;
        face.Cull = tDrawCull::None;
        face.ForceSolid = true;
        face.Material = m;
        const tVector3f shift = ScaleVector(o, Single(side)), n = ScaleVector(s.Normal, Single(side));
        face.Vertices.push_back(SectorVertex(AddVectors(s.Apex, shift), n, color, 0, 0));
        for (const auto& a : s.Arc)
            face.Vertices.push_back(SectorVertex(AddVectors3(s.Apex, a, shift), n, color, 0, 0));
        c.Out.push_back(std::move(face));
    }
    // The wall around the whole border: apex, the arc, back to the apex (11 points, 22 strip vertices).
    tDrawItem wall;
    wall.Kind = tDrawItemKind::Primitive;
    wall.Primitive = tDrawPrimitiveType::TriangleStrip;
    wall.Cull = tDrawCull::None;
    wall.ForceSolid = true;
    wall.Material = m;
    std::vector<tVector3f> border{s.Apex};
    for (const auto& a : s.Arc) border.push_back(AddVectors(s.Apex, a));
    border.push_back(s.Apex);
    for (const auto& p : border) {
        const tVector3f out = NormalizeVector(SubtractVectors(p, s.Apex));
        // Each border point adds one vertex on each face, so the strip's consecutive pairs span
        // the gap between the two faces.
        wall.Vertices.push_back(SectorVertex(SubtractVectors(p, o), out, color, 0, 0));
        wall.Vertices.push_back(SectorVertex(AddVectors(p, o), out, color, 0, 0));
    }
    c.Out.push_back(std::move(wall));
}
