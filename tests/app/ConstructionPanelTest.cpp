// The construction panel: the window shows exactly the buttons the selection offers, groups collapse, the
// create panel stands in when nothing can be constructed, and a button builds its construction.
#include "MainWindowTestSupport.h"

#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"

#include <QFrame>

#include <algorithm>
#include <set>

namespace {

// Adds helpers that set a selection and read which construction buttons it left visible.
class ConstructionPanelTest : public MainWindowTest {
  protected:
    // Clears the selection, toggles each name in, and then calls
    // UpdateObjectControlButtonsAndDialogs. The tests read button visibility only after this
    // update.
    void Select(std::initializer_list<std::string> names) {
        Selection().Clear();
        for (const std::string& n : names) Selection().ToggleObjectNameSelected(n);
        window->UpdateObjectControlButtonsAndDialogs();
    }
    // Uses isHidden rather than isVisible, so a button counts as shown when it was not hidden
    // itself, whether or not its parents are on screen. The result is a set of object names, so
    // order does not matter.
    std::set<std::string> ShownButtons() const {
        std::set<std::string> shown;
        for (const tConstructionButton& b : window->ConstructionButtons)
            if (!b.Button->isHidden()) shown.insert(b.Button->objectName().toStdString());
        return shown;
    }
    // Dereferences the window's create popup without a check, so it is only usable after Start.
    TPopupDialogCreate& Create() { return *window->PopupDialogCreate; }
};

// Twenty-seven buttons with 27 distinct bits means no two buttons share a command. The group
// counts 14 + 5 + 2 + 6 add up to the same 27.
TEST_F(ConstructionPanelTest, TheFourGroupsHoldTheTwentySevenButtonsWithDistinctCommands) {
    Start();
    ASSERT_EQ(window->ConstructionButtons.size(), 27u);
    std::set<int> bits;
    int perGroup[4] = {};
    for (const tConstructionButton& b : window->ConstructionButtons) {
        bits.insert(static_cast<int>(b.Bit));
        // Group is used as an array index, so every button's group must lie in 0 to 3.
        ++perGroup[b.Group];
        // No button may carry the ConstructionText bit.
        EXPECT_NE(b.Bit, tAvailableConstructionButtons::ConstructionText);
    }
    EXPECT_EQ(bits.size(), 27u);
    EXPECT_EQ(perGroup[0], 14);
    EXPECT_EQ(perGroup[1], 5);
    EXPECT_EQ(perGroup[2], 2);
    EXPECT_EQ(perGroup[3], 6);
}

TEST_F(ConstructionPanelTest, TwoPointsOfferExactlyTheirRowAndTheLineButtonBuildsTheLine) {
    Start();
    const std::string a = Create().SpeedButtonCreatePointClick();
    const std::string b = Create().SpeedButtonCreatePointClick();
    Settle();
    Select({a, b});
    // Two points must offer exactly these six buttons and no others.
    EXPECT_EQ(ShownButtons(),
              (std::set<std::string>{"ButtonConstructionVector", "ButtonConstructionLine",
                                     "ButtonConstructionSegment", "ButtonConstructionSphere",
                                     "ButtonConstructionReflectionAtPoint", "ButtonCalculationDistance"}));
    EXPECT_FALSE(window->PanelConstructContainer->isHidden());
    EXPECT_TRUE(window->PanelCreate->isHidden());
    EXPECT_FALSE(window->PanelConstructionGroup[0]->isHidden());
    EXPECT_FALSE(window->PanelConstructionGroup[1]->isHidden());
    EXPECT_FALSE(window->PanelConstructionGroup[2]->isHidden());
    EXPECT_TRUE(window->PanelConstructionGroup[3]->isHidden()); // "Rechnen" offers nothing here
    const int h = tPanelButton::kButtonHeight;
    // Heights are whole multiples of the button height. Group 0 is expected at 5h and the
    // container at 6h + 5h = 11h. With h = 20, for example, that is 100 and 220.
    EXPECT_EQ(window->PanelConstructionGroup[0]->height(), 4 * h + h);
    EXPECT_EQ(window->PanelConstructContainer->height(), 6 * h + 5 * h);

    // Finds the button by its object name anywhere under the window.
    auto* lineButton = window->findChild<tPanelButton*>(QStringLiteral("ButtonConstructionLine"));
    ASSERT_NE(lineButton, nullptr);
    const int before = Objects().GetObjectsCount();
    // One click must add exactly one object. It is the last in GetObjects, a LINE construction,
    // selected alone, and raises no message.
    lineButton->click();
    ASSERT_EQ(Objects().GetObjectsCount(), before + 1);
    const std::string line = Objects().GetObjects().back().Name;
    EXPECT_EQ(Objects().GetShortCategory(line), "LINE");
    EXPECT_TRUE(Objects().IsConstruction(line));
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{line});
    EXPECT_TRUE(messages.empty());
    // The line passes through both points.
    Settle();
    const tInvolvedObjectNames inputs = Objects().GetInvolvedObjectNames(line);
    // Only the first two involved names are compared, and as a set, so the two points may appear
    // in either order.
    EXPECT_EQ(std::set<std::string>(inputs.begin(), inputs.begin() + 2), (std::set<std::string>{a, b}));
    // A line alone offers the point on it, and the conversion button.
    EXPECT_EQ(ShownButtons(), std::set<std::string>{"ButtonConstructionPoint"});
    EXPECT_TRUE(window->SpeedButtonConvertEquation->isEnabled());
    EXPECT_TRUE(window->SpeedButtonShowCalculation->isEnabled());
}

// The selections cover the empty one, single objects of each kind, and mixtures. Some include the
// name "xy" next to a created object.
TEST_F(ConstructionPanelTest, ShownButtonsFollowTheSelectionRulesForMixedSelections) {
    Start();
    const std::string p = Create().SpeedButtonCreatePointClick();
    const std::string v = Create().SpeedButtonCreateVectorClick();
    const std::string x = Create().SpeedButtonCreateVariableClick();
    const std::string l = Create().MenuItemLine_PointVectorClick();
    const std::string s = Create().MenuItemSphere_PointRadiusClick();
    Settle();
    const std::vector<std::vector<std::string>> selections = {
        {},        {p},    {v},    {l},          {s},       {l, p},   {v, x},
        {p, v, x}, {v, l}, {s, l}, {p, v, x, s}, {"xy", l}, {"xy", p}};
    for (const auto& chosen : selections) {
        Selection().Clear();
        for (const auto& n : chosen) Selection().ToggleObjectNameSelected(n);
        window->UpdateObjectControlButtonsAndDialogs();
        const tAllowedConstructionButtons allowed = Selection().GetAllowedConstructionButtons();
        int visible = 0;
        for (const tConstructionButton& b : window->ConstructionButtons) {
            // A button's visibility must match exactly whether the selection's allowed set
            // contains its bit. The failure message names the button and how many objects were
            // selected.
            EXPECT_EQ(!b.Button->isHidden(), allowed.Contains(b.Bit))
                << b.Button->objectName().toStdString() << " with " << chosen.size() << " selected";
            visible += b.Button->isHidden() ? 0 : 1;
        }
        // The create panel and the construction container swap: the create panel shows exactly
        // when no construction button is visible, for example for the empty selection.
        EXPECT_EQ(window->PanelCreate->isHidden(), visible > 0);
        EXPECT_EQ(window->PanelConstructContainer->isHidden(), visible == 0);
    }
}

TEST_F(ConstructionPanelTest, TheConversionButtonIsOfferedForLinesPlanesAndSpheresOnly) {
    Start();
    const std::string point = Create().SpeedButtonCreatePointClick();
    // Creating an object selects it, so a lone point leaves both equation buttons disabled.
    EXPECT_FALSE(window->SpeedButtonConvertEquation->isEnabled());
    EXPECT_FALSE(window->SpeedButtonShowCalculation->isEnabled());
    const std::string sphere = Create().MenuItemSphere_PointRadiusClick();
    EXPECT_TRUE(window->SpeedButtonConvertEquation->isEnabled());
    Select({point, sphere});
    // With a point and a sphere selected, conversion is disabled and the delete button is hidden.
    EXPECT_FALSE(window->SpeedButtonConvertEquation->isEnabled());
    EXPECT_TRUE(window->SpeedButtonDeleteObject->isHidden());
}

} // namespace
