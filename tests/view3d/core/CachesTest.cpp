// The caches of the 3D view: the bounded least-recently-used cache, the generated meshes kept for visible
// objects, and draw lists that are rebuilt only for the objects that changed.
#include "TavikCategories.h"
#include "TavikDrawListCache.h"
#include "TavikLruCache.h"
#include "TavikMath.h"
#include "TavikMeshLibrary.h"
#include "TavikObjectsProcedures.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// ---- The cache itself: a table of steps on a cache of capacity 2 ----

struct tLruStep {
    // The label printed with every failed expectation, to show which step of the table broke.
    const char* Step;
    char Op;                   // 'i' insert, 'f' find, 'n' next frame
    int Key;
    std::vector<int> Expected; // the keys kept afterwards, in any order
};

// A capacity of 2 keeps the table short: the third distinct key already forces a choice between
// eviction and keeping the frame's entries.
class LruCacheSteps : public ::testing::Test {
  protected:
    tLruCache<int, std::string> cache{2};
    bool Has(int k) const { return cache.Contains(k); }
};

TEST_F(LruCacheSteps, EvictsTheLeastRecentlyUsedButNeverWhatTheFrameUses) {
    const std::vector<tLruStep> steps = {
        {"first entry", 'i', 1, {1}},
        {"second entry", 'i', 2, {1, 2}},
        {"a new frame forgets nothing within the capacity", 'n', 0, {1, 2}},
        {"using 1 makes 2 the oldest", 'f', 1, {1, 2}},
        {"a third entry pushes out the oldest", 'i', 3, {1, 3}},
        {"all of this frame's entries stay, beyond the capacity", 'i', 4, {1, 3, 4}},
        {"the next frame trims back to the capacity, oldest first", 'n', 0, {3, 4}},
        {"using 3 again", 'f', 3, {3, 4}},
        {"and the unused 4 goes first", 'i', 5, {3, 5}},
        {"a miss changes nothing", 'f', 9, {3, 5}},
    };
    // Each step runs its operation and then checks the exact size and the presence of every
    // expected key, so an extra kept key fails as well as a missing one.
    for (const tLruStep& s : steps) {
        if (s.Op == 'i') cache.Insert(s.Key, std::to_string(s.Key));
        if (s.Op == 'f') {
            const std::string* found = cache.Find(s.Key);
            // Key 9 is never inserted, so it is the only lookup expected to miss.
            const bool kept = s.Key != 9;
            EXPECT_EQ(found != nullptr, kept) << s.Step;
            if (found && kept) {
                EXPECT_EQ(*found, std::to_string(s.Key)) << s.Step;
            }
        }
        if (s.Op == 'n') cache.NextFrame();
        EXPECT_EQ(cache.Size(), s.Expected.size()) << s.Step;
        for (int k : s.Expected) EXPECT_TRUE(Has(k)) << s.Step << ": key " << k;
    }
    // The three evictions are key 2 when 3 is inserted, key 1 at the trimming NextFrame, and key 4
    // when 5 is inserted.
    EXPECT_EQ(cache.Evictions(), 3u);
}

TEST(LruCache, InsertingAKeyAgainReplacesItsValueInPlace) {
    tLruCache<int, int> cache(1);
    cache.Insert(7, 1);
    // Insert's result compares equal to the new value 2, and neither the size nor the eviction
    // count grows for a repeated key.
    EXPECT_EQ(cache.Insert(7, 2), 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Evictions(), 0u);
}

// ---- Generated meshes: frustums, tori and 3D texts ----

tDrawItem Frustum(Single r1, Single r2, Single length) {
    tDrawItem item;
    item.Kind = tDrawItemKind::Frustum;
    item.Radius1 = r1;
    item.Radius2 = r2;
    item.Length = length;
    return item;
}

TEST(MeshLibrary, KeepsTheMeshOfAVisibleObjectWhileGlidingValuesComeAndGo) {
    // With a capacity of 4, the gliding frustum gets a new length each frame, so without
    // frame-aware eviction the visible frustum could be pushed out and regenerated.
    tMeshLibrary library(4);
    const tDrawItem visible = Frustum(2, 1, 5);
    const auto first = library.Generated(visible);
    for (int frame = 0; frame < 50; ++frame) {
        library.NextFrame();
        // The visible object is drawn every frame; another one glides through new sizes.
        EXPECT_EQ(library.Generated(visible), first) << "frame " << frame;
        library.Generated(Frustum(1, 1, 1 + 0.1f * Single(frame)));
        // The bound of 5 allows the count to go one over the capacity within a frame. The
        // NextFrame at the end must bring it back to 4.
        EXPECT_LE(library.GeneratedCount(), 5u);
    }
    library.NextFrame();
    EXPECT_LE(library.GeneratedCount(), 4u);
}

// The renderer keeps its uploaded copy; the library keeps nothing for it, but lends what it already keeps.
TEST(MeshLibrary, MeshesForTheRendererAreNotKeptTwice) {
    tMeshLibrary library;
    const tDrawItem frustum = Frustum(2, 1, 5);
    // GeneratedUnkept still builds a mesh, but GeneratedCount stays 0 because the library does not
    // store it.
    const auto lent = library.GeneratedUnkept(frustum);
    ASSERT_TRUE(lent);
    EXPECT_GT(lent->TriangleCount(), 0u);
    EXPECT_EQ(library.GeneratedCount(), 0u);
    const auto kept = library.Generated(frustum);
    EXPECT_NE(kept, lent);
    EXPECT_EQ(kept->Indices, lent->Indices) << "the same mesh either way";
    // Once the mesh is kept, the unkept request returns that same stored handle instead of
    // building another copy.
    EXPECT_EQ(library.GeneratedUnkept(frustum), kept);
    EXPECT_EQ(library.GeneratedCount(), 1u);
}

TEST(MeshLibrary, AThreeDimensionalTextIsMadeOnceAndItsDepthBelongsToThePlacement) {
    tMeshLibrary library;
    tDrawItem text;
    text.Kind = tDrawItemKind::Text3D;
    text.Text = "Maß";
    text.Length = 0.1f;
    const auto mesh = library.Generated(text);
    text.Length = 0.45f; // the selection look's deeper text
    // Only the depth (Length) differs, and the same mesh comes back, so the text mesh does not
    // depend on Length.
    EXPECT_EQ(library.Generated(text), mesh);
    // One unit deep; the placement scales it to the item's depth.
    tVector3f lo, hi;
    library.LocalBounds(text, lo, hi);
    EXPECT_FLOAT_EQ(lo.z, 0);
    EXPECT_FLOAT_EQ(hi.z, 1);
    const tMatrix4f world = ItemWorldTransform(text);
    const tMatrix4f flat = WorldTransform({1, 1, 1}, text.Direction, text.Position);
    // Transforming the local point (0, 0, 1) with the item's world transform should give length
    // 0.45, the item's depth. With a unit-scale transform of the same direction and position it
    // should give length 1.
    const tVector3f deep = Vec3TransformCoord({0, 0, 1}, world), unit = Vec3TransformCoord({0, 0, 1}, flat);
    EXPECT_NEAR(VectorLength(deep), 0.45f, 1e-5);
    EXPECT_NEAR(VectorLength(unit), 1, 1e-5);
}

// The cone combines non-uniform scale, an oblique direction and an offset position, which is where
// a sphere that is too small would show.
TEST(MeshLibrary, BoundingSpheresHoldEveryPointOfTheirShape) {
    tMeshLibrary library;
    tDrawItem cone;
    cone.Kind = tDrawItemKind::Mesh;
    cone.Mesh = tStockMesh::Cone;
    cone.Scale = {2, 3, 7};
    cone.Direction = {1, -2, 0.5f};
    cone.Position = {4, 5, 6};
    tDrawItem torus;
    torus.Kind = tDrawItemKind::Torus;
    torus.Radius1 = 0.5f;
    torus.Radius2 = 4;
    torus.Direction = {0, 1, 1};
    for (const tDrawItem& item : {cone, torus, Frustum(3, 0.5f, 6)}) {
        const tMatrix4f world = ItemWorldTransform(item);
        const tBoundingSphere s = library.BoundsOf(item, world);
        ASSERT_GT(s.Radius, 0);
        // Stock meshes and generated meshes are looked up from different places, so each vertex is
        // taken from the source that BoundsOf used.
        const tMesh& mesh = item.Kind == tDrawItemKind::Mesh ? library.Stock(item.Mesh) : *library.Generated(item);
        for (const tMeshVertex& v : mesh.Vertices) {
            const tVector3f p = Vec3TransformCoord(v.Position, world);
            EXPECT_LE(VectorLength(SubtractVectors(p, s.Centre)), s.Radius);
        }
    }
}

// ---- Draw lists kept between frames ----

class DrawListCacheTest : public ::testing::Test {
  protected:
    // Five sphere objects are created with distinct slot-1 vectors, so that each one produces
    // different draw items. The initial Refresh builds all their entries before any test step.
    DrawListCacheTest() : store(rng) {
        for (int i = 0; i < 5; ++i) {
            const std::string name = store.CreateNewObject("S", kCategorySpherePointRadius);
            store.SetVector(name, 1, {Single(i), 0, 0}, false);
            store.SetVector(name, 2, {1, 0, 0}, false);
            names.push_back(name);
        }
        cache.Refresh(store, sizes, meshes);
    }
    // One version per cache entry, in list order. A rebuilt entry shows up as a changed version.
    std::vector<uint64_t> Versions() const {
        std::vector<uint64_t> v;
        for (size_t i = 0; i < cache.Size(); ++i) v.push_back(cache.At(i).Version);
        return v;
    }

    tRandomGenerator rng;
    tObjectControls store;
    tScene scene;
    tDrawSizes sizes = DrawSizesOf(scene);
    tMeshLibrary meshes;
    tDrawListCache cache;
    std::vector<std::string> names;
};

TEST_F(DrawListCacheTest, OnlyTheObjectThatChangedIsRebuilt) {
    ASSERT_EQ(cache.Size(), store.GetObjects().size());
    const std::vector<uint64_t> before = Versions();
    cache.Refresh(store, sizes, meshes);
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 0u);
    EXPECT_EQ(Versions(), before);

    store.SetVector(names[2], 2, {3, 0, 0}, false);
    cache.Refresh(store, sizes, meshes);
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 1u);
    const std::vector<uint64_t> after = Versions();
    // Entries line up with the store's objects by index, so exactly the entry named names[2] must
    // carry a new version.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] != before[i], store.GetObjects()[i].Name == names[2]);
    // The first item's x scale follows the new slot-2 value of 3, which shows that the rebuild
    // used the changed input.
    EXPECT_FLOAT_EQ(cache.At(3).Items[0].Scale.x, 3); // the default plane comes first

    // Selecting and highlighting change the selection pass, not the object pass.
    store.SetSelected(names[0], true);
    store.SetHighlighted(names[1]);
    cache.Refresh(store, sizes, meshes);
    // Zero rebuilds here confirms that the selection and highlight flags are not part of the
    // object pass's inputs.
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 0u);
}

TEST_F(DrawListCacheTest, CreatingDeletingAndRenamingRebuildOnlyTheObjectsConcerned) {
    store.DeleteObject(names[1]);
    cache.Refresh(store, sizes, meshes);
    // Deleting only drops an entry: the remaining entries keep their builds and stay in the
    // store's order.
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 0u);
    ASSERT_EQ(cache.Size(), store.GetObjects().size());
    for (size_t i = 0; i < cache.Size(); ++i) EXPECT_EQ(cache.At(i).Inputs.Name, store.GetObjects()[i].Name);

    store.CreateNewObject("neu", kCategoryPoint);
    cache.Refresh(store, sizes, meshes);
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 1u);

    store.ChangeName(names[3], "umbenannt");
    cache.Refresh(store, sizes, meshes);
    // The name is part of an entry's inputs (Inputs.Name), so a rename counts as a change for that
    // object only.
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 1u);
}

TEST_F(DrawListCacheTest, InvalidObjectsAreNotRebuiltEveryFrameAndNewSizesRebuildAll) {
    store.SetVector(names[4], 2, NaNVector(), false);
    cache.Refresh(store, sizes, meshes);
    // The first refresh rebuilds the object whose slot became NaN. The second one must not, even
    // though NaN compares unequal to itself.
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 1u);
    cache.Refresh(store, sizes, meshes);
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), 0u) << "NaN slots must compare as unchanged";

    tDrawSizes thicker = sizes;
    thicker.LineWidth *= 2;
    cache.Refresh(store, thicker, meshes);
    // Changing the draw sizes rebuilds every entry, the default plane included, so the count
    // equals the store's full object count.
    EXPECT_EQ(cache.RebuildsOfLastRefresh(), store.GetObjects().size());
}

} // namespace
