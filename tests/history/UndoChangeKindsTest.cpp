// Every kind of change a user can make, done, undone and redone: the file saved after undo is the file
// saved before the change, the file saved after redo the one saved after it, byte for byte; and each step
// is told by the right label.
#include "HistoryTestSupport.h"

#include <functional>

namespace {

// Declared early because ChangeCase's function takes the fixture, and the fixture is itself
// parameterised by ChangeCase.
class UndoChangeKinds;

// Change makes one edit on the fixture; Expected is the label NextUndo must report for the step it
// closes.
struct ChangeCase {
    const char* Name;
    std::function<void(UndoChangeKinds&)> Change;
    tUndoLabel Expected;
};

// Lets gtest print a failing case by its name.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.Name;
}

// The handles P to S are public so that the lambdas in kCases, which are not members, can reach
// them.
class UndoChangeKinds : public HistoryTest, public ::testing::WithParamInterface<ChangeCase> {
  protected:
    // xy, two points, the line through them, a point on the line, a sphere and where the line meets xy.
    void SetUp() override {
        P = Make("P", kCategoryPoint, {{1, 2, 3}});
        Q = Make("Q", kCategoryPoint, {{4, -5, 6}});
        G = Construct("LINE", {P, Q});
        R = Construct("POINT", {G});
        K = Make("K", "SPHERE:POINT_RADIUS", {{-3, 0, 2}, {4, 0, 0}});
        Objects.SetVectorValueBounds(K, 2, 0, 99999);
        S = Construct("INTERSECTION", {G, "xy"});
        ASSERT_FALSE(G.empty());
        ASSERT_FALSE(R.empty());
        ASSERT_FALSE(S.empty());
        // Letting glides and results come to rest before Reset makes the settled set-up the empty
        // history's starting state.
        Settle();
        History.Reset();
    }

  public:
    std::string P, Q, G, R, K, S;
};

TEST_P(UndoChangeKinds, UndoGivesBackTheFileBeforeAndRedoTheFileAfter) {
    const ChangeCase& c = GetParam();
    const std::vector<uint8_t> before = SettledAndSaved();
    c.Change(*this);
    // Recorded while the change may still be gliding: the step holds where it goes, not where it is.
    ASSERT_TRUE(History.CloseStep());
    const std::vector<uint8_t> after = SettledAndSaved();
    // A change that leaves the saved file as it was would make the byte comparisons below prove
    // nothing.
    ASSERT_NE(after, before);
    ASSERT_NE(History.NextUndo(), nullptr);
    EXPECT_EQ(*History.NextUndo(), c.Expected);
    EXPECT_FALSE(History.CloseStep()) << "the end of the glide is no second change";

    ASSERT_TRUE(History.Undo());
    // Compared without settling: undo must put the exact state back at once, and its own writes
    // must not count as a new change.
    EXPECT_EQ(Saved(), before) << "saved right after undo";
    EXPECT_FALSE(History.HasPendingChange());
    ASSERT_TRUE(History.Redo());
    EXPECT_EQ(Saved(), after) << "saved right after redo";
    // And once more, to see that the steps survive the round trip.
    ASSERT_TRUE(History.Undo());
    EXPECT_EQ(SettledAndSaved(), before);
    ASSERT_TRUE(History.Redo());
    EXPECT_EQ(SettledAndSaved(), after);
}

// Copies the material and sets red to 0.25 in diffuse and ambient, both alphas to the given value,
// and the solid flag.
tMaterial Recoloured(const tMaterial& m, Single alpha, bool solid) {
    tMaterial r = m;
    r.diffuseR = r.ambientR = 0.25f;
    r.diffuseA = r.ambientA = alpha;
    r.solid = solid;
    return r;
}

// Labels name the object the change is about and count the objects it touched. Deleting P also
// removes G, R and S, which are built on it, so the count is 4. The suggestion "Punkt" is already
// taken by R, so the new point is expected as "Punkt (2)".
const ChangeCase kCases[] = {
    {"CreateAPoint",
     [](UndoChangeKinds& t) { t.Make("Punkt", kCategoryPoint, {{7, 7, 7}}); },
     {tUndoKind::Create, "Punkt (2)", 1}},
    {"ConstructASegment",
     [](UndoChangeKinds& t) { t.Construct("SEGMENT", {t.P, t.Q}); },
     {tUndoKind::Create, "Strecke", 1}},
    {"DeleteWithEverythingBuiltOnIt",
     [](UndoChangeKinds& t) { t.Objects.DeleteObject(t.P); },
     {tUndoKind::Delete, "P", 4}},
    {"DeleteAConstructionOnly",
     [](UndoChangeKinds& t) { t.Objects.DeleteObject(t.R); },
     {tUndoKind::Delete, "Punkt", 1}},
    {"EditANumberThatGlides",
     [](UndoChangeKinds& t) { t.Objects.SetVector(t.P, 1, {1, 2, -7.5f}, true); },
     {tUndoKind::Change, "P", 1}},
    {"EditANumberAtOnce",
     [](UndoChangeKinds& t) { t.Objects.SetVector(t.K, 2, {6.25f, 0, 0}, false); },
     {tUndoKind::Change, "K", 1}},
    {"MoveThePointOnTheLine",
     [](UndoChangeKinds& t) { t.Objects.SetVector(t.R, 3, {0.75f, 0, 0}, true); },
     {tUndoKind::Change, "Punkt", 1}},
    {"NarrowTheBounds",
     [](UndoChangeKinds& t) { t.Objects.SetVectorValueBounds(t.Q, 1, -10, 10); },
     {tUndoKind::Change, "Q", 1}},
    {"RenameAnInputOfConstructions",
     [](UndoChangeKinds& t) { t.Objects.ChangeName(t.G, "h"); },
     {tUndoKind::Rename, "Gerade", 1}},
    {"Colour",
     [](UndoChangeKinds& t) { t.Objects.SetMaterial(t.Q, Recoloured(t.Objects.GetMaterial(t.Q), 0.8f, true)); },
     {tUndoKind::Appearance, "Q", 1}},
    {"TransparencyAndFill",
     [](UndoChangeKinds& t) { t.Objects.SetMaterial(t.K, Recoloured(t.Objects.GetMaterial(t.K), 0.3f, false)); },
     {tUndoKind::Appearance, "K", 1}},
    {"Texture",
     [](UndoChangeKinds& t) {
         // Both calls land in the one step closed after Change, labelled Appearance.
         t.Objects.SetTextureAllowed(t.K, true);
         t.Objects.SetTexture(t.K, "TEXTURE_ASTRONOMY_EARTH");
     },
     {tUndoKind::Appearance, "K", 1}},
    {"HideAnObject",
     [](UndoChangeKinds& t) { t.Objects.SetVisible(t.G, false); },
     {tUndoKind::Visibility, "Gerade", 1}},
    {"ReleaseTheBindings",
     [](UndoChangeKinds& t) {
         // Clearing the description and making G editable are expected to be read together as one
         // ReleaseBindings step.
         t.Objects.SetConstructionDescription(t.G, "");
         t.Objects.SetEditable(t.G, true);
     },
     {tUndoKind::ReleaseBindings, "Gerade", 1}},
    {"SceneSettings",
     [](UndoChangeKinds& t) {
         tScene& scene = t.Session.Scene;
         scene.PointWidth = 0.9f;
         scene.RecomputeSizesFromPointWidth();
         scene.PlaneWidth = 64;
         scene.AxesDescription = 2;
         scene.AnaglyphMode = true;
         scene.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
     },
     {tUndoKind::Scene, "", 0}},
    {"OpeningAngleOfTheCamera", [](UndoChangeKinds& t) { t.Session.Camera.ViewAngle = 60; },
     {tUndoKind::Scene, "", 0}},
    {"SeveralKindsAtOnce",
     [](UndoChangeKinds& t) {
         // A visibility change plus a scene change falls under no single kind, so the label is
         // Several with no name.
         t.Objects.SetVisible(t.P, false);
         t.Session.Scene.LineLength = 120;
     },
     {tUndoKind::Several, "", 0}},
};

INSTANTIATE_TEST_SUITE_P(Table, UndoChangeKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.Name); });

} // namespace
