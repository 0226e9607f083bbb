// The meshes draw items stand for, on the CPU: the eight stock meshes, and the generated frustums, tori and
// 3D texts, made on first use and kept in a bounded cache; with the placement and extent of every item.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikDrawList.h"
#include "TavikLruCache.h"
#include "TavikMeshes.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

class tTextMeshBuilder;

// What a generated mesh is made from. A 3D text is made one unit deep; its depth belongs to the placement.
struct tGeneratedMeshKey {
    tDrawItemKind Kind = tDrawItemKind::Frustum;
    Single A = 0, B = 0, C = 0; // frustum: radius 1, radius 2, length; torus: tube and ring radius
    std::string Text;

    friend bool operator==(const tGeneratedMeshKey&, const tGeneratedMeshKey&) = default;
};
struct tGeneratedMeshKeyHash {
    std::size_t operator()(const tGeneratedMeshKey& Key) const;
};
tGeneratedMeshKey GeneratedMeshKeyOf(const tDrawItem& Item);

// Whether the item is drawn as a placed mesh (stock or generated).
bool IsPlacedMeshItem(const tDrawItem& Item);
// The placement of a placed-mesh item; a 3D text's depth enters as its z scale.
tMatrix4f ItemWorldTransform(const tDrawItem& Item);

// A sphere around everything an item covers, in view coordinates; Radius < 0 for items that have no place in
// space (texts, tags and boxes, which sit on the screen).
struct tBoundingSphere {
    tVector3f Centre;
    Single Radius = -1;
};

class tMeshLibrary {
  public:
    // Capacity: generated meshes kept beyond those used in the current frame.
    explicit tMeshLibrary(std::size_t Capacity = 96);
    ~tMeshLibrary();
    tMeshLibrary(const tMeshLibrary&) = delete;
    tMeshLibrary& operator=(const tMeshLibrary&) = delete;

    const tMesh& Stock(tStockMesh Kind) const { return StockMeshes[static_cast<std::size_t>(Kind)]; }
    // The mesh of a Frustum, Torus or Text3D item, made now unless kept from before.
    std::shared_ptr<const tMesh> Generated(const tDrawItem& Item);
    // The same for a caller that keeps a copy of its own (the renderer uploading it): the kept mesh when
    // there is one, otherwise one made now and not kept.
    std::shared_ptr<const tMesh> GeneratedUnkept(const tDrawItem& Item);
    // The box the item's mesh fills in its own coordinates, without making the mesh.
    void LocalBounds(const tDrawItem& Item, tVector3f& Min, tVector3f& Max);
    // The sphere around a placed-mesh or primitive item (World: its placement).
    tBoundingSphere BoundsOf(const tDrawItem& Item, const tMatrix4f& World);

    // A new frame (or click): the meshes used from now on are kept whatever the capacity.
    void NextFrame() { Generated_.NextFrame(); }
    std::size_t GeneratedCount() const { return Generated_.Size(); }
    // Forgets every generated mesh (they are made again when next asked for).
    void ReleaseGenerated() { Generated_.Clear(); }
    tTextMeshBuilder& TextBuilder();

  private:
    std::array<tMesh, kStockMeshCount> StockMeshes;
    std::array<std::array<tVector3f, 2>, kStockMeshCount> StockBounds;
    tMesh Make(const tDrawItem& Item);

    std::unique_ptr<tTextMeshBuilder> Text; // opens the font on the first 3D text
    tLruCache<tGeneratedMeshKey, std::shared_ptr<const tMesh>, tGeneratedMeshKeyHash> Generated_;
};
