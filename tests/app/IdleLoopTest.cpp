// The idle loop: the 20 ms gates on the injected clock, frames only while something changes, the
// equation panel and focus button following the selection, and the pause while a modal box is open.
#include "MainWindowTestSupport.h"

#include "TEquationPanel.h"
#include "TavikIdleGates.h"
#include "TavikPanelButtons.h"
#include "uKelvarion3DModalScope.h"
#include "uPopupDialogCreate.h"

#include <QDialog>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>

namespace {

TEST(IdleGate, OpensOnTheFirstCallAndThenOnlyAfterMoreThanTwentyMilliseconds) {
    tIdleGate gate;
    EXPECT_TRUE(gate.Open(5));
    EXPECT_FALSE(gate.Open(5));
    EXPECT_FALSE(gate.Open(25)); // exactly 20 ms later
    EXPECT_TRUE(gate.Open(26));
    // The clock may wrap around.
    tIdleGate wrapping;
    EXPECT_TRUE(wrapping.Open(0xFFFFFFF0u));
    EXPECT_FALSE(wrapping.Open(0x00000003u));
    EXPECT_TRUE(wrapping.Open(0x00000010u));
}

TEST_F(MainWindowTest, FramesComeAtMostEveryTwentyOneMilliseconds) {
    Start();
    EXPECT_EQ(window->FrameCount(), 0);
    window->IdleTick(); // both gates open on the first pass
    const int start = window->FrameCount();
    EXPECT_EQ(start, 1);
    window->IdleTick(); // same clock value: the gate stays shut
    now += 10;
    window->IdleTick();
    now += 10;
    window->IdleTick(); // 20 ms after the last frame
    EXPECT_EQ(window->FrameCount(), start);
    now += 1;
    window->Wake();
    window->IdleTick();
    EXPECT_EQ(window->FrameCount(), start + 1);
}

TEST_F(MainWindowTest, NothingIsDrawnWhileNothingChangesAndASelectionKeepsThePulseGoing) {
    Start();
    Settle();
    Frames(10);
    const int quiet = window->FrameCount();
    Frames(50);
    EXPECT_EQ(window->FrameCount(), quiet);

    const std::string p = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    Frames(20);
    EXPECT_EQ(window->FrameCount(), quiet + 20); // the rise at the full rate
    Settle();
    const int risen = window->FrameCount();
    Frames(50);
    // Then the selection pulse: its own frames, far fewer than one every tick.
    EXPECT_GE(window->FrameCount(), risen + 3);
    EXPECT_LT(window->FrameCount(), risen + 25);
    EXPECT_TRUE(window->PanelEquation->isVisible());
    EXPECT_TRUE(window->SpeedButtonFocus->isEnabled());

    Selection().Clear();
    window->Wake();
    Frame();
    EXPECT_FALSE(window->PanelEquation->isVisible());
    EXPECT_FALSE(window->SpeedButtonFocus->isEnabled());
    const int afterClear = window->FrameCount();
    Frames(30);
    EXPECT_LE(window->FrameCount(), afterClear + 3); // only the frames of the wake-up
    EXPECT_TRUE(Objects().ObjectExists(p));
}

TEST_F(MainWindowTest, NoFrameRunsWhileAModalBoxIsOpen) {
    Start();
    window->PopupDialogCreate->SpeedButtonCreatePointClick();
    Frame();
    const int before = window->FrameCount();
    {
        tModalScope modal(*window);
        Frames(5);
        EXPECT_EQ(window->FrameCount(), before);
    }
    QDialog box(window.get());
    box.setModal(true);
    box.show();
    Frames(5);
    EXPECT_EQ(window->FrameCount(), before);
    box.hide();
    Frames(5);
    EXPECT_EQ(window->FrameCount(), before + 5);
}

TEST_F(MainWindowTest, TheEquationPanelIsReprintedAfterAGlideEnds) {
    Start();
    const std::string p = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    Settle();
    window->ImageEquation->UpdateVectorComponentFromFloatEditor(p, 1, 'x', 7);
    EXPECT_TRUE(application->Canvas().LockUpdateCanvas);
    Settle();
    Frames(2);
    EXPECT_FALSE(application->Canvas().LockUpdateCanvas);
    EXPECT_FALSE(application->Canvas().ForceUpdateCanvas);
    EXPECT_EQ(Objects().GetVector(p, 1).x, 7.0f);
}

TEST_F(MainWindowTest, TheTimerStopsWhenTheViewIsStillAndInputWakesIt) {
    // Painting a window with an OpenGL view needs a display.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    options.RunIdleTimer = true;
    options.Clock = SteadyMillisecondClock();
    Start();
    ASSERT_TRUE(window->IsIdleTimerActive());
    // The "xy" plane settles, nothing is selected: the loop goes quiet.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->IsIdleTimerActive(); }, 5000));
    const int quiet = window->FrameCount();
    QTest::qWait(200);
    EXPECT_EQ(window->FrameCount(), quiet);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window->PanelLeft, &move);
    EXPECT_TRUE(window->IsIdleTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([this, quiet] { return window->FrameCount() > quiet; }, 2000));
}

} // namespace
