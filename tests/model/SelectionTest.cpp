// The selection list against the object store: order, toggling, the selected flags, visibility, the camera
// focus and the commands offered for real objects.
#include "TavikSelectionProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using enum tAvailableConstructionButtons;

// Fixture that wires a selection to an object store. The camera callback records each focus point
// in looks, so tests can check whether the camera was moved and where.
class SelectionTest : public ::testing::Test {
  protected:
    // Creates an object from a suggested name and category, then writes slot 1, which the focus
    // tests treat as the object's centre. Tests keep the returned name rather than the suggestion.
    std::string Make(const std::string& suggestion, const std::string& category, tVector3f slot1 = {}) {
        const std::string name = store.CreateNewObject(suggestion, category);
        store.SetVector(name, 1, slot1, false);
        return name;
    }

    // The store's flags must mark exactly the listed names.
    void ExpectFlagsInLine() const {
        // Compares each store object's flag with membership in the list, so a stray flag on an
        // unlisted object fails as well as a missing one.
        const tSelectionList list = selection.GetSelectedObjectNames();
        for (const tObjectData& object : store.GetObjects()) {
            const bool listed = std::find(list.begin(), list.end(), object.Name) != list.end();
            EXPECT_EQ(object.selected, listed) << object.Name;
        }
    }

    // Declaration order matters: the store is built from the generator and the selection from the
    // store, so each member must follow what it uses.
    tRandomGenerator rng{7};
    tObjectControls store{rng};
    std::vector<tVector3f> looks;
    // The lambda captures this so focus requests land in the fixture's looks vector.
    tSelection selection{store, [this](const tVector3f& p) { looks.push_back(p); }};
};

TEST_F(SelectionTest, TogglingKeepsOrderAndTheStoreFlags) {
    const std::string a = Make("A", "POINT"), b = Make("B", "POINT"), c = Make("C", "VECTOR");
    // An empty selection reports an empty first name and a count of zero.
    EXPECT_EQ(selection.GetFirstObjectName(), "");
    EXPECT_EQ(selection.GetSelectedNamesCounter(), 0);

    for (const std::string& n : {a, b, c}) selection.ToggleObjectNameSelected(n);
    EXPECT_EQ(selection.GetSelectedObjectNames(), (tSelectionList{a, b, c}));
    ExpectFlagsInLine();

    // Toggling a listed name removes it and clears its store flag. Toggling it again appends it at
    // the end, not at its old position.
    selection.ToggleObjectNameSelected(b);
    EXPECT_EQ(selection.GetSelectedObjectNames(), (tSelectionList{a, c}));
    EXPECT_FALSE(store.IsSelected(b));
    ExpectFlagsInLine();

    selection.ToggleObjectNameSelected(b);
    EXPECT_EQ(selection.GetSelectedObjectNames(), (tSelectionList{a, c, b})) << "re-added at the end";
    EXPECT_EQ(selection.GetSelectedNamesCounter(), 3);
    EXPECT_EQ(selection.GetFirstObjectName(), a);
    EXPECT_TRUE(selection.IsObjectNameSelected(b));
    ExpectFlagsInLine();

    selection.ToggleObjectNameSelected(a);
    // Removing the head of the list makes the next listed name the first.
    EXPECT_EQ(selection.GetFirstObjectName(), c);
}

TEST_F(SelectionTest, FlagsSetElsewhereAreBroughtBackInLine) {
    const std::string a = Make("A", "POINT"), b = Make("B", "POINT");
    selection.ToggleObjectNameSelected(a);
    // SelectAll sets flags behind the selection's back. The next toggle must bring every flag back
    // in line with the list.
    store.SelectAll();
    selection.ToggleObjectNameSelected(b);
    ExpectFlagsInLine();
    // A name that was never created reads as unselected.
    EXPECT_FALSE(store.IsSelected("xy"));
}

TEST_F(SelectionTest, ClearEmptiesTheListAndEveryFlag) {
    const std::string a = Make("A", "POINT");
    selection.ToggleObjectNameSelected(a);
    // Sets a flag on a name that was never created. After Clear it still reads as unselected.
    store.SetSelected("xy", true);
    selection.Clear();
    EXPECT_EQ(selection.GetSelectedNamesCounter(), 0);
    EXPECT_EQ(selection.GetFirstObjectName(), "");
    ExpectFlagsInLine();
    EXPECT_FALSE(store.IsSelected("xy"));
}

// Visibility is flipped per selected object rather than set for all: a was visible and becomes
// hidden, b was hidden and becomes visible, and unselected c keeps its state.
TEST_F(SelectionTest, VisibilityIsInvertedPerObject) {
    const std::string a = Make("A", "POINT"), b = Make("B", "POINT"), c = Make("C", "POINT");
    selection.SetObjectNameInvisible(b);
    selection.ToggleObjectNameSelected(a);
    selection.ToggleObjectNameSelected(b);
    selection.ToggleSelectedNamesVisible();
    EXPECT_FALSE(store.IsVisible(a));
    EXPECT_TRUE(store.IsVisible(b));
    EXPECT_TRUE(store.IsVisible(c)) << "not selected";
    selection.ToggleObjectNameVisible(c);
    EXPECT_FALSE(store.IsVisible(c));
    selection.SetObjectNameVisible(a);
    EXPECT_TRUE(store.IsVisible(a));
}

// With no selection the camera callback must not fire at all. With three objects, the focus is the
// mean of their slot-1 centres: x (1 + 3 - 1) / 3 = 1, y (2 - 2 + 3) / 3 = 1, z (3 + 7 + 2) / 3 =
// 4.
TEST_F(SelectionTest, FocusLooksAtTheMeanOfTheCentres) {
    selection.SetCameraFocusToSelectedObjects();
    EXPECT_TRUE(looks.empty()) << "nothing selected, no camera move";

    const std::string p = Make("P", "POINT", {1, 2, 3});
    const std::string s = Make("S", "SPHERE:POINT_RADIUS", {3, -2, 7});
    const std::string q = Make("Q", "POINT", {-1, 3, 2});
    for (const std::string& n : {p, s, q}) selection.ToggleObjectNameSelected(n);
    selection.SetCameraFocusToSelectedObjects();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0], (tVector3f{1, 1, 4}));
}

// A centre that is not finite is left out of both the sum and the count. The NaN object alone
// moves nothing, and NaN plus P gives exactly P's centre, {2, 4, 6}.
TEST_F(SelectionTest, FocusLeavesOutCentresThatAreNotFinite) {
    const std::string p = Make("P", "POINT", {2, 4, 6});
    const std::string broken = Make("Broken", "POINT", NaNVector());
    selection.ToggleObjectNameSelected(broken);
    selection.SetCameraFocusToSelectedObjects();
    EXPECT_TRUE(looks.empty()) << "only a NaN centre: the camera keeps its focus";
    selection.ToggleObjectNameSelected(p);
    selection.SetCameraFocusToSelectedObjects();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0], (tVector3f{2, 4, 6}));
}

TEST_F(SelectionTest, FocusWithoutACameraDoesNothing) {
    // A selection built without a camera callback has nowhere to send the focus, so the fixture's
    // looks stays empty.
    tSelection detached(store);
    detached.ToggleObjectNameSelected(Make("P", "POINT"));
    detached.SetCameraFocusToSelectedObjects();
    EXPECT_TRUE(looks.empty());
}

// Bit n of the mask stands for ordinal n, duplicates collapse to one bit, and an ordinal past the
// last button names to an empty string.
TEST(AllowedConstructionButtons, IsAMaskWithBitNForOrdinalN) {
    EXPECT_EQ(tAllowedConstructionButtons({ConstructionPoint}).Mask(), 1u);
    EXPECT_EQ(tAllowedConstructionButtons({CalculationDotProduct}).Mask(), 1u << 27);
    EXPECT_EQ(tAllowedConstructionButtons({ConstructionText, ConstructionCenter}).Mask(),
              (1u << 10) | (1u << 11));
    tAllowedConstructionButtons set{ConstructionPlane, ConstructionPlane};
    EXPECT_EQ(set.Count(), 1);
    set.Include(CalculationAngle);
    set.Exclude(ConstructionPlane);
    EXPECT_EQ(set, tAllowedConstructionButtons::FromMask(1u << 26));
    EXPECT_STREQ(ConstructionButtonName(ConstructionReflectionAboutPlane),
                 "ConstructionReflectionAboutPlane");
    EXPECT_STREQ(ConstructionButtonName(static_cast<tAvailableConstructionButtons>(28)), "");
}

// Without the construction engine connected, a selection offers nothing; what it offers comes from the
// connected offers, asked with the selected names in selection order.
TEST_F(SelectionTest, OffersComeFromTheConnectedEngine) {
    const std::string a = Make("a", "POINT"), b = Make("b", "VECTOR");
    // b is toggled before a, so the connected offers must receive b then a, not store order.
    selection.ToggleObjectNameSelected(b);
    selection.ToggleObjectNameSelected(a);
    // No offers function is connected yet, so nothing is offered.
    EXPECT_TRUE(selection.GetAllowedConstructionButtons().IsEmpty());
    tSelectionList asked;
    selection.SetConstructionOffers([&](const tSelectionList& names) {
        asked = names;
        return tAllowedConstructionButtons{ConstructionLine};
    });
    EXPECT_EQ(selection.GetAllowedConstructionButtons(), tAllowedConstructionButtons{ConstructionLine});
    EXPECT_EQ(asked, (tSelectionList{b, a}));
    // Connecting an empty function disconnects the engine, and the offer falls back to nothing.
    selection.SetConstructionOffers({});
    EXPECT_TRUE(selection.GetAllowedConstructionButtons().IsEmpty());
}

} // namespace
