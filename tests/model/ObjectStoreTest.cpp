// The object store: default plane, naming, renaming, field rules, flags, lists and the render cursor.
#include "ObjectStoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// Each test gets a fresh harness, and its store already holds the default xy plane.
class ObjectStore : public ::testing::Test, public tStoreHarness {};

TEST_F(ObjectStore, StartsWithTheDefaultXyPlane) {
    ASSERT_EQ(Store.GetObjectsCount(), 1);
    // A newly built store reports its list as changed, and its render cursor sits before the first
    // object.
    EXPECT_TRUE(Store.ListHasChanged);
    EXPECT_EQ(Store.GetRenderObjectPointer(), -1);
    const tObjectData xy = Store.GetObjectData(0);
    EXPECT_EQ(xy.Name, "xy");
    EXPECT_EQ(xy.Category, "PLANE:POINT_VECTOR_VECTOR");
    EXPECT_EQ(xy.ShortCategory, "PLANE");
    EXPECT_EQ(xy.Vectors[0], (tVector3f{0, 0, 0}));
    EXPECT_EQ(xy.Vectors[1], (tVector3f{10, 0, 0}));
    EXPECT_EQ(xy.Vectors[2], (tVector3f{0, 10, 0}));
    // The plane's material is white with alpha 0.6 in all three parts, a specular power of 254.5
    // and fill on.
    EXPECT_EQ(xy.Material, MakeMaterial(1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 254.5f, true));
    EXPECT_EQ(xy.Texture, (tTexture{true, "TEXTURE_GRID_XY"}));
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty()) << "the plane is placed without animation";
}

TEST_F(ObjectStore, NewObjectsGetFreshRecordsAndASpectrumColour) {
    const std::string p = Store.CreateNewObject("Point", "POINT");
    const tObjectData* o = Store.FindObject(p);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ShortCategory, "POINT");
    EXPECT_FALSE(o->IsConstruction);
    EXPECT_TRUE(o->visible);
    EXPECT_TRUE(o->editable);
    EXPECT_FALSE(o->selected);
    EXPECT_FALSE(o->highlighted);
    EXPECT_EQ(o->Texture, tTexture{});
    // Vector slots are addressed from 1 to 10. Each new object starts at zero in every slot, with
    // bounds of ±99999 and no involved names.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(Store.GetVector(p, k), (tVector3f{0, 0, 0}));
        EXPECT_EQ(Store.GetVectorValueBounds(p, k), (tValueBounds{-99999, 99999}));
        EXPECT_EQ(Store.GetInvolvedObjectNames(p)[SlotIndex(k)], "");
    }
    const tMaterial m = o->Material;
    // The spectrum colour goes into both ambient and diffuse with alpha 0.8. The highlight is
    // white at power 255.
    EXPECT_EQ(m.ambientR, m.diffuseR);
    EXPECT_EQ(m.ambientG, m.diffuseG);
    EXPECT_EQ(m.ambientB, m.diffuseB);
    EXPECT_EQ(m.ambientA, 0.8f);
    EXPECT_EQ(m.diffuseA, 0.8f);
    EXPECT_EQ((tVector4f{m.specularR, m.specularG, m.specularB, m.specularA}), (tVector4f{1, 1, 1, 1}));
    EXPECT_EQ(m.specPower, 255);
    EXPECT_TRUE(m.solid);
}

TEST_F(ObjectStore, NamesCountUpAndAreReusedAfterDeletion) {
    Store.DeleteAllObjects();
    struct Step {
        const char* action; // "create" or "delete"
        const char* name;   // suggestion or name to delete
        const char* expected;
    };
    // Traced steps: the first free suffix is reused after a delete, and the plain name is reused
    // once it is free. A suggestion that already ends in "(1)" just gets another suffix. " Point "
    // is taken because it trims to "Point", so it becomes " Point  (1)". "point" is free because
    // matching is case-sensitive.
    const Step steps[] = {
        {"create", "Point", "Point"},         {"create", "Point", "Point (1)"},
        {"create", "Point", "Point (2)"},     {"delete", "Point (1)", ""},
        {"create", "Point", "Point (1)"},     {"delete", "Point", ""},
        {"create", "Point", "Point"},         {"create", "Point (1)", "Point (1) (1)"},
        {"create", " Point ", " Point  (1)"}, // blanks kept: " Point  (1)" trims to a free name
        {"create", "point", "point"},         // case-sensitive
    };
    for (const Step& s : steps) {
        if (std::string(s.action) == "delete") {
            Store.DeleteObject(s.name);
        } else {
            EXPECT_EQ(Store.CreateNewObject(s.name, "POINT"), s.expected);
        }
    }
}

TEST_F(ObjectStore, ABlankSuggestionNeverYieldsABlankName) {
    // The empty suggestion gets the " (n)" suffix like any other, so a blank name is never handed
    // out.
    const std::string a = Store.CreateNewObject("", "POINT");
    const std::string b = Store.CreateNewObject("  ", "POINT");
    EXPECT_EQ(a, " (1)");
    EXPECT_EQ(b, "   (1)");
}

TEST_F(ObjectStore, AllowedToChangeNameTrimsBlanksAndIsCaseSensitive) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // Spaces and tabs at either end are trimmed before the name is compared, but inner blanks and
    // case count. So "x y" and "XY" are free while " xy " is not.
    const Case cases[] = {
        {"xy", false},  {" xy ", false}, {"\txy", false}, {"XY", true},
        {"xy ", false}, {"x y", true},   {"xyz", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Store.AllowedToChangeName(c.name), c.allowed) << '"' << c.name << '"';
    Store.DeleteAllObjects();
    // When the store is empty, no name is taken.
    EXPECT_TRUE(Store.AllowedToChangeName("xy")) << "empty store";
}

TEST_F(ObjectStore, RenameRewritesEveryReferenceInAllTenPositions) {
    const std::string a = Store.CreateNewObject("A", "POINT");
    const std::string other = Store.CreateNewObject("Other", "POINT");
    tInvolvedObjectNames allA;
    allA.fill(a);
    // C is created with no inputs, and then all ten of its entries are pointed at A.
    const std::string c1 = Construction("C", "POINT", {});
    Store.SetConstructionNames(c1, allA);
    const std::string c2 = Construction("D", "LINE:POINT_POINT", {other, a});
    Store.ListHasChanged = false;

    // Renaming A must rewrite all ten entries of C and the second entry of D, leave D's "Other"
    // entry alone, and keep C's description.
    ASSERT_TRUE(Store.ChangeName(a, "B"));

    EXPECT_TRUE(Store.ListHasChanged);
    EXPECT_EQ(Store.FindObject("A"), nullptr);
    ASSERT_NE(Store.FindObject("B"), nullptr);
    tInvolvedObjectNames allB;
    allB.fill("B");
    EXPECT_EQ(Store.GetInvolvedObjectNames(c1), allB);
    EXPECT_EQ(Store.GetInvolvedObjectNames(c2)[0], "Other");
    EXPECT_EQ(Store.GetInvolvedObjectNames(c2)[1], "B");
    EXPECT_EQ(Store.GetConstructionDescription(c1), "CONSTRUCTION:TEST") << "descriptions stay";
    EXPECT_THAT(Names(), ElementsAre("xy", "B", "Other", "C", "D")) << "the list keeps its order";
}

TEST_F(ObjectStore, RenameRefusesBlankNamesAndUnknownObjects) {
    const std::string a = Store.CreateNewObject("A", "POINT");
    Store.ListHasChanged = false;
    // Names that are empty or only blanks are refused, an unknown source name is refused, and a
    // refusal never sets the list flag.
    for (const char* bad : {"", " ", "\t  "}) {
        EXPECT_FALSE(Store.ChangeName(a, bad)) << '"' << bad << '"';
        EXPECT_NE(Store.FindObject("A"), nullptr);
    }
    EXPECT_FALSE(Store.ChangeName("missing", "Z"));
    EXPECT_EQ(Store.FindObject("Z"), nullptr);
    EXPECT_FALSE(Store.ListHasChanged);
    // A padded name is accepted and stored exactly as given.
    EXPECT_TRUE(Store.ChangeName(a, " padded ")) << "the store itself does not trim";
    EXPECT_NE(Store.FindObject(" padded "), nullptr);
}

TEST_F(ObjectStore, TheLastRecordOfADuplicatedNameIsTheOneAddressed) {
    // Names stay unique through CreateNewObject; an unchecked rename can still duplicate one.
    const std::string first = Store.CreateNewObject("P", "POINT");
    const std::string second = Store.CreateNewObject("Q", "VECTOR");
    // After this rename, records 1 and 2 are both called "P".
    Store.ChangeName(second, "P");
    EXPECT_EQ(Store.GetCategory("P"), "VECTOR");
    // Every lookup by name addresses the last record, index 2, which is the VECTOR.
    EXPECT_EQ(Store.IndexOfObject("P"), 2);
    Store.ChangeName("P", "R"); // renames the last one
    // Once the later record is renamed, the first "P" can be found again.
    EXPECT_EQ(Store.GetCategory("P"), "POINT");
    EXPECT_EQ(Store.GetCategory("R"), "VECTOR");
}

TEST_F(ObjectStore, ListHasChangedIsSetAndClearedByExactlyTheListedOperations) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    struct Case {
        const char* operation;
        // Each case runs on a fresh store. setsFlag means the flag must end true and clearsFlag
        // means it must end false. If neither is set, the flag must keep its previous value.
        std::function<void(tObjectControls&)> run;
        bool setsFlag, clearsFlag;
    };
    const std::vector<Case> cases = {
        {"CreateNewObject", [](tObjectControls& s) { s.CreateNewObject("N", "POINT"); }, true, false},
        {"GenerateValidName", [](tObjectControls& s) { s.GenerateValidName("Q"); }, true, false},
        {"ChangeName", [&](tObjectControls& s) { s.ChangeName("P", "P2"), s.ChangeName("P2", "P"); }, true,
         false},
        {"DeleteObject", [](tObjectControls& s) { s.DeleteObject(s.CreateNewObject("D", "POINT")); }, true,
         false},
        {"ForceUpdateObjectList", [](tObjectControls& s) { s.ForceUpdateObjectList(); }, true, false},
        {"Create", [](tObjectControls& s) { s.Create(); }, true, false},
        {"SetSpecialDescription", [&](tObjectControls& s) { s.SetSpecialDescription(p, ""); }, false, true},
        {"SetSelected", [&](tObjectControls& s) { s.SetSelected(p, true); }, false, true},
        {"SetHighlighted", [&](tObjectControls& s) { s.SetHighlighted(p); }, false, true},
        {"SetVector",
         [&](tObjectControls& s) {
             s.SetVector(p, 1, {1, 2, 3}, false);
         },
         false, false},
        {"SetMaterial", [&](tObjectControls& s) { s.SetMaterial(p, {}); }, false, false},
        {"SetVisible", [&](tObjectControls& s) { s.SetVisible(p, false); }, false, false},
        {"SelectAll", [](tObjectControls& s) { s.SelectAll(); }, false, false},
        {"HighlightNone", [](tObjectControls& s) { s.HighlightNone(); }, false, false},
        {"DeleteAllObjects", [](tObjectControls& s) { s.DeleteAllObjects(); }, false, false},
    };
    for (const Case& c : cases) {
        // The flag is preset both ways, so a case that leaves it alone can be told apart from one
        // that sets or clears it.
        for (bool before : {false, true}) {
            tStoreHarness fresh;
            // The lambdas hold the name from the outer store, so the fresh store creates the same
            // "P" for them to find.
            fresh.Store.CreateNewObject("P", "POINT");
            fresh.Store.ListHasChanged = before;
            c.run(fresh.Store);
            const bool expected = c.setsFlag ? true : (c.clearsFlag ? false : before);
            EXPECT_EQ(fresh.Store.ListHasChanged, expected) << c.operation << " with the flag " << before;
        }
    }
}

TEST_F(ObjectStore, DescriptionsTexturesAndFlagsFollowTheirRules) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    tInvolvedObjectNames names{};
    names[0] = "xy";

    // p is still a free object, so its involved names are ignored.
    Store.SetConstructionNames(p, names);
    EXPECT_EQ(Store.GetInvolvedObjectNames(p)[0], "") << "a free object takes no involved names";
    Store.SetConstructionDescription(p, "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)");
    EXPECT_TRUE(Store.IsConstruction(p));
    Store.SetConstructionNames(p, names);
    EXPECT_EQ(Store.GetInvolvedObjectNames(p)[0], "xy");
    // Entry 1 names xy, and slot 2 of xy is (10, 0, 0).
    EXPECT_EQ(Store.GetVectorFromInvolvedObject(p, 1, 2), (tVector3f{10, 0, 0}));
    EXPECT_EQ(Store.GetCenterFromInvolvedObject(p, 1), (tVector3f{0, 0, 0}));
    // An empty description frees the object again and wipes its involved names.
    Store.SetConstructionDescription(p, "");
    EXPECT_FALSE(Store.IsConstruction(p));
    EXPECT_EQ(Store.GetInvolvedObjectNames(p), tInvolvedObjectNames{}) << "freeing clears the names";

    // Textures are refused until they are allowed, and forbidding them again also clears the
    // texture name.
    Store.SetTexture(p, "WOOD");
    EXPECT_EQ(Store.GetTexture(p).TextureName, "") << "textures not allowed";
    Store.SetTextureAllowed(p, true);
    Store.SetTexture(p, "WOOD");
    EXPECT_EQ(Store.GetTexture(p), (tTexture{true, "WOOD"}));
    Store.SetTextureAllowed(p, false);
    EXPECT_EQ(Store.GetTexture(p), (tTexture{false, ""}));

    // The camera-position description makes p impossible to select, while xy stays selectable.
    Store.SetSpecialDescription(p, kSpecialDescriptionCameraPosition);
    EXPECT_FALSE(Store.IsAllowedToSelect(p));
    EXPECT_TRUE(Store.IsAllowedToSelect("xy"));

    Store.SetHighlighted("xy");
    // Only one object is highlighted at a time, so highlighting p removes the highlight from xy.
    Store.SetHighlighted(p);
    EXPECT_FALSE(Store.IsHighlighted("xy"));
    EXPECT_TRUE(Store.IsHighlighted(p));

    Store.SetVectorValueBounds(p, 3, 0, 1);
    EXPECT_EQ(Store.GetVectorValueBounds(p, 3), (tValueBounds{0, 1}));
}

TEST_F(ObjectStore, UnknownNamesAndSlotsAreIgnoredAndReadAsZero) {
    // Writes to unknown names or to slots 0 or 11 are dropped, and even a smooth write to slot 11
    // queues no glide.
    Store.SetVector("missing", 1, {1, 1, 1}, false);
    Store.SetVector("xy", 0, {1, 1, 1}, false);
    Store.SetVector("xy", 11, {1, 1, 1}, true);
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty());
    EXPECT_EQ(Store.GetCategory("missing"), "");
    EXPECT_EQ(Store.GetShortCategory("missing"), "");
    EXPECT_EQ(Store.GetCenter("missing"), (tVector3f{0, 0, 0}));
    EXPECT_EQ(Store.GetVector("xy", 11), (tVector3f{0, 0, 0}));
    EXPECT_EQ(Store.GetVectorFromInvolvedObject("xy", 1, 1), (tVector3f{0, 0, 0}))
        << "empty entry names nobody";
    EXPECT_FALSE(Store.IsVisible("missing"));
    EXPECT_FALSE(Store.IsAllowedToSelect("missing"));
    // Indices outside the list return a default record.
    EXPECT_EQ(Store.GetObjectData(5), tObjectData{});
    EXPECT_EQ(Store.GetObjectData(-1), tObjectData{});
}

TEST_F(ObjectStore, GetCenterUsesTheObjectsCategory) {
    const std::string v = Store.CreateNewObject("v", "VECTOR");
    Store.SetVector(v, 1, {2, 0, 0}, false);
    Store.SetVector(v, 2, {1, 1, 1}, false);
    // The VECTOR rule turns slots (2, 0, 0) and (1, 1, 1) into the centre (2, 1, 1), which is
    // neither slot on its own.
    EXPECT_EQ(Store.GetCenter(v), (tVector3f{2, 1, 1}));
    EXPECT_EQ(Store.GetCenter("xy"), (tVector3f{0, 0, 0}));
}

TEST_F(ObjectStore, ObjectDataCopiesEverythingButSelectionAndHighlight) {
    Store.SelectAll();
    Store.SetHighlighted("xy");
    // The copy drops the selected and highlighted flags but must match the stored record in every
    // other field.
    const tObjectData copy = Store.GetObjectData(0);
    EXPECT_FALSE(copy.selected);
    EXPECT_FALSE(copy.highlighted);
    tObjectData expected = *Store.FindObject("xy");
    expected.selected = expected.highlighted = false;
    EXPECT_EQ(copy, expected);
    Store.SelectNone();
    EXPECT_FALSE(Store.IsSelected("xy"));
}

TEST_F(ObjectStore, ObjectListLeavesOutAuxiliaryObjects) {
    const std::string cam = Store.CreateNewObject(CameraPositionName({1, 2, 3}), "POINT");
    Store.SetSpecialDescription(cam, kSpecialDescriptionCameraPosition);
    // The object list leaves out the camera-position object, and each name in a list ends with
    // "\r".
    EXPECT_EQ(Store.GetObjectNamesForObjectList(), "xy\r");
    // The camera list shows the position from the name, formatted as "(1.0 / 2.0 / 3.0)".
    EXPECT_EQ(Store.GetObjectNamesForSavedCameraPositionList(), "(1.0 / 2.0 / 3.0)\r");

    const std::string label = Store.CreateNewObject("x", "TEXT:3D");
    // An axis label is left out of the object list just like a camera position.
    Store.SetSpecialDescription(label, kSpecialDescriptionAxisLabelling);
    Store.CreateNewObject("P", "POINT");
    EXPECT_EQ(Store.GetObjectNamesForObjectList(), "xy\rP\r");
    EXPECT_EQ(Store.GetObjectNamesForSavedCameraPositionList(), "(1.0 / 2.0 / 3.0)\r");
    EXPECT_EQ(Store.GetObjectsCount(), 4) << "auxiliary objects are counted";
}

TEST_F(ObjectStore, RenderCursorWalksEveryObjectOnce) {
    Store.CreateNewObject("A", "POINT");
    Store.CreateNewObject("B", "VECTOR");
    std::vector<std::string> walked;
    Store.ResetRenderPointer();
    // Reset puts the cursor before the first object, so each step first moves and then reads. The
    // walk stops on the last object.
    while (!Store.IsRenderPointerAtLastObject()) {
        Store.SetRenderPointerToNextObject();
        walked.push_back(Store.GetObjectNameFromCurrentRenderPointer());
        EXPECT_EQ(Store.GetObjectFromCurrentRenderPointer()->Name, walked.back());
    }
    EXPECT_THAT(walked, ElementsAre("xy", "A", "B"));
    EXPECT_EQ(Store.GetObjectCategoryFromCurrentRenderPointer(), "VECTOR");
    // Stepping past the end keeps the cursor on B. Reading slot 11 from the cursor still gives
    // zero.
    Store.SetRenderPointerToNextObject();
    EXPECT_EQ(Store.GetObjectNameFromCurrentRenderPointer(), "B") << "never beyond the last object";
    EXPECT_EQ(Store.GetObjectVectorFromCurrentRenderPointer(11), (tVector3f{0, 0, 0}));
}

TEST_F(ObjectStore, RenderCursorOnAnEmptyStoreIsAtTheEndAtOnce) {
    Store.DeleteAllObjects();
    Store.ResetRenderPointer();
    // On an empty store the reset cursor already counts as being at the end, with an empty name
    // and no object.
    EXPECT_TRUE(Store.IsRenderPointerAtLastObject());
    EXPECT_EQ(Store.GetObjectNameFromCurrentRenderPointer(), "");
    EXPECT_EQ(Store.GetObjectFromCurrentRenderPointer(), nullptr);
}

TEST_F(ObjectStore, EmptyingTheStoreKeepsTheFlagAndLeavesNoCursorBeyondTheEnd) {
    Store.CreateNewObject("A", "POINT");
    Store.ResetRenderPointer();
    // Two steps put the cursor on A, at index 1.
    Store.SetRenderPointerToNextObject();
    Store.SetRenderPointerToNextObject();
    Store.ListHasChanged = false;
    // Emptying the store leaves the list flag as it was, false here, and the cursor on A still
    // ends up at the end.
    Store.DeleteAllObjects();
    EXPECT_EQ(Store.GetObjectsCount(), 0);
    EXPECT_FALSE(Store.ListHasChanged);
    EXPECT_TRUE(Store.IsRenderPointerAtLastObject()) << "a walk that forgot to reset still ends";
}
