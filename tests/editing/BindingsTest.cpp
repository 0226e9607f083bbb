// The bindings of a construction: its inputs in display order, the row actions, following changes of the
// object list, and releasing a construction into a free object.
#include "EditingFixture.h"
#include "TavikBindingsProcedures.h"
#include "TavikCategories.h"
#include "TavikDiskProcedures.h"

#include <cstdio>
#include <filesystem>
#include <limits>

#include <unistd.h>

namespace {

// tBindingsProcedures is built from the objects, selection, camera and language of EditingFixture,
// which exist before this member.
class BindingsTest : public EditingFixture {
  protected:
    tBindingsProcedures Bindings{Objects, Selection, Camera, Language};

    // SetCurrentObject alone does not build the rows; Fill rebuilds them, so Show gives rows for
    // the object as it is now.
    void Show(const std::string& name) {
        Bindings.SetCurrentObject(name);
        Bindings.Fill();
    }
    std::string A, B;
    void SetUp() override {
        // Every test starts with two free points; Make returns the names the tests then use.
        A = Make("A", kCategoryPoint, {{1, 2, 3}});
        B = Make("B", kCategoryPoint, {{5, -2, 7}});
    }
};

} // namespace

TEST_F(BindingsTest, NothingSelectedShowsThePlaceholderAndNoRows) {
    Show("");
    EXPECT_EQ(Bindings.Heading(), "- keine Konstruktion ausgewählt -");
    EXPECT_TRUE(Bindings.Rows().empty());
    EXPECT_FALSE(Bindings.CanBreakBindings());
}

TEST_F(BindingsTest, InputsAreListedByCategoryWhateverTheSelectionOrder) {
    const std::string line = Create("LINE", {A, B});
    ASSERT_FALSE(line.empty());
    Show(line);
    EXPECT_EQ(Bindings.Heading(), line);
    EXPECT_EQ(Bindings.Rows(), (std::vector<std::string>{A, B}));

    // The intersection is built from both selection orders; its rows list g before the plane each
    // time, so the order follows the category, not the selection.
    const std::string plane = Make("E", kCategoryPlanePointVector, {{0, 0, 0}, {0, 0, 1}});
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 5}, {1, 1, -1}});
    for (const auto& order : {std::vector<std::string>{plane, g}, std::vector<std::string>{g, plane}}) {
        Selection.Clear();
        for (const std::string& name : order) Selection.ToggleObjectNameSelected(name);
        LastCreated.clear();
        Engine.CreateConstruction("INTERSECTION");
        ASSERT_FALSE(LastCreated.empty());
        Show(LastCreated);
        EXPECT_EQ(Bindings.Rows(), (std::vector<std::string>{g, plane}));
    }

    // A free object has no inputs.
    Show(A);
    EXPECT_TRUE(Bindings.Rows().empty());
    EXPECT_FALSE(Bindings.CanBreakBindings());
}

TEST_F(BindingsTest, ShowAndHideAnInput) {
    const std::string line = Create("LINE", {A, B});
    Show(line);
    // ToggleVisible returns true when it acted; calling it twice makes A visible again.
    EXPECT_TRUE(Bindings.ToggleVisible(A));
    EXPECT_FALSE(Objects.IsVisible(A));
    EXPECT_TRUE(Bindings.ToggleVisible(A));
    EXPECT_TRUE(Objects.IsVisible(A));
    EXPECT_TRUE(Bindings.Highlight(B));
    EXPECT_TRUE(Objects.IsHighlighted(B));
    // HighlightNone clears the highlight that Highlight set on B.
    Bindings.HighlightNone();
    EXPECT_FALSE(Objects.IsHighlighted(B));
}

TEST_F(BindingsTest, BringingAnInputIntoViewGlidesTheLookPointToItsCentre) {
    const std::string line = Create("LINE", {A, B});
    Show(line);
    // BringIntoView starts a glide. After it settles, the look point is B's position (5, -2, 7),
    // its centre.
    EXPECT_TRUE(Bindings.BringIntoView(B));
    EXPECT_TRUE(Camera.IsLookPositionMoveInProgress());
    SettleCamera();
    EXPECT_VECTOR_NEAR(Camera.GetLookPosition(), 5, -2, 7, 1e-4);
}

// An input without a finite centre must not send the camera towards infinity or NaN: the glide would
// never end and the next save would write NaN into the project.
TEST_F(BindingsTest, InputsWithoutAFiniteCentreAreNotBroughtIntoView) {
    // The crossing is built while the plane can still be used; setting slot 3 to zero afterwards
    // leaves that input without a finite centre.
    const std::string plane = Make("E", kCategoryPlaneCoordinates, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 5}, {1, 1, -1}});
    const std::string crossing = Create("INTERSECTION", {g, plane});
    ASSERT_FALSE(crossing.empty());
    Objects.SetVector(plane, 3, {0, 0, 0}, false); // a = b = c = 0
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The second case: a point whose coordinates are all NaN.
    const std::string invalid = Make("Q", kCategoryPoint, {{nan, nan, nan}});
    // Set without a glide, so the look point can be compared exactly, with a tolerance of 0.
    Camera.SetLookPosition({1, 1, 1}, false);
    Show(crossing);
    EXPECT_FALSE(Bindings.BringIntoView(plane));
    EXPECT_FALSE(Bindings.BringIntoView(invalid));
    EXPECT_FALSE(Camera.IsLookPositionMoveInProgress());
    SettleCamera();
    EXPECT_TRUE(IsFiniteVector(Camera.GetLookPosition()));
    EXPECT_VECTOR_NEAR(Camera.GetLookPosition(), 1, 1, 1, 0);
}

TEST_F(BindingsTest, SelectingThroughTheListFollowsTheChainOfConstructions) {
    const std::string line = Create("LINE", {A, B});
    const std::string c = Make("C", kCategoryPoint, {{0, 9, 0}});
    const std::string plane = Create("PLANE", {line, c});
    ASSERT_FALSE(plane.empty());
    Show(plane);
    // The plane was built from the line and C, and the rows list C before the line.
    ASSERT_EQ(Bindings.Rows(), (std::vector<std::string>{c, line}));

    // Selecting an input that is a construction selects it, makes it the current object and
    // refills the rows with its own inputs.
    EXPECT_EQ(Bindings.SelectObject(line), tBindingsProcedures::tSelectResult::Construction);
    EXPECT_EQ(Selection.GetSelectedObjectNames(), (std::vector<std::string>{line}));
    EXPECT_EQ(Bindings.CurrentObjectName, line);
    EXPECT_EQ(Bindings.Rows(), (std::vector<std::string>{A, B}));

    // Selecting a free input only selects it and reports Free.
    EXPECT_EQ(Bindings.SelectObject(A), tBindingsProcedures::tSelectResult::Free);
    EXPECT_EQ(Selection.GetSelectedObjectNames(), (std::vector<std::string>{A}));
}

// The list is built once; when inputs are deleted or renamed while it is shown, the stale names must not be
// acted on, and the change must be noticed so that the list is rebuilt.
TEST_F(BindingsTest, StaleNamesDoNothingAndChangesOfTheObjectListAreNoticed) {
    const std::string c = Make("C", kCategoryPoint, {{0, 9, 0}});
    const std::string triangle = Create("TRIANGLE", {A, B, c});
    ASSERT_FALSE(triangle.empty());
    Show(triangle);
    EXPECT_FALSE(Bindings.IsStale());
    // Changing a value is not a change of structure, so the list is not stale.
    Objects.SetVector(A, 1, {4, 4, 4}, false); // values are no structural change
    EXPECT_FALSE(Bindings.IsStale());

    // Renaming C makes the shown rows stale: they still hold the old name.
    ASSERT_TRUE(Objects.ChangeName(c, "Z"));
    EXPECT_TRUE(Bindings.IsStale());
    // The old name is gone: every action on it does nothing.
    Camera.SetLookPosition({1, 1, 1}, false);
    EXPECT_FALSE(Bindings.BringIntoView(c));
    EXPECT_FALSE(Camera.IsLookPositionMoveInProgress());
    EXPECT_FALSE(Bindings.ToggleVisible(c));
    EXPECT_FALSE(Bindings.Highlight(c));
    Selection.Clear();
    Selection.ToggleObjectNameSelected(A);
    // NotFound leaves both the selection and the current object as they were.
    EXPECT_EQ(Bindings.SelectObject(c), tBindingsProcedures::tSelectResult::NotFound);
    EXPECT_EQ(Selection.GetSelectedObjectNames(), (std::vector<std::string>{A}));
    EXPECT_EQ(Bindings.CurrentObjectName, triangle);

    // Fill rebuilds the rows with the new name Z in C's place.
    Bindings.Fill();
    EXPECT_FALSE(Bindings.IsStale());
    EXPECT_EQ(Bindings.Rows(), (std::vector<std::string>{A, B, "Z"}));

    // Deleting the construction itself: it is no longer there to show.
    ASSERT_TRUE(Objects.DeleteObject(triangle));
    EXPECT_TRUE(Bindings.IsStale());
    EXPECT_FALSE(Bindings.CurrentObjectExists());
    EXPECT_FALSE(Bindings.BreakBindings());
}

TEST_F(BindingsTest, AReleasedPointStaysWhereItWasAndNoLongerFollows) {
    const std::string line = Create("LINE", {A, B});
    Select({line});
    LastCreated.clear();
    Engine.CreateConstruction("POINT");
    const std::string p = LastCreated;
    ASSERT_FALSE(p.empty());
    // Slot 3 holds the parameter 0.5 on the line; with A at (1, 2, 3) and B at (5, -2, 7), the
    // point lands on the midpoint (3, 0, 5).
    Objects.SetVector(p, 3, {0.5f, 0, 0}, false);
    Pass();
    const tVector3f where = Slot(p, 1);
    EXPECT_VECTOR_NEAR(where, 3, 0, 5, 1e-5);

    Show(p);
    EXPECT_TRUE(Bindings.CanBreakBindings());
    // Once released, p is an editable free point: no description, no inputs, category point, and
    // no rows.
    EXPECT_TRUE(Bindings.BreakBindings());
    EXPECT_FALSE(Objects.IsConstruction(p));
    EXPECT_TRUE(Objects.GetConstructionDescription(p).empty());
    EXPECT_EQ(Objects.GetInvolvedObjectNames(p), tInvolvedObjectNames{});
    EXPECT_TRUE(Objects.IsEditable(p));
    EXPECT_EQ(Objects.GetCategory(p), kCategoryPoint);
    EXPECT_TRUE(Bindings.Rows().empty());

    // Moving B no longer moves p; slot 1 stays exactly where it was.
    Objects.SetVector(B, 1, {50, 50, 50}, false);
    Pass();
    EXPECT_EQ(Slot(p, 1), where);
}

TEST_F(BindingsTest, WhatIsBuiltOnAReleasedConstructionKeepsWorking) {
    const std::string line = Create("LINE", {A, B});
    ASSERT_FALSE(line.empty());
    Select({line});
    LastCreated.clear();
    Engine.CreateConstruction("POINT");
    const std::string p = LastCreated;
    ASSERT_FALSE(p.empty());
    Objects.SetVector(p, 3, {0.5f, 0, 0}, false);
    Pass();

    Show(line);
    // The line becomes a free, editable object, while the point built on it stays a construction.
    ASSERT_TRUE(Bindings.BreakBindings());
    EXPECT_TRUE(Objects.IsEditable(line));
    EXPECT_FALSE(Objects.IsConstruction(line));

    // The point on the line still follows the line, now that the line is edited by hand.
    Objects.SetVector(line, 1, {0, 0, 0}, false);
    Objects.SetVector(line, 2, {10, 0, 0}, false);
    Pass();
    EXPECT_TRUE(Objects.IsConstruction(p));
    EXPECT_TRUE(IsValidObject(*Objects.FindObject(p)));
    EXPECT_VECTOR_NEAR(Slot(p, 1), 5, 0, 0, 1e-5);
}

TEST_F(BindingsTest, AReleasedConstructionIsSavedAndLoadedAsAFreeObject) {
    const std::string line = Create("LINE", {A, B});
    Pass();
    Show(line);
    ASSERT_TRUE(Bindings.BreakBindings());
    const tVector3f p1 = Slot(line, 1), p2 = Slot(line, 2);

    // The process id in the name keeps parallel test runs from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("k3d_bindings_" + std::to_string(::getpid()) + ".kelvarion3d");
    tDiskProcedures disk(Objects, Scene, Camera);
    ASSERT_TRUE(disk.SaveProject(file.string())) << disk.GetErrorMessage();

    // The load goes into separate controls, scene and camera, so nothing comes from the objects
    // still held in memory.
    tRandomGenerator rng{1};
    tObjectControls loaded{rng};
    tScene scene{Language};
    tCamera camera;
    tDiskProcedures reader(loaded, scene, camera);
    ASSERT_TRUE(reader.LoadProject(file.string())) << reader.GetErrorMessage();
    std::filesystem::remove(file);
    // Loaded objects glide into place over the first passes.
    for (int i = 0; i < 30 && !loaded.GetPendingSmoothChanges().empty(); ++i) loaded.UpdateConstructions();

    ASSERT_TRUE(loaded.ObjectExists(line));
    EXPECT_FALSE(loaded.IsConstruction(line));
    EXPECT_TRUE(loaded.GetConstructionDescription(line).empty());
    EXPECT_TRUE(loaded.IsEditable(line));
    // Compared exactly: after the glides end, the saved slot values are reached without rounding.
    EXPECT_EQ(loaded.GetVector(line, 1), p1);
    EXPECT_EQ(loaded.GetVector(line, 2), p2);
}

// Distances and angles are measurements: released, they keep their last value but are still not edited by
// hand (no printer or dialog offers numbers of them).
TEST_F(BindingsTest, ReleasedMeasurementsStayNonEditable) {
    const std::string u = Make("u", kCategoryVector, {{1, 0, 0}});
    const std::string v = Make("v", kCategoryVector, {{0, 2, 0}});
    const std::string distance = Create("DISTANCE", {A, B});
    const std::string angle = Create("ANGLE", {u, v});
    const std::string product = Create("DOTPRODUCT", {u, v});
    ASSERT_FALSE(distance.empty());
    ASSERT_FALSE(angle.empty());
    ASSERT_FALSE(product.empty());
    Pass();
    // Released distances and angles keep their value in slot 1 but stay non-editable; a released
    // dot product becomes editable.
    for (const std::string& name : {distance, angle}) {
        const tVector3f value = Slot(name, 1);
        Show(name);
        ASSERT_TRUE(Bindings.BreakBindings()) << name;
        EXPECT_FALSE(Objects.IsConstruction(name)) << name;
        EXPECT_FALSE(Objects.IsEditable(name)) << name;
        EXPECT_EQ(Slot(name, 1), value) << name;
    }
    Show(product);
    ASSERT_TRUE(Bindings.BreakBindings());
    EXPECT_TRUE(Objects.IsEditable(product)); // a dot product is a variable
}
