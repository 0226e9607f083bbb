// One scene with an object of every category, drawn plainly and selected, against golden pictures; and a
// click through the display's own picking.
#include "GLTestSupport.h"

#include "TavikCategories.h"
#include "TavikDrawList.h"
#include "TavikViewTransforms.h"

namespace {

// Each Add gets a category, its list of vectors and, in some calls, a colour. Colours with alpha
// below 1 make translucent objects.
void BuildEveryCategory(tGLWorld& w) {
    // Far enough out that every object is in the picture.
    w.Camera.SetPosition({110, -150, 110}, false);
    w.Camera.SetLookPosition({0, 0, 0}, false);
    w.Add(kCategoryVariable, {{3, 0, 0}});
    w.Add(kCategoryPoint, {{-30, -30, 5}});
    w.Add(kCategoryVector, {{0, 10, 10}, {-30, -20, 0}}, {0.2f, 0.2f, 0.9f, 1});
    w.Add(kCategoryLinePointVector, {{0, 0, 25}, {1, 1, 0}}, {0.1f, 0.6f, 0.1f, 1});
    w.Add(kCategoryLinePointPoint, {{0, -40, 0}, {10, -40, 10}});
    w.Add(kCategorySegmentPointPoint, {{-20, 30, 0}, {-10, 40, 10}});
    w.Add(kCategorySegmentPointVector, {{-25, 25, 0}, {0, 0, 12}});
    w.Add(kCategoryPlanePointPointPoint, {{30, 30, 10}, {40, 30, 10}, {30, 40, 15}},
          {0.9f, 0.8f, 0.2f, 0.6f});
    w.Add(kCategorySpherePointRadius, {{20, -20, 5}, {5, 0, 0}}, {0.2f, 0.7f, 0.9f, 1});
    w.Add(kCategoryCylinderPointVectorRadius, {{-35, 0, 0}, {0, 0, 1}, {2, 0, 0}}, {0.6f, 0.3f, 0.8f, 0.7f});
    // With no colour given, this object is drawn in the default colour.
    w.Add(kCategoryConePointVectorLengthRadiusRadius,
          {{0, 20, 0}, {0, 0, 1}, {8, 0, 0}, {4, 0, 0}, {1, 0, 0}});
    w.Add(kCategoryConePointVectorAngle, {{10, 35, 0}, {0, 0, 1}, {10, 0, 0}}, {0.9f, 0.5f, 0.1f, 0.5f});
    w.Add(kCategoryDoubleConePointVectorAngle, {{35, -35, 0}, {1, 0, 1}, {8, 0, 0}},
          {0.3f, 0.9f, 0.5f, 0.5f});
    w.Add(kCategoryCuboidPointVectorDimension, {{25, 10, 5}, {1, 1, 1}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}});
    w.Add(kCategoryCuboidPointPoint, {{-10, -10, 0}, {-4, -4, 6}}, {0.5f, 0.5f, 0.5f, 1});
    w.Add(kCategoryTrianglePointPointPoint, {{0, 0, 0}, {10, 0, 5}, {0, 10, 5}}, {0.9f, 0.2f, 0.6f, 1});
    w.Add(kCategoryQuadranglePointVectorVectorVector, {{-20, 0, 10}, {8, 0, 0}, {8, 8, 4}, {0, 8, 0}});
    w.Add(kCategoryCirclePointVectorRadius, {{10, -10, 15}, {0, 1, 1}, {6, 0, 0}}, {0.1f, 0.3f, 0.9f, 1});
    w.Add(kCategoryDistance, {{14.142f, 0, 0}, {-10, -30, 0}, {0, -20, 10}});
    w.Add(kCategoryAngle, {{90, 0, 0}, {1.5708f, 0, 0}, {20, 20, 0}, {1, 0, 0}, {0, 1, 0}});
    w.Add(kCategoryText2D, {{0, -10, 20}});
    w.Add(kCategoryText3D, {{-10, 10, 20}});
    w.Add(kCategoryTextScaleXAxis, {{0, 0, 0}}, {0, 0, 0, 1});
}

TEST(AllCategories, EveryCategoryDrawnMatchesItsGoldenPicture) {
    tGLWorld world;
    // The test stops here when the world reports no usable OpenGL context.
    K3D_REQUIRE_GL(world);
    BuildEveryCategory(world);
    // The first frame of the scene is compared with the golden picture named all_categories.
    EXPECT_TRUE(MatchesGolden(world.Frame(), "all_categories"));
}

TEST(AllCategories, EveryCategorySelectedMatchesItsGoldenPicture) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    BuildEveryCategory(world);
    // Every object, found by its name, is selected before the frame is drawn.
    for (const tObjectData& o : world.Objects.GetObjects()) world.Objects.SetSelected(o.Name, true);
    EXPECT_TRUE(MatchesGolden(world.Frame(), "all_categories_selected"));
}

TEST(AllCategories, DisplayPicksTheSphereUnderTheClick) {
    tGLWorld world;
    K3D_REQUIRE_GL(world);
    // Clearing the store first leaves only the two spheres that are added next.
    world.Objects.DeleteAllObjects();
    const std::string sphere = world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {5, 0, 0}});
    // A larger hidden sphere around the same centre covers the visible one, so picking must pass
    // over hidden objects.
    const std::string hidden = world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {6, 0, 0}});
    world.Objects.SetVisible(hidden, false);
    // A frame is drawn before picking starts.
    world.Frame();
    tDirect3DDisplay& d = world.Display();
    // The projected centre of the look point is the view's centre.
    d.StartPicking(d.D3DDisplayWidth / 2, d.D3DDisplayHeight / 2);
    // The list starts with a stale entry, so the check below shows that GetPickedItemNames
    // replaces the contents rather than appending to them.
    std::vector<std::string> names{"stale"};
    d.GetPickedItemNames(names);
    EXPECT_EQ(d.GetPickedItemsCount(), 1);
    EXPECT_EQ(names, std::vector<std::string>{sphere});
    // The corner pixel (2, 2) is off both spheres, so nothing is picked.
    d.StartPicking(2, 2);
    EXPECT_EQ(d.GetPickedItemsCount(), 0);
}

} // namespace
