// Cascade deletion: the question asked, what goes, what stays, and what is always reset.
#include "ObjectStoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// The fixture is also a harness, so Store, Questions and Names() can be used directly in each
// test.
class ObjectStoreDelete : public ::testing::Test, public tStoreHarness {
  protected:
    // P ← line g ← intersection S (through g and the xy plane); Q stays free.
    void BuildChain() {
        Store.CreateNewObject("P", "POINT");
        Store.CreateNewObject("Q", "POINT");
        // The line reads P and Q, so deleting either one also removes it.
        Construction("g", "LINE:POINT_POINT", {"P", "Q"}, "CONSTRUCTION:LINE_BY_POINT_POINT");
        Construction("S", "POINT", {"g", "xy"}, "CONSTRUCTION:INTERSECTION_LINE_PLANE");
        // T depends only on Q, so deleting P leaves it alone.
        Construction("T", "TEXT:3D", {"Q"});
    }
};

TEST_F(ObjectStoreDelete, AChainGoesWithTheMultipleObjectsQuestion) {
    struct Case {
        const char* label;
        bool answer;
        std::vector<std::string> remaining;
    };
    const Case cases[] = {
        {"Yes", true, {"xy", "Q", "T"}},
        {"No", false, {"xy", "P", "Q", "g", "S", "T"}},
    };
    // Each answer gets a fresh harness, because a "Yes" run empties part of the list.
    for (const Case& c : cases) {
        tStoreHarness h;
        h.Store.CreateNewObject("P", "POINT");
        h.Store.CreateNewObject("Q", "POINT");
        h.Construction("g", "LINE:POINT_POINT", {"P", "Q"});
        h.Construction("S", "POINT", {"g", "xy"});
        h.Construction("T", "TEXT:3D", {"Q"});
        h.AnswerYes = c.answer;
        h.Store.ListHasChanged = false;

        // DeleteObject returns the answer it was given. On "No", nothing is removed, yet the
        // selection is still cleared and the list flag is still set.
        EXPECT_EQ(h.Store.DeleteObject("P"), c.answer) << c.label;

        // Although P, g and S would all go, only one question is asked, and it names only the
        // object the deletion started from.
        ASSERT_EQ(h.Questions.size(), 1u) << c.label;
        EXPECT_EQ(h.Questions[0].key, "CONFIRM_DELETE_MULTIPLE_OBJECTS") << c.label;
        EXPECT_EQ(h.Questions[0].name, "P") << c.label;
        EXPECT_EQ(h.Names(), c.remaining) << c.label;
        EXPECT_EQ(h.SelectionClears, 1) << c.label << ": the selection is cleared either way";
        EXPECT_TRUE(h.Store.ListHasChanged) << c.label;
        for (const std::string& name : c.remaining) EXPECT_NE(h.Store.FindObject(name), nullptr) << name;
    }
}

TEST_F(ObjectStoreDelete, ALoneObjectAsksTheSingleObjectQuestion) {
    BuildChain();
    // T has no dependants, so the single-object question is asked.
    Store.DeleteObject("T");
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0].key, "CONFIRM_DELETE_OBJECT");
    EXPECT_THAT(Names(), ElementsAre("xy", "P", "Q", "g", "S"));
}

TEST_F(ObjectStoreDelete, DependantsThroughSeveralPathsAreCollectedOnce) {
    BuildChain();
    // Q feeds g (and through it S) and T directly.
    Store.DeleteObject("Q");
    // Removing Q takes g, S and T with it, and each of them is removed once.
    EXPECT_EQ(Questions.at(0).key, "CONFIRM_DELETE_MULTIPLE_OBJECTS");
    EXPECT_THAT(Names(), ElementsAre("xy", "P"));
    // P moves from index 2 to 1 after xy and P are all that remain, so the index must follow.
    EXPECT_EQ(Store.IndexOfObject("P"), 1) << "the index follows the closed gaps";
}

TEST_F(ObjectStoreDelete, EmptyInvolvedEntriesAreNoReferences) {
    // An object whose name is empty must not take every construction with unused entries along.
    BuildChain();
    // S reads xy and goes with it. g and T survive even though their unused entries are empty
    // strings.
    Store.DeleteObject("xy");
    EXPECT_THAT(Names(), ElementsAre("P", "Q", "g", "T"));
}

TEST_F(ObjectStoreDelete, UnknownNamesAskNothing) {
    BuildChain();
    EXPECT_FALSE(Store.DeleteObject("nobody"));
    EXPECT_TRUE(Questions.empty());
    // The six objects are xy, P, Q, g, S and T.
    EXPECT_EQ(Store.GetObjectsCount(), 6);
}

// This store has no callbacks at all. The deletion goes ahead without a question, and the store
// clears the selection itself.
TEST_F(ObjectStoreDelete, WithoutCallbacksTheStoreDeletesAndDeselectsOnItsOwn) {
    tRandomGenerator rng(1);
    tObjectControls store(rng);
    const std::string p = store.CreateNewObject("P", "POINT");
    store.SetSelected("xy", true);
    EXPECT_TRUE(store.DeleteObject(p));
    EXPECT_EQ(store.GetObjectsCount(), 1);
    EXPECT_FALSE(store.IsSelected("xy"));
}

TEST_F(ObjectStoreDelete, TheRenderCursorStaysOnTheList) {
    BuildChain();
    Store.ResetRenderPointer();
    while (!Store.IsRenderPointerAtLastObject()) Store.SetRenderPointerToNextObject();
    // With the cursor on T, deleting P also removes g and S (AnswerYes is true by default). The
    // cursor must then land on T, which is now the last object.
    Store.DeleteObject("P");
    EXPECT_TRUE(Store.IsRenderPointerAtLastObject());
    EXPECT_EQ(Store.GetObjectNameFromCurrentRenderPointer(), "T");
}
