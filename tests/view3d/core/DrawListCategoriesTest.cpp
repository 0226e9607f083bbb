// Draw lists of vectors, lines, segments, solids, flat figures, measurements and texts: placement, material
// and pick shapes of the object pass, the cases that draw nothing, and the marks of the selection look.
#include "TavikCategories.h"
#include "TavikDrawList.h"
#include "TavikDrawMoreRoutines.h"
#include "TavikMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Sizes feeds each constant into the tDrawSizes field of the same role, so the expectations below
// are written in these terms. LL is stored as int(LL), which is exact for 25.
constexpr Single LW = 0.1f, LL = 25, AW = 0.05f, AAW = 0.2f, VAL = 1.0f, PH = 0.05f, PtW = 0.3f;

// Fixed sizes for every test; the comma separator and the " LE" suffix reappear in formatted
// measurements such as "4,250 LE".
tDrawSizes Sizes() {
    tDrawSizes s{};
    s.PointWidth = PtW;
    s.LineWidth = LW;
    s.ArrowWidth = AW;
    s.ArrowApexWidth = AAW;
    s.VectorArrowLength = VAL;
    s.PrismHeight = PH;
    s.LineLength = int(LL);
    s.PlaneWidth = 40;
    s.DecimalSeparator = ',';
    s.LengthUnit = " LE";
    return s;
}

// Slots fill Vectors from index 0, and later slots keep their defaults. The material's ambient
// (0.1, 0.2, 0.3), diffuse red 0.4 and alpha 0.9 reappear in the expectations below, and solid
// chooses between filled and open figures. The texture is always set, so an item whose Texture is
// empty had it dropped by the builder.
tObjectData Object(const std::string& category, std::initializer_list<tVector3f> slots, bool solid = true) {
    tObjectData o;
    o.Name = "obj";
    o.Category = category;
    int k = 0;
    for (const auto& v : slots) o.Vectors[size_t(k++)] = v;
    o.Material = MakeMaterial(0.1f, 0.2f, 0.3f, 1, 0.4f, 0.5f, 0.6f, 0.9f, 1, 1, 1, 1, 30, solid);
    o.Texture = {true, "TEXTURE_ASTRONOMY_EARTH"};
    return o;
}

// Runs the object pass into a fresh list, so each call is independent.
tDrawList Objects(const tObjectData& o) {
    tDrawList list;
    BuildObjectDrawList(o, Sizes(), list);
    return list;
}

// hl is the highlight level handed to the selection pass, 0.25 unless a test asks otherwise.
tDrawList Selection(const tObjectData& o, Single hl = 0.25f) {
    tDrawList list;
    BuildSelectionDrawList(o, Sizes(), hl, list);
    return list;
}

// Counts items marked Pickable, which covers visible items as well as pick-only shapes.
int PickShapes(const tDrawList& list) {
    return int(std::count_if(list.begin(), list.end(), [](const tDrawItem& i) { return i.Pickable; }));
}

// Keeps only Tag items in list order, so comparisons check both the labels and their sequence.
std::vector<std::string> Tags(const tDrawList& list) {
    std::vector<std::string> tags;
    for (const auto& i : list)
        if (i.Kind == tDrawItemKind::Tag) tags.push_back(i.Text);
    return tags;
}

void ExpectNear(const tVector3f& e, const tVector3f& a, const std::string& what) {
    EXPECT_NEAR(e.x, a.x, 1e-4) << what;
    EXPECT_NEAR(e.y, a.y, 1e-4) << what;
    EXPECT_NEAR(e.z, a.z, 1e-4) << what;
}

// The first item of the object pass: what is drawn, where, how, and how many click targets come with it.
struct tPlacementCase {
    const char* Name;
    const char* Category;
    // Copied into Vectors from index 0; whether a slot is a point, direction, radius, angle or
    // dimension depends on Category.
    std::vector<tVector3f> Slots;
    // Kind of the first item; it decides which of the following fields are checked.
    tDrawItemKind Kind;
    // Checked only for Mesh items; non-mesh cases carry Cone as filler.
    tStockMesh Mesh;
    // Scale is checked only for meshes. Direction is compared after normalising both sides, so
    // only its heading counts, and Direction and Position are skipped for Text and Primitive.
    tVector3f Scale, Direction, Position;
    // Whether the first item keeps the object's texture.
    bool Textured;
    // Number of Pickable items in the whole list, not only in the first item.
    int Picks;
};

class DrawListPlacement : public ::testing::TestWithParam<tPlacementCase> {};

TEST_P(DrawListPlacement, FirstItemAndPickShapes) {
    const tPlacementCase& c = GetParam();
    // Built with no slots and filled afterwards, because Object takes an initializer_list while
    // the case holds a vector.
    tObjectData o = Object(c.Category, {});
    for (size_t k = 0; k < c.Slots.size(); ++k) o.Vectors[k] = c.Slots[k];
    const tDrawList list = Objects(o);
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(list.empty());
    const tDrawItem& first = list.front();
    EXPECT_EQ(first.Kind, c.Kind);
    if (c.Kind == tDrawItemKind::Mesh) {
        EXPECT_EQ(first.Mesh, c.Mesh);
        ExpectNear(c.Scale, first.Scale, "scale");
    }
    if (c.Kind != tDrawItemKind::Text && c.Kind != tDrawItemKind::Primitive) {
        ExpectNear(NormalizeVector(c.Direction), NormalizeVector(first.Direction), "direction");
        ExpectNear(c.Position, first.Position, "position");
    }
    EXPECT_EQ(first.Texture.empty(), !c.Textured);
    // In every case here the visible item comes first and is never the click target itself.
    EXPECT_FALSE(first.PickShape);
    EXPECT_EQ(PickShapes(list), c.Picks);
    for (const auto& item : list)
        if (item.PickShape) {
            EXPECT_TRUE(item.Pickable);
        }
}

// Equals tan 45°, so in the ConeByAngle case the radius scale at length LL is LL · 1.
const Single kSqrt = 1.0f;
// The Vector from (1, 2, 3) by (10, 0, 0) has a shaft of 10 − 1 = 9, centred 4.5 along x at (5.5,
// 2, 3). SegmentPointVector's centre is (1, 0, 0) + (0, 4, 0)/2 = (1, 2, 0). CuboidByCorners from
// (0, 0, 0) to (2, −4, 6) has sizes (2, 4, 6) and centre (1, −2, 3). Distance draws a shaft of 4 −
// 2.6 = 1.4 between its points. The disc is PH + 0.02 = 0.07 thick.
INSTANTIATE_TEST_SUITE_P(
    Categories, DrawListPlacement,
    ::testing::Values(
        // Shaft of 10 − VAL centred between the start and the head's base; the head and a fat shaft are
        // clicked.
        tPlacementCase{"Vector",
                       kCategoryVector,
                       {{10, 0, 0}, {1, 2, 3}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {AW, AW, 10 - VAL},
                       {1, 0, 0},
                       {1 + 4.5f, 2, 3},
                       false,
                       2},
        tPlacementCase{"LinePointVector",
                       kCategoryLinePointVector,
                       {{1, 2, 3}, {0, 0, 2}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {LW, LW, LL},
                       {0, 0, 1},
                       {1, 2, 3},
                       true,
                       1},
        tPlacementCase{"LinePointPoint",
                       kCategoryLinePointPoint,
                       {{0, 0, 0}, {2, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {LW, LW, LL},
                       {1, 0, 0},
                       {1, 0, 0},
                       true,
                       1},
        tPlacementCase{"SegmentPointPoint",
                       kCategorySegmentPointPoint,
                       {{0, 0, 0}, {0, 4, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {LW, LW, 4},
                       {0, 1, 0},
                       {0, 2, 0},
                       false,
                       1},
        tPlacementCase{"SegmentPointVector",
                       kCategorySegmentPointVector,
                       {{1, 0, 0}, {0, 4, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {LW, LW, 4},
                       {0, 1, 0},
                       {1, 2, 0},
                       false,
                       1},
        tPlacementCase{"Cylinder",
                       kCategoryCylinderPointVectorRadius,
                       {{1, 1, 1}, {0, 0, 3}, {-2, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::Cylinder,
                       {2, 2, LL},
                       {0, 0, 1},
                       {1, 1, 1},
                       true,
                       1},
        // The bottom disc sits on slot 1: the frustum's centre is half its length along the axis.
        tPlacementCase{"Frustum",
                       kCategoryConePointVectorLengthRadiusRadius,
                       {{0, 0, 0}, {0, 0, 2}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                       tDrawItemKind::Frustum,
                       tStockMesh::Cone,
                       {1, 1, 1},
                       {0, 0, 1},
                       {0, 0, 2},
                       false,
                       1},
        tPlacementCase{"ConeByAngle",
                       kCategoryConePointVectorAngle,
                       {{1, 2, 3}, {1, 0, 0}, {45, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::Cone,
                       {LL * kSqrt, LL* kSqrt, LL},
                       {1, 0, 0},
                       {1, 2, 3},
                       true,
                       1},
        tPlacementCase{"DoubleCone",
                       kCategoryDoubleConePointVectorAngle,
                       {{1, 2, 3}, {1, 0, 0}, {45, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::DoubleCone,
                       {LL, LL, LL},
                       {1, 0, 0},
                       {1, 2, 3},
                       true,
                       1},
        tPlacementCase{"CuboidByDimensions",
                       kCategoryCuboidPointVectorDimension,
                       {{1, 2, 3}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::Cube,
                       {2, 3, 4},
                       {0, 1, 0},
                       {1, 2, 3},
                       true,
                       1},
        tPlacementCase{"CuboidByCorners",
                       kCategoryCuboidPointPoint,
                       {{0, 0, 0}, {2, -4, 6}},
                       tDrawItemKind::Mesh,
                       tStockMesh::Cube,
                       {2, 4, 6},
                       {0, 0, 1},
                       {1, -2, 3},
                       true,
                       1},
        tPlacementCase{"FilledCircleIsADisc",
                       kCategoryCirclePointVectorRadius,
                       {{1, 1, 1}, {0, 0, 1}, {3, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {3, 3, PH + 0.02f},
                       {0, 0, 1},
                       {1, 1, 1},
                       true,
                       1},
        tPlacementCase{"Distance",
                       kCategoryDistance,
                       {{4, 0, 0}, {0, 0, 0}, {4, 0, 0}},
                       tDrawItemKind::Mesh,
                       tStockMesh::CylinderWithCaps,
                       {0.13f, 0.13f, 4 - 2.6f},
                       {1, 0, 0},
                       {2, 0, 0},
                       false,
                       3},
        tPlacementCase{"Text3D",
                       kCategoryText3D,
                       {{1, 2, 3}},
                       tDrawItemKind::Text3D,
                       tStockMesh::Cone,
                       {1, 1, 1},
                       {-1, 1, 0},
                       {1, 2, 3},
                       false,
                       1},
        tPlacementCase{"Text2D",
                       kCategoryText2D,
                       {{1, 2, 3}},
                       tDrawItemKind::Text,
                       tStockMesh::Cone,
                       {},
                       {},
                       {},
                       false,
                       1},
        tPlacementCase{"Angle",
                       kCategoryAngle,
                       {{90, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                       tDrawItemKind::Primitive,
                       tStockMesh::Cone,
                       {},
                       {},
                       {},
                       true,
                       1},
        tPlacementCase{"FilledTriangle",
                       kCategoryTrianglePointPointPoint,
                       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                       tDrawItemKind::Primitive,
                       tStockMesh::Cone,
                       {},
                       {},
                       {},
                       true,
                       1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Ambient (0.1, 0.2, 0.3) × 5 gives (0.5, 1.0, 1.5): the product is not clamped to 1, and the
// diffuse colour keeps its 0.4.
TEST(DrawListCategories, LinesBoostTheirAmbientColourFivefold) {
    const tDrawList list = Objects(Object(kCategoryLinePointVector, {{0, 0, 0}, {1, 0, 0}}));
    EXPECT_FLOAT_EQ(list[0].Material.ambientR, 0.5f);
    EXPECT_FLOAT_EQ(list[0].Material.ambientG, 1.0f);
    EXPECT_FLOAT_EQ(list[0].Material.ambientB, 1.5f);
    EXPECT_FLOAT_EQ(list[0].Material.diffuseR, 0.4f);
    // The click target is a fatter cylinder in the same place.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[1].PickShape);
    // The target is LW + 1.2 = 1.3 wide and the full LL long.
    EXPECT_FLOAT_EQ(list[1].Scale.x, LW + 1.2f);
    EXPECT_FLOAT_EQ(list[1].Scale.z, LL);
}

TEST(DrawListCategories, DegenerateObjectsDrawNothingAndCannotBeClicked) {
    // Each case has a zero direction, coincident points, a zero radius or dimension, a cone angle
    // of 0° or 90°, corners sharing a z (a flat box), or a distance whose two points coincide.
    const std::vector<tObjectData> degenerate = {
        Object(kCategoryVector, {{0, 0, 0}, {1, 1, 1}}),
        Object(kCategoryLinePointVector, {{1, 1, 1}, {0, 0, 0}}),
        Object(kCategoryLinePointPoint, {{1, 1, 1}, {1, 1, 1}}),
        Object(kCategorySegmentPointPoint, {{1, 1, 1}, {1, 1, 1}}),
        Object(kCategorySegmentPointVector, {{1, 1, 1}, {0, 0, 0}}),
        Object(kCategoryCylinderPointVectorRadius, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}),
        Object(kCategoryConePointVectorLengthRadiusRadius, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}}),
        Object(kCategoryConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {90, 0, 0}}),
        Object(kCategoryConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}),
        Object(kCategoryDoubleConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {90, 0, 0}}),
        Object(kCategoryCuboidPointVectorDimension, {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}}),
        Object(kCategoryCuboidPointPoint, {{0, 0, 0}, {1, 1, 0}}),
        Object(kCategoryCirclePointVectorRadius, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}),
        Object(kCategoryDistance, {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}),
    };
    // An empty list also means no pick shape; the category names the failing case.
    for (const auto& o : degenerate) EXPECT_TRUE(Objects(o).empty()) << o.Category;
}

TEST(DrawListCategories, AVectorShorterThanItsHeadIsAHeadOnly) {
    // The vector (0.5, 0, 0) is shorter than the head length VAL = 1.
    const tDrawList list = Objects(Object(kCategoryVector, {{0.5f, 0, 0}}));
    ASSERT_GE(list.size(), 2u);
    // The shaft length is clamped to 0 instead of going negative (0.5 − 1).
    EXPECT_FLOAT_EQ(list[0].Scale.z, 0);
    EXPECT_EQ(list[1].Mesh, tStockMesh::Cone);
    ExpectNear({0.5f, 0, 0}, list[1].Position, "apex at the tip");
    ExpectNear({-1, 0, 0}, NormalizeVector(list[1].Direction), "head opens backwards");
}

TEST(DrawListCategories, AxisLabellingVectorStartsHalfwayOutAlongItsStart) {
    tObjectData o = Object(kCategoryVector, {{2, 0, 0}, {3, 0, 0}});
    o.SpecialDescription = "KOORDINATENBESCHRIFTUNG";
    const tDrawList list = Objects(o);
    // The start slot (3, 0, 0) is replaced by a point LL/2 = 12.5 along its direction, so the tip
    // lands at 12.5 + 2 = 14.5 on x.
    ExpectNear({LL / 2 + 2, 0, 0}, list[1].Position, "tip from LL/2 along the start's direction");
    // The selection look ignores the special start.
    o.selected = true;
    const tDrawList look = Selection(o);
    // The look keeps slot 1 as given: (3, 0, 0) + (2, 0, 0) = (5, 0, 0).
    ExpectNear({5, 0, 0}, look[1].Position, "look's tip from slot 2");
}

TEST(DrawListCategories, SphereOfRadiusZeroIsDrawnSmallWithoutLook) {
    const tDrawList list = Objects(Object(kCategorySpherePointRadius, {{1, 1, 1}, {0, 0, 0}}));
    // A zero radius is drawn as 0.3 instead, and such a sphere yields an empty selection list.
    EXPECT_FLOAT_EQ(list[0].Scale.x, 0.3f);
    EXPECT_TRUE(Selection(Object(kCategorySpherePointRadius, {{1, 1, 1}, {0, 0, 0}})).empty());
}

TEST(DrawListCategories, OpenTriangleIsThreeWireframeEdgesEachClickableWithAMargin) {
    const tDrawList list =
        Objects(Object(kCategoryTrianglePointPointPoint, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}}, false));
    // Items alternate, and each edge is followed by its click target.
    ASSERT_EQ(list.size(), 6u);
    for (size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(list[i].Mesh, tStockMesh::CylinderWithCaps);
        EXPECT_FALSE(list[i].Material.solid); // drawn as wireframe
        EXPECT_FLOAT_EQ(list[i].Scale.x, LW);
        EXPECT_TRUE(list[i + 1].PickShape);
        // Pick width is LW + 0.6 = 0.7.
        EXPECT_FLOAT_EQ(list[i + 1].Scale.x, LW + 0.6f);
    }
    // |(0, 4, 0) − (3, 0, 0)| = 5, a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(list[2].Scale.z, 5); // B to C
}

TEST(DrawListCategories, FilledTriangleIsAPrismWithTexturedFacesAndDiffuseVertexColour) {
    const tDrawList list =
        Objects(Object(kCategoryTrianglePointPointPoint, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_EQ(list.size(), 4u); // top, bottom, walls, click target
    // Faces sit PH + 0.01 = 0.06 above and below the plane along its normal, which is +z for A, B,
    // C as given.
    const Single o = PH + 0.01f;
    // View coordinates exchange x and y.
    ExpectNear({0, 0, o}, list[0].Vertices[0].Position, "top P1");
    // Scene P2 (1, 0, 0) appears as (0, 1, 0.06) after the x/y exchange.
    ExpectNear({0, 1, o}, list[0].Vertices[1].Position, "top P2");
    ExpectNear({0, 0, -o}, list[1].Vertices[0].Position, "bottom P1");
    // Opposite culling on the two faces lets each one show only from its own side.
    EXPECT_EQ(list[0].Cull, tDrawCull::Back);
    EXPECT_EQ(list[1].Cull, tDrawCull::Front);
    // Texture coordinates: B gets u = 1 and C gets v = 1.
    EXPECT_FLOAT_EQ(list[0].Vertices[1].u, 1);
    EXPECT_FLOAT_EQ(list[0].Vertices[2].v, 1);
    // The vertex colour comes from the diffuse colour, red 0.4 and alpha 0.9.
    EXPECT_FLOAT_EQ(list[0].Vertices[0].Color.r, 0.4f);
    EXPECT_FLOAT_EQ(list[0].Vertices[0].Color.a, 0.9f);
    EXPECT_EQ(list[2].Vertices.size(), 18u); // three walls of two triangles
    EXPECT_TRUE(list[3].PickShape);
    // The click target is the flat triangle itself, with three vertices.
    EXPECT_EQ(list[3].Vertices.size(), 3u);
}

TEST(DrawListCategories, NonCoplanarQuadrangleAveragesTheOffsetsOfItsSharedCorners) {
    // C is lifted to (1, 1, 1), so the triangles (A, B, C) and (A, C, D) have different normals.
    const tDrawList list = Objects(
        Object(kCategoryQuadranglePointPointPointPoint, {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}));
    const auto& top = list[0].Vertices;
    ASSERT_EQ(top.size(), 4u);
    // n1 = AB × AC = (0, −1, 1)/√2 and n2 = AC × AD = (−1, 0, 1)/√2, each scaled by 0.06 to give
    // e1 and e2.
    const tVector3f n1 = NormalizeVector(CrossProduct({1, 0, 0}, {1, 1, 1}));
    const tVector3f n2 = NormalizeVector(CrossProduct({1, 1, 1}, {0, 1, 0}));
    const Single o = PH + 0.01f;
    const tVector3f e1 = ScaleVector(n1, o), e2 = ScaleVector(n2, o);
    // Swaps x and y to match the vertex coordinates.
    auto view = [](const tVector3f& v) { return tVector3f{v.y, v.x, v.z}; };
    // A lies in both triangles and gets the mean of e1 and e2; B lies only in the first and gets
    // e1, D only in the second and gets e2.
    ExpectNear(view(ScaleVector(AddVectors(e1, e2), 0.5f)), top[0].Position, "P1 + em");
    ExpectNear(view(AddVectors({1, 0, 0}, e1)), top[1].Position, "P2 + e1");
    ExpectNear(view(AddVectors({0, 1, 0}, e2)), top[3].Position, "P4 + e2");
    // The pick shape is the two triangles (A, B, C) and (A, C, D).
    EXPECT_EQ(list.back().Primitive, tDrawPrimitiveType::TriangleFan);
    EXPECT_EQ(list.back().Vertices.size(), 4u);
}

TEST(DrawListCategories, OpenCircleIsASolidTorusWithAFatterInvisibleTwin) {
    const tDrawList list =
        Objects(Object(kCategoryCirclePointVectorRadius, {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, false));
    ASSERT_EQ(list.size(), 2u);
    // An open circle becomes a torus that is drawn solid although the material is not, and it has
    // no texture.
    EXPECT_EQ(list[0].Kind, tDrawItemKind::Torus);
    EXPECT_TRUE(list[0].ForceSolid);
    EXPECT_TRUE(list[0].Texture.empty());
    // Radius1 is the tube width LW, and Radius2 the ring radius.
    EXPECT_FLOAT_EQ(list[0].Radius1, LW);
    EXPECT_FLOAT_EQ(list[0].Radius2, 0.3f); // radius 0 shown as 0.3
    EXPECT_TRUE(list[1].PickShape);
    // The invisible twin's tube is LW + 0.6 = 0.7.
    EXPECT_FLOAT_EQ(list[1].Radius1, LW + 0.6f);
}

TEST(DrawListCategories, AxisScaleLabelsEveryTenthUnitButZero) {
    tObjectData o = Object(kCategoryTextScaleZAxis, {});
    tDrawList list = Objects(o);
    std::vector<std::string> texts;
    for (const auto& i : list)
        if (i.Kind == tDrawItemKind::Text) texts.push_back(i.Text);
    // Labels run from −20 to 20 in steps of 10, with zero left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"-20", "-10", "10", "20"}));
    // Each label has its own click target.
    EXPECT_EQ(PickShapes(list), 4);
    // The first item is the −20 label, offset by 0.8 in x and y from the axis.
    ExpectNear({0.8f, 0.8f, -20}, list[0].Position, "z axis label");
    o.visible = false;
    list = Objects(o);
    EXPECT_EQ(PickShapes(list), 4);
    // With the object hidden, only the four pick shapes remain.
    EXPECT_EQ(int(list.size()), 4); // no texts when hidden
    // An x axis scale yields an empty selection list.
    EXPECT_TRUE(Selection(Object(kCategoryTextScaleXAxis, {})).empty());
}

TEST(DrawListCategories, MeasurementsShowTheirValues) {
    // Slot 0 holds the value 4.25, and the end points are (0, 0, 2) and (4, 0, 2).
    tDrawList list = Objects(Object(kCategoryDistance, {{4.25f, 0, 0}, {0, 0, 2}, {4, 0, 2}}));
    const auto text =
        std::find_if(list.begin(), list.end(), [](const auto& i) { return i.Kind == tDrawItemKind::Text; });
    ASSERT_NE(text, list.end());
    // Three decimals, the comma from Sizes, then the " LE" unit.
    EXPECT_EQ(text->Text, "4,250 LE");
    // The midpoint (2, 0, 2) lowered by 1.5 to z 0.5.
    ExpectNear({2, 0, 0.5f}, text->Position, "below the midpoint");
    // Vertex (1, 1, 1) with arms along x and y; the text is the value with three decimals followed
    // by a suffix.
    list = Objects(Object(kCategoryAngle, {{90, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(list.back().Text, "90,000\xC2\xB0");
    // The text lies 2.4 along the 45° bisector, which is 2.4/√2 on each of x and y.
    const Single h = 2.4f / std::sqrt(2.0f);
    ExpectNear({1 + h, 1 + h, 1}, list.back().Position, "along the bisector");
    // 123456 comes out in scientific form with four decimals, while −0.5 keeps three fixed
    // decimals and its sign.
    EXPECT_EQ(FormatMeasureValue(123456.0, "."), "1.2346E+05");
    EXPECT_EQ(FormatMeasureValue(-0.5, "."), "-0.500");
}

TEST(DrawListCategories, AngleSectorArcHasNineEquallySpacedPointsAtRadiusFour) {
    const tDrawList list =
        Objects(Object(kCategoryAngle, {{90, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 5}}));
    // The fan holds the centre followed by nine arc points.
    const auto& fan = list[0].Vertices;
    ASSERT_EQ(fan.size(), 10u);
    // No culling, so the sector shows from both sides.
    EXPECT_EQ(list[0].Cull, tDrawCull::None);
    for (size_t i = 1; i < 10; ++i) {
        const tVector3f p = fan[i].Position;
        // Arm lengths 2 and 5 do not matter; the arc radius is 4.
        EXPECT_NEAR(VectorLength(p), 4, 1e-4);
        const double angle = std::atan2(double(p.z), double(p.y)) * kRadToDeg; // view y = scene x
        // 90° split into 8 steps gives points 11.25° apart, starting on the first arm.
        EXPECT_NEAR(angle, (i - 1) * 11.25, 1e-3);
    }
    // A straight angle gets a nudged second arm so that the arc exists.
    const tDrawList straight =
        Objects(Object(kCategoryAngle, {{180, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}}));
    // The arms (1, 0, 0) and (−1, 0, 0) are opposite, so their cross product is zero; no vertex
    // may be NaN.
    for (const auto& v : straight[0].Vertices) EXPECT_FALSE(VectorHasNaN(v.Position));
    const tDrawList look =
        Selection(Object(kCategoryAngle, {{180, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}}));
    ASSERT_EQ(look.size(), 3u); // two faces and the wall
    EXPECT_EQ(look[2].Vertices.size(), 22u);
}

// Tags lists the expected labels in order; RedPoints counts spheres with diffuse red 1 and green
// 0.
struct tTagCase {
    const char* Category;
    std::vector<tVector3f> Slots;
    std::vector<std::string> Tags;
    int RedPoints;
};

// In these cases each upper-case point tag (P, A, B, C, D, G, M) comes with one red sphere and
// lower-case tags come with none; a 2D text and a distance get no tags.
TEST(DrawListCategories, SelectionLookTagsAndRedPoints) {
    const std::vector<tTagCase> cases = {
        {kCategoryVector, {{1, 2, 3}, {1, 1, 1}}, {"P", "v"}, 1},
        {kCategoryLinePointVector, {{1, 2, 3}, {1, 1, 1}}, {"p", "v"}, 0},
        {kCategoryLinePointPoint, {{1, 2, 3}, {1, 1, 1}}, {"p1", "p2"}, 0},
        {kCategorySegmentPointPoint, {{1, 2, 3}, {1, 1, 1}}, {"p1", "p2"}, 0},
        {kCategorySegmentPointVector, {{1, 2, 3}, {1, 1, 1}}, {"P", "v"}, 1},
        {kCategoryCylinderPointVectorRadius, {{1, 2, 3}, {1, 1, 1}, {2, 0, 0}}, {"p", "v"}, 0},
        {kCategoryConePointVectorLengthRadiusRadius,
         {{1, 2, 3}, {1, 1, 1}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
         {"P", "v"},
         1},
        {kCategoryConePointVectorAngle, {{1, 2, 3}, {1, 1, 1}, {30, 0, 0}}, {"p", "v"}, 0},
        {kCategoryCuboidPointVectorDimension,
         {{1, 2, 3}, {1, 1, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
         {"P", "v"},
         1},
        {kCategoryCuboidPointPoint, {{1, 2, 3}, {2, 3, 4}}, {"A", "G"}, 2},
        {kCategoryTrianglePointPointPoint, {{1, 2, 3}, {2, 3, 4}, {0, 0, 1}}, {"A", "B", "C"}, 3},
        {kCategoryTrianglePointVectorVector, {{1, 2, 3}, {2, 3, 4}, {0, 0, 1}}, {"P", "v1", "v2"}, 1},
        {kCategoryQuadranglePointPointPointPoint,
         {{1, 2, 3}, {2, 3, 4}, {0, 0, 1}, {5, 5, 5}},
         {"A", "B", "C", "D"},
         4},
        {kCategoryQuadranglePointVectorVectorVector,
         {{1, 2, 3}, {2, 3, 4}, {0, 0, 1}, {5, 5, 5}},
         {"P", "v1", "v2", "v3"},
         1},
        {kCategoryCirclePointVectorRadius, {{1, 2, 3}, {1, 1, 1}, {2, 0, 0}}, {"M", "n"}, 1},
        {kCategoryText2D, {{1, 2, 3}}, {}, 0},
        {kCategoryDistance, {{1, 0, 0}, {1, 2, 3}, {2, 2, 3}}, {}, 0},
    };
    for (const auto& c : cases) {
        tObjectData o = Object(c.Category, {});
        for (size_t k = 0; k < c.Slots.size(); ++k) o.Vectors[k] = c.Slots[k];
        o.selected = true;
        const tDrawList look = Selection(o);
        EXPECT_EQ(Tags(look), c.Tags) << c.Category;
        // A red point is a Sphere whose diffuse colour has red 1 and green 0.
        const int red = int(std::count_if(look.begin(), look.end(), [](const tDrawItem& i) {
            return i.Mesh == tStockMesh::Sphere && i.Material.diffuseR == 1 && i.Material.diffuseG == 0;
        }));
        EXPECT_EQ(red, c.RedPoints) << c.Category;
        // Guards the look[0] accesses below.
        ASSERT_FALSE(look.empty()) << c.Category;
        // The selection geometry itself is drawn in the pulsing green (a 2D text's look is black text).
        if (look[0].Kind != tDrawItemKind::Text) {
            // The selection geometry is green at diffuse alpha 0.2.
            EXPECT_FLOAT_EQ(look[0].Material.diffuseG, 1) << c.Category;
            EXPECT_FLOAT_EQ(look[0].Material.diffuseA, 0.2f) << c.Category;
        } else {
            EXPECT_FLOAT_EQ(look[0].TextColor.r, 0) << c.Category;
        }
    }
}

TEST(DrawListCategories, SelectionGrowsByTheHighlightLevel) {
    // Only highlighted, not selected.
    tObjectData o = Object(kCategoryConePointVectorAngle, {{0, 0, 0}, {0, 0, 1}, {45, 0, 0}});
    o.highlighted = true;
    tDrawList look = Selection(o, 0.3f);
    // The radius grows by 0.02 plus the level 0.3 to 25.32, and the length grows to LL + 0.3.
    EXPECT_NEAR(look[0].Scale.x, LL + 0.02f + 0.3f, 1e-4);
    EXPECT_NEAR(look[0].Scale.z, LL + 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(look[0].Material.diffuseR,
                    1); // yellow when only highlighted
    o = Object(kCategoryCuboidPointPoint, {{0, 0, 0}, {1, 2, 3}});
    look = Selection(o, 0.3f);
    // The corner box is not grown by the level.
    ExpectNear({1, 2, 3}, look[0].Scale, "corner box keeps its size");
    o = Object(kCategoryText3D, {{1, 2, 3}});
    look = Selection(o, 0.3f);
    // A Text3D look has length 0.25 whatever the level.
    EXPECT_FLOAT_EQ(look[0].Length, 0.25f);
    o = Object(kCategoryText2D, {{2, 0, 0}});
    o.SpecialDescription = "KOORDINATENBESCHRIFTUNG";
    // Slot x 2 with the special description puts the object's text at 12.5 + 1.5 = 14 and its look
    // at 12.5 + 1 = 13.5.
    EXPECT_FLOAT_EQ(Objects(o)[0].Position.x, LL / 2 + 1.5f);
    EXPECT_FLOAT_EQ(Selection(o)[0].Position.x, LL / 2 + 1.0f);
}

} // namespace
