// Extruded 3D texts with umlauts and lower case drawn where their font box says, a guard on the number
// of draw calls a frame of fixed projects takes (from the device's own counters), closed solids drawn
// without their unseen inside, and round shapes drawn with fewer sides the thinner they look.
#include "GLTestSupport.h"

#include "TavikCategories.h"
#include "TavikMeshLibrary.h"
#include "TavikTextMesh.h"
#include "TavikViewTransforms.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool IsBackground(const tRgb& p) {
    return p.r > 245 && p.g > 245 && p.b > 245;
}

// A text object seen face on from the side where it reads, filling most of the view's width.
class TextFrame : public ::testing::Test {
  protected:
    tGLWorld world{320, 200};
    tDrawItem item;
    tVector3f lo, hi;

    void Show(const std::string& Text) {
        world.Objects.DeleteAllObjects();
        world.Scene.SetBackgroundColor({1, 1, 1, 1});
        const std::string name = world.Add(kCategoryText3D, {{0, 0, 0}}, {0.1f, 0.2f, 0.8f, 1});
        ASSERT_TRUE(world.Objects.ChangeName(name, Text));
        tDrawList list;
        BuildObjectDrawList(*world.Objects.FindObject(Text), DrawSizesOf(world.Scene), list);
        ASSERT_EQ(list.size(), 1u);
        item = list[0];
        tTextMeshBuilder().Bounds(Text, lo, hi);
        const tMatrix4f placed = ItemWorldTransform(item);
        const tVector3f centre = Vec3TransformCoord({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 1}, placed);
        const tVector3f facing = Vec3Normalize(Vec3TransformNormal({0, 0, 1}, placed));
        // The view frame has x and y exchanged. In the left-handed view the letters read from left to right
        // seen from their local −z side.
        const tVector3f look{centre.y, centre.x, centre.z};
        const Single distance = (hi.x - lo.x) * 1.6f;
        world.Camera.SetPosition({look.x - facing.y * distance, look.y - facing.x * distance, look.z - facing.z * distance},
                                 false);
        world.Camera.SetLookPosition(look, false);
    }

    // The screen rectangle the text's font box covers.
    void ScreenBox(int& x0, int& y0, int& x1, int& y1) {
        tDirect3DDisplay& d = world.Display();
        const tMatrix4f placed = ItemWorldTransform(item);
        x0 = y0 = 1 << 20;
        x1 = y1 = -(1 << 20);
        for (int c = 0; c < 8; ++c) {
            const tVector3f local{(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z};
            const tVector3f s = Vec3Project(Vec3TransformCoord(local, placed), {0, 0, 320, 200, 0, 1}, d.MatProj,
                                            d.MatView, MatrixIdentity());
            x0 = std::min(x0, int(std::floor(s.x)));
            y0 = std::min(y0, int(std::floor(s.y)));
            x1 = std::max(x1, int(std::ceil(s.x)));
            y1 = std::max(y1, int(std::ceil(s.y)));
        }
    }
};

TEST_F(TextFrame, UmlautsAndLowerCaseStandWithinTheirFontBox) {
    K3D_REQUIRE_GL(world);
    const std::string text = "Größe: äöü ÄÖÜ ß 45°";
    Show(text);
    ASSERT_TRUE(tTextMeshBuilder().HasOutlineFont()) << "Liberation Sans Italic is not installed";
    const QImage frame = world.Frame();
    int x0, y0, x1, y1;
    ScreenBox(x0, y0, x1, y1);
    ASSERT_GT(x1 - x0, 140) << "the text should fill most of the view";
    int inside = 0, outside = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (IsBackground(PixelAt(frame, x, y))) continue;
            const bool in = x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2;
            (in ? inside : outside) += 1;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_EQ(outside, 0) << "ink outside the font box";
    EXPECT_GT(inside, (x1 - x0) * (y1 - y0) / 8) << "too little ink for the letters";
    // The ink reaches from the first letter's edge to the last one's and from the accents to the baseline.
    EXPECT_LE(left - x0, (x1 - x0) / 40 + 2);
    EXPECT_LE(x1 - right, (x1 - x0) / 40 + 2);
    EXPECT_LE(top - y0, (y1 - y0) / 10 + 2);
    EXPECT_LE(y1 - bottom, (y1 - y0) / 10 + 2);
    EXPECT_TRUE(MatchesGolden(frame, "text3d_umlauts"));
}

TEST_F(TextFrame, LowerCaseLettersAreShorterThanCapitals) {
    K3D_REQUIRE_GL(world);
    tVector3f capLo, capHi, lowLo, lowHi;
    tTextMeshBuilder builder;
    builder.Bounds("XH", capLo, capHi);
    builder.Bounds("xn", lowLo, lowHi);
    // Liberation Sans: x-height about 0.53 em, capitals about 0.69 em.
    EXPECT_NEAR(capHi.y, 0.69, 0.03);
    EXPECT_NEAR(lowHi.y, 0.53, 0.03);
    EXPECT_NEAR(capLo.y, 0, 0.01);
    Show("xnoma");
    EXPECT_TRUE(MatchesGolden(world.Frame(), "text3d_lower_case"));
}

// Draw calls of one frame of fixed projects, measured when the renderer batched its runs; twice as many
// means batching broke somewhere.
TEST(FrameBudget, DrawCallsOfFixedProjectsStayAtTheirMeasuredCount) {
    struct tBudget {
        const char* Example;
        int Measured;
    };
    for (const tBudget& b : {tBudget{"EXAMPLE_PYRAMID", 18}, tBudget{"EXAMPLE_POINTS", 12}, tBudget{"EXAMPLE_BEAR", 22}}) {
        tGLWorld world(320, 200);
        K3D_REQUIRE_GL(world);
        ASSERT_TRUE(world.LoadExample(b.Example));
        world.Frame();
        const int draws = world.Display().LastFrameDrawCalls();
        std::printf("%s: %d draw calls, %d GL calls\n", b.Example, draws, world.Display().LastFrameGLCalls());
        EXPECT_LT(draws, 2 * b.Measured) << b.Example;
    }
}

// With the queue of work limited (as for one-shot pictures) a frame waits for each portion before handing
// over the next; the picture is the same.
TEST(FrameBudget, ALimitedQueuePaintsTheSamePicture) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    ASSERT_TRUE(world.LoadExample("EXAMPLE_SOLARSYSTEM"));
    const QImage free = world.Frame();
    const int freeCalls = world.Display().LastFrameGLCalls();
    ASSERT_GT(world.Display().LastFrameVertices(), 4 * 16384) << "the frame should span several portions";
    world.Display().GetDevice().SetQueueLimited(true);
    world.Display().RepaintWholeViewNext();
    const QImage limited = world.Frame();
    EXPECT_GT(world.Display().LastFrameGLCalls(), freeCalls) << "the portions wait for each other";
    EXPECT_EQ(limited, free);
}

// Of a closed opaque solid seen from outside only the outside is drawn; a translucent one shows its inside
// through its front, and from within an opaque one its inside is all there is to see.
TEST(ClosedSolids, InsideDrawnOnlyWhereItCanBeSeen) {
    const tMaterial halfTransparent = MakeMaterial(1, 0, 0, 0.5f, 1, 0, 0, 0.5f, 1, 1, 1, 0.5f, 255, true);
    // Closed solids: a sphere, and an extruded text (each glyph's faces and the walls along its outlines).
    struct tSolid {
        const char* Category;
        std::function<std::string(tGLWorld&)> Add;
    };
    const tSolid solids[] = {
        {kCategorySpherePointRadius,
         [](tGLWorld& w) { return w.Add(kCategorySpherePointRadius, {{0, 0, 0}, {20, 0, 0}}, {1, 0, 0, 1}); }},
        {kCategoryText3D, [](tGLWorld& w) { return w.Add(kCategoryText3D, {{0, 0, 0}}, {1, 0, 0, 1}); }},
    };
    // Both state sets paint the whole view here, so that each draws the solid once.
    for (const tSolid& solid : solids) {
        tGLWorld world(320, 200);
        K3D_REQUIRE_GL(world);
        world.Display().SetFirstStateSetLimit(tDirect3DDisplay::tFirstSetLimit::Never);
        world.EmptyOnBlack();
        const std::string name = solid.Add(world);
        world.Frame();
        const long long opaque = world.Display().LastFrameVertices();
        world.Objects.SetMaterial(name, halfTransparent);
        world.Frame();
        const long long translucent = world.Display().LastFrameVertices();
        ASSERT_GT(opaque, 0) << solid.Category;
        EXPECT_EQ(translucent, 2 * opaque) << solid.Category << ": a translucent solid is drawn inside and outside";
    }

    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    world.Display().SetFirstStateSetLimit(tDirect3DDisplay::tFirstSetLimit::Never);
    world.EmptyOnBlack();
    const std::string sphere = world.Add(kCategorySpherePointRadius, {{0, 0, 0}, {20, 0, 0}}, {1, 0, 0, 1});
    world.Objects.SetMaterial(sphere, halfTransparent);
    world.Frame();
    const long long translucent = world.Display().LastFrameVertices();

    // The eye within the opaque sphere, near its centre: the inside fills the view.
    world.Objects.SetMaterial(sphere, MakeMaterial(1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 255, true));
    world.Camera.SetPosition({0, -5, 0}, false);
    const QImage within = world.Frame();
    EXPECT_EQ(world.Display().LastFrameVertices(), translucent);
    for (const auto& [x, y] : {std::pair{160, 100}, std::pair{10, 10}, std::pair{310, 190}}) {
        const tRgb p = PixelAt(within, x, y);
        EXPECT_GT(p.r, 20) << "the sphere's dimly lit inside at " << x << ", " << y;
        EXPECT_LT(p.g + p.b, 10) << x << ", " << y;
    }
}

} // namespace

namespace {

// Rows of ink in the view's middle column.
int InkRowsInMiddleColumn(const QImage& Frame) {
    int rows = 0;
    for (int y = 0; y < Frame.height(); ++y) {
        const tRgb p = PixelAt(Frame, Frame.width() / 2, y);
        rows += p.r + p.g + p.b > 30 ? 1 : 0;
    }
    return rows;
}

} // namespace

// A segment's tube takes fewer sides the thinner it looks, and keeps its width on screen at every level:
// fine at 12 pixels across, coarse at 6, thin at 3.
TEST(RoundShapes, ThinnerOnScreenTakeFewerVerticesAndKeepTheirWidth) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    world.EmptyOnBlack();
    const Single radius = DrawSizesOf(world.Scene).LineWidth;
    ASSERT_GT(radius, 0);
    // Ten diameters long: short enough on screen for the coarser levels at 6 and 3 pixels across.
    world.Add(kCategorySegmentPointPoint, {{-10 * radius, 0, 0}, {10 * radius, 0, 0}}, {0.8f, 0.8f, 0.8f, 1});
    world.Frame();
    const Single focal = world.Display().MatProj.m[1][1] * 200 / 2;
    long long previous = 0;
    for (const double across : {12.0, 6.0, 3.0}) {
        const double distance = 2 * radius * focal / across;
        world.Camera.SetPosition({0, Single(-distance), 0}, false);
        const QImage frame = world.Frame();
        const long long vertices = world.Display().LastFrameVertices();
        ASSERT_GT(vertices, 0) << across;
        if (previous > 0) {
            EXPECT_LT(vertices, previous) << across << " pixels across: no coarser mesh";
        }
        previous = vertices;
        EXPECT_NEAR(InkRowsInMiddleColumn(frame), across, 1.0) << across << " pixels across";
    }
}
