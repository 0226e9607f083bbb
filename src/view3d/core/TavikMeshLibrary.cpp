// The meshes draw items stand for, on the CPU: the eight stock meshes, and the generated frustums, tori and
// 3D texts, made on first use and kept in a bounded cache; with the placement and extent of every item.
#include "TavikMeshLibrary.h"

#include "TavikTextMesh.h"
#include "TavikViewTransforms.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The axis-aligned box of the mesh's vertex positions as {min, max}. The first vertex seeds both
// corners, so the box is never widened by its own zero start. A mesh with no vertices leaves both
// corners at the origin.
std::array<tVector3f, 2> BoxOf(const tMesh& Mesh) {
    std::array<tVector3f, 2> box{};
    bool first = true;
    for (const tMeshVertex& v : Mesh.Vertices) {
        const tVector3f& p = v.Position;
        box[0] = first ? p : tVector3f{std::min(box[0].x, p.x), std::min(box[0].y, p.y), std::min(box[0].z, p.z)};
        box[1] = first ? p : tVector3f{std::max(box[1].x, p.x), std::max(box[1].y, p.y), std::max(box[1].z, p.z)};
        first = false;
    }
    return box;
}

// Folds Value into Seed. Seed's own shifted bits enter too, so the result depends on the order in
// which values are mixed.
void Mix(std::size_t& Seed, std::size_t Value) {
    Seed ^= Value + 0x9e3779b97f4a7c15ull + (Seed << 6) + (Seed >> 2);
}

} // namespace

// Hashes the fields that operator== compares: the text, the kind, and the bit patterns of A, B and
// C.
std::size_t tGeneratedMeshKeyHash::operator()(const tGeneratedMeshKey& Key) const {
    std::size_t seed = std::hash<std::string>()(Key.Text);
    Mix(seed, static_cast<std::size_t>(Key.Kind));
    for (const Single v : {Key.A, Key.B, Key.C}) Mix(seed, std::bit_cast<uint32_t>(v));
    return seed;
}

// Only the parameters that shape each kind of mesh enter the key; the rest keep their defaults. So
// two frustums that differ only in placement share one mesh. Every kind other than Frustum and
// Torus is keyed by its text alone.
tGeneratedMeshKey GeneratedMeshKeyOf(const tDrawItem& Item) {
    tGeneratedMeshKey key;
    key.Kind = Item.Kind;
    if (Item.Kind == tDrawItemKind::Frustum) {
        key.A = Item.Radius1;
        key.B = Item.Radius2;
        key.C = Item.Length;
    } else if (Item.Kind == tDrawItemKind::Torus) {
        key.A = Item.Radius1;
        key.B = Item.Radius2;
    } else {
        key.Text = Item.Text;
    }
    return key;
}

// Primitive items are not placed meshes: they carry their own vertices, and BoundsOf takes those
// directly.
bool IsPlacedMeshItem(const tDrawItem& Item) {
    return Item.Kind == tDrawItemKind::Mesh || Item.Kind == tDrawItemKind::Frustum ||
           Item.Kind == tDrawItemKind::Torus || Item.Kind == tDrawItemKind::Text3D;
}

// A Text3D mesh is built one unit deep, so its Length multiplies the z scale here instead of
// entering the mesh key. For example, scale z 2 and Length 0.5 give a depth of 1.
tMatrix4f ItemWorldTransform(const tDrawItem& Item) {
    tVector3f scale = Item.Scale;
    if (Item.Kind == tDrawItemKind::Text3D) scale.z *= Item.Length;
    return WorldTransform(scale, Item.Direction, Item.Position);
}

// Builds every stock mesh at once and records its box, so LocalBounds for a Mesh item needs no
// mesh work. Generated meshes wait until they are asked for.
tMeshLibrary::tMeshLibrary(std::size_t Capacity) : Generated_(Capacity) {
    for (int k = 0; k < kStockMeshCount; ++k) {
        StockMeshes[size_t(k)] = CreateStockMesh(static_cast<tStockMesh>(k));
        StockBounds[size_t(k)] = BoxOf(StockMeshes[size_t(k)]);
    }
}

tMeshLibrary::~tMeshLibrary() = default;

// Made on first need; both Make and LocalBounds come through here, so only items with 3D text
// create the builder.
tTextMeshBuilder& tMeshLibrary::TextBuilder() {
    if (!Text) Text = std::make_unique<tTextMeshBuilder>();
    return *Text;
}

// Every kind other than Frustum or Torus falls through to the text builder, so only Frustum, Torus
// or Text3D items belong here.
tMesh tMeshLibrary::Make(const tDrawItem& Item) {
    return Item.Kind == tDrawItemKind::Frustum ? CreateFrustumMesh(Item.Radius1, Item.Radius2, Item.Length)
           : Item.Kind == tDrawItemKind::Torus ? CreateTorusMesh(Item.Radius1, Item.Radius2)
                                               : TextBuilder().Build(Item.Text, 1);
}

// Find marks a kept mesh as used in this frame. A new mesh is inserted as used now, so it survives
// until a later NextFrame even past capacity. The shared pointer lets a caller keep the mesh after
// the cache forgets it.
std::shared_ptr<const tMesh> tMeshLibrary::Generated(const tDrawItem& Item) {
    const tGeneratedMeshKey key = GeneratedMeshKeyOf(Item);
    if (auto* kept = Generated_.Find(key)) return *kept;
    return Generated_.Insert(key, std::make_shared<const tMesh>(Make(Item)));
}

// On a miss the mesh is made without being inserted, so it takes no cache slot and evicts nothing.
// A hit still marks the kept mesh as used in this frame.
std::shared_ptr<const tMesh> tMeshLibrary::GeneratedUnkept(const tDrawItem& Item) {
    if (auto* kept = Generated_.Find(GeneratedMeshKeyOf(Item))) return *kept;
    return std::make_shared<const tMesh>(Make(Item));
}

// Boxes come from the item's own numbers, except Mesh items (boxes stored at construction) and
// Text3D (asked of the text builder). Other kinds get a point box at the origin.
void tMeshLibrary::LocalBounds(const tDrawItem& Item, tVector3f& Min, tVector3f& Max) {
    switch (Item.Kind) {
    case tDrawItemKind::Mesh:
        Min = StockBounds[size_t(Item.Mesh)][0];
        Max = StockBounds[size_t(Item.Mesh)][1];
        return;
    case tDrawItemKind::Frustum: {
        // The wider radius bounds x and y, and the length is centred on z = 0. fabs keeps the box
        // ordered for negative inputs: radii 1 and −3 with length −4 give ±3, ±3, ±2.
        const Single r = std::max(std::fabs(Item.Radius1), std::fabs(Item.Radius2)), h = std::fabs(Item.Length) / 2;
        Min = {-r, -r, -h};
        Max = {r, r, h};
        return;
    }
    case tDrawItemKind::Torus: {
        // Radius1 is the tube and Radius2 the ring, so the outer edge reaches ring + tube. For
        // example, tube 0.5 and ring 2 give ±2.5 in x and y and ±0.5 in z.
        const Single tube = std::fabs(Item.Radius1), r = std::fabs(Item.Radius2) + tube;
        Min = {-r, -r, -tube};
        Max = {r, r, tube};
        return;
    }
    case tDrawItemKind::Text3D:
        TextBuilder().Bounds(Item.Text, Min, Max);
        return;
    default:
        Min = Max = {0, 0, 0};
        return;
    }
}

// Centres the sphere on the mean of the points (primitive vertices, or the eight transformed box
// corners) and reaches out to the farthest point. It is not the smallest such sphere, but it holds
// every point.
tBoundingSphere tMeshLibrary::BoundsOf(const tDrawItem& Item, const tMatrix4f& World) {
    tBoundingSphere sphere;
    std::vector<tVector3f> points;
    if (Item.Kind == tDrawItemKind::Primitive) {
        for (const tDrawVertex& v : Item.Vertices) points.push_back(v.Position);
    } else if (IsPlacedMeshItem(Item)) {
        tVector3f lo, hi;
        LocalBounds(Item, lo, hi);
        for (int corner = 0; corner < 8; ++corner)
            points.push_back(Vec3TransformCoord(
                {(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}, World));
    }
    // Other kinds, and primitives without vertices, keep the default radius −1, which means no
    // place in space.
    if (points.empty()) return sphere;
    double cx = 0, cy = 0, cz = 0;
    for (const tVector3f& p : points) {
        cx += p.x;
        cy += p.y;
        cz += p.z;
    }
    const double n = double(points.size());
    cx /= n;
    cy /= n;
    cz /= n;
    double r = 0;
    for (const tVector3f& p : points) r = std::max(r, std::hypot(p.x - cx, p.y - cy, p.z - cz));
    // A non-finite coordinate yields the −1 sphere, which MayBeVisible counts as visible, instead
    // of a sphere with NaN in it.
    if (!std::isfinite(r) || !std::isfinite(cx + cy + cz)) return sphere;
    sphere.Centre = {Single(cx), Single(cy), Single(cz)};
    // A little room for rounding, so that a shape's own triangles never fall outside.
    sphere.Radius = Single(r * (1 + 1e-4) + 1e-5);
    return sphere;
}
