// Animated slot changes and the per-frame update pass.
#include "ObjectStoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using ::testing::ElementsAre;

// Each TEST_F gets a fresh harness with its Store and Redraws counter. Tests that loop over cases
// build their own tStoreHarness for each case, so glides and redraw counts do not carry from one
// case into the next.
class SmoothChange : public ::testing::Test, public tStoreHarness {
  protected:
    // Runs update passes until no change is pending; returns the number of passes.
    int RunToEnd(int limit = 100) {
        // The limit makes a glide that never ends fail the caller's checks instead of hanging the
        // test. The returned count lets a test put a bound on how many passes a change took.
        int passes = 0;
        while (!Store.GetPendingSmoothChanges().empty() && passes < limit) {
            Store.UpdateConstructions();
            ++passes;
        }
        return passes;
    }
};

// Glides from {0,0,0} towards {1,0,2} over twenty steps, so each pass adds 1/20 = 0.05 to x and
// 2/20 = 0.1 to z.
TEST_F(SmoothChange, GlidesInTwentyStepsAndEndsExactlyOnTheTarget) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, {1, 0, 2}, true);
    // An animated write (last argument true) only queues the change; the slot keeps its old value
    // until UpdateConstructions runs.
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{0, 0, 0})) << "nothing moves before the next pass";

    Store.UpdateConstructions();
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{0.05f, 0, 0.1f}));

    int passes = 1;
    while (!Store.GetPendingSmoothChanges().empty()) {
        // The y target equals its start, so y must stay exactly 0 on every pass in between, not
        // drift by rounding.
        ASSERT_EQ(Store.GetVector(p, 1).y, 0) << "pass " << passes;
        Store.UpdateConstructions();
        ++passes;
        // Twenty steps plus one possible extra pass to land on the target. ASSERT stops the loop
        // at once if the glide runs past that.
        ASSERT_LE(passes, 21);
    }
    EXPECT_GE(passes, 20);
    // EXPECT_EQ needs the exact target. Twenty float additions of 0.05 need not add up to exactly
    // 1, so the glide must end by setting the target rather than by summing steps.
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{1, 0, 2}));
    // One redraw is counted over the whole glide, not one per pass.
    EXPECT_EQ(Redraws, 1);
}

TEST_F(SmoothChange, EndsExactlyOnAwkwardTargetsInTwentyOrTwentyOnePasses) {
    struct Case {
        tVector3f from, to;
    };
    // Mixed signs, values near zero, large magnitudes and a mix of moving and still components.
    // The test expects each one to end bit-for-bit on its target.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 2}},
        {{0.1f, 0.2f, 0.3f}, {0.7f, -0.3f, 1e-7f}},
        {{-5, 3, 99999}, {5, -3, -99999}},
        {{1e-30f, 7, 0}, {-1e-30f, 7.0000005f, 3.3333333f}},
        {{123.456f, -0.001f, 1}, {-987.654f, 0.001f, 1}},
        // Steps below the value's precision: adding them changes nothing, yet the change must end.
        {{99999, 0, 0}, {99999.01f, 0, 0}},
    };
    for (const Case& c : cases) {
        tStoreHarness h;
        const std::string p = h.Store.CreateNewObject("P", "POINT");
        // A plain write sets the start value at once; the animated write on the next line then
        // glides from it.
        h.Store.SetVector(p, 4, c.from, false);
        h.Store.SetVector(p, 4, c.to, true);
        int passes = 0;
        // The cap of 50 passes turns a glide that never ends into a failed count check rather than
        // a hang.
        while (!h.Store.GetPendingSmoothChanges().empty() && passes < 50) {
            h.Store.UpdateConstructions();
            ++passes;
        }
        // Twenty steps, plus at most one extra pass to land on the target.
        EXPECT_TRUE(passes == 20 || passes == 21) << passes << " passes towards " << c.to.x;
        EXPECT_EQ(h.Store.GetVector(p, 4), c.to);
    }
}

// The harness's "xy" object already holds {10,0,0} in slot 2, so nothing moves. The change still
// ends in the first pass and counts one redraw.
TEST_F(SmoothChange, ToTheCurrentValueFinishesInTheFirstPassAndAsksForARedraw) {
    Store.SetVector("xy", 2, {10, 0, 0}, true);
    Store.UpdateConstructions();
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty());
    EXPECT_EQ(Redraws, 1);
}

TEST_F(SmoothChange, RecordsTheStartOfTheChange) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 3, {2, 5, 5}, false);
    Store.SetVector(p, 3, {0, 5, 7}, true);
    ASSERT_EQ(Store.GetPendingSmoothChanges().size(), 1u);
    // The reference is read before anything else touches the pending list.
    const tVectorDataForSmoothChange& c = Store.GetPendingSmoothChanges()[0];
    EXPECT_EQ(c.ObjectNr, 1);
    EXPECT_EQ(c.ObjectName, "P");
    EXPECT_EQ(c.VectorNr, 3);
    EXPECT_EQ(c.OldVector, (tVector3f{2, 5, 5}));
    EXPECT_EQ(c.NewVector, (tVector3f{0, 5, 7}));
    // Each step is a twentieth of the distance: dx = (0 − 2)/20 = −0.1, dy = (5 − 5)/20 = 0, dz =
    // (7 − 5)/20 = 0.1.
    EXPECT_EQ(c.ChangeStepValue, 20);
    EXPECT_FLOAT_EQ(c.Change_dx, -0.1f);
    EXPECT_EQ(c.Change_dy, 0);
    EXPECT_FLOAT_EQ(c.Change_dz, 0.1f);
    // The signs follow the direction of each component: x falls, y stays and z rises.
    EXPECT_EQ(c.Sign_x, kSignDown);
    EXPECT_EQ(c.Sign_y, kSignNoMovement);
    EXPECT_EQ(c.Sign_z, kSignUp);
    EXPECT_FALSE(c.SmoothChangeFinished);
    EXPECT_FALSE(c.SetInitialization);
}

// Two glides acting on one slot could end on the older target (4 then 2 ended on 4); the value given last
// is where the slot must end, whatever the order and wherever the first glide stood.
TEST_F(SmoothChange, ALaterChangeOfASlotReplacesTheRunningOne) {
    // first and second are the two x targets given to slot 1. passesBetween is how far the first
    // glide runs before the second replaces it.
    struct Case {
        Single first, second;
        int passesBetween;
    };
    // Example: {4,2,7} leaves the first glide at 7·4/20 = 1.4. The new glide's first pass then
    // gives 1.4 + 0.6/20 = 1.43. {−3,5,12} stands at −1.8 and moves to −1.8 + 6.8/20 = −1.46.
    for (const Case c : {Case{2, 4, 0}, Case{4, 2, 0}, Case{4, 2, 7}, Case{-3, 5, 12}}) {
        tStoreHarness h;
        const std::string p = h.Store.CreateNewObject("P", "POINT");
        h.Store.SetVector(p, 1, {c.first, 0, 0}, true);
        for (int i = 0; i < c.passesBetween; ++i) h.Store.UpdateConstructions();
        // The new glide starts from wherever the first one stood, not from the first glide's start
        // or target.
        const Single from = h.Store.GetVector(p, 1).x;
        h.Store.SetVector(p, 1, {c.second, 0, 0}, true);
        h.Store.UpdateConstructions();
        // Only the newer glide steps in this pass. If the older one also ran, x would move by two
        // steps.
        EXPECT_FLOAT_EQ(h.Store.GetVector(p, 1).x, from + (c.second - from) / 20) << c.first << " then " << c.second;
        int passes = 1;
        while (!h.Store.GetPendingSmoothChanges().empty() && passes < 100) {
            h.Store.UpdateConstructions();
            ++passes;
        }
        EXPECT_LE(passes, 21);
        EXPECT_EQ(h.Store.GetVector(p, 1), (tVector3f{c.second, 0, 0})) << c.first << " then " << c.second;
        // Two glides were begun but one redraw is expected per case, so the replaced glide counts
        // none.
        EXPECT_EQ(h.Redraws, 1);
    }
}

// The store remembers which slots may be gliding, so that a new glide looks for an older one only then; the
// older glide must still be found after everything that moves glides around or ends some of them.
TEST_F(SmoothChange, ALaterChangeReplacesTheRunningOneAfterRenamesDeletionsAndEndedGlides) {
    struct Case {
        const char* label;
        // between is called on the store after P's slot 2 has taken one step towards 4.
        std::function<void(tObjectControls&)> between; // runs while P's slot 2 glides towards 4
        const char* name;                              // P's name afterwards
    };
    // Each case moves, renames or ends glides in some other way before the second change to P's
    // slot 2. The older glide must still be found and replaced afterwards.
    const std::vector<Case> cases = {
        {"nothing", [](tObjectControls&) {}, "P"},
        {"rename", [](tObjectControls& s) { s.ChangeName("P", "R"); }, "R"},
        {"rename twice", [](tObjectControls& s) { s.ChangeName("P", "R"); s.ChangeName("R", "S"); }, "S"},
        {"rename onto a name that glided before",
         [](tObjectControls& s) {
             // Q had a glide of its own; deleting it and renaming P to Q puts P under a name that
             // glided before.
             s.DeleteObject("Q");
             s.ChangeName("P", "Q");
         },
         "Q"},
        {"another object's glide deleted", [](tObjectControls& s) { s.DeleteObject("Q"); }, "P"},
        {"another slot finished", [](tObjectControls& s) { for (int i = 0; i < 5; ++i) s.UpdateConstructions(); }, "P"},
        {"everything finished, then a new glide",
         [](tObjectControls& s) {
             // After finishing, P's slot 2 stands on 4 and the fresh glide to −6 is the one the
             // test later replaces. From = 4, so the next pass gives 4 + (−6)/20 = 3.7.
             s.FinishSmoothChanges();
             s.SetVector("P", 2, {-6, 0, 0}, true);
         },
         "P"},
    };
    for (const Case& c : cases) {
        tStoreHarness h;
        h.Store.CreateNewObject("P", "POINT");
        h.Store.CreateNewObject("Q", "POINT");
        h.Store.SetVector("Q", 2, {9, 9, 9}, true);
        // P's slot 1 glide ends in the first pass, so the list holds a finished glide beside the
        // running ones.
        h.Store.SetVector("P", 1, {0, 0, 0}, true); // already there: ends in the first pass
        h.Store.SetVector("P", 2, {4, 0, 0}, true);
        // P's slot 2 stands at 4/20 = 0.2 after this pass. With nothing in between, the next
        // glide's first pass gives 0.2 + (−2.2)/20 = 0.09.
        h.Store.UpdateConstructions();
        c.between(h.Store);
        // Read under the name P has after the case. For "another slot finished" six passes give
        // 6·4/20 = 1.2.
        const Single from = h.Store.GetVector(c.name, 2).x;
        h.Store.SetVector(c.name, 2, {-2, 0, 0}, true);
        h.Store.UpdateConstructions();
        EXPECT_FLOAT_EQ(h.Store.GetVector(c.name, 2).x, from + (-2 - from) / 20) << c.label << ": only the newer glide moves";
        int passes = 1;
        while (!h.Store.GetPendingSmoothChanges().empty() && passes < 100) {
            h.Store.UpdateConstructions();
            ++passes;
        }
        EXPECT_LE(passes, 21) << c.label;
        EXPECT_EQ(h.Store.GetVector(c.name, 2), (tVector3f{-2, 0, 0})) << c.label;
    }
}

// Three glides on different slot and object pairs must not replace each other; each ends on its
// own target.
TEST_F(SmoothChange, OtherSlotsAndObjectsKeepTheirGlides) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    const std::string q = Store.CreateNewObject("Q", "POINT");
    Store.SetVector(p, 1, {2, 0, 0}, true);
    Store.SetVector(p, 2, {0, 2, 0}, true);
    Store.SetVector(q, 1, {0, 0, 2}, true);
    RunToEnd();
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{2, 0, 0}));
    EXPECT_EQ(Store.GetVector(p, 2), (tVector3f{0, 2, 0}));
    EXPECT_EQ(Store.GetVector(q, 1), (tVector3f{0, 0, 2}));
}

TEST_F(SmoothChange, FinishingPutsEverySlotOnItsTargetAtOnce) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, {1, 2, 3}, true);
    Store.SetVector(p, 2, {-1, 0, 0}, true);
    Store.UpdateConstructions();
    // Slot 1 has taken one step towards {1,2,3}; its replacement targets {7,0,0}, so finishing
    // must use the newer target.
    Store.SetVector(p, 1, {7, 0, 0}, true); // replaces the running glide of slot 1
    Store.FinishSmoothChanges();
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty());
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{7, 0, 0}));
    EXPECT_EQ(Store.GetVector(p, 2), (tVector3f{-1, 0, 0}));
    // Finishing two slots at once counts a single redraw.
    EXPECT_EQ(Redraws, 1) << "the equation panel is released";
    // A second call with nothing pending adds no redraw.
    Store.FinishSmoothChanges();
    EXPECT_EQ(Redraws, 1) << "nothing to finish, nothing to redraw";
}

// Deleting A shifts the list positions of B and C. The glide must keep writing to C, so B stays at
// its start {0,0,0}.
TEST_F(SmoothChange, DeletingAnEarlierObjectNeverRedirectsTheGlide) {
    const std::string a = Store.CreateNewObject("A", "POINT");
    const std::string b = Store.CreateNewObject("B", "POINT");
    const std::string c = Store.CreateNewObject("C", "POINT");
    Store.SetVector(c, 1, {4, 4, 4}, true);
    Store.UpdateConstructions();
    Store.DeleteObject(a); // B slides to C's old list position
    RunToEnd();
    EXPECT_EQ(Store.GetVector(b, 1), (tVector3f{0, 0, 0}));
    EXPECT_EQ(Store.GetVector(c, 1), (tVector3f{4, 4, 4}));
}

// The glide is found under the new name after the rename and ends on its target.
TEST_F(SmoothChange, ARenamedObjectKeepsItsGlide) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, {2, 0, 0}, true);
    Store.UpdateConstructions();
    Store.ChangeName(p, "R");
    RunToEnd();
    EXPECT_EQ(Store.GetVector("R", 1), (tVector3f{2, 0, 0}));
}

TEST_F(SmoothChange, DroppedChangesReleaseTheEquationPanel) {
    struct Case {
        const char* label;
        std::function<void(tObjectControls&)> drop;
        // otherSurvives says whether the glide on "xy" should outlast the drop.
        bool otherSurvives;
    };
    const std::vector<Case> cases = {
        {"delete the animated object", [](tObjectControls& s) { s.DeleteObject("P"); }, true},
        {"delete everything", [](tObjectControls& s) { s.DeleteAllObjects(); }, false},
        {"recreate the store", [](tObjectControls& s) { s.Create(); }, false},
    };
    for (const Case& c : cases) {
        tStoreHarness h;
        h.Store.CreateNewObject("P", "POINT");
        h.Store.SetVector("P", 1, {1, 1, 1}, true);
        // A second glide on another object, so that deleting only P can be checked to leave it
        // pending.
        h.Store.SetVector("xy", 1, {0, 0, 5}, true);
        c.drop(h.Store);
        // Dropping pending glides counts one redraw, even when two are dropped at once.
        EXPECT_EQ(h.Redraws, 1) << c.label;
        EXPECT_EQ(h.Store.GetPendingSmoothChanges().size(), c.otherSurvives ? 1u : 0u) << c.label;
    }
}

TEST_F(SmoothChange, DeclinedDeletionKeepsTheGlide) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, {1, 1, 1}, true);
    // The harness answers no to the deletion question. The object, its glide and the redraw count
    // all stay as they were.
    AnswerYes = false;
    Store.DeleteObject(p);
    EXPECT_EQ(Redraws, 0);
    EXPECT_EQ(Store.GetPendingSmoothChanges().size(), 1u);
}

// A NaN target component cannot hold the whole change open. The NaN x component stays NaN while
// the finite y still steps by 3/20 = 0.15.
TEST_F(SmoothChange, ANaNTargetCannotFreezeTheAnimation) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, NaNVector(), true);
    Store.SetVector(p, 2, {NegativeNaN(), 3, 0}, true);
    Store.UpdateConstructions();
    EXPECT_TRUE(std::isnan(Store.GetVector(p, 1).x));
    EXPECT_TRUE(std::isnan(Store.GetVector(p, 2).x));
    EXPECT_FLOAT_EQ(Store.GetVector(p, 2).y, 0.15f);
    EXPECT_LE(RunToEnd(), 21);
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty());
    EXPECT_EQ(Store.GetVector(p, 2).y, 3);
    // The test expects two redraws here.
    EXPECT_EQ(Redraws, 2);
}

// A step worked out from a NaN start would be NaN too, so a glide from NaN snaps onto its target
// in the first pass.
TEST_F(SmoothChange, AFromNaNStartSnapsOntoTheTarget) {
    const std::string p = Store.CreateNewObject("P", "POINT");
    Store.SetVector(p, 1, NaNVector(), false);
    Store.SetVector(p, 1, {1, 2, 3}, true);
    Store.UpdateConstructions();
    EXPECT_EQ(Store.GetVector(p, 1), (tVector3f{1, 2, 3}));
    EXPECT_TRUE(Store.GetPendingSmoothChanges().empty());
}

// M follows A and N follows M, with a plain object B placed between them in the list. The updater
// must be called for M and then N.
TEST_F(SmoothChange, ConstructionsAreUpdatedInListOrderAfterTheAnimationStep) {
    Store.CreateNewObject("A", "POINT");
    Construction("M", "POINT", {"A"}, "CONSTRUCTION:ONE");
    Store.CreateNewObject("B", "POINT");
    Construction("N", "POINT", {"M"}, "CALCULATION:TWO");
    Store.SetVector("A", 1, {20, 0, 0}, true);

    std::vector<std::string> calls;
    std::vector<Single> seenA;
    // The updater logs each call and the animated value of A it sees. It then copies the
    // construction's first input into it with a plain write.
    Store.SetConstructionUpdater([&](const std::string& name, const std::string& description) {
        calls.push_back(name + "=" + description);
        seenA.push_back(Store.GetVector("A", 1).x);
        // A construction follows its input within the same pass.
        const tObjectData* self = Store.FindObject(name);
        Store.SetVector(name, 1, Store.GetVector(self->InvolvedObjectNames[0], 1), false);
    });
    Store.UpdateConstructions();
    EXPECT_THAT(calls, ElementsAre("M=CONSTRUCTION:ONE", "N=CALCULATION:TWO"));
    // A's glide towards 20 has already taken its first step of 20/20 = 1 when each updater runs.
    EXPECT_THAT(seenA, ElementsAre(1.0f, 1.0f)) << "the animation step comes first";
    // N reads M after M was recomputed in the same pass, so N = 1 as well.
    EXPECT_EQ(Store.GetVector("N", 1), (tVector3f{1, 0, 0}));
}

// With no updater set, the pass only runs the animation step: M's x becomes 2/20 = 0.1.
TEST_F(SmoothChange, WithoutAnUpdaterOnlyTheAnimationRuns) {
    Construction("M", "POINT", {"xy"});
    Store.SetVector("M", 1, {2, 0, 0}, true);
    Store.UpdateConstructions();
    EXPECT_FLOAT_EQ(Store.GetVector("M", 1).x, 0.1f);
}

// Loading a project glides every slot at once; however the glides end, the list gives its room back.
TEST_F(SmoothChange, EndedGlidesGiveTheirRoomBack) {
    // Four ways for pending glides to end. The store is reused across them and emptied at the end
    // of each round.
    const std::vector<std::pair<const char*, std::function<void(tObjectControls&, const std::string&)>>> endings = {
        {"run to the end", [](tObjectControls& s, const std::string&) {
             // Thirty passes is more than the 21 any glide needs.
             for (int pass = 0; pass < 30; ++pass) s.UpdateConstructions();
         }},
        {"finished at once", [](tObjectControls& s, const std::string&) { s.FinishSmoothChanges(); }},
        {"object deleted", [](tObjectControls& s, const std::string& name) { s.DeleteObject(name); }},
        {"store emptied", [](tObjectControls& s, const std::string&) { s.DeleteAllObjects(); }},
    };
    for (const auto& [how, end] : endings) {
        const std::string p = Store.CreateNewObject("P", "POINT");
        // 200 animated writes cycling over slots 1 to 3 of P fill the pending list.
        for (int k = 0; k < 200; ++k) Store.SetVector(p, 1 + k % 3, {float(k), 1, 2}, true);
        ASSERT_FALSE(Store.GetPendingSmoothChanges().empty()) << how;
        end(Store, p);
        EXPECT_TRUE(Store.GetPendingSmoothChanges().empty()) << how;
        // A capacity of zero means the list's storage was released, not just cleared.
        EXPECT_EQ(Store.GetPendingSmoothChanges().capacity(), 0u) << how;
        Store.DeleteAllObjects();
    }
}
