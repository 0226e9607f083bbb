// The object-pass draw lists of the store's objects, kept from frame to frame and rebuilt only for the
// objects whose drawing inputs changed.
#include "TavikDrawListCache.h"

#include "TavikObjectsProcedures.h"

#include <cstring>
#include <unordered_map>

// Every field is compared, visibility included, so showing or hiding an object forces a rebuild.
// The slots are compared byte for byte rather than by value, so a slot going from 0.0 to -0.0 also
// counts as a change.
bool tObjectDrawInputs::SameAs(const tObjectData& Object) const {
    return std::memcmp(Vectors.data(), Object.Vectors.data(), sizeof Vectors) == 0 &&
           Material == Object.Material && Visible == Object.visible && Name == Object.Name &&
           TextureName == Object.Texture.TextureName && Category == Object.Category &&
           SpecialDescription == Object.SpecialDescription;
}

// Take copies exactly the fields that SameAs compares, so SameAs holds after a rebuild until the
// object changes. A field added to only one of the two would either never cause a rebuild or cause
// one every frame.
void tObjectDrawInputs::Take(const tObjectData& Object) {
    Vectors = Object.Vectors;
    Material = Object.Material;
    Visible = Object.visible;
    Name = Object.Name;
    TextureName = Object.Texture.TextureName;
    Category = Object.Category;
    SpecialDescription = Object.SpecialDescription;
}

// Items, World and Bounds are parallel arrays of equal length, all refilled from scratch. A bound
// is computed with its item's world matrix, which stays identity unless the item is a placed mesh.
void tDrawListCache::Rebuild(tCachedDrawList& List, const tObjectData& Object, const tDrawSizes& Sizes,
                             tMeshLibrary& Meshes) {
    List.Inputs.Take(Object);
    List.Items.clear();
    BuildObjectDrawList(Object, Sizes, List.Items);
    List.World.assign(List.Items.size(), MatrixIdentity());
    List.Bounds.assign(List.Items.size(), tBoundingSphere{});
    for (size_t i = 0; i < List.Items.size(); ++i) {
        const tDrawItem& item = List.Items[i];
        if (IsPlacedMeshItem(item)) List.World[i] = ItemWorldTransform(item);
        List.Bounds[i] = Meshes.BoundsOf(item, List.World[i]);
    }
    // The counter is pre-incremented, so the first rebuild gets version 1. Version 0 therefore
    // means "never built", and Refresh relies on that.
    List.Version = ++NextVersion;
    ++LastRebuilds;
}

void tDrawListCache::Refresh(const tObjectControls& Objects, const tDrawSizes& Sizes, tMeshLibrary& Meshes) {
    LastRebuilds = 0;
    const std::vector<tObjectData>& objects = Objects.GetObjects();
    // On the first call HaveSizes is false, so the lists are always cleared. After a clear, every
    // object finds a default list with version 0 below and is rebuilt.
    if (!HaveSizes || !(Sizes == LastSizes)) {
        // Every list depends on the sizes.
        Lists.clear();
        LastSizes = Sizes;
        HaveSizes = true;
    }
    // When objects came or went, the kept lists are looked up by name so that they follow their objects.
    bool aligned = Lists.size() == objects.size();
    // When the count and the names match position by position, the lists stay where they are and
    // no lookup is needed.
    for (size_t i = 0; aligned && i < objects.size(); ++i) aligned = Lists[i].Inputs.Name == objects[i].Name;
    if (!aligned) {
        // A multimap is used because names can repeat. Each matched entry is erased, so a kept
        // list goes to at most one object. Objects without a match keep a default list (version
        // 0), and the lists of removed objects go away with old.
        std::unordered_multimap<std::string, size_t> byName;
        for (size_t i = 0; i < Lists.size(); ++i) byName.emplace(Lists[i].Inputs.Name, i);
        std::vector<tCachedDrawList> old = std::move(Lists);
        Lists.clear();
        Lists.resize(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            const auto it = byName.find(objects[i].Name);
            if (it == byName.end()) continue;
            Lists[i] = std::move(old[it->second]);
            byName.erase(it);
        }
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        tCachedDrawList& list = Lists[i];
        // A renamed object misses the name lookup and so gets a new list here. A moved object
        // whose name is unchanged keeps its list and is rebuilt only if its inputs differ.
        if (list.Version == 0 || !list.Inputs.SameAs(objects[i])) Rebuild(list, objects[i], Sizes, Meshes);
    }
}
