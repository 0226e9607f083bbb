// The idle loop: an interface gate that reprints the equation panel when asked, and a frame gate that moves
// the camera, advances the animations, recomputes the constructions and draws a frame. Each gate opens when
// more than 20 ms have passed. The loop runs at the full rate only while something moves or changes; the
// pulse of the selection look asks for its own, much rarer frames and rests after a quiet spell. Never
// inside a modal box, never re-entrantly.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QTimer>

#include <algorithm>

namespace {
// Frames drawn after a wake-up, so that a change made by an event reaches the screen.
constexpr int kFramesPerWake = 3;
// Three ticks make 21 ms, so a full-rate frame comes as soon as its gate may open.
constexpr int kFullRateTickMs = 7;
// The changed marker of the caption costs a comparison of the whole project; while frames change the
// project it is brought up to date this often.
constexpr uint32_t kCaptionCheckMs = 250;
} // namespace

bool TFormKelvarion3D::IsIdleTimerActive() const {
    return IdleTimer != nullptr && IdleTimer->isActive();
}

int TFormKelvarion3D::IdleTimerInterval() const {
    return IsIdleTimerActive() ? IdleTimer->interval() : 0;
}

void TFormKelvarion3D::Wake() {
    WakeFrames = kFramesPerWake;
    if (Created) Pulse.Activity(Options.Clock());
    if (IdleTimer != nullptr && Created && !FatalError && ModalDepth == 0 &&
        (!IdleTimer->isActive() || IdleTimer->interval() != kFullRateTickMs))
        IdleTimer->start(kFullRateTickMs);
}

bool TFormKelvarion3D::FullRateFramesNeeded() const {
    if (WakeFrames > 0) return true;
    const tCamera& camera = App.Camera();
    if (camera.IsPositionMoveInProgress() || camera.IsLookPositionMoveInProgress() ||
        camera.IsManualRotationInProgress())
        return true;
    const tObjectControls& objects = App.Objects();
    if (!objects.GetPendingSmoothChanges().empty()) return true;
    const tCanvasEQNProcedures& canvas = App.Canvas();
    return canvas.ForceUpdateCanvas || canvas.LockUpdateCanvas || objects.ListHasChanged;
}

bool TFormKelvarion3D::SelectionLookShown() const {
    if (App.Selection().GetSelectedNamesCounter() > 0) return true;
    const auto& objects = App.Objects().GetObjects();
    return std::any_of(objects.begin(), objects.end(), [](const tObjectData& o) { return o.highlighted; });
}

void TFormKelvarion3D::RunFrame(uint32_t Now) {
    App.Camera().Update();
    App.Objects().UpdateConstructions();
    App.SettleChangeBaseline();
    CloseUndoStepWhenIdle();
    FrameHighlightLevel = Pulse.Level(Now);
    Pulse.FrameDrawn(Now, FrameHighlightLevel);
    // The widget sets the display size from its own size and renders in its next paint.
    App.DisplayWidget().RequestFrame();
    ++Frames;
    const int selected = App.Selection().GetSelectedNamesCounter();
    if (selected == 1) {
        PanelEquation->setVisible(true);
    } else {
        PanelEquation->setVisible(false);
        PanelObjectProperties->setVisible(false);
        SpeedButtonChangeColor->setChecked(false);
    }
    SpeedButtonFocus->setEnabled(selected >= 1);
}

void TFormKelvarion3D::IdleTick() {
    if (!Created || FatalError || InIdleTick) return;
    if (ModalDepth > 0 || QApplication::activeModalWidget() != nullptr) {
        // A box is waiting for the user inside some handler; its end wakes the loop again.
        if (IdleTimer != nullptr) IdleTimer->stop();
        return;
    }
    InIdleTick = true;
    const uint32_t now = Options.Clock();
    if (InterfaceGate.Open(now) && ImageEquation != nullptr) ImageEquation->UpdateIfRequested();
    const bool fullRate = FullRateFramesNeeded();
    // Camera movements and changes of the objects keep the pulse awake like input does.
    if (fullRate) Pulse.Activity(now);
    const bool pulseFrame = !fullRate && SelectionLookShown() && Pulse.FrameDue(now);
    if ((fullRate || pulseFrame) && FrameGate.Open(now)) {
        RunFrame(now);
        if (fullRate) CaptionStale = true;
        if (WakeFrames > 0) --WakeFrames;
    }
    UpdateObjectList();
    // The changed marker follows edits that frames carry out (glides), without comparing every frame.
    if (CaptionStale && (now - CaptionCheckedAt >= kCaptionCheckMs || !FullRateFramesNeeded())) {
        CaptionStale = false;
        CaptionCheckedAt = now;
        UpdateCaption();
    }
    InIdleTick = false;
    ScheduleIdleTimer(now);
}

void TFormKelvarion3D::ScheduleIdleTimer(uint32_t Now) {
    if (IdleTimer == nullptr) return;
    int interval = 0;
    uint32_t at = 0;
    if (FullRateFramesNeeded()) {
        interval = kFullRateTickMs;
    } else if (SelectionLookShown() && Pulse.NextFrameTime(Now, at)) {
        // Sleep until the pulse's next frame (a frame that is due but held back by the frame gate is retried
        // every millisecond, for at most 20 ms).
        const auto wait = static_cast<int32_t>(at - Now);
        interval = std::clamp<int>(wait, 1, static_cast<int>(tSelectionPulse::kRestAfterMs));
    }
    if (interval == 0) {
        IdleTimer->stop();
    } else if (!IdleTimer->isActive() || IdleTimer->interval() != interval) {
        IdleTimer->start(interval);
    }
}

bool TFormKelvarion3D::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Leave:
        Wake();
        break;
    case QEvent::Resize:
    case QEvent::Show:
        if (Watched == this || Watched == PanelDirect3D) Wake();
        break;
    default:
        break;
    }
    if (Watched == PanelDirect3D && Event->type() == QEvent::Resize) PlaceViewOverlays();
    if (Created && App.IsCreated() && Watched == &App.DisplayWidget() && HandleViewEvent(Event)) return true;
    return QMainWindow::eventFilter(Watched, Event);
}
