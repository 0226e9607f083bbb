// The document flow without a window: what counts as a change, the question before changes are replaced,
// open and save with their failures, examples, and saving while objects still glide.
#include "TavikProjectDocument.h"

#include "../storage/StorageTestSupport.h"
#include "TavikDiskProcedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ProjectDocumentTest : public ::testing::Test {
  protected:
    ProjectDocumentTest() {
        // Each question records the display name it was asked about and returns the current
        // answer. The answer starts as Cancel, so a test that changes the project and then opens
        // another without setting the answer sees the open cancelled.
        document.Callbacks.AskSaveChanges = [this](const std::string& name) {
            asked.push_back(name);
            return answer;
        };
        // An empty openName acts as a cancelled file dialog: Open() then returns Cancelled and
        // changes nothing.
        document.Callbacks.AskOpenFileName = [this] { return openName; };
        // The counter shows whether Save went through the dialog or wrote straight to the known
        // file.
        document.Callbacks.AskSaveFileName = [this] {
            ++saveDialogs;
            return saveName;
        };
        // Errors are collected in the order they are shown, so tests can check both their count
        // and their text.
        document.Callbacks.ShowError = [this](const std::string& m) { errors.push_back(m); };
    }

    // Update passes as the frame loop runs them, until nothing glides.
    void Settle() {
        // The limit of 200 passes keeps a glide that never ends from hanging the test; the later
        // checks then fail instead. The baseline is settled after every pass, so arrivals of
        // glides are not counted as the user's changes.
        for (int i = 0; i < 200 && session.GlidePending(); ++i) {
            session.UpdatePass();
            document.SettleChangeBaseline();
        }
        // One more pass and settle run even when nothing was pending, so calling Settle on a still
        // session still settles the document once.
        session.UpdatePass();
        document.SettleChangeBaseline();
    }
    // The false argument sets slot 1 at once, without a glide. The returned name is the one
    // CreateNewObject reports, and tests compare against it rather than against "Punkt".
    std::string AddPoint(const tVector3f& at) {
        const std::string p = session.Objects.CreateNewObject("Punkt", "POINT");
        session.Objects.SetVector(p, 1, at, false);
        return p;
    }
    std::string File(const std::string& name) const { return (dir / name).string(); }
    // Saves a project of the "xy" plane and one point to a file, from a separate session.
    std::string WriteProjectWithPoint(const std::string& name, const tVector3f& at) {
        // A separate session writes the file, so the fixture's session and document stay untouched
        // until a test opens it.
        tProjectSession other;
        const std::string p = other.Objects.CreateNewObject("Punkt", "POINT");
        other.Objects.SetVector(p, 1, at, false);
        tDiskProcedures disk(other.Objects, other.Scene, other.Camera);
        // EXPECT rather than ASSERT because the helper returns a value; after a failed save the
        // path is still returned, and the following Open fails.
        EXPECT_TRUE(disk.SaveProject(File(name)));
        return File(name);
    }

    // Declared first, so the directory is built before, and removed after, the session and
    // document that use files in it.
    tTempDirectory dir;
    tProjectSession session;
    // Initialised from session's members, so session must be declared above it.
    tProjectDocument document{session.Objects, session.Scene, session.Camera};
    tSaveChangesAnswer answer = tSaveChangesAnswer::Cancel;
    std::vector<std::string> asked;
    std::string openName, saveName;
    int saveDialogs = 0;
    std::vector<std::string> errors;
};

TEST_F(ProjectDocumentTest, ObjectsAndSceneSettingsAreChangesTheViewIsNot) {
    // ProjectLoaded sets the baseline; Settle then shows that update passes alone add no change.
    document.ProjectLoaded();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
    Settle();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());

    // Zooming is view state: even after its glide has settled, the project counts as unchanged.
    session.Camera.ZoomCamera(40);
    Settle();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());

    // A scene setting counts at once, without any update pass.
    session.Scene.PlaneWidth += 10;
    EXPECT_TRUE(document.HasChangedSinceSaveOrLoad());
    // Resetting makes the current state the unchanged one, so each following step is judged on its
    // own.
    document.ResetChangeBaseline();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());

    // The opening angle is set in the scene panel, not by looking around.
    session.Camera.ViewAngle += 15;
    EXPECT_TRUE(document.HasChangedSinceSaveOrLoad());
    document.ResetChangeBaseline();

    AddPoint({1, 2, 3});
    EXPECT_TRUE(document.HasChangedSinceSaveOrLoad());
    // No file was ever saved or loaded, so the display name stays the untitled one.
    EXPECT_EQ(document.GetDisplayName(), tProjectDocument::kUntitledName);
}

TEST_F(ProjectDocumentTest, AnUnchangedProjectIsReplacedWithoutAQuestion) {
    // Settling and resetting first make the empty project unchanged, so Open must not ask before
    // replacing it.
    Settle();
    document.ResetChangeBaseline();
    const std::string file = WriteProjectWithPoint("a.kelvarion3d", {4, 5, 6});
    EXPECT_EQ(document.Open(file), tDocumentResult::Done);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(document.GetFileName(), file);
    // Only the plane and the point from the file remain: the load replaced the session's objects.
    EXPECT_EQ(ObjectNames(session.Objects), (std::vector<std::string>{"xy", "Punkt"}));
    // Gliding into place after the load is no change of the user's.
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
    Settle();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
}

TEST_F(ProjectDocumentTest, TheAnswerToTheQuestionDecidesWhetherAChangedProjectIsReplaced) {
    struct tCase {
        const char* Name;
        bool HasFile;
        bool AnswerSet;
        tSaveChangesAnswer Answer;
        std::string SaveDialogAnswer;
        tDocumentResult Expected;
        bool SavedFirst;
    };
    // In the case "no question can be asked", d is a fresh document with no AskSaveChanges
    // callback set, and Open is cancelled even though Answer is Save.
    const tCase cases[] = {
        {"cancel", true, true, tSaveChangesAnswer::Cancel, "", tDocumentResult::Cancelled, false},
        {"no question can be asked", true, false, tSaveChangesAnswer::Save, "", tDocumentResult::Cancelled,
         false},
        {"discard", true, true, tSaveChangesAnswer::Discard, "", tDocumentResult::Done, false},
        {"save to its file", true, true, tSaveChangesAnswer::Save, "", tDocumentResult::Done, true},
        {"save, the file dialog is cancelled", false, true, tSaveChangesAnswer::Save, "",
         tDocumentResult::Cancelled, false},
        {"save to a chosen file", false, true, tSaveChangesAnswer::Save, "chosen.kelvarion3d",
         tDocumentResult::Done, true},
    };
    // All cases open this one file; each case builds its own session and document, so no case sees
    // another's state.
    const std::string other = WriteProjectWithPoint("other.kelvarion3d", {7, 7, 7});
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        tProjectSession s;
        tProjectDocument d(s.Objects, s.Scene, s.Camera);
        std::string ownFile;
        // With a file, the project is saved first, so the question later names that file. Without
        // one, resetting the baseline makes the empty project unchanged, and the new point is the
        // only change.
        if (c.HasFile) {
            ownFile = File(std::string("own-") + c.Name + ".kelvarion3d");
            ASSERT_EQ(d.SaveAs(ownFile), tDocumentResult::Done);
        } else {
            d.ResetChangeBaseline();
        }
        // The new point is the unsaved change; whether it still exists after Open tells whether
        // the project was replaced.
        const std::string p = s.Objects.CreateNewObject("Neu", "POINT");
        std::vector<std::string> questions;
        if (c.AnswerSet)
            d.Callbacks.AskSaveChanges = [&](const std::string& name) {
                questions.push_back(name);
                return c.Answer;
            };
        // An empty SaveDialogAnswer stays an empty string, which the document takes as a cancelled
        // save dialog.
        const std::string dialogAnswer = c.SaveDialogAnswer.empty() ? "" : File(c.SaveDialogAnswer);
        d.Callbacks.AskSaveFileName = [&] { return dialogAnswer; };

        EXPECT_EQ(d.Open(other), c.Expected);
        if (c.AnswerSet) {
            // The question names the project's file, or kUntitledName while it has none; it is
            // asked exactly once.
            EXPECT_EQ(questions, std::vector<std::string>{c.HasFile ? ownFile : tProjectDocument::kUntitledName});
        }
        const bool replaced = c.Expected == tDocumentResult::Done;
        EXPECT_EQ(s.Objects.ObjectExists(p), !replaced);
        // A cancelled open keeps the old file name, which is empty when the project had none.
        EXPECT_EQ(d.GetFileName(), replaced ? other : ownFile);
        // Reloading in a fresh session proves the change reached the disk, not just the document's
        // state.
        if (c.SavedFirst) {
            // The changes went into the file before it was replaced.
            tProjectSession check;
            tDiskProcedures disk(check.Objects, check.Scene, check.Camera);
            ASSERT_TRUE(disk.LoadProject(c.HasFile ? ownFile : dialogAnswer));
            EXPECT_TRUE(check.Objects.ObjectExists(p));
        }
    }
}

TEST_F(ProjectDocumentTest, AFailedOpenChangesNothingAndNamesTheFile) {
    const std::string own = File("own.kelvarion3d");
    const std::string p = AddPoint({1, 1, 1});
    ASSERT_EQ(document.SaveAs(own), tDocumentResult::Done);
    // The file "missing" gets no bytes and is never written, so it does not exist; the file "cut"
    // is written with these six bytes.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> broken = {
        {"missing.kelvarion3d", {}},
        {"cut.kelvarion3d", {0x03, 0x00, 0x00, 0x00, 0x34, 0x00}},
    };
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        if (!bytes.empty()) WriteFileBytes(dir / name, bytes);
        errors.clear();
        // Each failure gives exactly one error that names the file and equals GetErrorMessage. The
        // file name, the objects and the unchanged state stay as SaveAs left them.
        EXPECT_EQ(document.Open(File(name)), tDocumentResult::Failed);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
        EXPECT_EQ(document.GetErrorMessage(), errors[0]);
        EXPECT_EQ(document.GetFileName(), own);
        EXPECT_EQ(ObjectNames(session.Objects), (std::vector<std::string>{"xy", p}));
        EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
    }
}

TEST_F(ProjectDocumentTest, OpenAsksForTheFileAndACancelledDialogChangesNothing) {
    const std::string p = AddPoint({1, 1, 1});
    // The baseline is reset, so no save question comes first; the cancel comes from the empty file
    // dialog alone.
    document.ResetChangeBaseline();
    openName.clear();
    EXPECT_EQ(document.Open(), tDocumentResult::Cancelled);
    EXPECT_EQ(ObjectNames(session.Objects), (std::vector<std::string>{"xy", p}));
    openName = WriteProjectWithPoint("b.kelvarion3d", {2, 2, 2});
    EXPECT_EQ(document.Open(), tDocumentResult::Done);
    EXPECT_EQ(document.GetFileName(), openName);
    // An explicit empty name also counts as cancelled, not failed, and no call shows an error.
    EXPECT_EQ(document.Open(std::string()), tDocumentResult::Cancelled);
    EXPECT_TRUE(errors.empty());
}

// Views that write into the project (the preview's camera glide) are told before a load replaces it, with the
// old objects still in place, and not when the user cancels the question or the file choice.
TEST_F(ProjectDocumentTest, ViewsAreToldBeforeALoadReplacesTheProject) {
    document.ResetChangeBaseline();
    const std::string p = AddPoint({1, 1, 1});
    std::vector<std::vector<std::string>> seen;
    document.Callbacks.BeforeLoad = [&] { seen.push_back(ObjectNames(session.Objects)); };
    const std::string other = WriteProjectWithPoint("b.kelvarion3d", {2, 2, 2});

    // Three cancelled paths: Cancel answered for a file and for an example, then Discard with an
    // empty file dialog. BeforeLoad must be called for none of them.
    answer = tSaveChangesAnswer::Cancel;
    EXPECT_EQ(document.Open(other), tDocumentResult::Cancelled);
    EXPECT_EQ(document.OpenExample("EXAMPLE_LINE"), tDocumentResult::Cancelled);
    openName.clear();
    answer = tSaveChangesAnswer::Discard;
    EXPECT_EQ(document.Open(), tDocumentResult::Cancelled);
    EXPECT_TRUE(seen.empty());

    // With Discard the open proceeds, and BeforeLoad sees the old objects: the plane and p.
    EXPECT_EQ(document.Open(other), tDocumentResult::Done);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"xy", p}));
    // Loading an example calls BeforeLoad as well, once more.
    EXPECT_EQ(document.OpenExample("EXAMPLE_LINE"), tDocumentResult::Done);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ProjectDocumentTest, SaveAsksForAFileOnlyWhileTheProjectHasNone) {
    document.ResetChangeBaseline();
    AddPoint({1, 2, 3});
    saveName.clear();
    // Without a file, Save opens the dialog; an empty name cancels it and keeps the change.
    EXPECT_EQ(document.Save(), tDocumentResult::Cancelled);
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(document.GetFileName().empty());
    EXPECT_TRUE(document.HasChangedSinceSaveOrLoad());

    saveName = File("first.kelvarion3d");
    // The chosen name becomes the file name, and the saved state becomes the unchanged one.
    EXPECT_EQ(document.Save(), tDocumentResult::Done);
    EXPECT_EQ(saveDialogs, 2);
    EXPECT_EQ(document.GetFileName(), saveName);
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
    AddPoint({3, 2, 1});
    // Once a file is known, Save writes without the dialog, so the counter stays at 2.
    EXPECT_EQ(document.Save(), tDocumentResult::Done);
    EXPECT_EQ(saveDialogs, 2);
    // SaveAs with an empty name is cancelled like an empty dialog answer.
    EXPECT_EQ(document.SaveAs(std::string()), tDocumentResult::Cancelled);
}

TEST_F(ProjectDocumentTest, AFailedSaveKeepsFileNameAndChanges) {
    const std::string own = File("own.kelvarion3d");
    ASSERT_EQ(document.SaveAs(own), tDocumentResult::Done);
    AddPoint({1, 2, 3});
    // The folders under the temporary directory do not exist, so writing fails.
    const std::string unreachable = File("no/such/folder/x.kelvarion3d");
    EXPECT_EQ(document.SaveAs(unreachable), tDocumentResult::Failed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(unreachable), std::string::npos) << errors[0];
    // The old file name and the changed state survive the failure.
    EXPECT_EQ(document.GetFileName(), own);
    EXPECT_TRUE(document.HasChangedSinceSaveOrLoad());
}

TEST_F(ProjectDocumentTest, SavingWhileValuesGlideWritesWhereTheyArrive) {
    const std::string p = AddPoint({0, 0, 0});
    Settle();
    // The user typed 7: the point glides there over the next frames, and saves at once.
    session.Objects.SetVector(p, 1, {7, -3, 5}, true);
    // One pass starts the glide; it is still pending when the save runs.
    session.UpdatePass();
    ASSERT_TRUE(session.GlidePending());
    // The save writes the target value, not the value part way there, and afterwards the project
    // counts as unchanged.
    ASSERT_EQ(document.SaveAs(File("glide.kelvarion3d")), tDocumentResult::Done);
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());

    tProjectSession check;
    tDiskProcedures disk(check.Objects, check.Scene, check.Camera);
    ASSERT_TRUE(disk.LoadProject(File("glide.kelvarion3d")));
    // The loaded values glide in too, so the comparison waits until they rest.
    RunUntilAtRest(check);
    EXPECT_EQ(check.Objects.GetVector(p, 1), (tVector3f{7, -3, 5}));
}

TEST_F(ProjectDocumentTest, SavingRightAfterOpeningWritesTheProjectAsStored) {
    const std::string file = WriteProjectWithPoint("stored.kelvarion3d", {9, 8, 7});
    ASSERT_EQ(document.Open(file), tDocumentResult::Done);
    // Compared byte for byte: saving must write the stored values, not the values still gliding in
    // from the origin.
    const std::vector<uint8_t> before = ReadFileBytes(file);
    // Still gliding in from the origin.
    ASSERT_TRUE(session.GlidePending());
    ASSERT_EQ(document.Save(), tDocumentResult::Done);
    EXPECT_EQ(ReadFileBytes(file), before);
}

TEST_F(ProjectDocumentTest, ExamplesAndNewLeaveTheProjectWithoutAFile) {
    const std::string own = File("own.kelvarion3d");
    ASSERT_EQ(document.SaveAs(own), tDocumentResult::Done);
    // The example leaves no file name and brings its own four objects.
    EXPECT_EQ(document.OpenExample("EXAMPLE_LINE"), tDocumentResult::Done);
    EXPECT_TRUE(document.GetFileName().empty());
    EXPECT_EQ(ObjectNames(session.Objects).size(), 4u);
    Settle();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());

    // An unknown example fails with one error and leaves the example's objects in place.
    EXPECT_EQ(document.OpenExample("EXAMPLE_NONE"), tDocumentResult::Failed);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ObjectNames(session.Objects).size(), 4u);

    // Saving again gives the project a file, so New asks about that file.
    ASSERT_EQ(document.SaveAs(own), tDocumentResult::Done);
    // New: the objects stay; they only belong to no file any more, and count as unchanged.
    const std::string p = AddPoint({1, 1, 1});
    answer = tSaveChangesAnswer::Discard;
    EXPECT_EQ(document.New(), tDocumentResult::Done);
    EXPECT_EQ(asked, std::vector<std::string>{own});
    EXPECT_TRUE(session.Objects.ObjectExists(p));
    EXPECT_TRUE(document.GetFileName().empty());
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
}

TEST_F(ProjectDocumentTest, NewWhileAValueGlidesTakesTheArrivedProjectAsUnchanged) {
    const std::string p = AddPoint({0, 0, 0});
    document.ResetChangeBaseline();
    // The glide is pending when New runs; after it settles, the arrived value still counts as
    // unchanged.
    session.Objects.SetVector(p, 1, {4, 4, 4}, true);
    answer = tSaveChangesAnswer::Discard;
    EXPECT_EQ(document.New(), tDocumentResult::Done);
    Settle();
    EXPECT_FALSE(document.HasChangedSinceSaveOrLoad());
}

} // namespace
