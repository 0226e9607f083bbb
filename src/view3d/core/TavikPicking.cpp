// Clicks in the 3D view: the pick ray of a pixel, the ray tests against the pick shapes of the objects'
// draw lists, and what a click does to the selection.
#include "TavikPicking.h"

#include "TavikMath.h"
#include "TavikObjectsProcedures.h"
#include "TavikRayTests.h"
#include "TavikRounding.h"
#include "TavikSelectionProcedures.h"
#include "TavikViewTransforms.h"

#include <algorithm>

namespace {

// Whether the ray meets any of the triangles the vertices form (list, strip or fan).
bool HitsTriangles(const std::vector<tVector3f>& P, tDrawPrimitiveType Type, const tPickRay& Ray) {
    // Only whether the ray meets the triangle matters; the intersection's u, v and t are
    // discarded.
    auto hits = [&](size_t a, size_t b, size_t c) {
        Single u = 0, v = 0, t = 0;
        return IntersectTriangle(P[a], P[b], P[c], Ray.Origin, Ray.Direction, u, v, t);
    };
    // Fewer than three vertices form no triangle.
    if (P.size() < 3) return false;
    if (Type == tDrawPrimitiveType::TriangleList) {
        // A list takes each three vertices as its own triangle; one or two left over are ignored.
        for (size_t i = 0; i + 2 < P.size(); i += 3)
            if (hits(i, i + 1, i + 2)) return true;
    } else if (Type == tDrawPrimitiveType::TriangleStrip) {
        // A strip forms a triangle from every three consecutive vertices, so n vertices give n − 2
        // triangles.
        for (size_t i = 0; i + 2 < P.size(); ++i)
            if (hits(i, i + 1, i + 2)) return true;
    } else {
        // Any other type is taken as a fan: vertex 0 with each adjacent pair, so four vertices
        // give (0, 1, 2) and (0, 2, 3).
        for (size_t i = 1; i + 1 < P.size(); ++i)
            if (hits(0, i, i + 1)) return true;
    }
    return false;
}

// The ray against a mesh placed by World: the ray goes into the mesh's own coordinates.
bool HitsPlacedMesh(const tMesh& Mesh, const tMatrix4f& World, const tPickRay& Ray) {
    tMatrix4f inverse;
    // A mesh squashed flat (a zero scale) has no inside to hit.
    if (!MatrixInverse(World, inverse)) return false;
    // The origin is transformed as a point, including translation. The direction is transformed as
    // a vector, without translation, and normalised again because the scale changes its length.
    const tVector3f origin = Vec3TransformCoord(Ray.Origin, inverse);
    const tVector3f direction = Vec3Normalize(Vec3TransformNormal(Ray.Direction, inverse));
    if (IsZeroVector(direction) || VectorHasNaN(origin) || VectorHasNaN(direction)) return false;
    return RayMeetsMesh(Mesh, origin, direction);
}

} // namespace

// The direction is normalised because RayMeetsSphere projects onto it as a unit vector.
tPickRay ComputePickRay(int x, int y, const tPickView& View) {
    const tPixelRay ray = ComputePixelRay(x, y, View.Viewport, View.Projection, View.View);
    return {ray.Origin, Vec3Normalize(ray.Direction)};
}

namespace {

// Whether the ray (unit direction) meets the sphere ahead of its origin.
bool RayMeetsSphere(const tPickRay& Ray, const tBoundingSphere& Sphere) {
    if (Sphere.Radius < 0) return true; // no place in space: test the shape itself
    // along is the centre's distance along the ray. By Pythagoras, squared − along² is the squared
    // distance from the centre to the ray's line.
    const double ox = double(Sphere.Centre.x) - Ray.Origin.x, oy = double(Sphere.Centre.y) - Ray.Origin.y,
                 oz = double(Sphere.Centre.z) - Ray.Origin.z;
    const double along = ox * Ray.Direction.x + oy * Ray.Direction.y + oz * Ray.Direction.z;
    const double r = Sphere.Radius;
    const double squared = ox * ox + oy * oy + oz * oz;
    // With the centre 5 behind the eye (along = −5) and r = 1, squared = 25 > 1 rejects it. An eye
    // inside the sphere still passes.
    if (along < 0 && squared > r * r) return false; // behind the eye and not around it
    return squared - along * along <= r * r;
}

} // namespace

// Every exact test counts in ShapesTested. Text, tags and invalid boxes can never be hit.
bool tPicker::HitsItem(const tDrawItem& Item, const tMatrix4f& World, const tPickRay& Ray, const tPickView& View,
                       int BoxIndex) {
    ++ShapesTested;
    switch (Item.Kind) {
    case tDrawItemKind::Mesh:
        return HitsPlacedMesh(Library.Stock(Item.Mesh), World, Ray);
    case tDrawItemKind::Frustum:
    case tDrawItemKind::Torus:
    case tDrawItemKind::Text3D:
        return HitsPlacedMesh(*Library.Generated(Item), World, Ray);
    case tDrawItemKind::Primitive: {
        std::vector<tVector3f> points;
        points.reserve(Item.Vertices.size());
        for (const tDrawVertex& v : Item.Vertices) points.push_back(v.Position);
        return HitsTriangles(points, Item.Primitive, Ray);
    }
    case tDrawItemKind::VariableBox: {
        // The box's corners just beyond the near plane, as the renderer places them.
        auto px = [&](double points) { return RoundHalfEven(points * View.PixelRatio); };
        const int left = px(1), top = px(1 + 53 * BoxIndex), right = left + px(170), bottom = top + px(51);
        auto corner = [&](int x, int y) {
            const tPixelRay r = ComputePixelRay(x, y, View.Viewport, View.Projection, View.View);
            // Each corner is the pixel ray's origin plus its unnormalised direction.
            return AddVectors(r.Origin, r.Direction);
        };
        // The four corners as a fan make the box's two triangles.
        return HitsTriangles(
            {corner(left, top), corner(left, bottom), corner(right, bottom), corner(right, top)},
            tDrawPrimitiveType::TriangleFan, Ray);
    }
    case tDrawItemKind::Text:
    case tDrawItemKind::Tag:
    case tDrawItemKind::InvalidBox:
        return false;
    }
    return false;
}

// VariableBoxIndex advances for every variable box, including unpickable or sphere-rejected ones,
// so the numbering matches the drawing order across all objects. The bounding sphere cheaply
// rejects items before the exact test.
int tPicker::CountHits(const tCachedDrawList& List, const tPickRay& Ray, const tPickView& View,
                       int& VariableBoxIndex) {
    int hits = 0;
    for (size_t i = 0; i < List.Items.size(); ++i) {
        const tDrawItem& item = List.Items[i];
        const int box = VariableBoxIndex;
        if (item.Kind == tDrawItemKind::VariableBox) ++VariableBoxIndex;
        if (!item.Pickable || !RayMeetsSphere(Ray, List.Bounds[i])) continue;
        if (HitsItem(item, List.World[i], Ray, View, box)) ++hits;
    }
    return hits;
}

std::vector<std::string> tPicker::PickObjects(const tObjectControls& Objects, const tDrawSizes& Sizes,
                                              const tPickView& View, int x, int y) {
    // The own cache is brought up to date with the objects before the pick uses it.
    OwnLists.Refresh(Objects, Sizes, Library);
    return PickObjects(Objects, OwnLists, View, x, y);
}

std::vector<std::string> tPicker::PickObjects(const tObjectControls& Objects, const tDrawListCache& Lists,
                                              const tPickView& View, int x, int y) {
    ShapesTested = 0;
    Library.NextFrame();
    const tPickRay ray = ComputePickRay(x, y, View);
    std::vector<std::string> names;
    int boxes = 0;
    const std::vector<tObjectData>& objects = Objects.GetObjects();
    // The loop stops at the shorter of the object list and the cache.
    for (size_t i = 0; i < objects.size() && i < Lists.Size(); ++i) {
        // Every shape is tested (so the box numbering follows the frame); only some objects may be chosen.
        const int hits = CountHits(Lists.At(i), ray, View, boxes);
        const tObjectData& object = objects[i];
        if (hits == 0 || !Objects.IsVisible(object.Name) || !Objects.IsAllowedToSelect(object.Name)) continue;
        // The name is added once per shape hit, so an object hit by several shapes appears several
        // times.
        names.insert(names.end(), size_t(hits), object.Name);
    }
    return names;
}

tPickOutcome DecidePickOutcome(const std::vector<std::string>& Hits, bool RightButton) {
    tPickOutcome outcome;
    // A left click replaces the selection; a right click keeps it and toggles.
    outcome.ClearFirst = !RightButton;
    if (Hits.empty()) {
        outcome.Kind = tPickOutcomeKind::ClearSelection;
    } else if (Hits.size() == 1) {
        outcome.Kind = tPickOutcomeKind::Toggle;
        outcome.Name = Hits.front();
    } else {
        outcome.Kind = tPickOutcomeKind::Menu;
        // Duplicates are dropped while keeping the order of the first hits.
        for (const std::string& name : Hits)
            if (std::find(outcome.MenuNames.begin(), outcome.MenuNames.end(), name) ==
                outcome.MenuNames.end())
                outcome.MenuNames.push_back(name);
    }
    return outcome;
}

void ApplyPickOutcome(tSelection& Selection, const tPickOutcome& Outcome) {
    // A Menu outcome changes nothing here; the chosen name goes through ApplyPickChoice instead.
    if (Outcome.Kind == tPickOutcomeKind::ClearSelection) {
        Selection.Clear();
    } else if (Outcome.Kind == tPickOutcomeKind::Toggle) {
        if (Outcome.ClearFirst) Selection.Clear();
        Selection.ToggleObjectNameSelected(Outcome.Name);
    }
}

// A choice from the menu follows the same rule as a single hit: a left click clears first.
void ApplyPickChoice(tSelection& Selection, const std::string& Name, bool RightButton) {
    if (!RightButton) Selection.Clear();
    Selection.ToggleObjectNameSelected(Name);
}

int PickMenuItemHeight(int NormalHeight) {
    // A height of 20 gives 30; 15 gives 22.5, which rounds half to even to 22.
    return RoundHalfEven(1.5 * NormalHeight);
}

std::string RemoveAccelerators(const std::string& Caption) {
    std::string text = Caption;
    // Every '&' goes, so "&File" becomes "File" and a doubled "&&" also vanishes entirely.
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}
