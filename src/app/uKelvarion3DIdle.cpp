// The idle loop: an interface gate that reprints the equation panel when asked, and a frame gate that moves
// the camera, advances the animations, recomputes the constructions and draws a frame. Each gate opens when
// more than 20 ms have passed. The loop only runs while something can change on screen, never inside a
// modal box, and never re-entrantly.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QTimer>

namespace {
// Frames drawn after a wake-up, so that a change made by an event reaches the screen.
constexpr int kFramesPerWake = 3;
} // namespace

bool TFormKelvarion3D::IsIdleTimerActive() const {
    return IdleTimer != nullptr && IdleTimer->isActive();
}

void TFormKelvarion3D::Wake() {
    WakeFrames = kFramesPerWake;
    if (IdleTimer != nullptr && !IdleTimer->isActive() && Created && !FatalError && ModalDepth == 0)
        IdleTimer->start();
}

bool TFormKelvarion3D::FramesNeeded() const {
    if (WakeFrames > 0) return true;
    const tCamera& camera = App.Camera();
    if (camera.IsPositionMoveInProgress() || camera.IsLookPositionMoveInProgress() ||
        camera.IsManualRotationInProgress())
        return true;
    const tObjectControls& objects = App.Objects();
    if (!objects.GetPendingSmoothChanges().empty()) return true;
    // The selection look pulses.
    if (App.Selection().GetSelectedNamesCounter() > 0) return true;
    const tCanvasEQNProcedures& canvas = App.Canvas();
    return canvas.ForceUpdateCanvas || canvas.LockUpdateCanvas || objects.ListHasChanged;
}

void TFormKelvarion3D::RunFrame() {
    App.Camera().Update();
    App.Objects().UpdateConstructions();
    App.SettleChangeBaseline();
    CloseUndoStepWhenIdle();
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
    if (FrameGate.Open(now) && FramesNeeded()) {
        RunFrame();
        if (WakeFrames > 0) --WakeFrames;
    }
    UpdateObjectList();
    InIdleTick = false;
    if (IdleTimer != nullptr && !FramesNeeded()) IdleTimer->stop();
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
