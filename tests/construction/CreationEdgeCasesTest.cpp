// Creation edge cases: input order from the category sort, dropped angles, the ten-object limit, two-root
// intersections, starting parameters of points on objects, texts and the immediate first computation.
#include "ConstructionFixture.h"

namespace {

using CreationCases = ConstructionFixture;

// VECTOR from two points is expected to hold second minus first in slot 1 and the first point in
// slot 2, so (4,5,1) − (1,1,1) gives (3,4,0). LINE keeps both points as given. Swapping the
// selection negates the vector to (−3,−4,0).
TEST_F(CreationCases, VectorAndLineFromTwoPointsFollowTheSelectionOrder) {
    const std::string a = Point("A", {1, 1, 1});
    const std::string b = Point("B", {4, 5, 1});

    const std::string vector = Create("VECTOR", {a, b});
    EXPECT_EQ(Objects.GetCategory(vector), "VECTOR");
    EXPECT_EQ(Slot(vector, 1), (tVector3f{3, 4, 0})); // computed at once, before any update pass
    EXPECT_EQ(Slot(vector, 2), (tVector3f{1, 1, 1}));

    const std::string line = Create("LINE", {a, b});
    // The generic type "LINE" resolves to its point-point form, so the stored category carries
    // that form after the colon.
    EXPECT_EQ(Objects.GetCategory(line), "LINE:POINT_POINT");
    EXPECT_EQ(Slot(line, 1), (tVector3f{1, 1, 1}));
    EXPECT_EQ(Slot(line, 2), (tVector3f{4, 5, 1}));

    // The same two points in the other order are checked to confirm that both vector inputs keep
    // their selection order rather than being sorted.
    const std::string reversed = Create("VECTOR", {b, a});
    EXPECT_EQ(Slot(reversed, 1), (tVector3f{-3, -4, 0}));
}

// The line is selected before the point, yet slot 0 of the involved names holds the point. Inputs
// are reordered by category, and POINT ranks ahead of LINE.
TEST_F(CreationCases, PointsSortBeforeLinesWhateverTheSelectionOrder) {
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string p = Point("P", {0, 2, 0});
    const std::string perpendicular = Create("PERPENDICULAR_LINE", {line, p});
    ASSERT_FALSE(perpendicular.empty());
    EXPECT_EQ(Objects.GetConstructionDescription(perpendicular),
              "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)");
    const tInvolvedObjectNames names = Objects.GetInvolvedObjectNames(perpendicular);
    EXPECT_EQ(names[0], p);
    EXPECT_EQ(names[1], line);
    // Involved-name slots past the inputs are expected to stay empty strings.
    EXPECT_EQ(names[2], "");
}

// Both inputs share the category VECTOR, so the category sort keeps their selection order. u,
// selected first, is the object that is moved, and v is the translation.
TEST_F(CreationCases, TwoVectorsTranslateTheOneSelectedFirst) {
    const std::string u = Vector("u", {1, 2, 3}, {1, 0, 0});
    const std::string v = Vector("v", {0, 0, 5});
    const std::string moved = Create("TRANSLATION", {u, v});
    EXPECT_EQ(Objects.GetConstructionDescription(moved), "CONSTRUCTION:TRANSLATION_VECTOR_BY_VECTOR");
    const tInvolvedObjectNames names = Objects.GetInvolvedObjectNames(moved);
    EXPECT_EQ(names[0], u);
    EXPECT_EQ(names[1], v);
}

// Both planes have the same category, so selection order decides. f is selected first and is
// reflected about e, and the description names f's form.
TEST_F(CreationCases, OfTwoPlanesTheFirstSelectedIsReflectedAboutTheSecond) {
    const std::string e = Make("E", "PLANE:POINT_VECTOR", {{0, 0, 1}, {0, 0, 1}});
    const std::string f = Make("F", "PLANE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string reflected = Create("REFLECTION_ABOUT_PLANE", {f, e});
    EXPECT_EQ(Objects.GetConstructionDescription(reflected),
              "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR)_ABOUT_PLANE");
    EXPECT_EQ(Objects.GetInvolvedObjectNames(reflected)[0], f);
    EXPECT_EQ(Objects.GetInvolvedObjectNames(reflected)[1], e);
}

// The angle is not counted as an input. The selection still matches the single-vector branch, only
// v is recorded, and no error box appears.
TEST_F(CreationCases, AnAngleInTheSelectionIsDropped) {
    const std::string angle = Make("alpha", "ANGLE");
    const std::string v = Vector("v", {3, 0, 4}, {7, 7, 7});
    const std::string unit = Create("NORM_VECTOR", {angle, v});
    ASSERT_FALSE(unit.empty());
    EXPECT_EQ(Objects.GetConstructionDescription(unit), "CONSTRUCTION:NORMVECTOR");
    EXPECT_EQ(Objects.GetInvolvedObjectNames(unit), (tInvolvedObjectNames{v}));
    // Normalising (3,0,4), whose length is 5, gives (0.6,0,0.8). The tolerance absorbs float
    // rounding in the division.
    EXPECT_TRUE(Near(Slot(unit, 1), {0.6f, 0, 0.8f}, 1e-7));
    // Slot 2 is expected to be zero, so v's start (7,7,7) is not carried over.
    EXPECT_EQ(Slot(unit, 2), (tVector3f{0, 0, 0}));
    EXPECT_TRUE(ErrorBoxes.empty());
}

// Eleven objects are selected with the point last. Only the first ten are read, so the point is
// never seen.
TEST_F(CreationCases, OnlyTheFirstTenSelectedObjectsCount) {
    std::vector<std::string> selection;
    for (int i = 0; i < 10; ++i) selection.push_back(Vector("v", {1, 0, 0}));
    selection.push_back(Point("P", {0, 0, 0}));
    // With the point considered, the vector and the point would make a line.
    Select(selection);
    Engine.CreateConstruction("LINE");
    // Ten vectors alone fit no LINE branch. Creation fails with exactly one error box and nothing
    // is selected.
    EXPECT_EQ(ErrorBoxes.size(), 1u);
    EXPECT_TRUE(SelectedByDialog.empty());

    Select(selection);
    // TEXT accepts any selection, so it exposes which ten names were kept and that they stay in
    // selection order.
    Engine.CreateConstruction("TEXT");
    ASSERT_EQ(SelectedByDialog.size(), 1u);
    const tInvolvedObjectNames names = Objects.GetInvolvedObjectNames(SelectedByDialog.back());
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(names[i], selection[i]);
    // After creation, the engine's own list equals the list stored on the new object.
    EXPECT_EQ(Engine.InvolvedObjectNames, names);
}

// The line meets the sphere twice, so one command appends two objects at indices before and
// before+1. The store makes the second name distinct by adding " (1)".
TEST_F(CreationCases, LineAndSphereGiveTwoPointsNamedByTheStore) {
    const std::string sphere = Make("K", "SPHERE:POINT_RADIUS", {{0, 0, 0}, {2, 0, 0}});
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{-5, 0, 0}, {1, 0, 0}});
    const int before = Objects.GetObjectsCount();
    const std::string selected = Create("INTERSECTION", {sphere, line});
    ASSERT_EQ(Objects.GetObjectsCount(), before + 2);
    // New objects are appended at the end of the store, so they can be read by index.
    const tObjectData first = Objects.GetObjectData(before);
    const tObjectData second = Objects.GetObjectData(before + 1);
    EXPECT_EQ(first.Name, "Punkt");
    EXPECT_EQ(second.Name, "Punkt (1)");
    EXPECT_EQ(first.ConstructionDescription, "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1");
    EXPECT_EQ(second.ConstructionDescription, "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_2");
    // The returned name is the one the dialog selected, which is the second root.
    EXPECT_EQ(selected, "Punkt (1)");
    for (const tObjectData& point : {first, second}) {
        EXPECT_EQ(point.Category, "POINT");
        // The line comes first although the sphere was selected first, because LINE sorts before
        // SPHERE.
        EXPECT_EQ(point.InvolvedObjectNames[0], line);
        EXPECT_EQ(point.InvolvedObjectNames[1], sphere);
        EXPECT_FALSE(point.editable);
        EXPECT_FALSE(point.Texture.TextureAllowed);
    }
}

// Two spheres intersect in a circle. Circles normally allow textures, but any intersection result
// is created without one, while a sphere built from two points allows it.
TEST_F(CreationCases, IntersectionsNeverAllowTexturesEvenForCircles) {
    const std::string a = Make("K", "SPHERE:POINT_RADIUS", {{0, 0, 0}, {2, 0, 0}});
    const std::string b = Make("L", "SPHERE:POINT_RADIUS", {{1, 0, 0}, {2, 0, 0}});
    const std::string circle = Create("INTERSECTION", {a, b});
    EXPECT_EQ(Objects.GetCategory(circle), "CIRCLE:POINT_VECTOR_RADIUS");
    EXPECT_FALSE(Objects.IsTextureAllowed(circle));
    const std::string sphere = Create("SPHERE", {Point("M", {0, 0, 0}), Point("N", {1, 0, 0})});
    EXPECT_TRUE(Objects.IsTextureAllowed(sphere));
}

// Each row describes one object category. Bounds lists only the slots whose bounds differ from a
// default tValueBounds. Values lists only the slots whose starting value is checked.
struct tStartCase {
    const char* Category;
    const char* Description;
    std::vector<std::pair<int, tValueBounds>> Bounds; // the slots whose bounds differ from the default
    std::vector<std::pair<int, tVector3f>> Values;
};

TEST_F(CreationCases, PointsOnObjectsStartWithTheirBoundsAndParameters) {
    const std::vector<tStartCase> cases{
        {"LINE:POINT_VECTOR", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", {}, {{3, {0, 0, 0}}}},
        {"SEGMENT:POINT_POINT",
         "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)",
         {{3, {0, 1}}},
         {{3, {0, 0, 0}}}},
        {"SEGMENT:POINT_VECTOR", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", {{3, {0, 1}}}, {}},
        {"PLANE:POINT_POINT_POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", {}, {}},
        {"SPHERE:POINT_RADIUS",
         "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)",
         {{2, {0, 360}}, {3, {0, 180}}},
         {{2, {0, 0, 0}}, {3, {90, 0, 0}}}},
        {"SPHERE:POINT_VECTOR",
         "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)",
         {{2, {0, 360}}, {3, {0, 180}}},
         {{2, {0, 0, 0}}, {3, {90, 0, 0}}}},
        {"SPHERE:POINT_POINT",
         "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)",
         {{2, {0, 360}}, {3, {0, 180}}},
         {{2, {0, 0, 0}}, {3, {90, 0, 0}}}},
        {"CYLINDER:POINT_VECTOR_RADIUS", "CONSTRUCTION:POINT_BY_CYLINDER", {{2, {0, 360}}}, {}},
        {"CIRCLE:POINT_VECTOR_RADIUS", "CONSTRUCTION:POINT_BY_CIRCLE", {{2, {0, 360}}}, {}},
        {"CONE:POINT_VECTOR_ANGLE", "CONSTRUCTION:POINT_BY_CONE", {{2, {0, 360}}, {3, {0, 99999}}}, {}},
        {"DOUBLECONE:POINT_VECTOR_ANGLE", "CONSTRUCTION:POINT_BY_DOUBLECONE", {{2, {0, 360}}}, {}},
        {"PLANE:COORDINATES", "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)", {}, {}},
    };
    for (const tStartCase& c : cases) {
        SCOPED_TRACE(c.Description);
        // Every category gets the same three slot values. What each slot means depends on the
        // category.
        const std::string object = Make("o", c.Category, {{1, 2, 3}, {0, 0, 1}, {2, 0, 0}});
        const std::string point = Create("POINT", {object});
        ASSERT_FALSE(point.empty());
        EXPECT_EQ(Objects.GetConstructionDescription(point), c.Description);
        // All ten slots are checked. Any slot not named in Bounds must equal the default, so an
        // extra bound set by the engine fails the case.
        for (int slot = 1; slot <= 10; ++slot) {
            tValueBounds expected{};
            for (const auto& [s, bounds] : c.Bounds)
                if (s == slot) expected = bounds;
            EXPECT_EQ(Objects.GetVectorValueBounds(point, slot), expected) << "slot " << slot;
        }
        for (const auto& [slot, value] : c.Values) EXPECT_EQ(Slot(point, slot), value) << "slot " << slot;
    }
}

// A text is named after its object in quotation marks. It is neither editable nor textured.
TEST_F(CreationCases, TextIsNamedAfterItsObjectAndHoversAboveIt) {
    const std::string q = Make("Q", "SPHERE:POINT_RADIUS", {{1, 2, 3}, {4, 0, 0}});
    const std::string text = Create("TEXT", {q});
    EXPECT_EQ(text, "\"Q\"");
    EXPECT_EQ(Objects.GetCategory(text), "TEXT:2D");
    EXPECT_EQ(Objects.GetConstructionDescription(text), "CONSTRUCTION:TEXT");
    EXPECT_FALSE(Objects.IsEditable(text));
    EXPECT_FALSE(Objects.IsTextureAllowed(text));
    // Slot 1 starts at the sphere centre (1,2,3) raised by 2 in z, giving (1,2,5).
    EXPECT_EQ(Slot(text, 1), (tVector3f{1, 2, 5}));

    // Without a selection the label is still made: its name is the pair of quotation marks.
    EXPECT_EQ(Create("TEXT", {}), "\"\"");
    // Neither the labelled nor the unlabelled text raises an error box.
    EXPECT_TRUE(ErrorBoxes.empty());
}

// Names come from the current language's tables. After switching to ENGLISH, the cross product is
// named after its result category, "Vector", while the dot product keeps an entry of its own.
TEST_F(CreationCases, NameSuggestionsComeFromTheTranslationTables) {
    const std::string u = Vector("u", {1, 0, 0});
    const std::string v = Vector("v", {0, 1, 0});
    EXPECT_EQ(Create("DOTPRODUCT", {u, v}), "Skalarprodukt");
    EXPECT_EQ(Create("ANGLE", {u, v}), "Winkel");
    EXPECT_EQ(Create("DISTANCE", {u}), "Abstand/Länge");
    Language.SetLanguage("ENGLISH");
    EXPECT_EQ(Create("CROSSPRODUCT", {u, v}), "Vector");
    EXPECT_EQ(Create("DOTPRODUCT", {u, v}), "Dot product");
}

} // namespace
