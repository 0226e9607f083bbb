// Draw lists of variables, points, planes and spheres, the selection look and the invalid-object boxes.
#include "TavikCategories.h"
#include "TavikDrawList.h"
#include "TavikMath.h"
#include "TavikSceneProcedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Each test gets a fresh default scene, and sizes is computed from it when the fixture is built.
// Members initialise in declaration order, so sizes must stay declared after scene or it would
// read an unconstructed scene.
class DrawListTest : public ::testing::Test {
  protected:
    tScene scene;
    tDrawSizes sizes = DrawSizesOf(scene);

    // Fills Vectors from index 0 in the order listed and leaves later slots at their defaults.
    // Every object gets the same material and an enabled texture, so tests can compare draw items
    // against them.
    static tObjectData Object(const char* category, std::initializer_list<tVector3f> slots) {
        tObjectData o;
        o.Name = "obj";
        o.Category = category;
        int k = 0;
        for (const auto& v : slots) o.Vectors[size_t(k++)] = v;
        o.Material = MakeMaterial(0.2f, 0.4f, 0.6f, 0.8f, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 255, true);
        o.Texture = {true, "TEXTURE_ASTRONOMY_EARTH"};
        return o;
    }
    // Builds into a fresh list with the fixture's sizes, so an empty result means the object draws
    // nothing.
    tDrawList Objects(const tObjectData& o) {
        tDrawList list;
        BuildObjectDrawList(o, sizes, list);
        return list;
    }
    // hl is passed through unchanged to BuildSelectionDrawList. Tests that care about the pulse
    // pass their own value instead of the 0.2 default.
    tDrawList Selection(const tObjectData& o, Single hl = 0.2f) {
        tDrawList list;
        BuildSelectionDrawList(o, sizes, hl, list);
        return list;
    }
    static int Count(const tDrawList& list, tDrawItemKind kind) {
        return int(
            std::count_if(list.begin(), list.end(), [&](const tDrawItem& i) { return i.Kind == kind; }));
    }
    // Keeps the Tag texts in list order, so comparing with a vector checks both which labels
    // appear and their order.
    static std::vector<std::string> Tags(const tDrawList& list) {
        std::vector<std::string> tags;
        for (const auto& i : list)
            if (i.Kind == tDrawItemKind::Tag) tags.push_back(i.Text);
        return tags;
    }
};

void ExpectVectorNear(const tVector3f& e, const tVector3f& a, float tol = 1e-4f) {
    EXPECT_NEAR(e.x, a.x, tol);
    EXPECT_NEAR(e.y, a.y, tol);
    EXPECT_NEAR(e.z, a.z, tol);
}

// A point yields exactly two items. The first is the untextured marker at the point, which is not
// a pick shape. The second is a pickable sphere flagged as the pick shape, scaled four times the
// marker (2.4 against 0.6).
TEST_F(DrawListTest, PointIsAMarkerWithAFatInvisiblePickSphere) {
    const tDrawList list = Objects(Object(kCategoryPoint, {{1, 2, 3}}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Mesh, tStockMesh::Point);
    ExpectVectorNear({0.6f, 0.6f, 0.6f}, list[0].Scale);
    ExpectVectorNear({1, 2, 3}, list[0].Position);
    EXPECT_TRUE(list[0].Texture.empty());
    EXPECT_FALSE(list[0].PickShape);
    EXPECT_EQ(list[1].Mesh, tStockMesh::Sphere);
    EXPECT_TRUE(list[1].PickShape);
    EXPECT_TRUE(list[1].Pickable);
    ExpectVectorNear({2.4f, 2.4f, 2.4f}, list[1].Scale);
}

// Expected normals are cross products of the inputs. For the two vectors, (2,0,0) × (0,3,0) =
// (0,0,6). For three points, (3,0,0) × (0,3,0) = (0,0,9), and the position (1,1,0) is their
// centroid, with float rounding showing in the last digit. In the last case 3z = 0 puts the plane
// through the origin.
TEST_F(DrawListTest, PlanesLieOnTheirNormalWithTheObjectTexture) {
    struct {
        const char* name;
        tObjectData object;
        tVector3f normal, position;
    } cases[] = {
        {"point, two vectors",
         Object(kCategoryPlanePointVectorVector, {{1, 1, 1}, {2, 0, 0}, {0, 3, 0}}),
         {0, 0, 6},
         {1, 1, 1}},
        {"three points",
         Object(kCategoryPlanePointPointPoint, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}),
         {0, 0, 9},
         {1.0000001f, 1.0000001f, 0}},
        {"point and normal", Object(kCategoryPlanePointVector, {{5, 0, 0}, {0, 1, 1}}), {0, 1, 1}, {5, 0, 0}},
        // 2x = 8: the plane x = 4; the zero components of n become 1e-9 first.
        {"coordinates",
         Object(kCategoryPlaneCoordinates, {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {8, 0, 0}}),
         {1, 0, 0},
         {4, 0, 0}},
        {"coordinates through the origin",
         Object(kCategoryPlaneCoordinates, {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {0, 0, 0}}),
         {0, 0, 1},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tDrawList list = Objects(c.object);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Mesh, tStockMesh::Plane);
        // The slab scale is the same for every plane kind, whatever the input vectors are.
        ExpectVectorNear({100, 100, 0.18f}, list[0].Scale);
        // Both sides are normalised, so only the direction and sign of Direction are checked, not
        // its length.
        ExpectVectorNear(NormalizeVector(c.normal), NormalizeVector(list[0].Direction));
        // The looser tolerance covers positions reached by division, such as the three-point
        // centroid.
        ExpectVectorNear(c.position, list[0].Position, 1e-3f);
        EXPECT_EQ(list[0].Texture, "TEXTURE_ASTRONOMY_EARTH");
        EXPECT_TRUE(list[0].Pickable);
    }
}

// Each case has no normal. (1,0,0) × (2,0,0) is zero, the three points are collinear, the given
// normal is the zero vector, and all three coefficients are zero. The list stays empty, without
// even a pick shape.
TEST_F(DrawListTest, DegeneratePlanesDrawNothing) {
    EXPECT_TRUE(Objects(Object(kCategoryPlanePointVectorVector, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})).empty());
    EXPECT_TRUE(Objects(Object(kCategoryPlanePointPointPoint, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}})).empty());
    EXPECT_TRUE(Objects(Object(kCategoryPlanePointVector, {{1, 1, 1}, {0, 0, 0}})).empty());
    EXPECT_TRUE(
        Objects(Object(kCategoryPlaneCoordinates, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {5, 0, 0}})).empty());
}

// The sign of the radius is dropped (−4 gives 4), a vector gives its length ((3,4,0) gives 5), and
// two points give their distance (2). A zero radius or coinciding points still draw a 0.3 sphere,
// while a zero vector draws nothing.
TEST_F(DrawListTest, SphereRadiusRules) {
    struct {
        const char* name;
        tObjectData object;
        size_t items;
        float radius;
    } cases[] = {
        {"radius", Object(kCategorySpherePointRadius, {{0, 0, 0}, {-4, 0, 0}}), 1, 4},
        {"radius 0 is drawn with 0.3", Object(kCategorySpherePointRadius, {{0, 0, 0}, {0, 0, 0}}), 1, 0.3f},
        {"vector", Object(kCategorySpherePointVector, {{0, 0, 0}, {3, 4, 0}}), 1, 5},
        {"zero vector draws nothing", Object(kCategorySpherePointVector, {{0, 0, 0}, {0, 0, 0}}), 0, 0},
        {"two points", Object(kCategorySpherePointPoint, {{1, 1, 1}, {1, 1, 3}}), 1, 2},
        {"coinciding points give 0.3", Object(kCategorySpherePointPoint, {{1, 1, 1}, {1, 1, 1}}), 1, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tDrawList list = Objects(c.object);
        ASSERT_EQ(list.size(), c.items);
        // Size and mesh are only checked when an item is expected, since an empty list has no
        // first element.
        if (c.items) {
            ExpectVectorNear({c.radius, c.radius, c.radius}, list[0].Scale);
            EXPECT_EQ(list[0].Mesh, tStockMesh::Sphere);
        }
    }
    // A sphere of radius 0 has no selection look at all.
    EXPECT_TRUE(Selection(Object(kCategorySpherePointRadius, {{0, 0, 0}, {0, 0, 0}})).empty());
    // Coinciding points behave like radius 0: no selection items, even though the object list
    // still holds the 0.3 sphere.
    EXPECT_TRUE(Selection(Object(kCategorySpherePointPoint, {{1, 1, 1}, {1, 1, 1}})).empty());
}

// Highlighted alone gives yellow diffuse with alpha 0.3 at pulse 0.2. Once also selected, green
// takes precedence in the ambient colour, and at pulse 0.5 the alpha has fallen to 0.
TEST_F(DrawListTest, SelectionColourPulsesAndPrefersGreen) {
    tObjectData o = Object(kCategoryPoint, {{0, 0, 0}});
    o.highlighted = true;
    tMaterial m = SelectionMaterial(o, 0.2f);
    EXPECT_EQ(m.diffuseR, 1); // yellow
    EXPECT_EQ(m.diffuseG, 1);
    EXPECT_EQ(m.diffuseB, 0);
    EXPECT_NEAR(m.diffuseA, 0.3, 1e-6);
    EXPECT_EQ(m.specPower, 1);
    EXPECT_TRUE(m.solid);
    o.selected = true;
    m = SelectionMaterial(o, 0.5f);
    EXPECT_EQ(m.ambientR, 0); // green when both
    EXPECT_EQ(m.ambientG, 1);
    EXPECT_EQ(m.diffuseA, 0); // max(0, 0.7 − 1)
}

// Selecting the point at (2,3,4) gives a marker enlarged to 0.9 and tinted green, a single "P"
// tag, and a drop line. The line is centred at (2,3,2), halfway between the ground and z = 4, with
// length 4.
TEST_F(DrawListTest, PointSelectionLook) {
    tObjectData o = Object(kCategoryPoint, {{2, 3, 4}});
    o.selected = true;
    const tDrawList list = Selection(o, 0.3f);
    // Only at least three items are required here; the full count is not pinned down by this test.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0].Mesh, tStockMesh::Point);
    ExpectVectorNear({0.9f, 0.9f, 0.9f}, list[0].Scale);
    EXPECT_EQ(list[0].Material.diffuseG, 1);
    EXPECT_EQ(Tags(list), std::vector<std::string>{"P"});
    // The drop line: a segment from the ground to the point, in the object's material, and its pick shape.
    const auto drop = std::find_if(list.begin(), list.end(), [](const tDrawItem& i) {
        // Filtering out pick shapes skips the drop line's own pick cylinder, which uses the same
        // mesh.
        return i.Mesh == tStockMesh::CylinderWithCaps && !i.PickShape;
    });
    ASSERT_NE(drop, list.end());
    ExpectVectorNear({2, 3, 2}, drop->Position);
    EXPECT_NEAR(drop->Scale.z, 4, 1e-5);
    // The drop line keeps the object's material rather than a selection material.
    EXPECT_EQ(drop->Material, o.Material);
}

TEST_F(DrawListTest, NoDropLineForPointsOnTheGround) {
    tObjectData o = Object(kCategoryPoint, {{2, 3, 0}});
    o.selected = true;
    // At z = 0 the drop line would have zero length, so the enlarged marker is the only Mesh item
    // left.
    EXPECT_EQ(Count(Selection(o), tDrawItemKind::Mesh), 1);
}

// Centre (10,0,0) with radius 2 yields four items: the sphere, the arrow's shaft and head, and the
// "m" tag. Shaft length 10 − L plus head length L makes exactly the vector length 10, and the
// shaft is centred at half its own length. The head sits at the tip and faces back toward the
// tail.
TEST_F(DrawListTest, RedArrowsHaveShaftAndHeadOfTheVectorSizes) {
    tObjectData o = Object(kCategorySpherePointRadius, {{10, 0, 0}, {2, 0, 0}});
    o.selected = true;
    const tDrawList list = Selection(o);
    EXPECT_EQ(Tags(list), std::vector<std::string>{"m"});
    // Sphere, red arrow (shaft and head), drop line is absent (z = 0).
    ASSERT_EQ(list.size(), 4u);
    const tDrawItem& shaft = list[1];
    const tDrawItem& head = list[2];
    EXPECT_EQ(shaft.Mesh, tStockMesh::CylinderWithCaps);
    EXPECT_EQ(head.Mesh, tStockMesh::Cone);
    EXPECT_EQ(shaft.Material.diffuseR, 1);
    EXPECT_EQ(shaft.Material.diffuseG, 0);
    EXPECT_NEAR(shaft.Scale.x, scene.ArrowWidth, 1e-6);
    EXPECT_NEAR(shaft.Scale.z, 10 - scene.VectorArrowLength, 1e-5);
    ExpectVectorNear({(10 - scene.VectorArrowLength) / 2, 0, 0}, shaft.Position);
    ExpectVectorNear({10, 0, 0}, head.Position); // apex at the tip
    ExpectVectorNear({-1, 0, 0}, NormalizeVector(head.Direction));
    EXPECT_NEAR(head.Scale.z, scene.VectorArrowLength, 1e-6);
}

TEST_F(DrawListTest, PlaneSelectionMarksFollowTheKind) {
    struct {
        const char* category;
        std::vector<std::string> tags;
    } cases[] = {
        {kCategoryPlanePointVectorVector, {"p", "v1", "v2"}},
        {kCategoryPlanePointPointPoint, {"p1", "p2", "p3"}},
        {kCategoryPlanePointVector, {"p", "n"}},
        {kCategoryPlaneCoordinates, {"p", "n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        // Every kind gets the same four slots, so only the category picks the tags. None is
        // degenerate here. (2,1,1) × (1,3,1) = (−2,−1,5). The three points give (1,−1,−2) ×
        // (0,1,−2) = (4,2,1). The normal (2,1,1) and the coefficients 1, 2, 1 are non-zero.
        tObjectData o = Object(c.category, {{1, 2, 3}, {2, 1, 1}, {1, 3, 1}, {4, 0, 0}});
        o.selected = true;
        const tDrawList list = Selection(o, 0.2f);
        EXPECT_EQ(Tags(list), c.tags);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].Mesh, tStockMesh::Plane);
        // Coordinate planes add only 0.02 to the slab thickness, where the other kinds add 0.2.
        const float extra = std::string(c.category) == kCategoryPlaneCoordinates ? 0.02f : 0.2f;
        ExpectVectorNear({100.2f, 100.2f, 0.18f + extra + 0.2f}, list[0].Scale);
    }
}

// A visible variable is one VariableBox carrying its name. Selecting it only sets SelectionColor,
// and hiding it empties both lists.
TEST_F(DrawListTest, VariablesAreBoxesOnlyWhenVisible) {
    tObjectData o = Object(kCategoryVariable, {{7, 0, 0}});
    o.Name = "a";
    tDrawList list = Objects(o);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Kind, tDrawItemKind::VariableBox);
    EXPECT_EQ(list[0].Text, "a");
    EXPECT_FALSE(list[0].SelectionColor);
    o.selected = true;
    list = Selection(o);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].SelectionColor);
    o.visible = false;
    EXPECT_TRUE(Objects(o).empty());
    EXPECT_TRUE(Selection(o).empty());
}

TEST_F(DrawListTest, InvalidObjectsAreOnlyTheirBox) {
    // Slots are numbered from 1 and mapped through SlotIndex. A NaN y in any of slots 1 to 6
    // replaces the whole drawing with one InvalidBox, even for a sphere with valid other inputs.
    for (int slot = 1; slot <= 6; ++slot) {
        tObjectData o = Object(kCategorySpherePointRadius, {{1, 1, 1}, {2, 0, 0}});
        o.Vectors[SlotIndex(slot)].y = NegativeNaN();
        EXPECT_TRUE(IsInvalidObject(o));
        tDrawList list = Objects(o);
        ASSERT_EQ(list.size(), 1u) << slot;
        EXPECT_EQ(list[0].Kind, tDrawItemKind::InvalidBox);
        o.selected = true;
        list = Selection(o);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Kind, tDrawItemKind::InvalidBox);
        EXPECT_TRUE(list[0].SelectionColor);
        o.visible = false;
        EXPECT_TRUE(Objects(o).empty());
        EXPECT_TRUE(Selection(o).empty());
    }
    tObjectData late = Object(kCategoryPoint, {{1, 1, 1}});
    late.Vectors[SlotIndex(7)].x = NegativeNaN(); // slots beyond 6 do not count
    EXPECT_FALSE(IsInvalidObject(late));
}

// An unknown category yields nothing, both unselected and selected.
TEST_F(DrawListTest, CategoriesWithoutARoutineDrawNothing) {
    EXPECT_TRUE(Objects(Object("NOT_A_CATEGORY", {{1, 1, 1}})).empty());
    tObjectData o = Object("NOT_A_CATEGORY", {{1, 1, 1}});
    o.selected = true;
    EXPECT_TRUE(Selection(o).empty());
}

} // namespace
