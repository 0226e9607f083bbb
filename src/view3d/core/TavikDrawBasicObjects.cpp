// Drawing routines of variables, points, the four plane kinds and the three sphere kinds.
#include "TavikCategories.h"
#include "TavikDrawRoutines.h"
#include "TavikMath.h"

#include <cmath>
#include <string>

namespace {

// Appends one VariableBox item carrying the object's name, and nothing for an invisible object.
// The plain box is pickable and uses the object's material. The selection box is not pickable,
// sets SelectionColor and uses the selection material.
void AddBox(const tDrawContext& c, bool selection) {
    if (!c.Object.visible) return;
    tDrawItem box;
    box.Kind = tDrawItemKind::VariableBox;
    box.Text = c.Object.Name;
    box.Pickable = !selection;
    box.SelectionColor = selection;
    box.Material = selection ? c.Selection : c.Object.Material;
    c.Out.push_back(std::move(box));
}

// Where and how a plane's slab lies.
struct tSlab {
    // False when the derived normal is the zero vector; DrawPlane then draws nothing and
    // DrawPlaneSelection shows only the marks.
    bool Drawn = false;
    tVector3f Normal, Position;
};

// Builds the slab's normal and position from the object's category; only the coordinate-form
// branch makes the normal unit length.
tSlab SlabOf(const tDrawContext& c) {
    const std::string& category = c.Object.Category;
    tSlab s;
    if (category == kCategoryPlanePointVectorVector) {
        s.Normal = CrossProduct(c.V(2), c.V(3));
        s.Position = c.V(1);
    } else if (category == kCategoryPlanePointPointPoint) {
        // The normal of three points is the cross product of their edges from V(1); collinear or
        // coincident points give the zero vector and so an undrawn slab.
        s.Normal = CrossProduct(SubtractVectors(c.V(2), c.V(1)), SubtractVectors(c.V(3), c.V(1)));
        // The slab sits at the centroid of the three points; the factor 0.33333334 stands for
        // division by 3.
        s.Position = ScaleVector(AddVectors3(c.V(1), c.V(2), c.V(3)), 0.33333334f);
    } else if (category == kCategoryPlanePointVector) {
        s.Normal = c.V(2);
        s.Position = c.V(1);
    } else { // the plane n · x = d with n = (V1.x, V2.x, V3.x), d = V4.x
        const tVector3f n{c.V(1).x, c.V(2).x, c.V(3).x};
        // Drawn is taken from n itself, before ReplaceZeroComponents is applied, so only n = 0
        // leaves the slab undrawn.
        s.Drawn = !IsZeroVector(n);
        const tVector3f nz = ReplaceZeroComponents(n);
        const tVector3f unit = NormalizeVector(nz);
        s.Normal = unit;
        // The position is the point of the plane nearest the origin: d / |nz| along the unit
        // normal, with the division done in double. When nz equals n, n = (1, 2, 2) and d = 6 give
        // 6 / 3 = 2 along (1/3, 2/3, 2/3), which is (2/3, 4/3, 4/3). Its check is 2/3 + 8/3 + 8/3
        // = 6. A d of zero gives the origin directly.
        s.Position = c.V(4).x == 0
                         ? ZeroVector()
                         : ScaleVector(unit, static_cast<Single>(double(c.V(4).x) / VectorLength(nz)));
        // Returns before the shared zero-normal test below, because Drawn is already set from n.
        return s;
    }
    // For the other three forms, parallel vectors, collinear points or a zero V(2) give a zero
    // normal and no slab.
    s.Drawn = !IsZeroVector(s.Normal);
    return s;
}

} // namespace

void DrawVariable(const tDrawContext& c) {
    AddBox(c, false);
}
void DrawVariableSelection(const tDrawContext& c) {
    AddBox(c, true);
}

// The visible point has PointWidth on every axis; its invisible pick sphere is 1.8 larger, so
// clicks slightly beside the point still hit it.
void DrawPoint(const tDrawContext& c) {
    const Single w = c.Sizes.PointWidth;
    AddMesh(c, tStockMesh::Point, {w, w, w}, {0, 0, 1}, c.V(1), c.Object.Material);
    const Single r = w + 1.8f;
    AddPickMesh(c, tStockMesh::Sphere, {r, r, r}, {0, 0, 1}, c.V(1));
}

void DrawPointSelection(const tDrawContext& c) {
    // The selection point grows with HighlightLevel so it surrounds the object's own point.
    const Single w = c.Sizes.PointWidth + c.HighlightLevel;
    AddMesh(c, tStockMesh::Point, {w, w, w}, {0, 0, 1}, c.V(1), c.Selection);
    AddTag(c, "P", c.V(1));
    AddDropLine(c, c.V(1));
}

// Draws a PlaneWidth square of thickness PrismHeight, turned to the slab normal and placed at the
// slab position.
void DrawPlane(const tDrawContext& c) {
    const tSlab slab = SlabOf(c);
    if (!slab.Drawn) return;
    const Single pw = static_cast<Single>(c.Sizes.PlaneWidth);
    AddMesh(c, tStockMesh::Plane, {pw, pw, c.Sizes.PrismHeight}, slab.Normal, slab.Position,
            c.Object.Material, c.Object.Texture.TextureName, true);
}

void DrawPlaneSelection(const tDrawContext& c) {
    const tSlab slab = SlabOf(c);
    const Single hl = c.HighlightLevel;
    const Single pw = static_cast<Single>(c.Sizes.PlaneWidth) + hl;
    const std::string& category = c.Object.Category;
    const bool coordinates = category == kCategoryPlaneCoordinates;
    // An undefined plane has no orientation to show; its marks still are.
    if (slab.Drawn) {
        // The selection slab is thicker than the object's: 0.02 more for the coordinate form, 0.2
        // more for the others, plus the highlight level.
        const Single thickness = c.Sizes.PrismHeight + (coordinates ? 0.02f : 0.2f) + hl;
        AddMesh(c, tStockMesh::Plane, {pw, pw, thickness}, slab.Normal, slab.Position, c.Selection);
    }
    const tVector3f v1 = c.V(1), v2 = c.V(2), v3 = c.V(3);
    auto half = [](const tVector3f& v) { return ScaleVector(v, 0.5f); };
    // Red arrows run from the origin to the point and from the point along each vector; tags sit
    // at their midpoints, and drop lines start at the point and at both vector tips.
    if (category == kCategoryPlanePointVectorVector) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, v1, v2);
        AddRedArrow(c, v1, v3);
        AddTag(c, "p", half(v1));
        AddTag(c, "v1", AddVectors(v1, half(v2)));
        AddTag(c, "v2", AddVectors(v1, half(v3)));
        AddDropLine(c, v1);
        AddDropLine(c, AddVectors(v1, v2));
        AddDropLine(c, AddVectors(v1, v3));
    } else if (category == kCategoryPlanePointPointPoint) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, ZeroVector(), v2);
        AddRedArrow(c, ZeroVector(), v3);
        AddTag(c, "p1", half(v1));
        AddTag(c, "p2", half(v2));
        AddTag(c, "p3", half(v3));
        AddDropLine(c, v1);
        AddDropLine(c, v2);
        AddDropLine(c, v3);
    } else if (category == kCategoryPlanePointVector) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, v1, v2);
        AddTag(c, "p", half(v1));
        AddTag(c, "n", AddVectors(v1, half(v2)));
        AddDropLine(c, v1);
    } else if (slab.Drawn) {
        const tVector3f point = slab.Position, unit = slab.Normal;
        AddRedArrow(c, ZeroVector(), point);
        AddRedArrow(c, point, unit);
        AddTag(c, "p", half(point));
        AddTag(c, "n", AddVectors(point, half(unit)));
        AddDropLine(c, point);
    }
}

namespace {

// The radius a sphere is drawn with, and the radius its selection look requires (0: no look).
struct tSphereSize {
    // False only for the point-vector form with a zero V(2).
    bool Drawn;
    // The drawn radius, which is 0.3 instead of 0 so a degenerate sphere stays visible.
    Single Radius;
    // The actual radius, without the 0.3 fallback.
    Single LookRadius;
};

tSphereSize SphereSizeOf(const tDrawContext& c) {
    const std::string& category = c.Object.Category;
    if (category == kCategorySpherePointRadius) {
        // For example, V(2).x = −2 gives Radius 2 and LookRadius 2, while V(2).x = 0 gives Radius
        // 0.3 and LookRadius 0.
        const Single r = std::fabs(c.V(2).x);
        return {true, r == 0 ? 0.3f : r, r};
    }
    if (category == kCategorySpherePointVector) {
        const Single r = VectorLength(c.V(2));
        return {!IsZeroVector(c.V(2)), r, r};
    }
    // In every other category the radius is the distance from the centre V(1) to the surface point
    // V(2), with the same 0.3 fallback.
    const Single r = VectorLength(SubtractVectors(c.V(2), c.V(1)));
    return {true, r == 0 ? 0.3f : r, r};
}

} // namespace

void DrawSphere(const tDrawContext& c) {
    const tSphereSize size = SphereSizeOf(c);
    if (!size.Drawn) return;
    const Single r = size.Radius;
    AddMesh(c, tStockMesh::Sphere, {r, r, r}, {0, 0, 1}, c.V(1), c.Object.Material,
            c.Object.Texture.TextureName, true);
}

void DrawSphereSelection(const tDrawContext& c) {
    const tSphereSize size = SphereSizeOf(c);
    // Written as a negated comparison so that a NaN radius returns as well as a zero one.
    if (!(size.LookRadius > 0)) return;
    const Single r = size.LookRadius + c.HighlightLevel;
    AddMesh(c, tStockMesh::Sphere, {r, r, r}, {0, 0, 1}, c.V(1), c.Selection);
    const tVector3f v1 = c.V(1), v2 = c.V(2);
    auto half = [](const tVector3f& v) { return ScaleVector(v, 0.5f); };
    const std::string& category = c.Object.Category;
    // A plain radius has no vector to show, so only the centre gets an arrow, tag and drop line.
    if (category == kCategorySpherePointRadius) {
        AddRedArrow(c, ZeroVector(), v1);
        AddTag(c, "m", half(v1));
        AddDropLine(c, v1);
    } else if (category == kCategorySpherePointVector) {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, v1, v2);
        AddTag(c, "m", half(v1));
        AddTag(c, "r", AddVectors(v1, half(v2)));
        AddDropLine(c, v1);
    } else {
        AddRedArrow(c, ZeroVector(), v1);
        AddRedArrow(c, ZeroVector(), v2);
        AddTag(c, "m", half(v1));
        AddTag(c, "p", half(v2));
        AddDropLine(c, v1);
        AddDropLine(c, v2);
    }
}
