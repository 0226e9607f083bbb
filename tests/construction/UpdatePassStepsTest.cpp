// The engine in the store's pass (inputs, categories and catalog rows resolved once per change of the list)
// against recomputing every construction by name in list order, on random scenes over the whole catalog and
// after the edits that change what the names resolve to.
#include "TavikConstructionProcedures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A store with its engine; two of them built by the same steps hold the same scene.
struct tScene {
    tRandomGenerator Rng{7};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tLanguage Language;
    tBugReport BugReport;
    tConstructionProcedures Engine{Objects, Selection, Language, BugReport};

    // What the pass must amount to: every construction recomputed by name, in list order.
    void RecomputeByName() {
        for (std::size_t i = 0; i < Objects.GetObjects().size(); ++i) {
            const tObjectData& record = Objects.GetObjects()[i];
            if (!record.IsConstruction) continue;
            const std::string name = record.Name, description = record.ConstructionDescription;
            Engine.UpdateObjectConstruction(name, description);
        }
    }
};

// A category the input accepts.
std::string FittingCategory(const tConstructionInput& input, tRandomGenerator& rng) {
    switch (input.Match) {
    case tInputMatch::Category:
        return std::string(input.Category);
    case tInputMatch::ShortCategory: {
        std::vector<std::string> fitting;
        for (const tCategoryInfo& info : AllCategoryInfos())
            if (info.ShortCategory == input.Category) fitting.emplace_back(info.Category);
        return fitting[static_cast<std::size_t>(rng.UniformInt(0, static_cast<int>(fitting.size()) - 1))];
    }
    case tInputMatch::Number:
        return rng.UniformInt(0, 1) ? "VARIABLE" : "DISTANCE";
    default:
        return "POINT";
    }
}

// The same random steps applied to every scene: free objects with whole-number slots, constructions of
// random catalog rows reading random fitting objects (often earlier constructions, so chains form).
void BuildRandomScene(std::vector<tScene*> scenes, uint32_t seed, int constructions) {
    tRandomGenerator rng(seed);
    const auto catalog = AllConstructionEntries();
    for (int c = 0; c < constructions; ++c) {
        const tConstructionCatalogEntry& entry =
            catalog[static_cast<std::size_t>(rng.UniformInt(0, static_cast<int>(catalog.size()) - 1))];
        tInvolvedObjectNames names{};
        for (int k = 1; k <= entry.InputCount(); ++k) {
            const tConstructionInput& input = entry.Inputs[static_cast<std::size_t>(k - 1)];
            std::vector<std::string> fitting;
            for (const tObjectData& o : scenes[0]->Objects.GetObjects())
                if (input.Fits(o.Category, o.ShortCategory)) fitting.push_back(o.Name);
            std::string& name = names[static_cast<std::size_t>(k - 1)];
            if (!fitting.empty() && rng.UniformInt(0, 9) < 7) {
                name = fitting[static_cast<std::size_t>(
                    rng.UniformInt(0, static_cast<int>(fitting.size()) - 1))];
                continue;
            }
            const std::string category = FittingCategory(input, rng);
            std::vector<tVector3f> slots;
            for (int s = 0; s < 5; ++s)
                slots.push_back({Single(rng.UniformInt(-5, 5)), Single(rng.UniformInt(-5, 5)),
                                 Single(rng.UniformInt(-5, 5))});
            for (tScene* scene : scenes) {
                name = scene->Objects.CreateNewObject("f", category);
                for (int s = 1; s <= 5; ++s)
                    scene->Objects.SetVector(name, s, slots[std::size_t(s - 1)], false);
            }
        }
        for (tScene* scene : scenes) {
            const std::string made = scene->Objects.CreateNewObject("c", std::string(entry.ResultCategory));
            scene->Objects.SetConstructionDescription(made, std::string(entry.Description));
            scene->Objects.SetConstructionNames(made, names);
        }
    }
}

::testing::AssertionResult SameSlots(const tScene& pass, const tScene& byName) {
    const std::vector<tObjectData>& a = pass.Objects.GetObjects();
    const std::vector<tObjectData>& b = byName.Objects.GetObjects();
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " vs " << b.size() << " objects";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Name != b[i].Name ||
            std::memcmp(a[i].Vectors.data(), b[i].Vectors.data(), sizeof(tVectorList)))
            return ::testing::AssertionFailure()
                   << a[i].Name << " (" << a[i].ConstructionDescription << ") differs at position " << i;
    return ::testing::AssertionSuccess();
}

// Both scenes change the same way, then the one runs the pass and the other recomputes by name.
template <typename Edit>::testing::AssertionResult AfterEdit(tScene& pass, tScene& byName, Edit edit) {
    edit(pass.Objects);
    edit(byName.Objects);
    pass.Objects.UpdateConstructions();
    byName.RecomputeByName();
    return SameSlots(pass, byName);
}

TEST(UpdatePassSteps, ThePassEqualsRecomputingByNameOverTheWholeCatalog) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        tScene pass, byName;
        BuildRandomScene({&pass, &byName}, seed, 300);
        auto nothing = [](tObjectControls&) {};
        ASSERT_TRUE(AfterEdit(pass, byName, nothing)) << "seed " << seed;
        ASSERT_TRUE(AfterEdit(pass, byName, nothing)) << "seed " << seed << ", second pass";

        tRandomGenerator pick(seed * 31);
        auto nameAt = [&pass, &pick] {
            const auto& objects = pass.Objects.GetObjects();
            return objects[static_cast<std::size_t>(pick.UniformInt(0, static_cast<int>(objects.size()) - 1))]
                .Name;
        };
        for (int round = 0; round < 12; ++round) {
            const std::string a = nameAt(), b = nameAt();
            const tVector3f value{Single(pick.UniformInt(-5, 5)), Single(pick.UniformInt(-5, 5)), 1};
            const int which = pick.UniformInt(0, 4);
            ASSERT_TRUE(AfterEdit(
                pass, byName,
                [&](tObjectControls& objects) {
                    switch (which) {
                    case 0: // moves a free object or overrides a result until the next pass
                        objects.SetVector(a, 1, value, false);
                        break;
                    case 1: // unchecked: may leave two records of one name, and the last one wins
                        objects.ChangeName(a, b);
                        break;
                    case 2:
                        objects.DeleteObject(a);
                        break;
                    case 3: { // another input, perhaps of a category the routine does not expect
                        tInvolvedObjectNames names = objects.GetInvolvedObjectNames(a);
                        names[0] = b;
                        objects.SetConstructionNames(a, names);
                        break;
                    }
                    default:
                        objects.SetConstructionDescription(a, objects.GetConstructionDescription(b));
                        break;
                    }
                }))
                << "seed " << seed << " round " << round << " edit " << which;
        }
    }
}

// A record of a name that a later record shadows is never recomputed itself: its turn in the pass goes to the
// last record of the name, and runs only if the shadowed record's description asks for the same routine.
TEST(UpdatePassSteps, ShadowedNamesAndMismatchedDescriptionsFollowTheNameRule) {
    tScene pass, byName;
    for (tScene* scene : {&pass, &byName}) {
        tObjectControls& o = scene->Objects;
        auto make = [&o](const char* name, const char* category, tVector3f slot1) {
            const std::string made = o.CreateNewObject(name, category);
            o.SetVector(made, 1, slot1, false);
            return made;
        };
        auto construct = [&o](const char* name, const char* category, const char* description,
                              const tInvolvedObjectNames& inputs) {
            const std::string made = o.CreateNewObject(name, category);
            o.SetConstructionDescription(made, description);
            o.SetConstructionNames(made, inputs);
            return made;
        };
        make("P", "POINT", {1, 2, 2});
        make("v", "VECTOR", {0, 3, 4});
        make("w", "VECTOR", {2, 0, 0});
        construct("u1", "VECTOR", "CONSTRUCTION:NORMVECTOR", {"v"});
        construct("x", "VECTOR", "CONSTRUCTION:CROSSPRODUCT", {"v", "w"});
        construct("u2", "VECTOR", "CONSTRUCTION:NORMVECTOR", {"w"});
        construct("t", "TEXT:2D", "CONSTRUCTION:TEXT", {"P"});
        o.UpdateConstructions();
        o.ChangeName("u1", "u2"); // the first normed vector is shadowed by one of the same routine
        o.ChangeName("x", "t");   // the cross product by a text
        o.SetVector("v", 1, {0, 0, 5}, false);
        o.SetVector("w", 1, {0, 4, 0}, false);
        o.SetVector("P", 1, {7, 7, 7}, false);
    }
    pass.Objects.UpdateConstructions();
    byName.RecomputeByName();
    EXPECT_TRUE(SameSlots(pass, byName));
    const std::vector<tObjectData>& records = pass.Objects.GetObjects();
    EXPECT_EQ(records[4].Vectors[0], (tVector3f{0, 0.6f, 0.8f}))
        << "the shadowed normed vector keeps its value";
    EXPECT_EQ(records[6].Vectors[0], (tVector3f{0, 1, 0})) << "the last normed vector follows w";
    EXPECT_EQ(records[5].Vectors[0], (tVector3f{0, 8, -6})) << "the shadowed cross product keeps its value";
    EXPECT_EQ(records[7].Vectors[0].x, 7) << "the text follows P";
}

} // namespace
