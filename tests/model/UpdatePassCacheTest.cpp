// The update pass's resolved steps against name lookups written out the slow way, over random edits; the
// order and live values of a pass, the updater's tag, and updaters that change the list during a pass.
#include "ObjectStoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// The lookup rule the pass must honour, by scanning: the last record carrying the name.
int ScanIndexOf(const tObjectControls& store, const std::string& name) {
    // Later matches overwrite earlier ones, so a duplicated name resolves to its last record. A
    // missing name gives −1; for example names A, B, A give 2 for "A".
    int found = -1;
    for (int i = 0; i < store.GetObjectsCount(); ++i)
        if (store.GetObjects()[static_cast<std::size_t>(i)].Name == name) found = i;
    return found;
}

// A category's number is its index in the AllCategoryInfos catalog, or −1 when no entry matches.
int16_t ScanCategoryNumber(const std::string& category) {
    const auto catalog = AllCategoryInfos();
    for (std::size_t i = 0; i < catalog.size(); ++i)
        if (catalog[i].Category == category) return static_cast<int16_t>(i);
    return -1;
}

// A copy of what the updater was given in one step. The defaulted == lets whole vectors of steps
// be compared, and the operator below prints them when they differ.
struct tSeenStep {
    int32_t Position, Target;
    std::array<int32_t, kSlotCount> Inputs;
    std::array<int16_t, kSlotCount> InputCategories;
    friend bool operator==(const tSeenStep&, const tSeenStep&) = default;
};

std::ostream& operator<<(std::ostream& out, const tSeenStep& s) {
    out << "{position " << s.Position << ", target " << s.Target << ", inputs";
    for (int32_t i : s.Inputs) out << ' ' << i;
    out << ", categories";
    for (int16_t c : s.InputCategories) out << ' ' << c;
    return out << '}';
}

// What a plain walk over the list with name lookups would hand to the updater.
std::vector<tSeenStep> ExpectedSteps(const tObjectControls& store) {
    // Rebuilds the steps with plain scans, as the reference the store's resolved steps must equal.
    std::vector<tSeenStep> steps;
    const std::vector<tObjectData>& objects = store.GetObjects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i].IsConstruction) continue;
        // Target is the last record carrying this construction's name. With duplicated names this
        // can be another record than position i.
        tSeenStep step{static_cast<int32_t>(i), ScanIndexOf(store, objects[i].Name), {}, {}};
        const tObjectData& target = objects[static_cast<std::size_t>(step.Target)];
        for (std::size_t k = 0; k < kSlotCount; ++k) {
            const std::string& input = target.InvolvedObjectNames[k];
            // An empty input name gives −1; so does a name no record carries, through ScanIndexOf.
            step.Inputs[k] = input.empty() ? -1 : ScanIndexOf(store, input);
            // Without a resolved input there is no category, so it also gets −1.
            step.InputCategories[k] =
                step.Inputs[k] < 0
                    ? int16_t{-1}
                    : ScanCategoryNumber(objects[static_cast<std::size_t>(step.Inputs[k])].Category);
        }
        steps.push_back(step);
    }
    return steps;
}

// Wraps a store with a step updater that logs every step it is handed. It checks that the target
// reference is the record at step.Target, and counts steps that arrive with Tag −1. It then writes
// 7 into each Tag, so a step reused in a later pass arrives tagged.
class tRecordingPass {
  public:
    explicit tRecordingPass(tObjectControls& store) : Store(store) {
        Store.SetConstructionStepUpdater([this](tObjectData& target, tConstructionStep& step) {
            Seen.push_back({step.Position, step.Target, step.Inputs, step.InputCategories});
            // Once a mismatch is seen the flag stays false for the rest of the test.
            TargetIsTheRecord = TargetIsTheRecord && &target == &Store.GetObjects()[std::size_t(step.Target)];
            if (step.Tag == -1) ++FreshTags;
            step.Tag = 7;
        });
    }
    std::vector<tSeenStep> Run() {
        // Both are reset on every Run, so FreshTags counts the fresh steps of one pass only.
        Seen.clear();
        FreshTags = 0;
        Store.UpdateConstructions();
        return Seen;
    }

    tObjectControls& Store;
    std::vector<tSeenStep> Seen;
    bool TargetIsTheRecord = true;
    int FreshTags = 0;
};

TEST(UpdatePassSteps, AgreeWithNameLookupsOverRandomEdits) {
    // The pool mixes names that collide, one that looks like a suffixed copy, the harness's "xy"
    // object and "nobody", a name no edit needs to create.
    const std::vector<std::string> pool = {"A", "B", "C", "A (1)", "xy", "Punkt", "Z", "nobody"};
    const std::vector<std::string> categories = {"POINT", "LINE:POINT_VECTOR", "SPHERE:POINT_RADIUS",
                                                 "NOT:A_CATEGORY"};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        tStoreHarness h;
        // Seeds 3, 6, 9 and 12 decline deletions, so deletions that do not happen are covered as
        // well.
        h.AnswerYes = seed % 3 != 0;
        tRecordingPass pass(h.Store);
        tRandomGenerator ops(seed);
        // The bounds passed are 0 and size − 1, so every entry can be picked.
        auto pick = [&ops](const std::vector<std::string>& from) -> const std::string& {
            return from[static_cast<std::size_t>(ops.UniformInt(0, static_cast<int>(from.size()) - 1))];
        };
        for (int step = 0; step < 150; ++step) {
            const std::string& a = pick(pool);
            const std::string& b = pick(pool);
            // Cases 1 and 2 both build a construction, so constructions are made about twice as
            // often as any other single edit.
            switch (ops.UniformInt(0, 7)) {
            case 0:
                h.Store.CreateNewObject(a, pick(categories));
                break;
            case 1:
            case 2: {
                // Entries may be empty, unknown, repeated or the construction itself.
                std::vector<std::string> inputs;
                for (int k = ops.UniformInt(0, 4); k > 0; --k)
                    inputs.push_back(ops.UniformInt(0, 5) ? pick(pool) : "");
                h.Construction(a, pick(categories), inputs);
                break;
            }
            case 3:
                h.Store.ChangeName(a, b); // unchecked: may duplicate a name
                break;
            case 4:
                h.Store.DeleteObject(a);
                break;
            case 5: {
                // Every input is empty except one randomly chosen slot, which is set to b.
                tInvolvedObjectNames names{};
                names[static_cast<std::size_t>(ops.UniformInt(0, kSlotCount - 1))] = b;
                h.Store.SetConstructionNames(a, names);
                break;
            }
            case 6:
                h.Store.SetConstructionDescription(a, ops.UniformInt(0, 2) ? "CONSTRUCTION:OTHER" : "");
                break;
            default:
                // Rarely empties or recreates the store, so steps must also be rebuilt from a list
                // that is empty or new.
                if (ops.UniformInt(0, 9) == 0) h.Store.DeleteAllObjects();
                if (ops.UniformInt(0, 19) == 0) h.Store.Create();
                h.Store.SetVector(a, 1, {1, 2, 3}, ops.UniformInt(0, 1) == 1); // not structural
                break;
            }
            ASSERT_EQ(pass.Run(), ExpectedSteps(h.Store)) << "seed " << seed << " step " << step;
            // A second pass over the unchanged list reuses the steps, tags included.
            ASSERT_EQ(pass.Run(), ExpectedSteps(h.Store)) << "seed " << seed << " step " << step;
            // The first Run tagged every step with 7. A −1 in the second Run would mean a step was
            // rebuilt although the list had not changed.
            ASSERT_EQ(pass.FreshTags, 0) << "seed " << seed << " step " << step;
        }
        // Checked once per seed, after all 150 edits, since the flag holds any earlier mismatch.
        EXPECT_TRUE(pass.TargetIsTheRecord);
    }
}

// With "M" duplicated, each record is still visited at its own place in the list and reports its
// own description.
TEST(UpdatePassSteps, TheNameUpdaterSeesEveryConstructionInListOrder) {
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    h.Construction("M", "POINT", {"A"}, "CONSTRUCTION:ONE");
    h.Construction("N", "POINT", {"M"}, "CALCULATION:TWO");
    h.Construction("O", "POINT", {"N"}, "CONSTRUCTION:THREE");
    // An unchecked rename duplicates "M": both records are still visited, each with its own description.
    ASSERT_TRUE(h.Store.ChangeName("O", "M"));
    std::vector<std::string> calls;
    h.Store.SetConstructionUpdater([&calls](const std::string& name, const std::string& description) {
        calls.push_back(name + "=" + description);
    });
    h.Store.UpdateConstructions();
    EXPECT_THAT(calls, ElementsAre("M=CONSTRUCTION:ONE", "N=CALCULATION:TWO", "M=CONSTRUCTION:THREE"));
}

// Each construction takes its input's first slot plus 1 in x.
TEST(UpdatePassSteps, AConstructionReadsItsInputsAsTheyAreAtThatMomentOfThePass) {
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    // Early comes before Late in the list, so it reads Late's value from before this pass.
    h.Construction("Early", "POINT", {"Late"}); // reads an object computed after it
    h.Construction("Late", "POINT", {"A"});
    h.Construction("Chain", "POINT", {"Late"});
    h.Store.SetVector("A", 1, {10, 0, 0}, false);
    const std::vector<tObjectData>& records = h.Store.GetObjects();
    h.Store.SetConstructionStepUpdater([&records](tObjectData& self, tConstructionStep& step) {
        const int32_t input = step.Inputs[0];
        // The record is read through the live list at the moment of the call, not from a copy made
        // when the pass began.
        self.Vectors[0] = input < 0 ? tVector3f{-1, -1, -1} : records[std::size_t(input)].Vectors[0];
        self.Vectors[0].x += 1;
    });
    // First pass: Early = 0 + 1 = 1, Late = 10 + 1 = 11, Chain = 11 + 1 = 12.
    h.Store.UpdateConstructions();
    EXPECT_EQ(h.Store.GetVector("Early", 1), (tVector3f{1, 0, 0})) << "Late still held its old value";
    EXPECT_EQ(h.Store.GetVector("Late", 1), (tVector3f{11, 0, 0}));
    EXPECT_EQ(h.Store.GetVector("Chain", 1), (tVector3f{12, 0, 0})) << "Late was already recomputed";
    // Second pass: Early now reads Late's 11 and gets 12.
    h.Store.UpdateConstructions();
    EXPECT_EQ(h.Store.GetVector("Early", 1), (tVector3f{12, 0, 0}));
}

// Which changes make the pass resolve the names again (the updater's tags start over), and which do not.
TEST(UpdatePassSteps, TagsLastUntilTheStructureChanges) {
    // structural says whether the change must make the pass resolve the names again, which shows
    // as one fresh tag for the single construction M.
    struct tCase {
        const char* what;
        std::function<void(tStoreHarness&)> change;
        bool structural;
    };
    const std::vector<tCase> cases = {
        {"slot write",
         [](tStoreHarness& h) {
             h.Store.SetVector("A", 1, {5, 5, 5}, false);
         },
         false},
        {"animated slot write",
         [](tStoreHarness& h) {
             h.Store.SetVector("A", 1, {5, 5, 5}, true);
         },
         false},
        {"selection and visibility",
         [](tStoreHarness& h) {
             h.Store.SetSelected("M", true);
             h.Store.SetVisible("M", false);
         },
         false},
        {"creation", [](tStoreHarness& h) { h.Store.CreateNewObject("B", "POINT"); }, true},
        {"rename", [](tStoreHarness& h) { h.Store.ChangeName("A", "A2"); }, true},
        {"deletion", [](tStoreHarness& h) { h.Store.DeleteObject("Free"); }, true},
        {"involved names", [](tStoreHarness& h) { h.Store.SetConstructionNames("M", {"Free"}); }, true},
        {"description", [](tStoreHarness& h) { h.Store.SetConstructionDescription("M", "CONSTRUCTION:X"); },
         true},
    };
    for (const tCase& c : cases) {
        tStoreHarness h;
        h.Store.CreateNewObject("A", "POINT");
        h.Store.CreateNewObject("Free", "POINT");
        h.Construction("M", "POINT", {"A"});
        tRecordingPass pass(h.Store);
        pass.Run();
        // The first pass builds M's step, so its one tag is fresh.
        EXPECT_EQ(pass.FreshTags, 1) << c.what;
        pass.Run();
        // An unchanged list reuses the step, which still carries the tag 7.
        EXPECT_EQ(pass.FreshTags, 0) << c.what;
        c.change(h);
        // After the change the steps must still match the plain scan, whether they were rebuilt or
        // reused.
        EXPECT_EQ(pass.Run(), ExpectedSteps(h.Store)) << c.what;
        EXPECT_EQ(pass.FreshTags, c.structural ? 1 : 0) << c.what;
    }
}

// An updater must not change the list during a pass; one that does gets what a plain walk over the list
// would give, the rest of the list as it is now from the next position on, and no stale step.
TEST(UpdatePassSteps, AnUpdaterThatChangesTheListSeesTheRestOfTheNewList) {
    // The updater deletes C2 and appends D after C1 has been handled. The pass must go on with C3
    // and then D and never call for the deleted C2.
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    h.Construction("C1", "POINT", {"A"});
    h.Construction("C2", "POINT", {"A"});
    h.Construction("C3", "POINT", {"A"});
    std::vector<std::string> calls;
    bool changed = false;
    h.Store.SetConstructionUpdater([&](const std::string& name, const std::string&) {
        calls.push_back(name);
        if (name == "C1" && !changed) {
            changed = true;
            h.Store.DeleteObject("C2");
            h.Construction("D", "POINT", {"C3"});
        }
    });
    h.Store.UpdateConstructions();
    EXPECT_THAT(calls, ElementsAre("C1", "C3", "D"));
}

// Clearing the updater during the pass stops the pass, so C2 is never handled: one call for two
// constructions.
TEST(UpdatePassSteps, AnUpdaterRemovedDuringThePassEndsIt) {
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    h.Construction("C1", "POINT", {"A"});
    h.Construction("C2", "POINT", {"A"});
    int calls = 0;
    h.Store.SetConstructionStepUpdater([&](tObjectData&, tConstructionStep&) {
        ++calls;
        h.Store.SetConstructionStepUpdater({});
    });
    h.Store.UpdateConstructions();
    EXPECT_EQ(calls, 1);
}

// Only one updater is active at a time; setting either one replaces the other.
TEST(UpdatePassSteps, SettingEitherUpdaterReplacesTheOther) {
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    h.Construction("C", "POINT", {"A"});
    int byName = 0, bySteps = 0;
    h.Store.SetConstructionUpdater([&](const std::string&, const std::string&) { ++byName; });
    h.Store.SetConstructionStepUpdater([&](tObjectData&, tConstructionStep&) { ++bySteps; });
    h.Store.UpdateConstructions();
    EXPECT_EQ(byName, 0);
    EXPECT_EQ(bySteps, 1);
    h.Store.SetConstructionUpdater([&](const std::string&, const std::string&) { ++byName; });
    h.Store.UpdateConstructions();
    EXPECT_EQ(byName, 1);
    EXPECT_EQ(bySteps, 1);
    // Clearing the name updater leaves no updater at all, so the counts stay at 1 and 1.
    h.Store.SetConstructionUpdater({});
    h.Store.UpdateConstructions();
    EXPECT_EQ(byName + bySteps, 2);
}

// A tag means something only to the updater that wrote it.
TEST(UpdatePassSteps, ANewStepUpdaterStartsWithFreshTags) {
    // The first updater tags C's step with 3. After a new step updater is set, the step must
    // arrive with −1 again.
    tStoreHarness h;
    h.Store.CreateNewObject("A", "POINT");
    h.Construction("C", "POINT", {"A"});
    h.Store.SetConstructionStepUpdater([](tObjectData&, tConstructionStep& step) { step.Tag = 3; });
    h.Store.UpdateConstructions();
    std::vector<int32_t> tags;
    h.Store.SetConstructionStepUpdater(
        [&tags](tObjectData&, tConstructionStep& step) { tags.push_back(step.Tag); });
    h.Store.UpdateConstructions();
    EXPECT_THAT(tags, ElementsAre(-1));
}

} // namespace
