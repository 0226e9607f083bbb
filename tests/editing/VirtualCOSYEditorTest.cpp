// The preview's editing rules: handle placement, drags in each view, relative handles, sliders, the camera
// moves and following the selection.
#include "EditingFixture.h"
#include "TavikCategories.h"
#include "TavikVirtualCOSYEditor.h"

#include <cmath>
#include <limits>

namespace {

class VirtualCOSYEditorTest : public EditingFixture {
  protected:
    // Declared in the derived class, so it is built after every fixture member it is handed.
    tVirtualCOSYEditor Editor{Objects, Camera, Scene, Language};

    // Opens the editor on the object and lets the camera arrive.
    void Open(const std::string& name) {
        // Selecting first and settling afterwards leaves the camera at rest after Open's glide, so
        // later checks see final positions.
        Select({name});
        Editor.Open(name);
        SettleCamera();
    }
    // Builds an editable point at (1, 2, 3) with the given construction description and stores the
    // parameter in x of the given slot. Slot 3 is the one the single-slider rows in the table
    // drive.
    std::string PointOn(const std::string& description, Single parameter, int slot = 3) {
        const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
        Objects.SetConstructionDescription(p, description);
        Objects.SetEditable(p, true);
        Objects.SetVector(p, slot, {parameter, 0, 0}, false);
        return p;
    }
};

} // namespace

// With the default plane width of 100, a coordinate maps to 92 + c × 185 / 100 pixels. For (20,
// -40, 20): column 92 - 74 = 18, top row 92 + 37 = 129, and side row 92 - 37 = 55.
TEST_F(VirtualCOSYEditorTest, APointsHandleSitsOnItsPixelsInBothViews) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    Open(p);
    const tShapeProperties& h = Editor.Shape(1);
    EXPECT_TRUE(h.Visible);
    EXPECT_TRUE(h.Placed);
    EXPECT_EQ(h.ScreenX, 18);
    EXPECT_EQ(h.ScreenYTop, 129);
    EXPECT_EQ(h.ScreenYSide, 55);
    EXPECT_FALSE(Editor.Shape(2).Visible);
    EXPECT_TRUE(Editor.VirtualCOSYProperty.Visible);
    EXPECT_FALSE(Editor.DescriptionProperty.ImageEquationVisible);
}

TEST_F(VirtualCOSYEditorTest, DraggingInTheTopViewWritesXAndYAndKeepsZ) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    Open(p);
    // Column 92 and row 92 both map to 0, so x and y become 0. z is not shown in the top view, so
    // it and the side row 55 stay.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Top, 92, 92));
    const tVector3f v = Slot(p, 1);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.z, 20);
    EXPECT_EQ(Editor.Shape(1).ScreenX, 92);
    EXPECT_EQ(Editor.Shape(1).ScreenYTop, 92);
    EXPECT_EQ(Editor.Shape(1).ScreenYSide, 55);
}

// Each view writes only the coordinates it shows, and only those whose pixel changed: values between the
// pixel steps (PW / 185) survive a drag along the other direction, and a click that does not move the handle
// writes nothing at all.
TEST_F(VirtualCOSYEditorTest, DragsWriteOnlyTheCoordinatesWhosePixelChanged) {
    // At plane width 500 one pixel is 500 / 185 ≈ 2.7 units, so the fractions in start fall
    // between pixel steps.
    Scene.PlaneWidth = 500;
    const tVector3f start{20.3f, -40.7f, 13.1f};
    const std::string p = Make("P", kCategoryPoint, {start});
    Open(p);
    const tShapeProperties h = Editor.Shape(1);

    // Dropping the handle on its own pixels returns false and leaves all three components
    // bit-for-bit unchanged.
    EXPECT_FALSE(Editor.DragHandle(1, tCosyView::Top, h.ScreenX, h.ScreenYTop));
    EXPECT_FALSE(Editor.DragHandle(1, tCosyView::Side, h.ScreenX, h.ScreenYSide));
    EXPECT_EQ(Slot(p, 1), start);

    // Up in the side view: z only.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Side, h.ScreenX + 30, 40));
    tVector3f v = Slot(p, 1);
    EXPECT_EQ(v.x, start.x);
    EXPECT_EQ(v.y, start.y);
    EXPECT_NEAR(v.z, (92 - 40) / 185.0 * 500, 1e-4);
    EXPECT_EQ(Editor.Shape(1).ScreenX, h.ScreenX); // the side view never moves the column

    // Sideways in the top view: y only.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Top, h.ScreenX + 5, h.ScreenYTop));
    const Single z = Slot(p, 1).z;
    v = Slot(p, 1);
    EXPECT_EQ(v.x, start.x);
    EXPECT_NEAR(v.y, (h.ScreenX + 5 - 92) / 185.0 * 500, 1e-4);
    EXPECT_EQ(v.z, z);

    // Down in the top view: x only.
    const Single y = v.y;
    // The column equals the previous drag's, so y is kept exactly and only the row's x is
    // recomputed.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Top, h.ScreenX + 5, h.ScreenYTop + 3));
    v = Slot(p, 1);
    EXPECT_NEAR(v.x, (h.ScreenYTop + 3 - 92) / 185.0 * 500, 1e-4);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

// Pixels clamp to 0..184: column -60 becomes 0 and row 900 becomes 184. At width 100 this stores x
// = 92 / 1.85 ≈ 49.7 and y ≈ -49.7, and side row -3 becomes 0, giving z ≈ 49.7.
TEST_F(VirtualCOSYEditorTest, HandlesCannotLeaveTheirView) {
    const std::string p = Make("P", kCategoryPoint, {{0, 0, 0}});
    Open(p);
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Top, -60, 900));
    EXPECT_EQ(Editor.Shape(1).ScreenX, 0);
    EXPECT_EQ(Editor.Shape(1).ScreenYTop, 184);
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Side, 0, -3));
    EXPECT_EQ(Editor.Shape(1).ScreenYSide, 0);
    EXPECT_VECTOR_NEAR(Slot(p, 1), 92 / 185.0 * 100, -92 / 185.0 * 100, 92 / 185.0 * 100, 1e-4);
}

// Handle 2 is drawn at point plus vector: (20, 0, 0) gives column 92 and row 92 + 37 = 129.
TEST_F(VirtualCOSYEditorTest, TheTipOfALineFollowsItsPoint) {
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 0}, {20, 0, 0}});
    Open(g);
    EXPECT_TRUE(Editor.Shape(2).Relative);
    EXPECT_EQ(Editor.Shape(2).RelativeShapeNr, 1);
    EXPECT_EQ(Editor.Shape(2).ScreenX, 92);
    EXPECT_EQ(Editor.Shape(2).ScreenYTop, 129);

    // Column 129 gives y = 37 / 1.85 = 20, and row 55 gives x = -20. The vector slot is untouched,
    // so the tip moves along to (0, 20, 0), which is column 129, row 92.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Top, 129, 55)); // y = 20, x = −20
    EXPECT_VECTOR_NEAR(Slot(g, 1), -20, 20, 0, 1e-4);
    EXPECT_EQ(Slot(g, 2), (tVector3f{20, 0, 0}));
    EXPECT_EQ(Editor.Shape(2).ScreenX, 129);
    EXPECT_EQ(Editor.Shape(2).ScreenYTop, 92);

    // Dragging the tip stores the vector from the point to it.
    EXPECT_TRUE(Editor.DragHandle(2, tCosyView::Top, 166, 92)); // tip at y = 40, x = 0
    EXPECT_VECTOR_NEAR(Slot(g, 2), 20, 20, 0, 1e-4);
    EXPECT_VECTOR_NEAR(Slot(g, 1), -20, 20, 0, 1e-4);
}

// Here the relation is reversed: handle 1 is drawn from handle 2, the vector's start at (0, 20,
// 0), which is column 129, row 92. That start pixel becomes guide end A.
TEST_F(VirtualCOSYEditorTest, AVectorsTipIsDrawnFromItsStart) {
    const std::string v = Make("v", kCategoryVector, {{10, 0, 0}, {0, 20, 0}});
    Open(v);
    EXPECT_EQ(Editor.Shape(1).RelativeShapeNr, 2);
    EXPECT_FALSE(Editor.Shape(2).Relative);
    EXPECT_EQ(Editor.Shape(1).ScreenX, 129); // (10, 20, 0): row 110.5 goes to the even 110
    EXPECT_EQ(Editor.Shape(1).ScreenYTop, 110);
    const auto guides = Editor.Guides(tCosyView::Top);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0].A, (tCosyPoint{129, 92}));
    EXPECT_EQ(guides[0].B, (tCosyPoint{129, 110}));
}

// The camera state set here is what Close must restore.
TEST_F(VirtualCOSYEditorTest, OpeningAndClosingMoveTheCameraAndBringItBack) {
    Camera.SetPosition({94, 40, 61}, false);
    Camera.SetLookPosition({3, 4, 5}, false);
    Camera.ViewAngle = 45;
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    Select({p});
    Editor.Open(p);
    EXPECT_TRUE(Camera.IsPositionMoveInProgress()); // a glide, not a jump
    SettleCamera();
    // Open glides to a fixed viewpoint at (50, 0, 150) looking at the origin. Pressing a handle in
    // the side view goes to (150, 0, 5), and pressing one in the top view comes back.
    EXPECT_VECTOR_NEAR(Camera.GetPosition(), 50, 0, 150, 1e-3);
    EXPECT_VECTOR_NEAR(Camera.GetLookPosition(), 0, 0, 0, 1e-3);

    Editor.PressHandle(1, tCosyView::Side);
    SettleCamera();
    EXPECT_VECTOR_NEAR(Camera.GetPosition(), 150, 0, 5, 1e-3);
    Editor.PressHandle(1, tCosyView::Top);
    SettleCamera();
    EXPECT_VECTOR_NEAR(Camera.GetPosition(), 50, 0, 150, 1e-3);

    // With automatic camera changes off, pressing a handle starts no glide.
    Editor.AutomaticCameraChange = false;
    Editor.PressHandle(1, tCosyView::Side);
    EXPECT_FALSE(Camera.IsPositionMoveInProgress());

    Editor.Close();
    EXPECT_FALSE(Editor.IsOpen());
    SettleCamera();
    // Close glides back to the position and look point saved when the editor opened.
    EXPECT_VECTOR_NEAR(Camera.GetPosition(), 94, 40, 61, 1e-3);
    EXPECT_VECTOR_NEAR(Camera.GetLookPosition(), 3, 4, 5, 1e-3);
    // A second close does not move the camera again.
    Camera.SetPosition({7, 7, 7}, false);
    Editor.Close();
    EXPECT_FALSE(Camera.IsPositionMoveInProgress());
}

TEST_F(VirtualCOSYEditorTest, ASliderShowsRoundedHundredthsAndKeepsTheValueUntilMoved) {
    // 0.257 is shown as position round(25.7) = 26 and as the value 0.26.
    const std::string p = PointOn("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", 0.257f);
    Open(p);
    const tTrackbarProperties& s = Editor.Trackbar(1);
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Caption, "Skalar");
    EXPECT_EQ(s.Position, 26);
    EXPECT_EQ(Editor.SliderDisplayPosition(1), 26);
    EXPECT_DOUBLE_EQ(Editor.SliderValue(1), 0.26);
    // Repeated refreshes must not write the rounded 0.26 back into the object.
    for (int i = 0; i < 3; ++i) Editor.SetShapesAndTrackbars();
    EXPECT_FLOAT_EQ(Slot(p, 3).x, 0.257f);

    // Position 40 is written as 40 / 100 = 0.4 into x of slot 3, and y and z become 0.
    Editor.MoveSlider(1, 40);
    EXPECT_EQ(Slot(p, 3), (tVector3f{0.4f, 0, 0}));
    EXPECT_EQ(Editor.Trackbar(1).Position, 40);
}

TEST_F(VirtualCOSYEditorTest, AValueBeyondTheRangeLeavesTheSliderAtItsEnd) {
    // At width 100 the range is ±2000, and 30 × 100 = 3000 lies outside it.
    const std::string p = PointOn("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", 30);
    Open(p);
    EXPECT_EQ(Editor.Trackbar(1).Max, 2000);
    // Position keeps the true 3000 while the display stops at Max, and neither a refresh nor the
    // display writes the clamped 20 back.
    EXPECT_EQ(Editor.Trackbar(1).Position, 3000);
    EXPECT_EQ(Editor.SliderDisplayPosition(1), 2000);
    EXPECT_DOUBLE_EQ(Editor.SliderValue(1), 30.0);
    Editor.SetShapesAndTrackbars();
    EXPECT_EQ(Slot(p, 3).x, 30);

    Editor.MoveSlider(1, 1999);
    EXPECT_FLOAT_EQ(Slot(p, 3).x, 19.99f);
}

TEST_F(VirtualCOSYEditorTest, CoordinatePlanesHaveFourSlidersAcrossThePlaneWidth) {
    // Plane width 80 gives ±round(80 × 100) = ±8000 for the four coordinate sliders.
    Scene.PlaneWidth = 80;
    const std::string e = Make("E", kCategoryPlaneCoordinates, {{1, 0, 0}, {-2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    Open(e);
    EXPECT_FALSE(Editor.VirtualCOSYProperty.Visible);
    EXPECT_EQ(Editor.DescriptionProperty.ImageEquationName, "EQUATION_PLANE_COORDINATES");
    const char* captions[] = {"a", "b", "c", "d"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(Editor.Trackbar(k).Visible);
        EXPECT_EQ(Editor.Trackbar(k).Caption, captions[k - 1]);
        EXPECT_EQ(Editor.Trackbar(k).Min, -8000);
        EXPECT_EQ(Editor.Trackbar(k).Max, 8000);
    }
    EXPECT_FALSE(Editor.Trackbar(5).Visible);
    // b = -2 is position -200. Moving slider 4 to -7550 writes -75.5 into slot 4 only.
    EXPECT_EQ(Editor.Trackbar(2).Position, -200);
    Editor.MoveSlider(4, -7550);
    EXPECT_EQ(Slot(e, 4), (tVector3f{-75.5f, 0, 0}));
    EXPECT_EQ(Slot(e, 1), (tVector3f{1, 0, 0}));
}

TEST_F(VirtualCOSYEditorTest, TheSphereRadiusSliderSetsTheCircleOfTheViews) {
    const std::string k = Make("K", kCategorySpherePointRadius, {{0, 0, 0}, {20, 0, 0}});
    Open(k);
    EXPECT_EQ(Editor.Trackbar(1).ScaleUnit, " LE");
    auto guides = Editor.Guides(tCosyView::Top);
    ASSERT_FALSE(guides.empty());
    EXPECT_EQ(guides[0].Kind, tCosyGuideKind::Circle);
    // The radius 20 in slot 2 becomes 20 × 185 / 100 = 37 pixels.
    EXPECT_EQ(guides[0].Radius, 37);
    Editor.MoveSlider(1, 1000);
    guides = Editor.Guides(tCosyView::Side);
    EXPECT_EQ(guides[0].Radius, CosySliderLength(1000, 100));
}

TEST_F(VirtualCOSYEditorTest, ASecondSelectionSwitchesAtTheNextRefreshAndNoneCloses) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 0}, {20, 0, 0}});
    Open(p);
    // Reselecting the object already open leaves the editor as it is.
    EXPECT_EQ(Editor.FollowSelection({p}), tVirtualCOSYEditor::tFollow::Unchanged);
    EXPECT_EQ(Editor.FollowSelection({g}), tVirtualCOSYEditor::tFollow::Switched);
    // The name switches at once, but the category, handles and equation change only with the next
    // refresh.
    EXPECT_EQ(Editor.CurrentObjectName, g);
    EXPECT_TRUE(Editor.SetShapesAndTrackbars());
    EXPECT_EQ(Editor.CurrentObjectCategory, kCategoryLinePointVector);
    EXPECT_TRUE(Editor.Shape(2).Visible);
    EXPECT_EQ(Editor.DescriptionProperty.ImageEquationName, "EQUATION_LINE_PV");

    // An empty selection, or one of two objects, asks the caller to close the editor.
    EXPECT_EQ(Editor.FollowSelection({}), tVirtualCOSYEditor::tFollow::Close);
    EXPECT_EQ(Editor.FollowSelection({p, g}), tVirtualCOSYEditor::tFollow::Close);
}

TEST_F(VirtualCOSYEditorTest, ObjectsThatAreGoneOrCannotBeEditedAreNotWritten) {
    const std::string d = Make("d", kCategoryDistance, {{5, 0, 0}});
    // The distance is made non-editable, so the editor shows only its notice, and drags and slider
    // moves leave slot 1 at (5, 0, 0).
    Objects.SetEditable(d, false);
    Open(d);
    EXPECT_FALSE(Editor.VirtualCOSYProperty.Visible);
    EXPECT_EQ(Editor.DescriptionProperty.ImageEquationName, kCosyEquationNone);
    EXPECT_FALSE(Editor.DragHandle(1, tCosyView::Top, 10, 10));
    Editor.MoveSlider(1, 300);
    EXPECT_EQ(Slot(d, 1), (tVector3f{5, 0, 0}));

    const std::string p = Make("P", kCategoryPoint, {{1, 1, 1}});
    // Set directly, without Open, so that the next refresh picks up p.
    Editor.CurrentObjectName = p;
    EXPECT_TRUE(Editor.SetShapesAndTrackbars());
    ASSERT_TRUE(Objects.DeleteObject(p));
    // Once the object is deleted, refreshes and drags return false, and the drag does not recreate
    // it.
    EXPECT_FALSE(Editor.SetShapesAndTrackbars());
    EXPECT_FALSE(Editor.DragHandle(1, tCosyView::Top, 10, 10));
    EXPECT_FALSE(Objects.ObjectExists(p));
}

TEST_F(VirtualCOSYEditorTest, ObjectsWithoutNumbersShowNoHandlesAndNoSliderValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The point is NaN while the vector is finite, yet neither handle is placed and no guide is
    // drawn.
    const std::string g = Make("g", kCategoryLinePointVector, {{nan, nan, nan}, {1, 0, 0}});
    Open(g);
    EXPECT_FALSE(Editor.Shape(1).Placed);
    EXPECT_FALSE(Editor.Shape(2).Placed);
    EXPECT_FALSE(Editor.DragHandle(1, tCosyView::Top, 10, 10));
    EXPECT_TRUE(Editor.Guides(tCosyView::Top).empty());

    const std::string p = PointOn("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", nan);
    Select({p});
    // The selection and the editor are moved to p first, so the refresh reads the point whose
    // parameter is NaN.
    Editor.FollowSelection({p});
    Editor.SetShapesAndTrackbars();
    EXPECT_FALSE(Editor.Trackbar(1).ValueKnown);
    EXPECT_TRUE(std::isnan(Editor.SliderValue(1)));
}

TEST_F(VirtualCOSYEditorTest, UnknownCategoriesShowOnlyTheAxes) {
    // This category has no row in the table, so only the axes are visible, with every handle,
    // slider and guide hidden.
    const std::string t = Make("Skala", kCategoryTextScaleXAxis, {{0, 0, 0}});
    Open(t);
    EXPECT_TRUE(Editor.VirtualCOSYProperty.Visible);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(Editor.Shape(k).Visible);
        EXPECT_FALSE(Editor.Trackbar(k).Visible);
    }
    EXPECT_TRUE(Editor.Guides(tCosyView::Top).empty());
}

// The dragged point drives what is built on it in the next update pass.
TEST_F(VirtualCOSYEditorTest, ConstructionsFollowADraggedHandle) {
    const std::string a = Make("A", kCategoryPoint, {{0, 0, 0}});
    const std::string b = Make("B", kCategoryPoint, {{20, 0, 0}});
    const std::string line = Create("LINE", {a, b});
    ASSERT_FALSE(line.empty());
    Open(a);
    // In the side view at width 100, row 55 gives z = (92 - 55) / 1.85 = 20, and column 92 leaves
    // x and y at 0.
    EXPECT_TRUE(Editor.DragHandle(1, tCosyView::Side, 92, 55)); // z = 20
    Pass();
    // The line's first slot follows A to (0, 0, 20) after a single update pass.
    EXPECT_VECTOR_NEAR(Slot(line, 1), 0, 0, 20, 1e-4);
}
