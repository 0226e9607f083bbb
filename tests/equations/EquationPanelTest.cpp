// The equation panel: printing the selection, hovering, clicking a number, committing with a locked glide,
// the lock release, the fraction toggle and the rename entry point.
#include "EquationTestSupport.h"

#include "TEquationPanel.h"
#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

#include <QTest>

namespace {

// Wires the canvas to the store and the panel to the test through callbacks, then records printed
// texts, edit requests and popup closes.
class EquationPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The US English locale prints numbers with a decimal point and three places, e.g.
        // "6.000".
        canvas.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        canvas.SetObjectStore(&store);
        canvas.TextTrace = [this](const tCanvasTextEvent& e) { printed.push_back(e.Text); };
        // The store's redraw request goes to the panel's lock release, which is how the end of a
        // glide unlocks the panel and asks for a reprint.
        store.SetCallbacks({.ConfirmDelete = {}, .ClearSelection = {}, .RequestEquationRedraw = [this] {
                                panel.ReleaseLockAndRequestReprint();
                            }});
        panel.resize(1000, 93);
        // The panel reads the selection on every print, so tests can change the selection between
        // calls.
        panel.SelectedObjectNames = [this] { return selection; };
        panel.ClosePopupDialogEditFloat = [this] { ++closeCalls; };
        panel.PrintEditLineAtPosition = [this](const tEquationEditRequest& r) { requests.push_back(r); };
        // The line holds (1, 2, 3) as vector 1 and (4, 5, 6) as vector 2; those six numbers are
        // what the tests print and click.
        line = store.CreateNewObject("Gerade", kCategoryLinePointVector);
        store.SetVector(line, 1, {1, 2, 3}, false);
        store.SetVector(line, 2, {4, 5, 6}, false);
        selection = {line};
    }
    // The centre of the recorded rectangle of a number, in image coordinates.
    QPoint CentreOf(int vectorNr, char component) {
        // Finds the bounds recorded at the last print; on a miss it records a failure and returns
        // a default point.
        for (const tCanvasVectorBound& b : canvas.GetVectorBounds())
            if (b.ObjectVectorNr == vectorNr && b.VectorComponent == component)
                return {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
        ADD_FAILURE() << "no rectangle for slot " << vectorNr << component;
        return {};
    }
    // True only if some single printed text equals the given text exactly.
    bool Printed(const char* text) const {
        return std::find(printed.begin(), printed.end(), text) != printed.end();
    }

    // Declared first so the application object exists before the canvas and panel, which use
    // fonts, are constructed; members are built in declaration order.
    TestApplicationHolder applicationHolder;
    tRandomGenerator rng{3};
    tObjectControls store{rng};
    tCanvasEQNProcedures canvas;
    // Takes the canvas and store declared above it, which are therefore already constructed.
    TEquationPanel panel{canvas, store};
    std::vector<std::string> selection;
    std::vector<QString> printed;
    std::vector<tEquationEditRequest> requests;
    int closeCalls = 0;
    std::string line;
};

// One selected object prints its two vectors of three numbers each, so six bounds; the image is
// narrower than the 1000-pixel panel and placed at (1000 − width) / 2.
TEST_F(EquationPanelTest, PrintsTheSingleSelectedObjectCentred) {
    panel.PrintEquationInImage();
    EXPECT_TRUE(Printed("6.000"));
    EXPECT_LT(panel.EquationImage().width(), 1000);
    EXPECT_EQ(panel.EquationImage().height(), TEquationPanel::kImageHeight);
    EXPECT_EQ(panel.ImageRect().left(), (1000 - panel.EquationImage().width()) / 2);
    EXPECT_EQ(canvas.GetVectorBounds().size(), 6u);
}

// Both an empty and a two-name selection print nothing and leave no bounds; a single selection
// afterwards prints again.
TEST_F(EquationPanelTest, NoOrSeveralSelectedObjectsLeaveTheImageEmpty) {
    for (const auto& names : {std::vector<std::string>{}, std::vector<std::string>{line, "xy"}}) {
        selection = names;
        printed.clear();
        panel.PrintEquationInImage();
        EXPECT_TRUE(printed.empty());
        EXPECT_TRUE(canvas.GetVectorBounds().empty());
    }
    selection = {line};
    panel.PrintEquationInImage();
    EXPECT_TRUE(Printed("5.000"));
}

// The request carries the clicked slot, its current value 5 and default bounds, placed at the top
// centre of the number's rectangle in global coordinates.
TEST_F(EquationPanelTest, ClickingANumberAsksForThePopupAtItsTopCentre) {
    panel.PrintEquationInImage();
    const QPoint five = CentreOf(2, 'y');
    panel.ImageEquationClick(five);
    ASSERT_EQ(requests.size(), 1u);
    const tEquationEditRequest& r = requests[0];
    EXPECT_EQ(r.ObjectName, line);
    EXPECT_EQ(r.VectorNr, 2);
    EXPECT_EQ(r.VectorComponent, 'y');
    EXPECT_EQ(r.InitValue, 5.0f);
    EXPECT_EQ(r.Bounds, tValueBounds{});
    tCanvasVectorBound bound;
    for (const auto& b : canvas.GetVectorBounds())
        if (b.ObjectVectorNr == 2 && b.VectorComponent == 'y') bound = b;
    EXPECT_EQ(r.ScreenPosition, panel.mapToGlobal(panel.ImageToWidget(
                                    QPoint(bound.Left + (bound.Right - bound.Left) / 2, bound.Top))));
    EXPECT_EQ(closeCalls, 2); // a pending edit is committed before the hit test and again before opening
    EXPECT_EQ(store.GetVector(line, 2), (tVector3f{4, 5, 6})); // opening changes nothing
}

// None of these clicks opens a popup: one misses every number, one hits a locked object and one
// comes during a glide; the close count of 4 covers the three image clicks and the panel click
// together.
TEST_F(EquationPanelTest, ClicksThatOpenNothing) {
    panel.PrintEquationInImage();
    const QPoint five = CentreOf(2, 'y');
    panel.ImageEquationClick({1, 1}); // beside every number
    store.SetEditable(line, false);
    panel.ImageEquationClick(five); // object not editable
    store.SetEditable(line, true);
    canvas.LockUpdateCanvas = true;
    panel.ImageEquationClick(five); // a glide is running
    EXPECT_TRUE(requests.empty());
    panel.PanelImageEquationClick();
    EXPECT_EQ(closeCalls, 4);
}

// The hand shows only over a number whose object is editable.
TEST_F(EquationPanelTest, HoveringShowsTheHandOverNumbersOfEditableObjects) {
    panel.PrintEquationInImage();
    const QPoint four = CentreOf(2, 'x');
    panel.ImageEquationMouseMove(four);
    EXPECT_EQ(panel.cursor().shape(), Qt::PointingHandCursor);
    panel.ImageEquationMouseMove({1, 1});
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
    store.SetEditable(line, false);
    panel.ImageEquationMouseMove(four);
    EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EquationPanelTest, CommittedValueGlidesWhileThePanelStaysLocked) {
    panel.PrintEquationInImage();
    // Committing starts a glide: the panel locks at once while the stored value stays 5 until the
    // update passes move it.
    panel.UpdateVectorComponentFromFloatEditor(line, 2, 'y', 0.75f);
    EXPECT_TRUE(canvas.LockUpdateCanvas);
    EXPECT_EQ(store.GetVector(line, 2).y, 5.0f); // the slot moves only with the update passes
    const QImage frozen = panel.EquationImage();
    // For nineteen passes the locked panel reports no reprint, and a hover does not print the
    // values in between.
    for (int pass = 1; pass <= 19; ++pass) {
        store.UpdateConstructions();
        EXPECT_FALSE(panel.UpdateIfRequested()) << pass;
        printed.clear();
        panel.ImageEquationMouseMove({1, 1});
        EXPECT_TRUE(printed.empty()) << "the locked panel must not show intermediate values";
    }
    EXPECT_EQ(panel.EquationImage(), frozen);
    // The twentieth pass sets the final value, releases the lock and raises ForceUpdateCanvas; the
    // next update reprints once and clears it.
    store.UpdateConstructions();
    EXPECT_EQ(store.GetVector(line, 2), (tVector3f{4, 0.75f, 6}));
    EXPECT_FALSE(canvas.LockUpdateCanvas);
    EXPECT_TRUE(canvas.ForceUpdateCanvas);
    printed.clear();
    EXPECT_TRUE(panel.UpdateIfRequested());
    EXPECT_TRUE(Printed("0.750"));
    EXPECT_FALSE(canvas.ForceUpdateCanvas);
}

TEST_F(EquationPanelTest, ReprintRequestIsServedAlsoWithNothingSelected) {
    // A glide ends with a reprint request; with no selection nothing is printed, yet the request must not
    // stay standing (the window draws frames at the full rate while it does).
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "one object selected" : "nothing selected");
        selection = selected ? std::vector<std::string>{line} : std::vector<std::string>{};
        // Raises the request directly, the same way the end of a glide does.
        panel.ReleaseLockAndRequestReprint();
        EXPECT_TRUE(panel.UpdateIfRequested());
        EXPECT_FALSE(canvas.ForceUpdateCanvas);
        EXPECT_FALSE(panel.UpdateIfRequested()) << "nothing left to do";
    }
}

// Deleting the object in mid-glide releases the lock, because that glide can no longer finish.
TEST_F(EquationPanelTest, DroppedGlideReleasesTheLock) {
    panel.UpdateVectorComponentFromFloatEditor(line, 1, 'z', -2);
    ASSERT_TRUE(canvas.LockUpdateCanvas);
    store.UpdateConstructions();
    store.DeleteObject(line);
    EXPECT_FALSE(canvas.LockUpdateCanvas);
}

// A lock with no glide behind it is cleared by the next update, which then reprints.
TEST_F(EquationPanelTest, LockWithoutAPendingGlideNeverFreezesThePanel) {
    panel.PrintEquationInImage();
    canvas.LockUpdateCanvas = true;
    EXPECT_TRUE(panel.UpdateIfRequested());
    EXPECT_FALSE(canvas.LockUpdateCanvas);
}

TEST_F(EquationPanelTest, FractionToggleReprintsAndTellsTheOtherPanels) {
    store.SetVector(line, 2, {0.5f, 5, 6}, false);
    bool told = false;
    panel.FractionDisplayChanged = [&](bool asFraction) { told = asFraction; };
    // As a fraction, 0.5 prints as the pieces "1 " and "2 "; the other panels are told true, and
    // switching back prints "0.500".
    panel.SpeedButtonFractionClick(true);
    EXPECT_TRUE(canvas.PlotNumbersAsFraction);
    EXPECT_TRUE(told);
    EXPECT_TRUE(Printed("1 "));
    EXPECT_TRUE(Printed("2 "));
    printed.clear();
    panel.SpeedButtonFractionClick(false);
    EXPECT_TRUE(Printed("0.500"));
}

TEST_F(EquationPanelTest, DoubleClickAsksToRenameTheSelectedObject) {
    std::vector<std::string> renamed;
    panel.RenameRequested = [&](const std::string& name) { renamed.push_back(name); };
    panel.PrintEquationInImage();
    // A double click anywhere on the panel asks to rename the single selected object; with two
    // selected a rename request does nothing.
    QTest::mouseDClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(renamed, std::vector<std::string>{line});
    selection = {line, "xy"};
    panel.RequestRename();
    EXPECT_EQ(renamed.size(), 1u);
}

// AfterPrint runs on both prints, including the one made while the canvas is locked.
TEST_F(EquationPanelTest, AfterPrintRunsAlsoWhileLocked) {
    int after = 0;
    panel.AfterPrint = [&] { ++after; };
    panel.PrintEquationInImage();
    canvas.LockUpdateCanvas = true;
    panel.PrintEquationInImage();
    EXPECT_EQ(after, 2);
}

} // namespace
