// The bindings dialog in the running program: its button and place, the rows with their three columns,
// following changes of the object list, and releasing a construction's bindings.
#include "EditingDialogsTestSupport.h"
#include "AppGoldenPictures.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

class BindingsDialogTest : public EditingDialogsTest {
  protected:
    std::string A, B, Line;
    void SetUp() override {
        EditingDialogsTest::SetUp();
        A = Make("A", kCategoryPoint, {{1, 2, 3}});
        B = Make("B", kCategoryPoint, {{5, -2, 7}});
        Line = Construct("LINE", {A, B});
        ASSERT_FALSE(Line.empty());
    }
    // Opens the dialog with its button for the one selected construction.
    void OpenFor(const std::string& name) {
        SelectOnly({name});
        window->SpeedButtonBindings->click();
    }
    // A click in a column of a row (list coordinates).
    void Click(int row, int x) {
        QListWidget* list = BindingsDialog().ListBoxInvolvedObjects;
        const QRect rect = list->visualItemRect(list->item(row));
        BindingsDialog().ListBoxInvolvedObjectsClick(QPoint(x, rect.center().y()));
    }
};

} // namespace

TEST_F(BindingsDialogTest, TheButtonOpensTheDialogAboveItAndClosesIt) {
    OpenFor(Line);
    TPopupDialogBindings& dialog = BindingsDialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(window->SpeedButtonBindings->isChecked());
    EXPECT_EQ(dialog.size(), QSize(348, 256));
    const QPoint anchor = window->SpeedButtonBindings->mapToGlobal(
        QPoint(window->SpeedButtonBindings->width() - 6, -7));
    EXPECT_EQ(dialog.pos(), anchor - QPoint(348, 256));
    EXPECT_EQ(dialog.LabelCurrentObjectName->text().toStdString(), Line);
    EXPECT_EQ(dialog.LabelDescription->text(), QStringLiteral("... wird durch folgende Objekte konstruiert:"));
    EXPECT_EQ(dialog.ButtonBreakBindings->text(), QStringLiteral("Alle Verbindungen lösen"));
    EXPECT_EQ(dialog.ListedNames(), (std::vector<std::string>{A, B}));
    EXPECT_TRUE(dialog.TimerWatchObjects->isActive());

    window->SpeedButtonBindings->click();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(window->SpeedButtonBindings->isChecked());
    EXPECT_FALSE(dialog.TimerWatchObjects->isActive());
}

TEST_F(BindingsDialogTest, TheColumnsOfARow) {
    OpenFor(Line);
    // The separator column and the text only highlight.
    Click(0, 264);
    EXPECT_TRUE(Objects().IsHighlighted(A));
    EXPECT_TRUE(Objects().IsVisible(A));
    EXPECT_FALSE(Camera().IsLookPositionMoveInProgress());
    Click(1, 100);
    EXPECT_TRUE(Objects().IsHighlighted(B));

    Click(0, 280);
    EXPECT_FALSE(Objects().IsVisible(A));
    Click(0, 280);
    EXPECT_TRUE(Objects().IsVisible(A));

    Click(1, 250);
    Settle();
    EXPECT_NEAR(Camera().GetLookPosition().x, 5, 1e-4);
    EXPECT_NEAR(Camera().GetLookPosition().z, 7, 1e-4);

    // Below the rows nothing is highlighted.
    BindingsDialog().ListBoxInvolvedObjectsClick(QPoint(100, 200));
    EXPECT_FALSE(Objects().IsHighlighted(A));
    EXPECT_FALSE(Objects().IsHighlighted(B));
}

TEST_F(BindingsDialogTest, SelectingThroughTheListFollowsTheChain) {
    const std::string c = Make("C", kCategoryPoint, {{0, 9, 0}});
    const std::string plane = Construct("PLANE", {Line, c});
    ASSERT_FALSE(plane.empty());
    OpenFor(plane);
    ASSERT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{c, Line}));

    Click(1, 310); // the line: a construction, whose inputs are shown now
    EXPECT_TRUE(BindingsDialog().IsOpen());
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{Line}));
    EXPECT_EQ(BindingsDialog().LabelCurrentObjectName->text().toStdString(), Line);
    EXPECT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{A, B}));
    EXPECT_TRUE(window->SpeedButtonBindings->isEnabled());

    Click(0, 310); // a free point: the dialog closes, the point is selected
    EXPECT_FALSE(BindingsDialog().IsOpen());
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{A}));
    EXPECT_FALSE(window->SpeedButtonBindings->isEnabled());
    EXPECT_TRUE(window->SpeedButtonVirtualCOSY->isEnabled());
}

// The list is built when the dialog opens; renaming or deleting objects while it is open must not leave
// rows that act on names that are gone or now mean other objects.
TEST_F(BindingsDialogTest, TheListFollowsChangesOfTheObjectList) {
    OpenFor(Line);
    ASSERT_TRUE(Objects().ChangeName(B, "Q"));
    // A click on the stale row rebuilds the list instead of acting on the old name.
    Click(1, 310);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{Line}));
    EXPECT_TRUE(BindingsDialog().IsOpen());
    EXPECT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{A, "Q"}));

    ASSERT_TRUE(Objects().ChangeName(A, "R"));
    BindingsDialog().RefreshIfObjectsChanged();
    EXPECT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{"R", "Q"})); // entry order

    // Deleting an input deletes the line built on it: the dialog has nothing left to show.
    ASSERT_TRUE(Objects().DeleteObject("R"));
    BindingsDialog().RefreshIfObjectsChanged();
    EXPECT_FALSE(BindingsDialog().IsOpen());
}

TEST_F(BindingsDialogTest, VisibilityChangedElsewhereIsShown) {
    OpenFor(Line);
    BindingsDialog().RefreshIfObjectsChanged();
    Objects().SetVisible(A, false);
    BindingsDialog().RefreshIfObjectsChanged(); // repaints; the row shows the closed eye
    EXPECT_FALSE(Objects().IsVisible(A));
    EXPECT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{A, B}));
}

TEST_F(BindingsDialogTest, InputsWithoutAFiniteCentreAreNotBroughtIntoView) {
    const std::string plane = Make("E", kCategoryPlaneCoordinates, {{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 5}, {1, 1, -1}});
    const std::string crossing = Construct("INTERSECTION", {g, plane});
    ASSERT_FALSE(crossing.empty());
    Objects().SetVector(plane, 3, {0, 0, 0}, false); // a = b = c = 0: no centre
    OpenFor(crossing);
    ASSERT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{g, plane}));
    Camera().SetLookPosition({1, 2, 3}, false);
    Click(1, 250);
    BindingsDialog().ListBoxInvolvedObjectsDblClick(
        BindingsDialog().ListBoxInvolvedObjects->visualItemRect(BindingsDialog().ListBoxInvolvedObjects->item(1))
            .center());
    Settle();
    const tVector3f look = Camera().GetLookPosition();
    EXPECT_TRUE(std::isfinite(look.x) && std::isfinite(look.y) && std::isfinite(look.z));
    EXPECT_EQ(look, (tVector3f{1, 2, 3}));
}

TEST_F(BindingsDialogTest, ReleasingAfterConfirmation) {
    SelectOnly({Line});
    window->ConstructionButtonClick(tConstructionType::Point);
    const std::string p = Selection().GetFirstObjectName();
    ASSERT_TRUE(Objects().IsConstruction(p));
    OpenFor(Line);

    answerYes = false;
    BindingsDialog().ButtonBreakBindings->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              QStringLiteral("Wollen Sie wirklich alle Verbindungen zu den aufgelisteten Objekten lösen?"));
    EXPECT_TRUE(Objects().IsConstruction(Line));
    EXPECT_TRUE(BindingsDialog().IsOpen());

    answerYes = true;
    BindingsDialog().ButtonBreakBindings->click();
    EXPECT_FALSE(Objects().IsConstruction(Line));
    EXPECT_TRUE(Objects().IsEditable(Line));
    EXPECT_FALSE(BindingsDialog().IsOpen());
    // The line is now a free object: the window's buttons say so.
    EXPECT_FALSE(window->SpeedButtonBindings->isEnabled());
    EXPECT_TRUE(window->SpeedButtonVirtualCOSY->isEnabled());
    // What was built on it still follows it.
    Objects().SetVector(Line, 1, {0, 0, 0}, false);
    Frames(2);
    EXPECT_TRUE(IsValidObject(*Objects().FindObject(p)));
    EXPECT_TRUE(Objects().IsConstruction(p));
}

TEST_F(BindingsDialogTest, AReleasedDistanceStaysNonEditable) {
    const std::string distance = Construct("DISTANCE", {A, B});
    ASSERT_FALSE(distance.empty());
    Frames(1);
    OpenFor(distance);
    BindingsDialog().ButtonBreakBindings->click();
    EXPECT_FALSE(Objects().IsConstruction(distance));
    EXPECT_FALSE(Objects().IsEditable(distance));
    EXPECT_FALSE(window->SpeedButtonVirtualCOSY->isEnabled());
}

TEST_F(BindingsDialogTest, NothingToReleaseWithoutAConstruction) {
    window->PopupDialogBindings->ToggleAt("", QPoint(400, 400));
    EXPECT_TRUE(BindingsDialog().IsOpen());
    EXPECT_EQ(BindingsDialog().LabelCurrentObjectName->text(), QStringLiteral("- keine Konstruktion ausgewählt -"));
    EXPECT_TRUE(BindingsDialog().ListedNames().empty());
    EXPECT_FALSE(BindingsDialog().ButtonBreakBindings->isEnabled());
    BindingsDialog().CloseDialog();
}

TEST_F(BindingsDialogTest, OpeningAProjectClosesTheDialog) {
    OpenFor(Line);
    window->LoadExample("EXAMPLE_LINE");
    EXPECT_FALSE(BindingsDialog().IsOpen());
}

// A golden picture of the list, with checks of what must be where: the hidden input's eye is struck
// through, the visible one's is not, and only the clicked row carries the selection mark.
TEST_F(BindingsDialogTest, GoldenPictureOfTheList) {
    const std::string c = Make("C", kCategoryPoint, {{0, 9, 0}});
    const std::string plane = Construct("PLANE", {Line, c});
    ASSERT_FALSE(plane.empty());
    OpenFor(plane);
    ASSERT_EQ(BindingsDialog().ListedNames(), (std::vector<std::string>{c, Line}));
    Objects().SetVisible(c, false);
    BindingsDialog().RefreshIfObjectsChanged();
    Click(1, 100);
    const QImage snapshot = BindingsDialog().grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(snapshot.size(), QSize(348, 256));
    QListWidget* list = BindingsDialog().ListBoxInvolvedObjects;
    const auto darkNear = [&](QPoint p) {
        int dark = 0;
        for (int y = p.y() - 1; y <= p.y() + 1; ++y)
            for (int x = p.x() - 1; x <= p.x() + 1; ++x)
                if (qGray(snapshot.pixel(x, y)) < 200) ++dark;
        return dark;
    };
    for (int row = 0; row < 2; ++row) {
        const QRect rect = list->visualItemRect(list->item(row)).translated(list->pos());
        // Eye cell at (268, top + 7), 25 wide: a point on the stroke, clear of the lid and the pupil.
        const QPoint onStroke(268 + 12 - 6, rect.top() + 7 + 12 + 5);
        if (row == 0)
            EXPECT_GT(darkNear(onStroke), 0) << "the hidden input's eye is not struck through";
        else
            EXPECT_EQ(darkNear(onStroke), 0) << "the visible input's eye is struck through";
        const QColor mark = snapshot.pixelColor(rect.left() + 1, rect.top() + 20);
        EXPECT_EQ(mark.blue() > 150 && mark.red() < 100, row == 1) << "selection mark on row " << row;
    }
    EXPECT_TRUE(MatchesAppGolden(snapshot, "bindings_list"));
}
