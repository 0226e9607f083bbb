// From a click in the 3D view to a selection change: no hit clears, one hit selects (left) or toggles
// (right), several hits open a menu of distinct names; a drag rotates instead of picking.
#include "MainWindowTestSupport.h"

#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogCreate.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// Every pick goes through a stub that logs the pixel asked for and returns the scripted hit list,
// so each test decides what lies under a click without any rendering.
class PickingTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        // The lambda reads `hits` when it is called, so changing `hits` between calls changes the
        // next result; `picks` keeps each pixel, which lets tests count the picks and check their
        // coordinates.
        window->PickObjectsAt = [this](QPoint pixel) {
            picks.push_back(pixel);
            return hits;
        };
        a = window->PopupDialogCreate->SpeedButtonCreatePointClick();
        b = window->PopupDialogCreate->SpeedButtonCreatePointClick();
        // Clearing after both points are created means every test starts with nothing selected,
        // whatever the creation clicks left selected.
        Selection().Clear();
    }
    std::vector<std::string> hits;
    std::vector<QPoint> picks;
    std::string a, b;
};

// Trace: a left click on a gives {a}; a right click on b adds it, giving {a, b}; a second right
// click on b removes it, giving {a}; a left click on b replaces everything, giving {b}.
TEST_F(PickingTest, OneHitSelectsWithTheLeftButtonAndTogglesWithTheRight) {
    hits = {a};
    window->PerformPicking({10, 10}, false);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});
    hits = {b};
    window->PerformPicking({10, 10}, true);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{a, b}));
    window->PerformPicking({10, 10}, true);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});
    hits = {b};
    window->PerformPicking({10, 10}, false);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{b});
    // The delete button is visible once an object is selected.
    EXPECT_FALSE(window->SpeedButtonDeleteObject->isHidden());
}

// Having a selected beforehand shows that an empty hit list clears the selection with the right
// button too, rather than toggling nothing.
TEST_F(PickingTest, NoHitClearsTheSelectionWithEitherButton) {
    Selection().ToggleObjectNameSelected(a);
    hits.clear();
    window->PerformPicking({10, 10}, true);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
    Selection().ToggleObjectNameSelected(a);
    window->PerformPicking({10, 10}, false);
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
}

// "xy" is selected first, so the check after the menu opens proves that opening the menu changes
// nothing by itself.
TEST_F(PickingTest, SeveralHitsOfferEachNameOnceAndTheChoiceSelects) {
    Selection().ToggleObjectNameSelected("xy");
    hits = {b, a, b, "x&y"};
    window->PerformPicking({20, 30}, false);
    // The four hits {b, a, b, "x&y"} give three items in first-seen order, with the second b
    // dropped; data holds the raw name, while the text doubles the ampersand so it is not read as
    // a mnemonic marker.
    const QList<QAction*> items = window->PopupMenuPickedItems->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->data().toString().toStdString(), b);
    EXPECT_EQ(items[1]->data().toString().toStdString(), a);
    EXPECT_EQ(items[2]->data().toString(), QStringLiteral("x&y"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("x&&y")); // shown with its ampersand
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{"xy"}); // nothing chosen yet
    items[1]->trigger();
    // Triggering an action directly does not close the menu, so it is hidden here.
    window->PopupMenuPickedItems->hide();
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});

    // With the right button, the choice from the menu is added to {a} instead of replacing it.
    hits = {a, b};
    window->PerformPicking({20, 30}, true);
    window->PopupMenuPickedItems->actions()[1]->trigger();
    window->PopupMenuPickedItems->hide();
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{a, b}));
}

TEST_F(PickingTest, AClickInTheViewPicksAndADragRotates) {
    QWidget& view = application->DisplayWidget();
    hits = {a};
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    ASSERT_EQ(picks.size(), 1u);
    // The pick receives device pixels: the widget point is scaled by the ratio and rounded, so a
    // ratio of 2 turns (100, 80) into (200, 160).
    const double ratio = view.devicePixelRatioF();
    EXPECT_EQ(picks[0], QPoint(qRound(100 * ratio), qRound(80 * ratio)));
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});

    // A six-pixel drag moves the camera, asks for no new pick and leaves the selection alone.
    const tVector3f eye = application->Camera().GetPosition();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 80));
    QTest::mouseMove(&view, QPoint(106, 80));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(106, 80));
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_NE(application->Camera().GetPosition(), eye);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});

    hits = {b};
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{a, b}));
}

} // namespace

namespace {

TEST_F(PickingTest, ALongPressWithAFingerAddsToTheSelection) {
    // The offscreen platform is skipped.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    QWidget& view = application->DisplayWidget();
    QPointingDevice* finger = QTest::createTouchDevice();
    Selection().ToggleObjectNameSelected(a);
    hits = {b};
    QTest::touchEvent(&view, finger).press(0, QPoint(60, 60), &view);
    // Holding for 1200 ms makes the press a long press; the 50 ms wait after release lets the
    // queued events run before the check.
    QTest::qWait(1200);
    QTest::touchEvent(&view, finger).release(0, QPoint(60, 60), &view);
    QTest::qWait(50);
    // A long press adds b to {a}, the same result as a right click.
    EXPECT_EQ(Selection().GetSelectedObjectNames(), (std::vector<std::string>{a, b}));
}

} // namespace

namespace {

// This test uses no stub, so the hit comes from the real view and the real scene.
TEST_F(MainWindowTest, AClickInTheViewSelectsTheObjectUnderTheMouse) {
    Start();
    // Only a sphere about the point the camera looks at.
    Selection().ToggleObjectNameSelected("xy");
    window->DeleteObject();
    // An empty store means the sphere created next is the only object a click can hit.
    ASSERT_EQ(Objects().GetObjectsCount(), 0);
    const std::string sphere = window->PopupDialogCreate->MenuItemSphere_PointRadiusClick();
    Settle(); // the centre has risen to its random place
    // Setting the vectors after Settle overrides the random place that creation gave the centre.
    Objects().SetVector(sphere, 1, {0, 0, 0}, false);
    Objects().SetVector(sphere, 2, {12, 0, 0}, false);
    Selection().Clear();
    QWidget& view = application->DisplayWidget();
    // The centre is taken in widget pixels, which is what QTest expects.
    const QPoint centre(view.width() / 2, view.height() / 2);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{sphere});
    // Beside it there is nothing: the selection is cleared.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Selection().GetSelectedNamesCounter(), 0);
}

} // namespace
