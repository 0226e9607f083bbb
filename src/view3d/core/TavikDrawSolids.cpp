// Drawing routines of cylinders, cones (by radii and by opening angle), double cones and cuboids.
#include "TavikCategories.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"

#include <cmath>

namespace {

tVector3f Half(const tVector3f& v) {
    return ScaleVector(v, 0.5f);
}

// The marks shared by the solids given by an apex or axis point p and a direction v.
void AxisArrowMarks(const tDrawContext& c, bool DropToEnd) {
    // Slot 1 is drawn as an arrow from the origin to p, and slot 2 as an arrow from p. Each tag
    // stands at the middle of its arrow.
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    AddRedArrow(c, ZeroVector(), v1);
    AddRedArrow(c, v1, v2);
    AddTag(c, "p", Half(v1));
    AddTag(c, "v", AddVectors(v1, Half(v2)));
    AddDropLine(c, v1);
    // Cylinders also drop a line from the end of v (p + v); cones do not.
    if (DropToEnd) AddDropLine(c, AddVectors(v1, v2));
}

// The marks of solids given by a point P and a direction v from it.
void PointVectorMarks(const tDrawContext& c) {
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    AddRedPoint(c, v1);
    AddRedArrow(c, v1, v2);
    AddTag(c, "P", v1);
    AddTag(c, "v", AddVectors(v1, Half(v2)));
    AddDropLine(c, v1);
}

// Opening angle of a cone in degrees, and whether it gives a cone at all (0 < a < 90).
bool ConeAngle(const tDrawContext& c, double& TanA) {
    // The negated range test also rejects NaN. Example: a = 45 gives TanA = 1. A zero direction is
    // rejected as well.
    const double a = c.V(3).x;
    if (IsZeroVector(c.V(2)) || !(a > 0 && a < 90)) return false;
    TanA = std::tan(a * kDegToRad);
    return true;
}

tDrawItem& AddFrustum(const tDrawContext& c, Single R1, Single R2, Single Length, const tMaterial& Material) {
    const tVector3f v2 = c.V(2);
    tDrawItem item;
    item.Kind = tDrawItemKind::Frustum;
    item.Radius1 = R1;
    item.Radius2 = R2;
    item.Length = Length;
    item.Direction = v2;
    // The bottom disc is centred on slot 1, the frustum's own centre half its length further on.
    item.Position = AddVectors(c.V(1), ScaleVector(NormalizeVector(v2), c.V(3).x / 2));
    item.Material = Material;
    c.Out.push_back(std::move(item));
    return c.Out.back();
}

} // namespace

void DrawCylinder(const tDrawContext& c) {
    // The radius is taken as an absolute value, and !(r > 0) rejects both 0 and NaN. The length
    // comes from the scene's LineLength, not from the object.
    const Single r = std::fabs(c.V(3).x);
    if (IsZeroVector(c.V(2)) || !(r > 0)) return;
    AddMesh(c, tStockMesh::Cylinder, {r, r, static_cast<Single>(c.Sizes.LineLength)}, c.V(2), c.V(1),
            c.Object.Material, c.Object.Texture.TextureName, true);
}

void DrawCylinderSelection(const tDrawContext& c) {
    const Single r = std::fabs(c.V(3).x);
    const Single hl = c.HighlightLevel;
    // The shell grows by HighlightLevel in both radius and length. The axis marks are added even
    // when no shell can be drawn.
    if (!IsZeroVector(c.V(2)) && r > 0)
        AddMesh(c, tStockMesh::Cylinder, {r + hl, r + hl, static_cast<Single>(c.Sizes.LineLength) + hl},
                c.V(2), c.V(1), c.Selection);
    AxisArrowMarks(c, true);
}

void DrawFrustumCone(const tDrawContext& c) {
    const Single h = c.V(3).x;
    // Only the length and direction are checked; the radii in slots 4 and 5 are used as they are.
    if (IsZeroVector(c.V(2)) || !(h > 0)) return;
    AddFrustum(c, c.V(4).x, c.V(5).x, h, c.Object.Material).Pickable = true;
}

void DrawFrustumConeSelection(const tDrawContext& c) {
    if (IsZeroVector(c.V(2))) return;
    const Single hl = c.HighlightLevel;
    // The small extra on the radii and on the length keeps the shell from coinciding with the
    // solid's own surface.
    AddFrustum(c, c.V(4).x + 1e-5f + hl, c.V(5).x + 1e-5f + hl, c.V(3).x + 0.01f, c.Selection);
    PointVectorMarks(c);
}

void DrawAngleCone(const tDrawContext& c) {
    double tanA = 0;
    if (!ConeAngle(c, tanA)) return;
    const double ll = c.Sizes.LineLength;
    // The base radius is the cone's spread over the scene's LineLength. Example: 45° with
    // LineLength 20 gives 20.
    const Single across = static_cast<Single>(tanA * ll);
    const tStockMesh mesh =
        c.Object.Category == kCategoryDoubleConePointVectorAngle ? tStockMesh::DoubleCone : tStockMesh::Cone;
    AddMesh(c, mesh, {across, across, static_cast<Single>(ll)}, c.V(2), c.V(1), c.Object.Material,
            c.Object.Texture.TextureName, true);
}

void DrawAngleConeSelection(const tDrawContext& c) {
    double tanA = 0;
    if (!ConeAngle(c, tanA)) return;
    const double ll = c.Sizes.LineLength, hl = c.HighlightLevel;
    const bool dbl = c.Object.Category == kCategoryDoubleConePointVectorAngle;
    // The single cone's look is a little wider than the double cone's.
    const Single across = static_cast<Single>(tanA * ll + (dbl ? 0.0 : 0.02) + hl);
    AddMesh(c, dbl ? tStockMesh::DoubleCone : tStockMesh::Cone,
            {across, across, static_cast<Single>(ll + hl)}, c.V(2), c.V(1), c.Selection);
    AxisArrowMarks(c, false);
}

void DrawCuboid(const tDrawContext& c) {
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    // In this category, slots 3 to 5 give the three edge lengths and v2 the orientation, and the
    // cube sits at slot 1. A size that is zero stops the drawing, while a negative size is passed
    // on as it is.
    if (c.Object.Category == kCategoryCuboidPointVectorDimension) {
        const tVector3f size{c.V(3).x, c.V(4).x, c.V(5).x};
        if (IsZeroVector(v2) || size.x == 0 || size.y == 0 || size.z == 0) return;
        AddMesh(c, tStockMesh::Cube, size, v2, v1, c.Object.Material, c.Object.Texture.TextureName, true);
        return;
    }
    // The cuboid is axis-aligned and given by two opposite corners. Example: v1 (0,0,0) and v2
    // (2,-4,6) give size (2,4,6) with centre (1,-2,3). A flat box, with any extent of 0, draws
    // nothing.
    const tVector3f d = SubtractVectors(v2, v1);
    const tVector3f size{std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) return;
    AddMesh(c, tStockMesh::Cube, size, {0, 0, 1}, Half(AddVectors(v1, v2)), c.Object.Material,
            c.Object.Texture.TextureName, true);
}

void DrawCuboidSelection(const tDrawContext& c) {
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    const Single hl = c.HighlightLevel;
    if (c.Object.Category == kCategoryCuboidPointVectorDimension) {
        const tVector3f size{c.V(3).x, c.V(4).x, c.V(5).x};
        if (!IsZeroVector(v2) && size.x != 0 && size.y != 0 && size.z != 0)
            AddMesh(c, tStockMesh::Cube, {size.x + hl, size.y + hl, size.z + hl}, v2, v1, c.Selection);
        PointVectorMarks(c);
        return;
    }
    const tVector3f d = SubtractVectors(v2, v1);
    const tVector3f size{std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
    if (size.x > 0 && size.y > 0 && size.z > 0)
        AddMesh(c, tStockMesh::Cube, size, {0, 0, 1}, Half(AddVectors(v1, v2)), c.Selection);
    // Both corners get a red point, a tag and a drop line, even when the box itself is flat and
    // not drawn.
    AddRedPoint(c, v1);
    AddRedPoint(c, v2);
    AddTag(c, "A", v1);
    AddTag(c, "G", v2);
    AddDropLine(c, v1);
    AddDropLine(c, v2);
}
