// The per-category drawing routines behind the draw lists, and the marks they share.
#include "TavikDrawRoutines.h"

#include "TavikDrawMoreRoutines.h"

#include "TavikCategories.h"
#include "TavikMath.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Sized by its entries, so that no empty row can slip in.
constexpr auto kRoutines = std::to_array<tCategoryRoutines>({
    {kCategoryVariable, DrawVariable, DrawVariableSelection},
    {kCategoryPoint, DrawPoint, DrawPointSelection},
    {kCategoryPlanePointVectorVector, DrawPlane, DrawPlaneSelection},
    {kCategoryPlanePointPointPoint, DrawPlane, DrawPlaneSelection},
    {kCategoryPlanePointVector, DrawPlane, DrawPlaneSelection},
    {kCategoryPlaneCoordinates, DrawPlane, DrawPlaneSelection},
    {kCategorySpherePointRadius, DrawSphere, DrawSphereSelection},
    {kCategorySpherePointVector, DrawSphere, DrawSphereSelection},
    {kCategorySpherePointPoint, DrawSphere, DrawSphereSelection},
    {kCategoryVector, DrawVector, DrawVectorSelection},
    {kCategoryLinePointVector, DrawLine, DrawLineSelection},
    {kCategoryLinePointPoint, DrawLine, DrawLineSelection},
    {kCategorySegmentPointPoint, DrawSegment, DrawSegmentSelection},
    {kCategorySegmentPointVector, DrawSegment, DrawSegmentSelection},
    {kCategoryCylinderPointVectorRadius, DrawCylinder, DrawCylinderSelection},
    {kCategoryConePointVectorLengthRadiusRadius, DrawFrustumCone, DrawFrustumConeSelection},
    {kCategoryConePointVectorAngle, DrawAngleCone, DrawAngleConeSelection},
    {kCategoryDoubleConePointVectorAngle, DrawAngleCone, DrawAngleConeSelection},
    {kCategoryCuboidPointVectorDimension, DrawCuboid, DrawCuboidSelection},
    {kCategoryCuboidPointPoint, DrawCuboid, DrawCuboidSelection},
    {kCategoryTrianglePointPointPoint, DrawPolygon, DrawPolygonSelection},
    {kCategoryTrianglePointVectorVector, DrawPolygon, DrawPolygonSelection},
    {kCategoryQuadranglePointPointPointPoint, DrawPolygon, DrawPolygonSelection},
    {kCategoryQuadranglePointVectorVectorVector, DrawPolygon, DrawPolygonSelection},
    {kCategoryCirclePointVectorRadius, DrawCircle, DrawCircleSelection},
    {kCategoryDistance, DrawDistance, DrawDistanceSelection},
    {kCategoryAngle, DrawAngle, DrawAngleSelection},
    {kCategoryText2D, DrawText2D, DrawText2DSelection},
    {kCategoryText3D, DrawText3D, DrawText3DSelection},
    {kCategoryTextScaleXAxis, DrawAxisScale, DrawNothing},
    {kCategoryTextScaleYAxis, DrawAxisScale, DrawNothing},
    {kCategoryTextScaleZAxis, DrawAxisScale, DrawNothing},
});

// This is a linear search over the table by string comparison, and the first matching row wins. It
// returns nullptr for an unknown category.
const tCategoryRoutines* Find(const std::string& category) {
    for (const auto& r : kRoutines)
        if (category == r.Category) return &r;
    return nullptr;
}

} // namespace

void DrawObjectRoutine(const tDrawContext& Context) {
    // The table is searched again on every call, for the object pass and the selection pass alike.
    if (const tCategoryRoutines* r = Find(Context.Object.Category)) r->ObjectPass(Context);
}

void DrawSelectionRoutine(const tDrawContext& Context) {
    if (const tCategoryRoutines* r = Find(Context.Object.Category)) r->SelectionPass(Context);
}

// The item is appended and the appended element is returned. Callers such as DrawFrustumCone set
// fields on it right away, before anything else is added to c.Out.
tDrawItem& AddMesh(const tDrawContext& c, tStockMesh Mesh, const tVector3f& Scale, const tVector3f& Direction,
                   const tVector3f& Position, const tMaterial& Material, const std::string& Texture,
                   bool Pickable) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Mesh;
    item.Mesh = Mesh;
    item.Scale = Scale;
    item.Direction = Direction;
    item.Position = Position;
    item.Material = Material;
    item.Texture = Texture;
    item.Pickable = Pickable;
    c.Out.push_back(std::move(item));
    return c.Out.back();
}

void AddPickMesh(const tDrawContext& c, tStockMesh Mesh, const tVector3f& Scale, const tVector3f& Direction,
                 const tVector3f& Position) {
    // The pick shape gets a default material and no texture; only its PickShape flag and solid
    // material are set afterwards.
    tDrawItem& item = AddMesh(c, Mesh, Scale, Direction, Position, tMaterial{}, {}, true);
    item.PickShape = true;
    item.Material.solid = true;
}

void AddSegment(const tDrawContext& c, const tVector3f& A, const tVector3f& B, Single Radius,
                const tMaterial& Material, bool Pickable) {
    // The cylinder is centred on the midpoint, points along d and has length |d|, so its caps end
    // at A and B.
    const tVector3f d = SubtractVectors(B, A);
    if (IsZeroVector(d)) return;
    AddMesh(c, tStockMesh::CylinderWithCaps, {Radius, Radius, VectorLength(d)}, d,
            ScaleVector(AddVectors(A, B), 0.5f), Material, {}, Pickable);
}

void AddArrow(const tDrawContext& c, const tVector3f& Start, const tVector3f& W, Single ShaftRadius,
              Single HeadRadius, Single HeadLength, const tMaterial& Material,
              const std::string& ShaftTexture) {
    if (IsZeroVector(W)) return;
    const Single length = VectorLength(W);
    // Example: W of length 10 with HeadLength 2 gives headBase of length 8 along W. The shaft is
    // then 8 long, centred 4 along W from Start, and the cone sits at the tip, Start + W, pointing
    // back along -W.
    const Single shaft = std::max(0.0f, length - HeadLength);
    const tVector3f headBase = SubtractVectors(W, ScaleVectorToLength(W, HeadLength));
    AddMesh(c, tStockMesh::CylinderWithCaps, {ShaftRadius, ShaftRadius, shaft}, W,
            AddVectors(Start, ScaleVector(headBase, 0.5f)), Material, ShaftTexture);
    AddMesh(c, tStockMesh::Cone, {HeadRadius, HeadRadius, HeadLength}, ScaleVector(W, -1),
            AddVectors(Start, W), Material);
}

tMaterial RedMarkMaterial() {
    // Every red mark of the selection pass gets its material from this one call.
    return MakeMaterial(1, 0, 0, 1, 1, 0, 0, 1, 0.5f, 0.5f, 0.5f, 1, 20, true);
}

void AddRedPoint(const tDrawContext& c, const tVector3f& At) {
    // The sphere's radius is 0.02 larger than the scene's PointWidth.
    const Single r = c.Sizes.PointWidth + 0.02f;
    AddMesh(c, tStockMesh::Sphere, {r, r, r}, {0, 0, 1}, At, RedMarkMaterial());
}

void AddRedArrow(const tDrawContext& c, const tVector3f& Start, const tVector3f& W) {
    // Arrow sizes come from the scene's sizes, so red arrows look like the vector arrows.
    AddArrow(c, Start, W, c.Sizes.ArrowWidth, c.Sizes.ArrowApexWidth, c.Sizes.VectorArrowLength,
             RedMarkMaterial());
}

void AddDropLine(const tDrawContext& c, const tVector3f& Q) {
    // The foot is Q's vertical projection onto z = 0. A point already on that plane gets no drop
    // line and no pick shape.
    const tVector3f foot{Q.x, Q.y, 0};
    if (IsZeroVector(SubtractVectors(Q, foot))) return;
    AddSegment(c, foot, Q, c.Sizes.LineWidth, c.Object.Material);
    const tVector3f d = SubtractVectors(Q, foot);
    // The visible line uses LineWidth and the object's material. The invisible pick cylinder is
    // 0.6 wider so the thin line is easy to click.
    const Single r = c.Sizes.LineWidth + 0.6f;
    AddPickMesh(c, tStockMesh::CylinderWithCaps, {r, r, VectorLength(d)}, d,
                ScaleVector(AddVectors(foot, Q), 0.5f));
}

// A tag carries only its label and position; it has no material or colour.
void AddTag(const tDrawContext& c, const char* Label, const tVector3f& At) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Tag;
    item.Text = Label;
    item.Position = At;
    c.Out.push_back(std::move(item));
}
