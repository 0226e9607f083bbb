// Putting back ranges of the object list (undo and redo): order, names, the index, the pass's resolved
// inputs, glides of objects that went, and refused replacements.
#include "ObjectStoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class ObjectStoreRestore : public ::testing::Test, public tStoreHarness {
  protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C", "D"}) Store.CreateNewObject(name, "POINT");
    }
    tObjectData Record(const std::string& name, Single x) {
        tObjectData record = Store.GetObjectData(0);
        record.Name = name;
        record.Vectors[0] = {x, 0, 0};
        return record;
    }
};

TEST_F(ObjectStoreRestore, PutsRecordsBackWhereTheyStood) {
    const std::vector<tObjectData> first{Record("P", 1)};
    const std::vector<tObjectData> second{Record("Q", 2), Record("R", 3)};
    // xy A B C D: A is replaced by P, C gives way to Q and R, and S is appended.
    const std::vector<tObjectData> last{Record("S", 4)};
    const tObjectRangeReplacement edits[] = {{1, 1, first}, {3, 1, second}, {5, 0, last}};
    Store.ListHasChanged = false;
    ASSERT_TRUE(Store.ReplaceObjectRanges(edits));
    EXPECT_THAT(Names(), ElementsAre("xy", "P", "B", "Q", "R", "D", "S"));
    EXPECT_TRUE(Store.ListHasChanged);
    // The name index follows: every name is found at its new place, the replaced ones no longer.
    EXPECT_EQ(Store.IndexOfObject("R"), 4);
    EXPECT_EQ(Store.IndexOfObject("D"), 5);
    EXPECT_EQ(Store.IndexOfObject("A"), -1);
    EXPECT_EQ(Store.GetVector("Q", 1), (tVector3f{2, 0, 0}));
    // A name freed by the replacement is the plain name again for new objects.
    EXPECT_EQ(Store.CreateNewObject("A", "POINT"), "A");
}

TEST_F(ObjectStoreRestore, RefusesRangesOutsideTheListOrOutOfOrder) {
    const std::vector<tObjectData> one{Record("P", 1)};
    const std::vector<std::vector<tObjectRangeReplacement>> refused = {
        {{4, 2, one}},             // runs past the end
        {{-1, 1, one}},            // before the start
        {{3, 1, one}, {2, 1, one}}, // out of order
        {{1, 2, one}, {2, 1, one}}, // overlapping
        {{6, 0, one}},             // beyond the end
    };
    for (const auto& edits : refused) {
        EXPECT_FALSE(Store.ReplaceObjectRanges(edits));
        EXPECT_THAT(Names(), ElementsAre("xy", "A", "B", "C", "D"));
    }
}

TEST_F(ObjectStoreRestore, RestoredRecordsComeInUnselected) {
    std::vector<tObjectData> records{Record("P", 1)};
    records[0].selected = true;
    records[0].highlighted = true;
    const tObjectRangeReplacement edits[] = {{1, 0, records}};
    ASSERT_TRUE(Store.ReplaceObjectRanges(edits));
    EXPECT_FALSE(Store.IsSelected("P"));
    EXPECT_FALSE(Store.IsHighlighted("P"));
}

TEST_F(ObjectStoreRestore, GlidesOfRemovedObjectsEndAndTheOthersGoOn) {
    Store.SetVector("A", 1, {5, 0, 0}, true);
    Store.SetVector("B", 1, {0, 5, 0}, true);
    const tObjectRangeReplacement edits[] = {{1, 1, {}}};
    ASSERT_TRUE(Store.ReplaceObjectRanges(edits));
    ASSERT_EQ(Store.GetPendingSmoothChanges().size(), 1u);
    EXPECT_EQ(Store.GetPendingSmoothChanges()[0].ObjectName, "B");
    for (int i = 0; i < 25; ++i) Store.UpdateConstructions();
    EXPECT_EQ(Store.GetVector("B", 1), (tVector3f{0, 5, 0}));
}

TEST_F(ObjectStoreRestore, ThePassFindsTheInputsOfPutBackConstructions) {
    // A construction that copies slot 1 of its input, put back after its input was put back.
    Store.SetConstructionStepUpdater([this](tObjectData& target, tConstructionStep& step) {
        target.Vectors[0] = step.Inputs[0] < 0 ? tVector3f{-1, -1, -1}
                                               : Store.GetObjects()[std::size_t(step.Inputs[0])].Vectors[0];
    });
    const std::string copy = Construction("Copy", "POINT", {"C"});
    Store.SetVector("C", 1, {3, 4, 5}, false);
    Store.UpdateConstructions();
    std::vector<tObjectData> removed;
    for (int i = 3; i <= 5; ++i) removed.push_back(Store.GetObjectData(i)); // C, D, Copy
    const tObjectRangeReplacement remove[] = {{3, 3, {}}};
    ASSERT_TRUE(Store.ReplaceObjectRanges(remove));
    Store.UpdateConstructions();
    const tObjectRangeReplacement putBack[] = {{3, 0, removed}};
    ASSERT_TRUE(Store.ReplaceObjectRanges(putBack));
    Store.SetVector("C", 1, {7, 8, 9}, false);
    Store.UpdateConstructions();
    EXPECT_EQ(Store.GetVector(copy, 1), (tVector3f{7, 8, 9}));
}

} // namespace
