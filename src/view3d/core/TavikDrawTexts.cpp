// Drawing routines of flat and extruded texts, of the axis numbering and of the coordinate-axis labels.
#include "TavikCategories.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"

#include <string>

namespace {

constexpr char kAxisLabelling[] = "KOORDINATENBESCHRIFTUNG";

// Where a text stands: slot 1, or for an axis label along slot 1's direction at LineLength/2 + Extra.
tVector3f TextAnchor(const tDrawContext& c, double Extra) {
    // For an axis label, slot 1 gives only a direction. Example: LineLength 20 and Extra 1.5 put
    // the text 11.5 from the origin.
    if (c.Object.SpecialDescription != kAxisLabelling) return c.V(1);
    return ScaleVector(NormalizeVector(c.V(1)), static_cast<Single>(c.Sizes.LineLength / 2.0 + Extra));
}

void AddFlatText(const tDrawContext& c, const std::string& Text, const tVector3f& At,
                 const tVector4f& Color) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Text;
    item.Text = Text;
    item.Position = At;
    item.TextColor = Color;
    c.Out.push_back(std::move(item));
}

tVector4f InkOf(const tMaterial& m) {
    // Text ink is taken from the material's ambient colour, always opaque.
    return {m.ambientR, m.ambientG, m.ambientB, 1};
}

void AddPickSphere(const tDrawContext& c, const tVector3f& At) {
    // A pick sphere of scale 3 makes a flat text clickable.
    AddPickMesh(c, tStockMesh::Sphere, {3, 3, 3}, {0, 0, 1}, At);
}

tDrawItem& AddText3D(const tDrawContext& c, const tVector3f& At, Single Depth, const tMaterial& Material) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Text3D;
    // A 3D text shows the object's name, extruded by Depth (stored in Length), with the direction
    // fixed at (-1,1,0).
    item.Text = c.Object.Name;
    item.Length = Depth;
    item.Direction = {-1, 1, 0};
    item.Position = At;
    item.Material = Material;
    c.Out.push_back(std::move(item));
    return c.Out.back();
}

void ArrowAndDrop(const tDrawContext& c, const tVector3f& p) {
    AddRedArrow(c, ZeroVector(), p);
    AddDropLine(c, p);
}

} // namespace

void DrawText2D(const tDrawContext& c) {
    const tVector3f p = TextAnchor(c, 1.5);
    // A hidden text loses its visible text but keeps its pick sphere, so it can still be clicked.
    if (c.Object.visible) AddFlatText(c, c.Object.Name, p, InkOf(c.Object.Material));
    AddPickSphere(c, p);
}

void DrawText2DSelection(const tDrawContext& c) {
    const tVector3f p = TextAnchor(c, 1.0);
    // The selection always draws the text in black, with anchor extra 1.0 instead of the 1.5 used
    // by the object pass.
    AddFlatText(c, c.Object.Name, p, {0, 0, 0, 1});
    ArrowAndDrop(c, p);
}

void DrawText3D(const tDrawContext& c) {
    AddText3D(c, TextAnchor(c, 0.5), 0.1f, c.Object.Material).Pickable = true;
}

void DrawText3DSelection(const tDrawContext& c) {
    const tVector3f p = TextAnchor(c, 0.5);
    // The selection copy is deeper than the 0.1 of the object pass by half the highlight level.
    AddText3D(c, p, c.HighlightLevel / 2 + 0.1f, c.Selection);
    ArrowAndDrop(c, p);
}

void DrawAxisScale(const tDrawContext& c) {
    // LineLength is held as an int here. A number goes at every non-zero multiple of 10 in [-ll,
    // ll]; for example, ll = 25 gives -20, -10, 10 and 20.
    const int ll = c.Sizes.LineLength;
    const std::string& k = c.Object.Category;
    const tVector4f ink = InkOf(c.Object.Material);
    for (int i = -ll; i <= ll; ++i) {
        if (i == 0 || i % 10 != 0) continue;
        const Single f = static_cast<Single>(i);
        // X and y numbers stand 0.9 above their axis, while z numbers are moved 0.8 off the axis
        // in both x and y.
        const tVector3f at = k == kCategoryTextScaleXAxis   ? tVector3f{f, 0, 0.9f}
                             : k == kCategoryTextScaleYAxis ? tVector3f{0, f, 0.9f}
                                                            : tVector3f{0.8f, 0.8f, f};
        // As with flat texts, hidden numbers keep their pick spheres.
        if (c.Object.visible) AddFlatText(c, std::to_string(i), at, ink);
        AddPickSphere(c, at);
    }
}
