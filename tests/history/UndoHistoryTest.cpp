// The history's behaviour between the steps: glides, pending changes, redo after a new change, the limits,
// constructions whose inputs come back, and what a step keeps.
#include "HistoryTestSupport.h"

namespace {

class UndoHistory : public HistoryTest {
  protected:
    // Resetting after making P and Q keeps their creation out of the history, so each test starts
    // with nothing to undo.
    void SetUp() override {
        P = Make("P", kCategoryPoint, {{1, 2, 3}});
        Q = Make("Q", kCategoryPoint, {{-4, 0, 6}});
        History.Reset();
    }
    std::string P, Q;
};

TEST_F(UndoHistory, AFreshHistoryHasNothingToDo) {
    EXPECT_FALSE(History.HasPendingChange());
    EXPECT_FALSE(History.CloseStep());
    EXPECT_FALSE(History.CanUndo());
    EXPECT_FALSE(History.CanRedo());
    EXPECT_EQ(History.NextUndo(), nullptr);
    EXPECT_FALSE(History.Undo());
    EXPECT_FALSE(History.Redo());
    EXPECT_EQ(History.StepBytes(), 0u);
}

// A gliding edit stays pending until CloseStep. During the following passes the object moves
// toward the recorded target, so no new change appears. Undo ends the glide before restoring
// (1,2,3).
TEST_F(UndoHistory, AGlideIsOneStepAndUndoDuringItEndsItFirst) {
    Objects.SetVector(P, 1, {5, 5, 5}, true);
    EXPECT_TRUE(History.HasPendingChange());
    ASSERT_TRUE(History.CloseStep());
    for (int i = 0; i < 3; ++i) Session.UpdatePass();
    EXPECT_FALSE(History.HasPendingChange()) << "the glide is on its way to what was recorded";
    ASSERT_TRUE(History.Undo());
    EXPECT_TRUE(Objects.GetPendingSmoothChanges().empty());
    EXPECT_EQ(Objects.GetVector(P, 1), (tVector3f{1, 2, 3}));
    ASSERT_TRUE(History.Redo());
    EXPECT_EQ(Objects.GetVector(P, 1), (tVector3f{5, 5, 5}));
    EXPECT_EQ(History.UndoStepCount(), 1u);
}

// Undo without CloseStep first records the pending change, then takes it back, so it can be
// redone.
TEST_F(UndoHistory, UndoTakesBackAChangeNotYetRecorded) {
    Objects.SetVisible(Q, false);
    ASSERT_TRUE(History.Undo());
    EXPECT_TRUE(Objects.IsVisible(Q));
    EXPECT_TRUE(History.CanRedo());
}

// Undo the hide of P, then edit Q. The new change discards the redo list, leaving the hide of Q
// and the edit of Q: two steps. P stays visible.
TEST_F(UndoHistory, ANewChangeAfterUndoForgetsWhatCouldBeRedone) {
    Objects.SetVisible(Q, false);
    History.CloseStep();
    Objects.SetVisible(P, false);
    History.CloseStep();
    History.Undo();
    ASSERT_TRUE(History.CanRedo());
    Objects.SetVector(Q, 1, {0, 0, 0}, false);
    EXPECT_FALSE(History.Redo()) << "the new change is recorded, and what was undone is gone";
    EXPECT_FALSE(History.CanRedo());
    EXPECT_EQ(History.UndoStepCount(), 2u);
    EXPECT_TRUE(Objects.IsVisible(P));
}

// With room for three steps, writing x = 1…5 keeps only the steps to 3, 4 and 5. Undoing them all
// stops at x = 2.
TEST_F(UndoHistory, TheOldestStepsGoBeyondTheLimits) {
    History.SetLimits(3, std::size_t{1} << 30);
    for (int i = 1; i <= 5; ++i) {
        Objects.SetVector(P, 1, {Single(i), 0, 0}, false);
        ASSERT_TRUE(History.CloseStep());
    }
    EXPECT_EQ(History.UndoStepCount(), 3u);
    while (History.Undo()) {
    }
    EXPECT_EQ(Objects.GetVector(P, 1), (tVector3f{2, 0, 0})) << "steps 1 and 2 were forgotten";

    // A byte limit smaller than one step still keeps the newest step.
    History.SetLimits(100, 1);
    // Undoing everything above moved all three kept steps to the redo side. The new change then
    // clears them, and the newest step stays although it exceeds one byte.
    EXPECT_EQ(History.UndoStepCount(), 0u);
    EXPECT_EQ(History.RedoStepCount(), 3u);
    Objects.SetVisible(P, false);
    History.CloseStep();
    EXPECT_EQ(History.UndoStepCount(), 1u);
    EXPECT_EQ(History.RedoStepCount(), 0u);
    EXPECT_EQ(History.StepBytes(), History.LastStep()->Bytes);
}

// After undo, the line point is found again by name. P moves to (-4,0,0) and Q stays at (-4,0,6),
// so parameter 0.5 gives (-4,0,3).
TEST_F(UndoHistory, ConstructionsFindTheirRestoredInputsByName) {
    const std::string line = Construct("LINE", {P, Q});
    const std::string onLine = Construct("POINT", {line});
    Objects.SetVector(onLine, 3, {0.5f, 0, 0}, false);
    History.CloseStep();
    Objects.DeleteObject(P);
    History.CloseStep();
    ASSERT_FALSE(Objects.ObjectExists(onLine));
    ASSERT_TRUE(History.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"xy", P, Q, line, onLine}));
    // The restored point on the line is computed from the restored inputs, and follows them from now on.
    Objects.SetVector(P, 1, {-4, 0, 0}, false);
    Session.UpdatePass();
    EXPECT_EQ(Objects.GetVector(onLine, 1), (tVector3f{-4, 0, 3}));
}

TEST_F(UndoHistory, UndoingARenameGivesEveryReferenceItsOldName) {
    const std::string line = Construct("LINE", {P, Q});
    History.CloseStep();
    Objects.ChangeName(P, "A");
    History.CloseStep();
    ASSERT_TRUE(History.Undo());
    EXPECT_TRUE(Objects.ObjectExists(P));
    EXPECT_FALSE(Objects.ObjectExists("A"));
    EXPECT_EQ(Objects.GetInvolvedObjectNames(line)[0], P);
    // The store's name index follows: the old name can be looked up, the new one is free again.
    EXPECT_EQ(Objects.CreateNewObject("A", kCategoryPoint), "A");
}

// Results the pass writes while P glides must not be read as a change, leaving two steps: making
// the line and moving P.
TEST_F(UndoHistory, ResultsThatFollowAMovedInputAreNoStepOfTheirOwn) {
    const std::string line = Construct("LINE", {P, Q});
    History.CloseStep();
    Objects.SetVector(P, 1, {0, 0, 0}, true);
    History.CloseStep();
    Settle();
    EXPECT_FALSE(History.HasPendingChange());
    EXPECT_EQ(History.UndoStepCount(), 2u);
}

// Three hundred points make the records list large; changing one must store only that record, once
// on each side.
TEST_F(UndoHistory, AStepKeepsOnlyTheRecordsThatChanged) {
    for (int i = 0; i < 300; ++i) Make("O", kCategoryPoint, {{Single(i), 0, 0}});
    History.Reset();
    Objects.SetVector("O (150)", 1, {7, 7, 7}, false);
    ASSERT_TRUE(History.CloseStep());
    const tUndoStep& step = *History.LastStep();
    ASSERT_EQ(step.Hunks.size(), 1u);
    EXPECT_EQ(step.Hunks[0].Removed.size(), 1u);
    EXPECT_EQ(step.Hunks[0].Inserted.size(), 1u);
    EXPECT_LT(step.Bytes, 4 * sizeof(tObjectData));
}

TEST_F(UndoHistory, ResetStartsAfresh) {
    Objects.SetVisible(P, false);
    History.CloseStep();
    History.Undo();
    History.Reset();
    EXPECT_FALSE(History.CanUndo());
    EXPECT_FALSE(History.CanRedo());
    EXPECT_EQ(History.StepBytes(), 0u);
}

struct LabelCase {
    tUndoLabel Label;
    const char* German;
    const char* English;
};

// A tLanguage left unset formats in German. For Delete, the number of further objects is the count
// minus one.
TEST(UndoLabelText, ReadsInBothLanguages) {
    const LabelCase cases[] = {
        {{tUndoKind::Create, "P1", 1}, "Erstellen von P1", "Create P1"},
        {{tUndoKind::Delete, "g", 2}, "Löschen von g und einem weiteren Objekt", "Delete g and one more object"},
        {{tUndoKind::Delete, "g", 4}, "Löschen von g und 3 weiteren Objekten", "Delete g and 3 more objects"},
        {{tUndoKind::Change, "P1", 1}, "Ändern von P1", "Change P1"},
        {{tUndoKind::Appearance, "Kugel", 1}, "Darstellung von Kugel", "Appearance of Kugel"},
        {{tUndoKind::Visibility, "E", 1}, "Sichtbarkeit von E", "Visibility of E"},
        {{tUndoKind::Rename, "P1", 1}, "Umbenennen von P1", "Rename P1"},
        {{tUndoKind::ReleaseBindings, "S", 1}, "Lösen der Verbindungen von S", "Cut connections of S"},
        {{tUndoKind::Scene, "", 0}, "Szeneneinstellungen", "Scene settings"},
        {{tUndoKind::Several, "", 0}, "Mehrere Änderungen", "Several changes"},
    };
    tLanguage german, english;
    english.SetLanguage("ENGLISH");
    for (const LabelCase& c : cases) {
        EXPECT_EQ(FormatUndoLabel(german, c.Label), c.German);
        EXPECT_EQ(FormatUndoLabel(english, c.Label), c.English);
    }
}

} // namespace
