// The open-addressing name index against std::map over random assignments and erasures.
#include "TavikNameIndex.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <map>

// The test runs 40000 random steps. About one step in three erases a name and the rest assign one,
// which drives the table through growth and erasure.
TEST(NameIndex, AgreesWithAMapThroughGrowthAndBackwardShiftErasure) {
    tRandomGenerator rng(99);
    // The index compares names against the records, so each name owns one record; the index maps it to
    // that record's position.
    std::vector<tObjectData> records(3000);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].Name = "N" + std::to_string(i * 7919 % 100003);
    tNameIndex index;
    std::map<std::string, int> model;
    for (int step = 0; step < 40000; ++step) {
        const int i = rng.UniformInt(0, static_cast<int>(records.size()) - 1);
        const std::string& name = records[static_cast<std::size_t>(i)].Name;
        if (rng.UniformInt(0, 2) == 0) {
            index.Erase(name, records);
            model.erase(name);
        } else {
            index.Assign(name, i, records);
            model[name] = i;
        }
        // Every 997th step, starting at step 0, the size and every record's lookup are checked
        // against the map. An erased or never-assigned name must read -1.
        if (step % 997 == 0) {
            ASSERT_EQ(index.Size(), model.size());
            for (const tObjectData& r : records) {
                const auto it = model.find(r.Name);
                ASSERT_EQ(index.Find(r.Name, records), it == model.end() ? -1 : it->second) << r.Name;
            }
        }
    }
    EXPECT_EQ(index.Find("absent", records), -1);
    // After Clear the index is empty, and even names that are still in the records are no longer
    // found.
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(records[0].Name, records), -1);
}

// Rebuild takes the records in order, so the later "A" at index 2 replaces index 0. The empty name
// counts as an ordinary name, which gives three distinct names.
TEST(NameIndex, RebuildLetsTheLastRecordOfANameWin) {
    std::vector<tObjectData> records(4);
    records[0].Name = "A";
    records[1].Name = "B";
    records[2].Name = "A";
    records[3].Name = "";
    tNameIndex index;
    index.Rebuild(records);
    EXPECT_EQ(index.Find("A", records), 2);
    EXPECT_EQ(index.Find("B", records), 1);
    EXPECT_EQ(index.Find("", records), 3);
    EXPECT_EQ(index.Size(), 3u);
}
