// The object-pass draw lists of the store's objects, kept from frame to frame: an object's list is rebuilt
// only when something it is drawn from changed (its slots, name, material, texture, visibility, special
// description, or the scene's sizes), and then with the placement and bounding sphere of every item, so that
// the renderer, both stereo eyes and the picking of a click all use the same lists.
#pragma once

#include "TavikDrawList.h"
#include "TavikMeshLibrary.h"
#include "TavikObjectData.h"

#include <cstdint>
#include <string>
#include <vector>

class tObjectControls;

// What an object's object-pass list is built from.
struct tObjectDrawInputs {
    tVectorList Vectors{};
    tMaterial Material;
    std::string Name, Category, TextureName, SpecialDescription;
    bool Visible = true;

    // Slots compare bit for bit, so that an unchanged invalid (NaN) slot counts as unchanged.
    bool SameAs(const tObjectData& Object) const;
    void Take(const tObjectData& Object);
};

struct tCachedDrawList {
    tObjectDrawInputs Inputs;
    tDrawList Items;
    std::vector<tMatrix4f> World;           // per item: its placement (identity for all but placed meshes)
    std::vector<tBoundingSphere> Bounds;    // per item
    uint64_t Version = 0;                   // a new number with every rebuild
};

class tDrawListCache {
  public:
    // Brings the lists in line with the store (in store order): rebuilds those whose inputs changed and
    // follows objects that were created, deleted or renamed without rebuilding the others.
    void Refresh(const tObjectControls& Objects, const tDrawSizes& Sizes, tMeshLibrary& Meshes);

    std::size_t Size() const { return Lists.size(); }
    const tCachedDrawList& At(std::size_t Position) const { return Lists[Position]; }
    // Lists rebuilt by the last Refresh, and by all so far.
    std::size_t RebuildsOfLastRefresh() const { return LastRebuilds; }
    uint64_t TotalRebuilds() const { return NextVersion; }
    void Clear() { Lists.clear(); }

  private:
    void Rebuild(tCachedDrawList& List, const tObjectData& Object, const tDrawSizes& Sizes, tMeshLibrary& Meshes);

    std::vector<tCachedDrawList> Lists;
    tDrawSizes LastSizes{};
    bool HaveSizes = false;
    std::size_t LastRebuilds = 0;
    uint64_t NextVersion = 0;
};
