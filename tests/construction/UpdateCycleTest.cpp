// The update cycle: dispatch of every description, unknown descriptions left alone, chains brought up to date
// in one pass, invalid results carried along and recovered in the same pass, renamed and unbound inputs.
#include "ConstructionFixture.h"

#include <map>

namespace {

using UpdateCycle = ConstructionFixture;

TEST_F(UpdateCycle, ADescriptionOutsideTheCatalogLeavesTheObjectAsSaved) {
    const std::string p = Point("P", {1, 2, 3});
    // Descriptions are matched as exact text, so a trailing space, lower case, or AND in place of
    // & each miss the catalog. Neither the pass nor a direct update rewrites the hand-set slots,
    // and the object stays a construction.
    for (const char* description :
         {"CONSTRUCTION:NORMVECTOR ", "construction:normvector", "CONSTRUCTION:VECTOR_BY_POINT_AND_POINT"}) {
        const std::string odd = Construct(description, "VECTOR", {p, p});
        Objects.SetVector(odd, 1, {7, 8, 9}, false);
        Objects.SetVector(odd, 2, {4, 5, 6}, false);
        Pass();
        Engine.UpdateObjectConstruction(odd, description);
        EXPECT_EQ(Slot(odd, 1), (tVector3f{7, 8, 9})) << description;
        EXPECT_EQ(Slot(odd, 2), (tVector3f{4, 5, 6})) << description;
        EXPECT_TRUE(Objects.IsConstruction(odd));
    }
}

TEST_F(UpdateCycle, UnknownNamesAndMismatchedDescriptionsChangeNothing) {
    // An unknown object name returns without effect; the bug report is checked for errors at the
    // end.
    Engine.UpdateObjectConstruction("nobody", "CONSTRUCTION:NORMVECTOR");
    const std::string v = Vector("v", {3, 0, 4});
    const std::string w = Vector("w", {0, 2, 0});
    const std::string unit = Construct("CONSTRUCTION:NORMVECTOR", "VECTOR", {v, w});
    // This hand-set value would be overwritten only by a routine that matches the description.
    Objects.SetVector(unit, 1, {9, 9, 9}, false);
    // Another family's description: its routine finds a description it does not serve and writes nothing.
    Engine.UpdateObjectConstruction(unit, "CONSTRUCTION:CROSSPRODUCT");
    EXPECT_EQ(Slot(unit, 1), (tVector3f{9, 9, 9}));
    // The routine acts on the description the object carries.
    const std::string line = Construct("CONSTRUCTION:LINE_BY_POINT_&_POINT", "LINE:POINT_POINT",
                                       {Point("A", {1, 0, 0}), Point("B", {0, 1, 0})});
    Engine.UpdateObjectConstruction(line, "CONSTRUCTION:LINE_BY_POINT_&_VECTOR");
    // Slot 2 holds B = (0, 1, 0), the second point of the point-point form.
    EXPECT_EQ(Slot(line, 2), (tVector3f{0, 1, 0}));
    Engine.UpdateObjectConstruction(unit, "CONSTRUCTION:NORMVECTOR");
    // NORMVECTOR follows the first input only: (3, 0, 4) / 5 = (0.6, 0, 0.8), whatever w holds.
    EXPECT_TRUE(Near(Slot(unit, 1), {0.6f, 0, 0.8f}, 1e-7));
    EXPECT_FALSE(BugReport.HasError());
}

TEST_F(UpdateCycle, AChainFollowsItsFirstInputInOnePass) {
    const std::string segment = Make("s", "SEGMENT:POINT_POINT", {{0, 0, 0}, {4, 0, 0}});
    const std::string q = Point("Q", {2, 4, 0});
    const std::string p = Point("P", {0, 1, 7});
    const std::string centre = Construct("CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_POINT)", "POINT", {segment});
    const std::string line = Construct("CONSTRUCTION:LINE_BY_POINT_&_POINT", "LINE:POINT_POINT", {centre, q});
    const std::string plane = Construct("CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_POINT)",
                                        "PLANE:POINT_VECTOR", {p, line});
    Pass();
    // Each construction is created after its inputs, so one pass updates them in order. The centre
    // is (2, 0, 0) and the direction is Q − centre = (0, 4, 0). The foot of P = (0, 1, 7) on the
    // line is (2, 1, 0), and the plane's normal is the line's direction.
    EXPECT_EQ(Slot(plane, 1), (tVector3f{2, 1, 0}));
    EXPECT_EQ(Slot(plane, 2), (tVector3f{0, 4, 0}));

    Objects.SetVector(segment, 2, {0, 0, 0}, false); // centre moves to the origin
    Objects.SetVector(segment, 1, {0, 0, 0}, false);
    Pass();
    EXPECT_EQ(Slot(centre, 1), (tVector3f{0, 0, 0}));
    EXPECT_EQ(Slot(line, 1), (tVector3f{0, 0, 0}));
    // P·(2, 4, 0) = 4 and |(2, 4, 0)|² = 20, so the foot is 0.2·(2, 4, 0), and the normal becomes
    // Q − 0 = (2, 4, 0).
    EXPECT_TRUE(Near(Slot(plane, 1), {0.4f, 0.8f, 0}, 1e-6)); // foot of P on the line through 0 and Q
    EXPECT_EQ(Slot(plane, 2), (tVector3f{2, 4, 0}));
}

// A point on a line, the line through it and another point, and that line's intersection with a plane:
// moving the first line moves all three in one pass; a line parallel to the plane has no intersection until
// its point moves again, in the same pass.
TEST_F(UpdateCycle, PointOnALineThroughALineToAnIntersection) {
    const std::string g = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string q = Point("Q", {2, 0, 4});
    const std::string plane = Make("E", "PLANE:POINT_VECTOR", {{0, 0, 1}, {0, 0, 1}});
    // Selecting only a line makes a point on it. Slot 3 holds the parameter λ, so X = g's point +
    // λ·g's direction = (2, 0, 0).
    const std::string x = Create("POINT", {g});
    ASSERT_EQ(Objects.GetConstructionDescription(x), "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)");
    Objects.SetVector(x, 3, {2, 0, 0}, false); // λ = 2
    const std::string h = Create("LINE", {x, q});
    ASSERT_EQ(Objects.GetConstructionDescription(h), "CONSTRUCTION:LINE_BY_POINT_&_POINT");
    const std::string s = Create("INTERSECTION", {plane, h});
    ASSERT_EQ(Objects.GetConstructionDescription(s), "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE");
    Pass();
    EXPECT_TRUE(Near(Slot(x, 1), {2, 0, 0}));
    // h runs from X towards Q = (2, 0, 4) with direction (0, 0, 4), so it meets the plane z = 1 at
    // (2, 0, 1).
    EXPECT_TRUE(Near(Slot(s, 1), {2, 0, 1}));

    Objects.SetVector(g, 1, {0, 3, 0}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(x, 1), {2, 3, 0}));
    EXPECT_TRUE(Near(Slot(h, 1), {2, 3, 0}));
    // Now X = (0, 3, 0) + 2·(1, 0, 0). The line h from (2, 3, 0) towards (2, 0, 4) reaches z = 1 a
    // quarter of the way along, at y = 3 − 0.75 = 2.25.
    EXPECT_TRUE(Near(Slot(s, 1), {2, 2.25f, 1}));

    Objects.SetVector(q, 1, {5, 3, 0}, false); // h now runs parallel to the plane
    Pass();
    // The direction (3, 0, 0) has no z part, so h never meets z = 1 and every component of the
    // intersection is NaN.
    EXPECT_TRUE(AllNaN(Slot(s, 1)));
    Objects.SetVector(q, 1, {2, 0, 4}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(s, 1), {2, 2.25f, 1}));

    // An invalid first line: everything after it is invalid, and recovers with it.
    Objects.SetVector(g, 2, NaNVector(), false);
    Pass();
    // Each dependant only needs some NaN component, since a NaN direction may not reach every
    // component downstream.
    EXPECT_TRUE(AnyNaN(Slot(x, 1)));
    EXPECT_TRUE(AnyNaN(Slot(h, 1)));
    EXPECT_TRUE(AnyNaN(Slot(s, 1)));
    Objects.SetVector(g, 2, {1, 0, 0}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(s, 1), {2, 2.25f, 1}));
}

TEST_F(UpdateCycle, InvalidInputsMakeDependantsInvalidUntilTheyRecoverInTheSamePass) {
    const std::string a = Point("A", {1, 0, 0}), b = Point("B", {-1, 0, 0}), c = Point("C", {0, 1, 0});
    const std::string d = Point("D", {0, -1, 0}); // all four in z = 0
    const std::string p = Point("P", {3, 4, 12});
    const std::string sphere = Construct("CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT",
                                         "SPHERE:POINT_RADIUS", {a, b, c, d});
    const std::string centre = Construct("CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)", "POINT", {sphere});
    const std::string vector = Construct("CONSTRUCTION:VECTOR_BY_POINT_&_POINT", "VECTOR", {centre, p});
    const std::string unit = Construct("CONSTRUCTION:NORMVECTOR", "VECTOR", {vector});
    const std::string apex = Construct("CONSTRUCTION:ARROWAPEX", "POINT", {vector});
    // All four points lie in z = 0, so no sphere passes through them, and every dependant comes
    // out all NaN. The second round starts from the flat points restored at the end of the first,
    // so it checks that invalidity returns in the very next pass.
    for (int round = 0; round < 2; ++round) {
        Pass();
        for (const std::string& name : {sphere, centre, vector, unit, apex})
            EXPECT_TRUE(AllNaN(Slot(name, 1))) << name;
        EXPECT_TRUE(AllNaN(Slot(sphere, 2)));
        EXPECT_TRUE(AllNaN(Slot(vector, 2)));

        Objects.SetVector(d, 1, {0, 0, -1}, false); // the unit sphere again
        Pass();
        // With D = (0, 0, −1), the points lie on the unit sphere: centre 0 and radius 1 in the x
        // of slot 2. The vector from the centre to P is (3, 4, 12), of length 13, and its apex is
        // P.
        EXPECT_TRUE(Near(Slot(sphere, 1), {0, 0, 0}, 1e-6));
        EXPECT_TRUE(Near(Slot(sphere, 2), {1, 0, 0}, 1e-6));
        EXPECT_TRUE(Near(Slot(vector, 1), {3, 4, 12}, 1e-5));
        EXPECT_TRUE(Near(Slot(unit, 1), {3.f / 13, 4.f / 13, 12.f / 13}, 1e-6));
        EXPECT_TRUE(Near(Slot(apex, 1), {3, 4, 12}, 1e-5));

        Objects.SetVector(d, 1, {0, -1, 0}, false); // flat again: invalid in the very next pass
    }
}

TEST_F(UpdateCycle, NaNInputComponentsAreCarriedThrough) {
    const std::string p = Point("P", {NegativeNaN(), 2, 3});
    const std::string q = Point("Q", {1, 1, 1});
    const std::string vector = Construct("CONSTRUCTION:VECTOR_BY_POINT_&_POINT", "VECTOR", {q, p});
    Pass();
    // The vector is P − Q: x carries the NaN, y = 2 − 1 and z = 3 − 1, and slot 2 holds the start
    // Q.
    EXPECT_TRUE(std::isnan(Slot(vector, 1).x));
    EXPECT_EQ(Slot(vector, 1).y, 1);
    EXPECT_EQ(Slot(vector, 1).z, 2);
    EXPECT_EQ(Slot(vector, 2), (tVector3f{1, 1, 1}));
}

TEST_F(UpdateCycle, RenamedInputsKeepTheirConstructionsWorking) {
    const std::string u = Vector("u", {1, 0, 0});
    const std::string v = Vector("v", {0, 1, 0});
    const std::string cross = Construct("CONSTRUCTION:CROSSPRODUCT", "VECTOR", {u, v});
    ASSERT_TRUE(Objects.ChangeName(v, "w"));
    Objects.SetVector("w", 1, {0, 0, 1}, false);
    Pass();
    // After the rename, the cross product still follows the input now called w: (1, 0, 0) × (0, 0,
    // 1) = (0, −1, 0).
    EXPECT_EQ(Slot(cross, 1), (tVector3f{0, -1, 0}));
}

TEST_F(UpdateCycle, ABrokenBindingFreezesTheLastValuesNaNIncluded) {
    const std::string a = Point("A", {1, 0, 0}), b = Point("B", {2, 0, 0}), c = Point("C", {3, 0, 0});
    const std::string d = Point("D", {4, 0, 0});
    const std::string sphere = Construct("CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT",
                                         "SPHERE:POINT_RADIUS", {a, b, c, d});
    Pass();
    // Four points on the x axis give no sphere.
    ASSERT_TRUE(AllNaN(Slot(sphere, 1)));
    // With its description removed, the sphere is not recomputed, so its NaN slots stay as they
    // were.
    Objects.SetConstructionDescription(sphere, "");
    Objects.SetVector(d, 1, {0, 5, 5}, false);
    Pass();
    EXPECT_TRUE(AllNaN(Slot(sphere, 1)));
}

TEST_F(UpdateCycle, DotProductStyleChainsUpdateEveryPass) {
    const std::string u = Vector("u", {1, 2, 3});
    const std::string v = Vector("v", {1, 0, 0});
    const std::string sum = Construct("CONSTRUCTION:VECTORADDITION", "VECTOR", {u, v});
    for (int value = 0; value < 5; ++value) {
        Objects.SetVector(v, 1, {Single(value), 0, 0}, false);
        Pass();
        // v = (value, 0, 0), so every pass must give the sum (1 + value, 2, 3).
        EXPECT_EQ(Slot(sum, 1), (tVector3f{Single(1 + value), 2, 3}));
    }
}

TEST_F(UpdateCycle, TheEngineDisconnectsFromTheStoreWhenItEnds) {
    // The test builds its own store so that the engine's lifetime can end inside it.
    tRandomGenerator rng{1};
    tObjectControls objects{rng};
    tSelection selection{objects};
    const std::string p = objects.CreateNewObject("P", "POINT");
    const std::string apex = objects.CreateNewObject("A", "POINT");
    objects.SetConstructionDescription(apex, "CONSTRUCTION:ARROWAPEX");
    objects.SetConstructionNames(apex, tInvolvedObjectNames{p});
    {
        // While this engine exists, the store's pass recomputes the apex over the hand-set (5, 5,
        // 5). Once the engine is destroyed at the end of the block, the same call leaves the slot
        // alone.
        tConstructionProcedures engine{objects, selection, Language, BugReport};
        objects.SetVector(apex, 1, {5, 5, 5}, false);
        objects.UpdateConstructions();
        EXPECT_EQ(objects.GetVector(apex, 1), (tVector3f{0, 0, 0}));
    }
    objects.SetVector(apex, 1, {5, 5, 5}, false);
    objects.UpdateConstructions(); // no engine any more: nothing is recomputed
    EXPECT_EQ(objects.GetVector(apex, 1), (tVector3f{5, 5, 5}));
}

// Every description runs in the pass on inputs of fitting categories; the families of this engine write
// slot 1 on every pass.
TEST_F(UpdateCycle, EveryDescriptionDispatchesInThePass) {
    // Each input matched by short category gets one full category. Numbers become DISTANCE and
    // figures become POINT, so every catalog row gets inputs it can accept.
    const std::map<std::string, std::string> concrete{{"LINE", "LINE:POINT_VECTOR"},
                                                      {"SEGMENT", "SEGMENT:POINT_VECTOR"},
                                                      {"PLANE", "PLANE:POINT_VECTOR"},
                                                      {"SPHERE", "SPHERE:POINT_RADIUS"},
                                                      {"CYLINDER", "CYLINDER:POINT_VECTOR_RADIUS"},
                                                      {"CONE", "CONE:POINT_VECTOR_ANGLE"}};
    // This value is written into slot 1 of each result before the pass; a changed value shows that
    // the routine ran and wrote.
    const tVector3f sentinel{1234, 1234, 1234};
    std::vector<std::pair<std::string, const tConstructionCatalogEntry*>> made;
    int counter = 0;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        tInvolvedObjectNames names{};
        for (int k = 0; k < entry.InputCount(); ++k) {
            const tConstructionInput& input = entry.Inputs[static_cast<std::size_t>(k)];
            std::string category(input.Category);
            if (input.Match == tInputMatch::ShortCategory) category = concrete.at(category);
            if (input.Match == tInputMatch::Number) category = "DISTANCE";
            if (input.Match == tInputMatch::Figure) category = "POINT";
            const std::string name = Objects.CreateNewObject("in" + std::to_string(++counter), category);
            // An input's slot s at position k gets (s + k, 2s − k, k + 1). For example, position 0
            // slot 1 is (1, 2, 1) and position 1 slot 1 is (2, 1, 2). The z component keeps inputs
            // of one row apart.
            for (int slot = 1; slot <= 5; ++slot)
                Objects.SetVector(name, slot, {Single(slot + k), Single(2 * slot - k), Single(k + 1)}, false);
            names[static_cast<std::size_t>(k)] = name;
        }
        const std::string name =
            Objects.CreateNewObject("out" + std::to_string(++counter), std::string(entry.ResultCategory));
        Objects.SetConstructionDescription(name, std::string(entry.Description));
        Objects.SetConstructionNames(name, names);
        Objects.SetVector(name, 1, sentinel, false);
        made.emplace_back(name, &entry);
    }
    Pass();
    for (const auto& [name, entry] : made) {
        // Only rows whose Type lies from Vector to PerpendicularPlane in the enum's order are
        // required to write slot 1; the other rows are run but not checked.
        if (entry->Type >= tConstructionType::Vector &&
            entry->Type <= tConstructionType::PerpendicularPlane) {
            EXPECT_NE(Slot(name, 1), sentinel) << entry->Description;
        }
    }
}

} // namespace
