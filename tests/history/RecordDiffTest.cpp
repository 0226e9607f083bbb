// The difference between two states of the object list: only what changed is kept, renames and scattered
// deletions stay small, and applying the difference either way gives the other state exactly.
#include "TavikRecordDiff.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Builds a POINT record with no construction description, which DefinitionSlots treats as free
// (all ten slots, per the last test). Records made with different x differ only in slot 1.
tObjectData Free(const std::string& name, Single x = 0) {
    tObjectData record;
    record.Name = name;
    record.Category = "POINT";
    record.Vectors[0] = {x, 0, 0};
    return record;
}

// Each name becomes a free point at the origin, so two such lists differ only in their names and
// their order.
std::vector<tObjectData> List(std::initializer_list<const char*> names) {
    std::vector<tObjectData> list;
    for (const char* name : names) list.push_back(Free(name));
    return list;
}

// The definition-slot mask of each record, in list order. DiffRecordLists and ApplyHunks take it
// alongside the list it belongs to.
std::vector<tSlotMask> SlotsOf(const std::vector<tObjectData>& list) {
    std::vector<tSlotMask> slots;
    for (const tObjectData& record : list) slots.push_back(DefinitionSlots(record));
    return slots;
}

// Counts the records a diff stores on both sides of every hunk. For example, one moved point in a
// three-record list gives one hunk with one removed and one inserted record, so 2.
std::size_t KeptRecords(const std::vector<tRecordHunk>& hunks) {
    std::size_t n = 0;
    for (const tRecordHunk& h : hunks) n += h.Removed.size() + h.Inserted.size();
    return n;
}

// A tGlideTargets built over this empty list makes the diff compare the live values as they stand.
const std::vector<tVectorDataForSmoothChange> kNoGlides;

// Hunks and KeptRecords are the expected hunk count and KeptRecords() total. Name also names the
// generated test.
struct DiffCase {
    const char* Name;
    std::vector<tObjectData> Before, After;
    std::size_t Hunks, KeptRecords;
};

class RecordDiff : public ::testing::TestWithParam<DiffCase> {};

// The forward pass (true) must turn Before into After, slot masks included. The backward pass
// (false) then runs on that same result and must give Before back exactly.
TEST_P(RecordDiff, KeepsOnlyWhatChangedAndTurnsEitherStateIntoTheOther) {
    const DiffCase& c = GetParam();
    const tGlideTargets glides(kNoGlides);
    const std::vector<tRecordHunk> hunks = DiffRecordLists(c.Before, SlotsOf(c.Before), c.After, glides);
    EXPECT_EQ(hunks.size(), c.Hunks);
    EXPECT_EQ(KeptRecords(hunks), c.KeptRecords);

    std::vector<tObjectData> list = c.Before;
    std::vector<tSlotMask> slots = SlotsOf(list);
    ApplyHunks(hunks, true, list, slots);
    EXPECT_EQ(list, c.After);
    EXPECT_EQ(slots, SlotsOf(c.After));
    ApplyHunks(hunks, false, list, slots);
    EXPECT_EQ(list, c.Before);
}

// Changes only the x of slot 1 in one record, which is a definition slot of a free point.
std::vector<tObjectData> Moved(std::vector<tObjectData> list, std::size_t at, Single x) {
    list[at].Vectors[0].x = x;
    return list;
}
// Rewrites every reference to the old name in any record's InvolvedObjectNames, so a rename
// touches the renamed record and each record built on it.
std::vector<tObjectData> Renamed(std::vector<tObjectData> list, std::size_t at, const char* name) {
    const std::string old = list[at].Name;
    list[at].Name = name;
    for (tObjectData& record : list)
        for (std::string& involved : record.InvolvedObjectNames)
            if (involved == old) involved = name;
    return list;
}
// Appends a construction record whose first input is the given name, so a rename of that input
// also changes this record.
std::vector<tObjectData> WithConstruction(std::vector<tObjectData> list, const char* name, const char* input) {
    tObjectData record = Free(name);
    record.ConstructionDescription = "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)";
    record.IsConstruction = true;
    record.InvolvedObjectNames[0] = input;
    list.push_back(record);
    return list;
}

// In RenameWithItsReferences, a at index 0 and m at index 2 both change around an unchanged b,
// giving two hunks of one removed and one inserted record each: 4. In the reversed list only b
// stays in place, which also gives 2 hunks and 4 records.
const DiffCase kCases[] = {
    {"Unchanged", List({"a", "b", "c"}), List({"a", "b", "c"}), 0, 0},
    {"OneNumber", List({"a", "b", "c"}), Moved(List({"a", "b", "c"}), 1, 5), 1, 2},
    {"Appended", List({"a", "b"}), List({"a", "b", "c", "d"}), 1, 2},
    {"RemovedFromTheMiddleAndTheEnd", List({"a", "b", "c", "d", "e", "f"}), List({"a", "c", "d", "e"}), 2, 2},
    {"ReplacedByANewcomer", List({"a", "b", "c"}), List({"a", "x", "c"}), 1, 2},
    {"RenameWithItsReferences", WithConstruction(List({"a", "b"}), "m", "a"),
     Renamed(WithConstruction(List({"a", "b"}), "m", "a"), 0, "z"), 2, 4},
    {"OrderTheStoreNeverMakes", List({"a", "b", "c"}), List({"c", "b", "a"}), 2, 4},
    {"EverythingGone", List({"a", "b", "c"}), List({}), 1, 3},
    {"FromNothing", List({}), List({"a"}), 1, 1},
};

// Test names come from DiffCase::Name, so each Name must be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(Cases, RecordDiff, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.Name); });

// Removing every i with i % 97 == 3 drops i = 3, 100, …, 973. That is eleven records, so every
// hunk only removes and nothing is copied back.
TEST(RecordDiffScattered, ACascadeThroughALargeListKeepsOnlyTheRemovedRecords) {
    std::vector<tObjectData> before;
    for (int i = 0; i < 1000; ++i) before.push_back(Free("o" + std::to_string(i)));
    std::vector<tObjectData> after;
    for (int i = 0; i < 1000; ++i)
        if (i % 97 != 3) after.push_back(before[std::size_t(i)]);
    const tGlideTargets glides(kNoGlides);
    const auto hunks = DiffRecordLists(before, SlotsOf(before), after, glides);
    EXPECT_EQ(KeptRecords(hunks), 11u);
    for (const tRecordHunk& h : hunks) EXPECT_TRUE(h.Inserted.empty());
}

// The test expects the pass-written slot 1 of m, and the selected and highlighted flags, to stay
// outside the compared data.
TEST(RecordDiffResults, ResultsOfConstructionsAndTheSelectionAreNoChange) {
    std::vector<tObjectData> before = WithConstruction(List({"a"}), "m", "a");
    std::vector<tObjectData> after = before;
    after[1].Vectors[0] = {9, 9, 9}; // a result the pass wrote
    after[0].selected = true;
    after[1].highlighted = true;
    const tGlideTargets glides(kNoGlides);
    EXPECT_TRUE(DiffRecordLists(before, SlotsOf(before), after, glides).empty());
    // A NaN stays equal to itself; a minus zero differs from zero, as it does in a saved file.
    before[0].Vectors[1] = NaNVector();
    after[0].Vectors[1] = NaNVector();
    EXPECT_TRUE(DiffRecordLists(before, SlotsOf(before), after, glides).empty());
    // Slot 3 of a free point is a definition slot, so the sign of zero alone yields one hunk.
    after[0].Vectors[2].x = -0.0f;
    EXPECT_EQ(DiffRecordLists(before, SlotsOf(before), after, glides).size(), 1u);
}

// b is halfway to (2,0,0); the glide target stands in for the live 0.5 in what the step records.
TEST(RecordDiffGlides, AGlidingSlotCountsWithItsTarget) {
    const std::vector<tObjectData> before = List({"a", "b"});
    std::vector<tObjectData> live = before;
    live[1].Vectors[0] = {0.5f, 0, 0}; // on its way
    tVectorDataForSmoothChange glide;
    glide.ObjectName = "b";
    glide.VectorNr = 1;
    glide.NewVector = {2, 0, 0};
    const std::vector<tVectorDataForSmoothChange> changes{glide};
    const tGlideTargets glides(changes);
    const auto hunks = DiffRecordLists(before, SlotsOf(before), live, glides);
    ASSERT_EQ(hunks.size(), 1u);
    EXPECT_EQ(hunks[0].Inserted[0].Vectors[0], (tVector3f{2, 0, 0}));
    // Once there, nothing differs from what was recorded.
    std::vector<tObjectData> recorded = before;
    // After applying the step, the recorded state already holds the target. Once the live value
    // arrives and no glides remain, nothing differs.
    std::vector<tSlotMask> slots = SlotsOf(recorded);
    ApplyHunks(hunks, true, recorded, slots);
    live[1].Vectors[0] = {2, 0, 0};
    const tGlideTargets none(kNoGlides);
    EXPECT_TRUE(DiffRecordLists(recorded, slots, live, none).empty());
}

// Bit n-1 stands for slot n. 0x3FF sets the ten low bits, meaning slots 1 to 10 all define a free
// record.
TEST(DefinitionSlotsOf, FreeObjectsParametersAndUnknownConstructions) {
    tObjectData record = Free("p");
    EXPECT_EQ(DefinitionSlots(record), 0x3FF);
    record.ConstructionDescription = "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)";
    EXPECT_EQ(DefinitionSlots(record), (1 << 2) | (1 << 4)) << "lambda in slot 3, mu in slot 5";
    record.ConstructionDescription = "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)";
    EXPECT_EQ(DefinitionSlots(record), (1 << 1) | (1 << 2)) << "the two angles, not the copied radius";
    record.ConstructionDescription = "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE";
    // Every slot of this intersection is computed, so none counts as a change.
    EXPECT_EQ(DefinitionSlots(record), 0);
    record.ConstructionDescription = "CONSTRUCTION:SOMETHING_FROM_A_NEWER_VERSION";
    // An unknown description is treated like a free object, so all ten slots count.
    EXPECT_EQ(DefinitionSlots(record), 0x3FF) << "the pass leaves it alone";
}

} // namespace
