// Drawing routines of vectors, lines and segments, with their fat invisible pick cylinders.
#include "TavikCategories.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"

#include <algorithm>

namespace {

// Vectors whose SpecialDescription equals this string have their start moved in DrawVector.
constexpr char kAxisLabelling[] = "KOORDINATENBESCHRIFTUNG";

tVector3f Half(const tVector3f& v) {
    return ScaleVector(v, 0.5f);
}

// An invisible cylinder with caps of the given radius from A to B (nothing when A = B).
void AddPickSegment(const tDrawContext& c, const tVector3f& A, const tVector3f& B, Single Radius) {
    const tVector3f d = SubtractVectors(B, A);
    if (IsZeroVector(d)) return;
    AddPickMesh(c, tStockMesh::CylinderWithCaps, {Radius, Radius, VectorLength(d)}, d,
                Half(AddVectors(A, B)));
}

// Where a line is drawn: its direction and centre (the line's length is the scene's line length).
struct tLinePlacement {
    bool Drawn;
    tVector3f Direction, Centre;
};

// A point-vector line is centred on V(1) and runs along V(2); a two-point line is centred between
// the points. Either way, the length comes from the scene.
tLinePlacement LineOf(const tDrawContext& c) {
    if (c.Object.Category == kCategoryLinePointVector) return {!IsZeroVector(c.V(2)), c.V(2), c.V(1)};
    const tVector3f d = SubtractVectors(c.V(2), c.V(1));
    return {!IsZeroVector(d), d, Half(AddVectors(c.V(1), c.V(2)))};
}

// The two ends of a segment.
void SegmentEnds(const tDrawContext& c, tVector3f& A, tVector3f& B) {
    A = c.V(1);
    B = c.Object.Category == kCategorySegmentPointVector ? AddVectors(c.V(1), c.V(2)) : c.V(2);
}

} // namespace

void DrawVector(const tDrawContext& c) {
    // V(1) is the vector drawn; V(2) is its start.
    const tVector3f v = c.V(1);
    if (IsZeroVector(v)) return;
    const tDrawSizes& z = c.Sizes;
    tVector3f s = c.V(2);
    if (c.Object.SpecialDescription == kAxisLabelling)
        s = ScaleVector(NormalizeVector(s), static_cast<Single>(z.LineLength / 2.0));
    // The code treats Out[first] as the shaft and Out[first + 1] as the head, so it depends on
    // AddArrow appending them in that order.
    const size_t first = c.Out.size();
    AddArrow(c, s, v, z.ArrowWidth, z.ArrowApexWidth, z.VectorArrowLength, c.Object.Material);
    // The head is its own click target; the shaft gets a fat invisible twin over the same length.
    c.Out[first + 1].Pickable = true;
    const tDrawItem shaft = c.Out[first];
    // The pick radius is fixed and does not follow ArrowWidth.
    const Single r = 2.48f;
    AddPickMesh(c, tStockMesh::CylinderWithCaps, {r, r, shaft.Scale.z}, shaft.Direction, shaft.Position);
}

void DrawVectorSelection(const tDrawContext& c) {
    const tVector3f v = c.V(1), s = c.V(2);
    const tDrawSizes& z = c.Sizes;
    const Single hl = c.HighlightLevel;
    // A zero vector gets no arrow, but its start point and tags are still shown.
    if (!IsZeroVector(v))
        AddArrow(c, s, v, z.ArrowWidth + hl, z.ArrowApexWidth + hl, z.VectorArrowLength, c.Selection,
                 c.Object.Texture.TextureName);
    AddRedPoint(c, s);
    AddTag(c, "P", s);
    AddTag(c, "v", AddVectors(s, Half(v)));
    AddDropLine(c, AddVectors(s, v));
}

void DrawLine(const tDrawContext& c) {
    const tLinePlacement line = LineOf(c);
    if (!line.Drawn) return;
    // A copy, so the boosted ambient colour does not change the object's material.
    tMaterial m = c.Object.Material;
    // Thin lines would vanish in the dark; their ambient colour is boosted.
    m.ambientR *= 5;
    m.ambientG *= 5;
    m.ambientB *= 5;
    const Single ll = static_cast<Single>(c.Sizes.LineLength), lw = c.Sizes.LineWidth;
    AddMesh(c, tStockMesh::CylinderWithCaps, {lw, lw, ll}, line.Direction, line.Centre, m,
            c.Object.Texture.TextureName);
    // The pick cylinder is 1.2 thicker than the line and just as long.
    const Single r = lw + 1.2f;
    AddPickMesh(c, tStockMesh::CylinderWithCaps, {r, r, ll}, line.Direction, line.Centre);
}

void DrawLineSelection(const tDrawContext& c) {
    const tLinePlacement line = LineOf(c);
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    if (line.Drawn) {
        const Single r = c.Sizes.LineWidth + c.HighlightLevel;
        AddMesh(c, tStockMesh::CylinderWithCaps, {r, r, static_cast<Single>(c.Sizes.LineLength)},
                line.Direction, line.Centre, c.Selection);
    }
    if (c.Object.Category == kCategoryLinePointVector) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, v1, v2);
        AddTag(c, "p", Half(v1));
        AddTag(c, "v", AddVectors(v1, Half(v2)));
        AddDropLine(c, v1);
        AddDropLine(c, AddVectors(v1, v2));
    } else {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, ZeroVector(), v2);
        AddTag(c, "p1", Half(v1));
        AddTag(c, "p2", Half(v2));
        AddDropLine(c, v1);
        AddDropLine(c, v2);
    }
}

void DrawSegment(const tDrawContext& c) {
    tVector3f a, b;
    SegmentEnds(c, a, b);
    // A zero-length segment draws nothing, neither the visible segment nor its pick target.
    if (IsZeroVector(SubtractVectors(b, a))) return;
    AddSegment(c, a, b, c.Sizes.LineWidth, c.Object.Material);
    AddPickSegment(c, a, b, c.Sizes.LineWidth + 1.2f);
}

void DrawSegmentSelection(const tDrawContext& c) {
    tVector3f a, b;
    SegmentEnds(c, a, b);
    // Unlike DrawSegment, this draws even when the ends coincide.
    AddSegment(c, a, b, c.Sizes.LineWidth + c.HighlightLevel, c.Selection);
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    if (c.Object.Category == kCategorySegmentPointPoint) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, ZeroVector(), v2);
        AddTag(c, "p1", Half(v1));
        AddTag(c, "p2", Half(v2));
        AddDropLine(c, v1);
        AddDropLine(c, v2);
    } else {
        // For the point-vector form, the start gets a red point, and the vector runs from it to
        // its tip.
        AddRedPoint(c, v1);
        AddRedArrow(c, v1, v2);
        AddTag(c, "P", v1);
        AddTag(c, "v", AddVectors(v1, Half(v2)));
        AddDropLine(c, v1);
        AddDropLine(c, AddVectors(v1, v2));
    }
}

void DrawNothing(const tDrawContext&) {}
