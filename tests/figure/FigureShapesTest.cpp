// Figure geometry: the perspective figure lands where the 3D view draws, the Schrägbild where the book
// draws; lines are clipped to the page, round things are true ellipses, boxes dash their hidden edges, and
// objects come back to front.
#include "FigureFixture.h"

#include "TavikMath.h"
#include "TavikObliqueView.h"
#include "TavikViewTransforms.h"

#include <cmath>
#include <numbers>

namespace {

class FigureShapesTest : public FigureFixture {};

// Where the 3D view draws a scene point.
tFigurePoint ViewPixel(const tCamera& camera, const tVector3f& p, int w, int h) {
    // Whole-page viewport with depth range 0 to 1. The model matrix is the identity, so only the
    // camera's view and projection place the point.
    const tViewport vp{0, 0, w, h, 0, 1};
    const tVector3f s = Vec3Project(SceneToView(p), vp, FrameProjection(camera.ViewAngle, w, h),
                                    FrameView(camera.GetPosition(), camera.GetLookPosition()), MatrixIdentity());
    // The projected depth is dropped, and the page position is kept in the view's pixel
    // convention.
    return {s.x, s.y};
}

// The centre of a point's cross: the middle of its first stroke.
tFigurePoint CrossCentre(const tFigureObject& o) {
    // `at` throws when the object has no shape or its first shape has fewer than two points. This
    // makes a missing cross fail rather than read garbage.
    const auto& l = o.Shapes.at(0).Points;
    return {(l.at(0).x + l.at(1).x) / 2, (l.at(0).y + l.at(1).y) / 2};
}

// The value of the ellipse's equation at p: 1 on the ellipse, below 1 inside.
double EllipseValue(const tFigureShape& e, const tFigurePoint& p) {
    const double a = e.Angle * std::numbers::pi / 180;
    const double dx = p.x - e.Centre.x, dy = p.y - e.Centre.y;
    // Rotates the offset by −Angle into the ellipse's own axes. With Angle = 90, Rx = 2, Ry = 1
    // and an offset of (0, 2): x = 2 and y = 0, so the value is 4 / 4 + 0 = 1.
    const double x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
    return x * x / (e.Rx * e.Rx) + y * y / (e.Ry * e.Ry);
}

// Six scattered points and a segment are checked against the 3D view's own projection, at the
// fixture page size and at a wider 1280 × 800. The wider page checks that the aspect ratio is
// taken from the page and not fixed.
TEST_F(FigureShapesTest, PerspectiveFigureMatchesTheViewsProjectionWithinAPixel) {
    const tVector3f points[] = {{0, 0, 0}, {2, 3, 4}, {-5, 6, 1}, {4, -7, 2.5f}, {10, 0, 0}, {0, 0, 9}};
    for (size_t i = 0; i < std::size(points); ++i) Add("P" + std::to_string(i), "POINT", {points[i]});
    Add("s", "SEGMENT:POINT_POINT", {{-5, 6, 1}, {4, -7, 2.5f}});
    for (const auto& [w, h] : {std::pair{kWidth, kHeight}, std::pair{1280, 800}}) {
        const tFigure figure = Build(tFigureView::Perspective(camera, w, h), {});
        for (size_t i = 0; i < std::size(points); ++i) {
            const tFigureObject* o = Find(figure, "P" + std::to_string(i));
            ASSERT_NE(o, nullptr);
            const tFigurePoint expected = ViewPixel(camera, points[i], w, h), got = CrossCentre(*o);
            EXPECT_NEAR(got.x, expected.x, 1.0) << i;
            EXPECT_NEAR(got.y, expected.y, 1.0) << i;
        }
        // The segment's two drawn ends must land on the projections of its two scene points, in
        // the same order.
        const auto& seg = Find(figure, "s")->Shapes.at(0).Points;
        const tFigurePoint a = ViewPixel(camera, {-5, 6, 1}, w, h), b = ViewPixel(camera, {4, -7, 2.5f}, w, h);
        EXPECT_NEAR(seg.at(0).x, a.x, 1.0);
        EXPECT_NEAR(seg.at(0).y, a.y, 1.0);
        EXPECT_NEAR(seg.at(1).x, b.x, 1.0);
        EXPECT_NEAR(seg.at(1).y, b.y, 1.0);
    }
}

// Each case gives a scene point and its expected offset from the page centre in centimetres, u to
// the right and v upward. From the cases, one x unit moves −½, −½. For (2, 3, 4): u = −1 + 3 = 2
// and v = −1 + 4 = 3.
TEST_F(FigureShapesTest, SchraegbildPlacesPointsAndSegmentEndsAtTextbookPositions) {
    struct tCase {
        tVector3f Scene;
        double u, v;
    };
    // (4, 0, 0) gives (−2, −2). For (−2, −1, 3): u = 1 − 1 = 0 and v = 1 + 3 = 4.
    const tCase cases[] = {{{2, 3, 4}, 2, 3}, {{0, 0, 0}, 0, 0}, {{4, 0, 0}, -2, -2}, {{-2, -1, 3}, 0, 4}};
    for (size_t i = 0; i < std::size(cases); ++i) Add("P" + std::to_string(i), "POINT", {cases[i].Scene});
    // Point (0, 0, 0) with vector (2, 3, 4). Its far end must land where the point (2, 3, 4) does,
    // at u = 2 and v = 3.
    Add("s", "SEGMENT:POINT_VECTOR", {{0, 0, 0}, {2, 3, 4}});
    const tFigure figure = Build(Oblique(), {});
    const double cm = kObliquePixelsPerUnit; // one unit, one centimetre
    for (size_t i = 0; i < std::size(cases); ++i) {
        const tFigurePoint got = CrossCentre(*Find(figure, "P" + std::to_string(i)));
        EXPECT_NEAR(got.x, kWidth / 2.0 + cases[i].u * cm, 0.01) << i;
        // The page y axis grows downward, so v is subtracted from the centre.
        EXPECT_NEAR(got.y, kHeight / 2.0 - cases[i].v * cm, 0.01) << i;
    }
    const auto& seg = Find(figure, "s")->Shapes.at(0).Points;
    EXPECT_NEAR(seg.at(0).x, kWidth / 2.0, 0.01);
    EXPECT_NEAR(seg.at(0).y, kHeight / 2.0, 0.01);
    EXPECT_NEAR(seg.at(1).x, kWidth / 2.0 + 2 * cm, 0.01);
    EXPECT_NEAR(seg.at(1).y, kHeight / 2.0 - 3 * cm, 0.01);
    // The page is 96 pixels to the inch.
    EXPECT_NEAR(figure.MillimetresPerPixel * cm, 10.0, 1e-9);
}

// `g` and `h` pass through the origin, which is in view. `far` runs parallel to y at height 90,
// expected to be off the page in both views. Every kept point must lie on the page, within 1e-6.
TEST_F(FigureShapesTest, LinesAreClippedToThePageAndLeftOutWhenTheyMissIt) {
    Add("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 2, 0.5f}});
    Add("h", "LINE:POINT_POINT", {{0, 0, 0}, {0, 0, 1}});
    Add("far", "LINE:POINT_VECTOR", {{0, 0, 90}, {0, 1, 0}});
    for (bool oblique : {true, false}) {
        const tFigure figure = Build(oblique ? Oblique() : Perspective(), {});
        EXPECT_EQ(Find(figure, "far"), nullptr);
        for (const char* name : {"g", "h"}) {
            const tFigureObject* o = Find(figure, name);
            ASSERT_NE(o, nullptr) << name;
            for (const auto& p : o->Shapes.at(0).Points) {
                EXPECT_GE(p.x, -1e-6);
                EXPECT_LE(p.x, kWidth + 1e-6);
                EXPECT_GE(p.y, -1e-6);
                EXPECT_LE(p.y, kHeight + 1e-6);
            }
        }
        // The vertical line runs from the top edge to the bottom edge.
        const auto& h = Find(figure, "h")->Shapes.at(0).Points;
        // The clipped ends of the z axis line must be a full page height apart.
        EXPECT_NEAR(std::fabs(h.at(1).y - h.at(0).y), kHeight, 1e-6);
    }
}

// Circle: centre (1, 2, 3), normal (1, −1, 2) and radius 2. Sphere: centre (0, −2, 1) and radius
// 1.5. Both must come out as one ellipse shape each.
TEST_F(FigureShapesTest, CirclesAndSpheresAreTrueEllipsesInTheSchraegbild) {
    Add("k", "CIRCLE:POINT_VECTOR_RADIUS", {{1, 2, 3}, {1, -1, 2}, {2, 0, 0}});
    Add("K", "SPHERE:POINT_RADIUS", {{0, -2, 1}, {1.5f, 0, 0}});
    const tFigureView view = Oblique();
    const tFigure figure = Build(view, {});
    const tFigureShape& circle = Find(figure, "k")->Shapes.at(0);
    ASSERT_EQ(circle.Kind, tFigureShapeKind::Ellipse);
    tVector3f n = NormalizeVector({1, -1, 2});
    // e1 and e2 are unit vectors perpendicular to the normal and to each other. Centre + 2·(cos
    // t·e1 + sin t·e2) therefore walks the circle itself.
    const tVector3f e1 = NormalizeVector(CrossProduct(n, {0, 0, 1})), e2 = CrossProduct(n, e1);
    // 36 points, 10° apart. `Project` is dereferenced directly, since every point of the circle is
    // expected in view.
    for (int i = 0; i < 36; ++i) {
        const double t = i * std::numbers::pi / 18;
        const tVector3f p{static_cast<Single>(1 + 2 * (std::cos(t) * e1.x + std::sin(t) * e2.x)),
                          static_cast<Single>(2 + 2 * (std::cos(t) * e1.y + std::sin(t) * e2.y)),
                          static_cast<Single>(3 + 2 * (std::cos(t) * e1.z + std::sin(t) * e2.z))};
        EXPECT_NEAR(EllipseValue(circle, view.Project(p)->At), 1, 1e-3) << i;
    }
    // The sphere's outline: every point of the sphere lies inside it and some touch it.
    const tFigureShape& outline = Find(figure, "K")->Shapes.at(0);
    ASSERT_EQ(outline.Kind, tFigureShapeKind::Ellipse);
    // θ runs over 37 steps of 5° from pole to pole and φ over 72 steps of 5°. The largest ellipse
    // value over all projected sphere points must be at most 1 + 1e-3 and above 0.99.
    double highest = 0;
    for (int i = 0; i <= 36; ++i)
        for (int j = 0; j < 72; ++j) {
            const double th = i * std::numbers::pi / 36, ph = j * std::numbers::pi / 36;
            const tVector3f p{static_cast<Single>(1.5 * std::sin(th) * std::cos(ph)),
                              static_cast<Single>(-2 + 1.5 * std::sin(th) * std::sin(ph)),
                              static_cast<Single>(1 + 1.5 * std::cos(th))};
            highest = std::max(highest, EllipseValue(outline, view.Project(p)->At));
        }
    EXPECT_LE(highest, 1 + 1e-3);
    EXPECT_GT(highest, 0.99);
}

// One box is given by two corners and one by a point, a vector and dimensions. Each must give 12
// edge lines, exactly 3 of them dashed, and one filled outline polygon, in both views. Three is
// the number of edges at the single hidden corner of a box seen with three faces visible.
TEST_F(FigureShapesTest, BoxesDashExactlyTheEdgesBehindThem) {
    Add("Q", "CUBOID:POINT_POINT", {{-1, -1, 0}, {2, 3, 2}});
    Add("R", "CUBOID:POINT_VECTOR_DIMENSION", {{0, 0, 0}, {1, 1, 0}, {2, 1, 3}, {0, 0, 0}, {0, 0, 0}});
    // Slots 4 and 5 are set after `Add`, replacing the zero vectors it was given.
    store.SetVector("R", 4, {1, 0, 0}, false);
    store.SetVector("R", 5, {3, 0, 0}, false);
    for (bool oblique : {true, false}) {
        const tFigure figure = Build(oblique ? Oblique() : Perspective(), {});
        for (const char* name : {"Q", "R"}) {
            const tFigureObject* o = Find(figure, name);
            ASSERT_NE(o, nullptr);
            int edges = 0, dashed = 0, hulls = 0;
            for (const auto& s : o->Shapes) {
                // `dashed` adds the bool, so it counts the dashed lines among the edges.
                if (s.Kind == tFigureShapeKind::Line) ++edges, dashed += s.Dashed;
                if (s.Kind == tFigureShapeKind::Polygon && s.Filled) ++hulls;
            }
            EXPECT_EQ(edges, 12) << name;
            EXPECT_EQ(dashed, 3) << name << (oblique ? " Schrägbild" : " perspective");
            EXPECT_EQ(hulls, 1) << name;
        }
    }
}

// The camera looks from +x and the oblique view also brings +x toward the viewer. So the point at
// x = −6 must come first and the one at x = 6 last. The hidden point, the NaN point and the
// variable must all be absent, leaving exactly three objects.
TEST_F(FigureShapesTest, ObjectsComeBackToFrontAndHiddenOrInvalidOnesNotAtAll) {
    Add("vorn", "POINT", {{6, 0, 0}});
    Add("hinten", "POINT", {{-6, 0, 0}});
    Add("mitte", "POINT", {{0, 0, 0}});
    const std::string hidden = Add("weg", "POINT", {{1, 1, 1}});
    store.SetVisible(hidden, false);
    Add("ungültig", "POINT", {NaNVector()});
    Add("Zahl", "VARIABLE", {{3, 0, 0}});
    for (bool oblique : {true, false}) {
        const tFigure figure = Build(oblique ? Oblique() : Perspective(), {});
        ASSERT_EQ(figure.Objects.size(), 3u);
        EXPECT_EQ(figure.Objects[0].Name, "hinten");
        EXPECT_EQ(figure.Objects[1].Name, "mitte");
        EXPECT_EQ(figure.Objects[2].Name, "vorn");
    }
}

TEST_F(FigureShapesTest, BlackAndWhiteDrawsBlackLinesAndGreyFillsAndColourUsesTheMaterial) {
    SmallScene();
    // The same scene is built twice, once with default options and once with the third option on.
    const tFigure colour = Build(Oblique(), {}), bw = Build(Oblique(), {false, true, true});
    for (const auto& o : bw.Objects)
        for (const auto& s : o.Shapes) {
            // Only shapes that draw a stroke are checked for black.
            if (s.StrokeWidth > 0) {
                EXPECT_EQ(s.Stroke, (tFigureColor{0, 0, 0})) << o.Name;
            }
            if (s.Filled) {
                // Grey means equal red, green and blue. Any shade passes.
                EXPECT_TRUE(s.Fill.r == s.Fill.g && s.Fill.g == s.Fill.b) << o.Name;
            }
        }
    const tFigureShape& a = Find(colour, "A")->Shapes.at(0);
    // The colour figure strokes point A with the material's diffuse red and green from `Add`.
    EXPECT_NEAR(a.Stroke.r, 0.8, 1e-6);
    EXPECT_NEAR(a.Stroke.g, 0.1, 1e-6);
}

// With either axis labelling the oblique figure has three filled arrowheads and a "1" tick label.
// Texts above font size 11 are read as the axis names, with a subscript appended: 1 gives x, y, z
// and 2 gives x1, x2, x3.
TEST_F(FigureShapesTest, AxesCarryArrowheadsNumbersAndTheScenesAxisNames) {
    for (int labelling : {1, 2}) {
        scene.AxesDescription = labelling;
        const tFigure figure = Build(Oblique(), {});
        std::vector<std::string> names;
        int heads = 0;
        bool hasOne = false;
        for (const auto& s : figure.Axes) {
            if (s.Kind == tFigureShapeKind::Polygon && s.Filled) ++heads;
            if (s.Kind == tFigureShapeKind::Text && s.FontSize > 11) names.push_back(s.Text + s.Subscript);
            if (s.Kind == tFigureShapeKind::Text && s.Text == "1") hasOne = true;
        }
        EXPECT_EQ(heads, 3);
        EXPECT_TRUE(hasOne);
        EXPECT_EQ(names, labelling == 1 ? (std::vector<std::string>{"x", "y", "z"})
                                        : (std::vector<std::string>{"x1", "x2", "x3"}));
    }
    // With all three options off the figure has no axis shapes.
    EXPECT_TRUE(Build(Oblique(), {false, false, false}).Axes.empty());
}

// Only vertical paper lines are counted. Each must sit a whole number of half units from the page
// centre. Their count is one through the centre plus as many as fit in the half width on each
// side.
TEST_F(FigureShapesTest, SquaredPaperHasTwoSquaresPerUnitLinedUpWithTheOrigin) {
    const tFigure figure = Build(Oblique(), {true, false, false});
    const double half = kObliquePixelsPerUnit / 2;
    int vertical = 0;
    for (const auto& s : figure.Paper) {
        const auto& p = s.Points;
        if (p.at(0).x != p.at(1).x) continue;
        ++vertical;
        const double k = (p[0].x - kWidth / 2.0) / half;
        EXPECT_NEAR(k, std::round(k), 1e-9);
    }
    EXPECT_EQ(vertical, static_cast<int>(std::floor(kWidth / 2.0 / half)) * 2 + 1);
}

// A single point at (2, 3, 4) fits at zoom 1. Adding points at (37, 15, 0) and (0, 0, 45) must
// shrink the zoom, and every cross centre must then lie strictly inside the page.
TEST_F(FigureShapesTest, FittingKeepsFullSizeWhenTheSceneFitsAndShrinksItOtherwise) {
    Add("A", "POINT", {{2, 3, 4}});
    tObliqueCamera camera = FitSchraegbild(store, kWidth, kHeight);
    EXPECT_EQ(camera.Zoom, 1.0f);
    Add("B", "POINT", {{37, 15, 0}});
    Add("C", "POINT", {{0, 0, 45}});
    camera = FitSchraegbild(store, kWidth, kHeight);
    EXPECT_LT(camera.Zoom, 1.0f);
    const tFigure figure = Build(tFigureView::Schraegbild(camera, kWidth, kHeight), {});
    for (const auto& o : figure.Objects) {
        const tFigurePoint c = CrossCentre(o);
        EXPECT_GT(c.x, 0);
        EXPECT_LT(c.x, kWidth);
        EXPECT_GT(c.y, 0);
        EXPECT_LT(c.y, kHeight);
    }
}

// The expected clipped ends A2 and B2 are only read when `Kept` is true.
struct tClipCase {
    tFigurePoint A, B;
    bool Kept;
    tFigurePoint A2, B2;
};

// The rectangle is 0 to 100 in both directions. (−50, 0)–(150, 100) has slope ½, so it is cut to
// (0, 25) and (100, 75). (160, 50)–(50, 160) lies on x + y = 210, beyond the corner (100, 100),
// and is dropped. A zero-length segment inside is kept as it is.
TEST(FigureClipping, SegmentsAreCutAtThePageEdges) {
    const tClipCase cases[] = {
        {{10, 10}, {20, 20}, true, {10, 10}, {20, 20}},     {{-10, 50}, {110, 50}, true, {0, 50}, {100, 50}},
        {{50, -10}, {50, 200}, true, {50, 0}, {50, 100}},   {{-10, -10}, {-5, 200}, false, {}, {}},
        {{160, 50}, {50, 160}, false, {}, {}},              {{100, 50}, {50, 150}, true, {100, 50}, {75, 100}},
        {{-50, 0}, {150, 100}, true, {0, 25}, {100, 75}},   {{30, 30}, {30, 30}, true, {30, 30}, {30, 30}},
    };
    for (const auto& c : cases) {
        const auto r = ClipSegmentToRect(c.A, c.B, 0, 0, 100, 100);
        ASSERT_EQ(r.has_value(), c.Kept) << c.A.x << "," << c.A.y;
        if (!r) continue;
        EXPECT_NEAR(r->first.x, c.A2.x, 1e-9);
        EXPECT_NEAR(r->first.y, c.A2.y, 1e-9);
        EXPECT_NEAR(r->second.x, c.B2.x, 1e-9);
        EXPECT_NEAR(r->second.y, c.B2.y, 1e-9);
    }
}

// The eye is at (10, 0, 0) looking at the origin, so (20, 0, 0) is behind it and has no
// projection. The origin lands at the centre (200, 150) of the 400 × 300 page.
TEST(FigureClipping, ThePerspectiveCutsWhatLiesBehindTheEye) {
    tCamera camera;
    camera.SetPosition({10, 0, 0}, false);
    camera.SetLookPosition({0, 0, 0}, false);
    const tFigureView view = tFigureView::Perspective(camera, 400, 300);
    EXPECT_FALSE(view.Project({20, 0, 0}).has_value());
    EXPECT_TRUE(view.Project({0, 0, 0}).has_value());
    // A segment from in front of the eye to behind it keeps its visible part.
    const auto seg = view.ProjectSegment({0, 0, 0}, {20, 0, 5});
    ASSERT_TRUE(seg.has_value());
    // The end in front of the eye keeps its exact position. Only the far end is cut.
    EXPECT_NEAR(seg->first.x, 200, 1e-6);
    EXPECT_NEAR(seg->first.y, 150, 1e-6);
    EXPECT_FALSE(view.ProjectSegment({15, 0, 0}, {20, 1, 1}).has_value());
    EXPECT_EQ(view.ProjectPolygon({{15, 0, 0}, {20, 1, 1}, {18, -1, 0}}).size(), 0u);
    // Two vertices in front and one behind: the eye plane cuts two edges, leaving a four-sided
    // polygon.
    EXPECT_EQ(view.ProjectPolygon({{0, -1, 0}, {0, 1, 0}, {20, 0, 0}}).size(), 4u);
}

} // namespace
