// Clicks in the 3D view without a graphics device: the pick ray, hits against the pick shapes of the draw
// lists in store order, hidden and unselectable objects, the outcome of 0, 1 or several hits per mouse
// button, and the click-or-drag threshold.
#include "TavikCameraProcedures.h"
#include "TavikCategories.h"
#include "TavikMath.h"
#include "TavikObjectsProcedures.h"
#include "TavikPicking.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"
#include "TavikTextMesh.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

namespace {

using tNames = std::vector<std::string>;

// A 200 × 100 view looking from (50, 0, 0) at the origin: the centre pixel's ray runs along the x axis.
class PickingTest : public ::testing::Test {
  protected:
    // Tests picking in the 3D view on a 200 × 100 perspective view that looks from (50, 0, 0) at
    // the origin, so the centre pixel's ray runs along the scene's x axis. Each test starts from
    // an emptied store. Add creates an object and fills its vector slots from slot 1 upward, and
    // Pick asks the picker for the hits at a pixel, by default the centre (100, 50). The draw
    // sizes come from a default scene, and the selection is bound to the fixture's store. A
    // parametrised fixture built on this one feeds click outcomes through DecidePickOutcome and
    // ApplyPickOutcome; separate tests cover the menu contents, the menu item height and the
    // threshold between a click and a drag.
    PickingTest() : store(rng), selection(store) {
        store.DeleteAllObjects();
        view.Viewport = {0, 0, 200, 100, 0, 1};
        view.Projection = FrameProjection(45, 200, 100);
        view.View = FrameView({50, 0, 0}, {0, 0, 0});
    }

    std::string Add(const std::string& name, const char* category, std::initializer_list<tVector3f> slots) {
        const std::string made = store.CreateNewObject(name, category);
        int k = 1;
        // The slots are numbered from 1, in the order they are listed.
        for (const auto& v : slots) store.SetVector(made, k++, v, false);
        return made;
    }
    tNames Pick(int x = 100, int y = 50) { return picker.PickObjects(store, sizes, view, x, y); }

    // The order of these fields matters: store is built from rng and selection from store in the
    // constructor's initialiser list, and members are initialised in the order they are declared.
    tRandomGenerator rng;
    tObjectControls store;
    tSelection selection;
    tScene scene;
    // The sizes are taken once from a default scene when the fixture is built.
    tDrawSizes sizes = DrawSizesOf(scene);
    tPickView view;
    tPicker picker;
};

TEST_F(PickingTest, RayStartsAtTheEyeAndPointsThroughThePixel) {
    const tPickRay centre = ComputePickRay(100, 50, view);
    const tVector3f eye = SceneToView({50, 0, 0});
    EXPECT_NEAR(centre.Origin.x, eye.x, 1e-3);
    EXPECT_NEAR(centre.Origin.y, eye.y, 1e-3);
    EXPECT_NEAR(centre.Origin.z, eye.z, 1e-3);
    EXPECT_NEAR(VectorLength(centre.Direction), 1, 1e-5);
    // Towards the origin: scene −x is view −y.
    EXPECT_NEAR(centre.Direction.y, -1, 1e-4);
    // A pixel above the centre looks upwards.
    EXPECT_GT(ComputePickRay(100, 10, view).Direction.z, 0.1);
}

TEST_F(PickingTest, RayThroughTheCentreOfASphereHitsItAndOnePastItMisses) {
    // The sphere sits at the origin; the x component of slot 2 is its radius, 2.
    Add("s", kCategorySpherePointRadius, {{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(Pick(), tNames{"s"});
    // Pixels 45 rows or 95 columns from the centre pass well outside the sphere.
    EXPECT_TRUE(Pick(100, 5).empty());
    EXPECT_TRUE(Pick(195, 50).empty());
}

TEST_F(PickingTest, OverlappingObjectsAreHitInStoreOrderNotByDistance) {
    // The sphere lies behind the origin as seen from the eye, yet it comes first in the results
    // because it was created first.
    Add("far", kCategorySpherePointRadius, {{-10, 0, 0}, {2, 0, 0}});
    Add("near", kCategoryPoint, {{10, 0, 0}});
    EXPECT_EQ(Pick(), (tNames{"far", "near"}));
}

TEST_F(PickingTest, EveryPickShapeCountsSoAnObjectMayBeHitTwice) {
    // Both edges from the corner at the origin lie under the click (each with its own margin).
    tMaterial open = MakeMaterial(1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 10, false);
    // The corner at the origin lies on the ray, and two of the edges meet there. The third edge,
    // at y = 10, stays far from the ray.
    const std::string t = Add("t", kCategoryTrianglePointPointPoint, {{0, 0, 0}, {0, 10, 1}, {0, 10, -1}});
    store.SetMaterial(t, open);
    EXPECT_EQ(Pick(), (tNames{"t", "t"}));
    // Filled, the triangle itself is the one target.
    open.solid = true;
    store.SetMaterial(t, open);
    // These corners put the origin inside the face. Its nearest edges, for example z = 2y − 10,
    // lie about 10/√5 ≈ 4.5 units away.
    store.SetVector(t, 1, {0, 0, -10}, false);
    store.SetVector(t, 2, {0, 10, 10}, false);
    store.SetVector(t, 3, {0, -10, 10}, false);
    EXPECT_EQ(Pick(), tNames{"t"});
}

TEST_F(PickingTest, HiddenAndUnselectableObjectsAreNeverHit) {
    const std::string s = Add("s", kCategorySpherePointRadius, {{0, 0, 0}, {2, 0, 0}});
    const std::string p = Add("p", kCategoryPoint, {{0, 0, 0}});
    store.SetVisible(s, false);
    EXPECT_EQ(Pick(), tNames{"p"});
    // With this special description, p stops being pickable even though it stays visible.
    store.SetSpecialDescription(p, "KOORDINATENBESCHRIFTUNG");
    EXPECT_TRUE(Pick().empty());
}

TEST_F(PickingTest, DegenerateObjectsCannotBeClicked) {
    // A zero vector and a cone whose angle is 90 have nothing that can be hit.
    Add("v", kCategoryVector, {{0, 0, 0}, {0, 0, 0}});
    Add("c", kCategoryConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {90, 0, 0}});
    EXPECT_TRUE(Pick().empty());
}

TEST_F(PickingTest, EveryCategoryCanBeHitWhereItIsDrawn) {
    struct tCase {
        const char* Category;
        std::vector<tVector3f> Slots;
    };
    // The slots of each case put some part of the shape on the x axis, where the centre ray
    // passes.
    const std::vector<tCase> cases = {
        {kCategoryVector, {{0, 0, 8}, {0, 0, -4}}},
        {kCategoryLinePointVector, {{0, 0, 0}, {0, 1, 0}}},
        {kCategoryLinePointPoint, {{0, -1, 0}, {0, 1, 0}}},
        {kCategorySegmentPointPoint, {{0, -1, 0}, {0, 1, 0}}},
        {kCategorySegmentPointVector, {{0, -1, 0}, {0, 2, 0}}},
        {kCategoryPlanePointVector, {{0, 0, 0}, {1, 0, 0}}},
        {kCategorySpherePointVector, {{0, 0, 0}, {1, 1, 0}}},
        {kCategoryCylinderPointVectorRadius, {{0, 0, 0}, {0, 0, 1}, {2, 0, 0}}},
        {kCategoryConePointVectorLengthRadiusRadius,
         {{0, 0, -1}, {0, 0, 1}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {kCategoryConePointVectorAngle, {{0, 0, -5}, {0, 0, 1}, {30, 0, 0}}},
        {kCategoryDoubleConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {30, 0, 0}}},
        {kCategoryCuboidPointVectorDimension, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {kCategoryCuboidPointPoint, {{-1, -1, -1}, {1, 1, 1}}},
        {kCategoryTrianglePointVectorVector, {{0, -2, -2}, {0, 6, 0}, {0, 0, 6}}},
        {kCategoryQuadranglePointVectorVectorVector, {{0, -2, -2}, {0, 4, 0}, {0, 4, 4}, {0, 0, 4}}},
        {kCategoryCirclePointVectorRadius, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {kCategoryDistance, {{2, 0, 0}, {0, -3, 0}, {0, 3, 0}}},
        {kCategoryAngle, {{90, 0, 0}, {0, 0, 0}, {0, -1, -1}, {0, 1, 0}, {0, 0, 1}}},
        {kCategoryText2D, {{0, 0, 0}}},
        {kCategoryText3D, {{0, 0, 0}}},
        {kCategoryTextScaleYAxis, {{0, 0, 0}}},
    };
    for (const auto& c : cases) {
        store.DeleteAllObjects();
        // Add takes an initializer_list, which cannot be built from a vector, so the object is
        // created with no slots and the slots are filled one by one afterwards.
        std::initializer_list<tVector3f> none{};
        // Its lower left corner is lit, so that a 3D text is hit at its anchor.
        const std::string name = Add("L", c.Category, none);
        for (size_t k = 0; k < c.Slots.size(); ++k) store.SetVector(name, int(k) + 1, c.Slots[k], false);
        tMaterial m = store.GetMaterial(name);
        // Every shape is made solid, so a filled face is also a target, not only its outline.
        m.solid = true;
        store.SetMaterial(name, m);
        if (std::string(c.Category) == kCategoryText3D) {
            // Aim at the middle of one triangle of the L's face, wherever the placement turns it.
            const tMesh letter = tTextMeshBuilder().Build("L");
            ASSERT_GE(letter.Indices.size(), 3u);
            // The z offset of 0.05 lifts the aim off the letter's base plane toward its face.
            tVector3f aim{0, 0, 0.05f};
            for (int k = 0; k < 3; ++k) {
                aim.x += letter.Vertices[letter.Indices[size_t(k)]].Position.x / 3;
                aim.y += letter.Vertices[letter.Indices[size_t(k)]].Position.y / 3;
            }
            const tMatrix4f world = WorldTransform({1, 1, 1}, {-1, 1, 0}, {0, 0, 0});
            const tVector3f v = Vec3TransformCoord(aim, world);
            // The x and y components are swapped to turn the transformed position into the scene
            // point the eye is framed on.
            const tVector3f target{v.y, v.x, v.z};
            // The eye sits 50 units along +x from the target, as the fixture's default view does.
            // The default view is restored afterwards because later cases share it.
            view.View = FrameView(AddVectors(target, {50, 0, 0}), target);
            EXPECT_EQ(Pick(), tNames{name});
            view.View = FrameView({50, 0, 0}, {0, 0, 0});
            continue;
        }
        const tNames hits = Pick();
        if (std::string(c.Category) == kCategoryTextScaleYAxis) {
            // The ray along x passes no label of the y axis; one at y = 10 is 10 units to the side.
            EXPECT_TRUE(hits.empty());
            // Looking along x at y = 10 and z = 0.9 hits exactly one label.
            view.View = FrameView({50, 10, 0.9f}, {0, 10, 0.9f});
            EXPECT_EQ(Pick().size(), 1u) << c.Category;
            view.View = FrameView({50, 0, 0}, {0, 0, 0});
            continue;
        }
        EXPECT_FALSE(hits.empty()) << c.Category;
        // Planes reach across the whole view.
        if (std::string(c.Category) != kCategoryPlanePointVector) {
            // Pixel (2, 98) is near the corner of the view, where only a plane still reaches.
            EXPECT_TRUE(Pick(2, 98).empty()) << c.Category;
        }
    }
}

TEST_F(PickingTest, VariableBoxesAreHitByTheirScreenCorner) {
    Add("a", kCategoryVariable, {{1, 0, 0}});
    Add("b", kCategoryVariable, {{2, 0, 0}});
    // The variables' boxes are stacked down from the top-left corner in store order, so the box at
    // row 10 belongs to a and the box at row 60 to b.
    EXPECT_EQ(Pick(10, 10), tNames{"a"});
    EXPECT_EQ(Pick(10, 60), tNames{"b"});
    // At the right edge of the view there is no box.
    EXPECT_TRUE(Pick(190, 10).empty());
    // A hidden variable has no box, so the next one moves up into its place.
    store.SetVisible("a", false);
    EXPECT_EQ(Pick(10, 10), tNames{"b"});
}

// ---- Outcomes ----

struct tOutcomeCase {
    const char* Name;
    // These are the names under the click, in the order the picker returned them.
    tNames Hits;
    // True for the right mouse button.
    bool Right;
    // These names are selected before the click.
    tNames Before;
    tPickOutcomeKind Kind;
    tNames After; // after applying (menus: after choosing the first entry)
};

class PickOutcomeTest : public PickingTest, public ::testing::WithParamInterface<tOutcomeCase> {};

TEST_P(PickOutcomeTest, ChangesTheSelection) {
    const tOutcomeCase& c = GetParam();
    // All three points lie at the origin; each case supplies its own hits, so where the points lie
    // does not matter.
    for (const char* n : {"a", "b", "c"}) Add(n, kCategoryPoint, {{0, 0, 0}});
    for (const auto& n : c.Before) selection.ToggleObjectNameSelected(n);
    const tPickOutcome outcome = DecidePickOutcome(c.Hits, c.Right);
    EXPECT_EQ(outcome.Kind, c.Kind);
    ApplyPickOutcome(selection, outcome);
    if (outcome.Kind == tPickOutcomeKind::Menu) {
        // A menu outcome leaves the selection alone; the test then picks the first menu entry with
        // the same button.
        EXPECT_EQ(selection.GetSelectedObjectNames(), c.Before) << "a menu changes nothing until chosen";
        ApplyPickChoice(selection, outcome.MenuNames.front(), c.Right);
    }
    EXPECT_EQ(selection.GetSelectedObjectNames(), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PickOutcomeTest,
    ::testing::Values(
        tOutcomeCase{"NothingLeftClears", {}, false, {"a", "b"}, tPickOutcomeKind::ClearSelection, {}},
        tOutcomeCase{"NothingRightClears", {}, true, {"a"}, tPickOutcomeKind::ClearSelection, {}},
        tOutcomeCase{"OneLeftReplaces", {"c"}, false, {"a", "b"}, tPickOutcomeKind::Toggle, {"c"}},
        tOutcomeCase{
            "OneLeftOnSelectedStillSelects", {"a"}, false, {"a", "b"}, tPickOutcomeKind::Toggle, {"a"}},
        tOutcomeCase{"OneRightAdds", {"c"}, true, {"a"}, tPickOutcomeKind::Toggle, {"a", "c"}},
        tOutcomeCase{"OneRightRemoves", {"a"}, true, {"a", "b"}, tPickOutcomeKind::Toggle, {"b"}},
        tOutcomeCase{"ManyLeftChoiceReplaces", {"b", "c"}, false, {"a"}, tPickOutcomeKind::Menu, {"b"}},
        tOutcomeCase{"ManyRightChoiceToggles", {"a", "c"}, true, {"a", "b"}, tPickOutcomeKind::Menu, {"b"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PickOutcome, MenuListsEachNameOnceInOrderOfTheHits) {
    // Repeated names are dropped, each keeping the place of its first hit. A raw & in a name is
    // kept in the menu names.
    const tPickOutcome o = DecidePickOutcome({"line", "plane", "line", "A&B", "plane"}, false);
    EXPECT_EQ(o.Kind, tPickOutcomeKind::Menu);
    EXPECT_EQ(o.MenuNames, (tNames{"line", "plane", "A&B"}));
    // Two labels of one axis object: a menu with a single entry.
    EXPECT_EQ(DecidePickOutcome({"x", "x"}, true).MenuNames, tNames{"x"});
}

TEST(PickOutcome, MenuItemsAreHalfAgainAsHighAndCaptionsLoseTheirAccelerators) {
    EXPECT_EQ(PickMenuItemHeight(20), 30);
    // Heights are 1.5 times the input, rounded half to even: 17 → 25.5 → 26 and 19 → 28.5 → 28.
    EXPECT_EQ(PickMenuItemHeight(17), 26); // 25.5 to the even neighbour
    EXPECT_EQ(PickMenuItemHeight(19), 28); // 28.5 likewise
    // Each single & is removed, and so is each of the two in "&&", which leaves two spaces.
    EXPECT_EQ(RemoveAccelerators("&Kugel && Co"), "Kugel  Co");
}

TEST(PickClick, AReleaseWithinFivePixelsIsAClickAndFurtherIsADrag) {
    struct tCase {
        int dx, dy;
        bool click;
    };
    // (5, −5) is about 7.07 pixels away yet still a click, while 6 pixels along one axis is a
    // drag. The limit therefore holds on each axis separately and is not a radius of 5.
    for (const tCase c : {tCase{0, 0, true}, tCase{5, -5, true}, tCase{-5, 5, true}, tCase{6, 0, false},
                          tCase{0, -6, false}}) {
        // Each case uses a fresh camera, so no earlier drag carries over.
        tCamera camera;
        camera.StartManualRotation(100, 100);
        camera.ManualRotation(100 + c.dx, 100 + c.dy);
        EXPECT_EQ(camera.PickingAfterRotationAllowed(), c.click) << c.dx << "," << c.dy;
    }
}

} // namespace
