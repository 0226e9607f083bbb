// The idle loop with a selected object: the pulse's few frames, the rest after ten quiet seconds with the
// highlight at its brightest, the return on the first input, full-rate frames for everything that moves,
// and the timer sleeping between pulse frames.
#include "MainWindowTestSupport.h"

#include "TEquationPanel.h"
#include "TavikDisplayWidget.h"
#include "TavikDrawList.h"
#include "TavikSelectionPulse.h"
#include "uPopupDialogCreate.h"

#include <QFrame>
#include <QMouseEvent>
#include <QTest>

namespace {

class IdleRestTest : public MainWindowTest {
  protected:
    // Starts the window with one selected point at rest (its rise over, no wake-up frames left).
    std::string StartWithSelectedPoint() {
        Start();
        const std::string p = window->PopupDialogCreate->SpeedButtonCreatePointClick();
        Settle();
        Frames(5);
        EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{p});
        return p;
    }
    // Ticks of the idle loop every 21 ms until the clock has moved on by Ms; returns the frames drawn.
    int FramesWithin(uint32_t Ms) {
        const int before = window->FrameCount();
        const uint32_t end = now + Ms;
        while (static_cast<int32_t>(end - now) > 0) Frame();
        return window->FrameCount() - before;
    }
    void MoveMouseOverTheView() {
        QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), QPointF(40, 40), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window->PanelDirect3D, &move);
    }
};

TEST_F(IdleRestTest, ASelectionCostsFewFramesForTenSecondsAndNoneAfter) {
    StartWithSelectedPoint();
    // One minute without input: the loop used to draw a frame on every one of these ~2,860 ticks.
    const int firstTenSeconds = FramesWithin(tSelectionPulse::kRestAfterMs);
    const int rest = FramesWithin(50000);
    EXPECT_LE(firstTenSeconds, 250);
    // Still a pulse: a flash and its end in each of the 19 periods of ten seconds.
    EXPECT_GE(firstTenSeconds, 2 * 19);
    EXPECT_LE(rest, 1); // the frame that shows the rest level, if the ten seconds ended between two ticks
    EXPECT_EQ(FramesWithin(10000), 0);
    // The highlight stays on screen at its brightest.
    EXPECT_EQ(window->HighlightLevelOfLastFrame(), tSelectionPulse::kRestLevel);
    EXPECT_TRUE(SelectionColorShows(window->HighlightLevelOfLastFrame()));
    EXPECT_TRUE(window->PanelEquation->isVisible());
}

TEST_F(IdleRestTest, TheFirstInputAfterTheRestBringsThePulseBackInTheNextFrame) {
    StartWithSelectedPoint();
    FramesWithin(tSelectionPulse::kRestAfterMs + 500);
    ASSERT_EQ(FramesWithin(1000), 0);
    MoveMouseOverTheView();
    const int before = window->FrameCount();
    Frame();
    EXPECT_EQ(window->FrameCount(), before + 1);
    EXPECT_EQ(window->HighlightLevelOfLastFrame(), tSelectionPulse::FlashLevel()); // pulsing again
    Frames(6);
    EXPECT_FALSE(SelectionColorShows(window->HighlightLevelOfLastFrame())); // the flash is over
    // And it rests again ten seconds after that input.
    EXPECT_GT(FramesWithin(tSelectionPulse::kRestAfterMs), 10);
    EXPECT_EQ(FramesWithin(5000), 0);
}

TEST_F(IdleRestTest, EverythingThatMovesKeepsTheFullFrameRate) {
    const std::string p = StartWithSelectedPoint();
    FramesWithin(tSelectionPulse::kRestAfterMs + 500); // resting
    auto moving = [this] {
        const tCamera& camera = application->Camera();
        return !Objects().GetPendingSmoothChanges().empty() || camera.IsPositionMoveInProgress() ||
               camera.IsLookPositionMoveInProgress();
    };
    struct tCase {
        const char* Name;
        std::function<void()> Start;
    };
    const tCase cases[] = {
        {"a committed number glides",
         [&] { window->ImageEquation->UpdateVectorComponentFromFloatEditor(p, 1, 'x', 9); }},
        {"the camera glides to a focus", [&] { application->Camera().SetLookPosition({5, -5, 2}, true); }},
        {"an object changes", [&] { Objects().SetVector(p, 1, {1, 2, 3}, true); }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Start();
        ASSERT_TRUE(moving());
        // A frame on every tick of the gate while it moves.
        int ticks = 0;
        const int before = window->FrameCount();
        while (moving() && ticks < 200) {
            Frame();
            ++ticks;
        }
        EXPECT_GE(ticks, 2);
        EXPECT_EQ(window->FrameCount(), before + ticks);
        FramesWithin(tSelectionPulse::kRestAfterMs + 500);
    }
}

TEST_F(IdleRestTest, RepaintsBetweenFramesShowTheLevelOfTheLastFrame) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    StartWithSelectedPoint();
    FramesWithin(tSelectionPulse::kRestAfterMs + 500);
    tDisplayWidget& view = application->DisplayWidget();
    // Each frame's selection passes move the display's level on; a repaint must start again from the
    // frame's level, or a resting highlight would fade a little with every repaint.
    view.grabFramebuffer();
    const Single afterOnePaint = application->Display().HighlightLevel;
    for (int i = 0; i < 20; ++i) view.grabFramebuffer();
    EXPECT_EQ(application->Display().HighlightLevel, afterOnePaint);
    EXPECT_NEAR(afterOnePaint, tSelectionPulse::kRestLevel + 0.03f, 1e-5);
}

TEST_F(IdleRestTest, TheTimerSleepsBetweenPulseFramesAndStopsAtRest) {
    // Painting a window with an OpenGL view needs a display.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) GTEST_SKIP() << "no display";
    // The real clock, pushed on by hand to skip the quiet ten seconds.
    uint32_t skipped = 0;
    const tMillisecondClock steady = SteadyMillisecondClock();
    options.RunIdleTimer = true;
    options.Clock = [&] { return steady() + skipped; };
    Start();
    window->PopupDialogCreate->SpeedButtonCreatePointClick();
    // After the rise only the pulse runs: frames come, but the timer no longer ticks every few ms. The rise
    // takes twenty frames, which a loaded machine with software rendering may draw slowly.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->IdleTimerInterval() > 20; }, 20000));
    // Two periods bring four pulse frames; a loaded machine may fire the timer late, so they may take longer.
    const int pulsing = window->FrameCount();
    EXPECT_TRUE(QTest::qWaitFor([this, pulsing] { return window->FrameCount() >= pulsing + 4; }, 5000));
    skipped += tSelectionPulse::kRestAfterMs;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->IsIdleTimerActive(); }, 2000));
    const int resting = window->FrameCount();
    QTest::qWait(300);
    EXPECT_EQ(window->FrameCount(), resting);
    MoveMouseOverTheView();
    EXPECT_TRUE(window->IsIdleTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([this, resting] { return window->FrameCount() > resting; }, 2000));
}

} // namespace
