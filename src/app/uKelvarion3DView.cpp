// The 3D view panel: placing the floating panels, camera drag and wheel, picking with the name menu, and the
// buttons on the view.
#include "uKelvarion3D.h"

#include "TEquationPanel.h"
#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGestureEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

#include <algorithm>
#include <cmath>

// Lays the overlays out inside PanelDirect3D's current rectangle and does nothing until that panel
// exists. The equation panel is placed before the object properties panel because the latter's
// position is computed from the equation's x and top.
void TFormKelvarion3D::PlaceViewOverlays() {
    if (PanelDirect3D == nullptr) return;
    const QRect area = PanelDirect3D->rect();
    // The display widget is stretched over the panel only while the panel is its parent; once it
    // is parented elsewhere its geometry is left alone.
    if (App.IsCreated() && App.DisplayWidget().parentWidget() == PanelDirect3D)
        App.DisplayWidget().setGeometry(area);

    // adjustSize runs first so the width used for centring is the one the zoom buttons need; the
    // row sits 10 px below the top.
    PanelZoomControls->adjustSize();
    PanelZoomControls->move((area.width() - PanelZoomControls->width()) / 2, 10);

    // The width is the panel width less 10 px on each side, clamped to 200..980. A 1200 px panel
    // gives 980 and a 600 px panel gives 580. A 150 px panel gives 200, and the x below is then
    // (150 - 200) / 2 = -25, so the panel overhangs both edges equally.
    const int equationWidth = std::min(980, std::max(200, area.width() - 20));
    PanelEquation->setFixedWidth(equationWidth);
    // The bottom edge sits 10 px above the view's bottom, using whatever height the equation panel
    // has at this moment.
    const int equationTop = area.height() - PanelEquation->height() - 10;
    PanelEquation->move((area.width() - equationWidth) / 2, equationTop);

    PanelSceneProperties->adjustSize();
    PanelSceneProperties->move(10, 10);
    PanelObjectProperties->adjustSize();
    // Over the equation, its bottom edge on the top of the equation panel's button bar.
    PanelObjectProperties->move(PanelEquation->x(),
                                equationTop + PanelEquationProperties->y() - PanelObjectProperties->height());
    // raise in this order stacks the overlays above their siblings, with the object properties
    // panel last and so on top where it meets the equation.
    for (QWidget* overlay : {PanelZoomControls, PanelEquation, PanelSceneProperties, PanelObjectProperties})
        overlay->raise();
}

void TFormKelvarion3D::ConnectControls() {
    connect(SpeedButtonZoomIn, &QToolButton::clicked, this, [this] {
        // While IsSchraegbild() holds, the buttons go to ZoomSchraegbild with +1 or -1 and the
        // camera is left alone. Otherwise -8 zooms in and +8 out, the same step the wheel and the
        // pinch use.
        if (IsSchraegbild()) return ZoomSchraegbild(1);
        if (Created) App.Camera().ZoomCamera(-8);
    });
    connect(SpeedButtonZoomOut, &QToolButton::clicked, this, [this] {
        if (IsSchraegbild()) return ZoomSchraegbild(-1);
        if (Created) App.Camera().ZoomCamera(8);
    });
    connect(SpeedButtonFocus, &QToolButton::clicked, this, [this] {
        if (IsSchraegbild()) return FocusSchraegbild();
        if (Created) App.Selection().SetCameraFocusToSelectedObjects();
    });
    // toggled fires for setChecked calls as well as clicks, so code that checks or unchecks the
    // button switches the mode too.
    connect(SpeedButtonSchraegbild, &QToolButton::toggled, this, [this](bool down) { SetSchraegbild(down); });
    connect(SpeedButton3D, &QToolButton::toggled, this, [this](bool down) {
        if (!Created) return;
        App.Scene().AnaglyphMode = down;
        UpdateObjectControlButtonsAndDialogs();
    });
    // clicked carries the button's checked state, which is handed on to the equation image.
    connect(SpeedButtonFraction, &QToolButton::clicked, this, [this](bool down) {
        if (ImageEquation != nullptr) ImageEquation->SpeedButtonFractionClick(down);
    });
    connect(SpeedButtonVirtualCOSY, &QToolButton::clicked, this, [this] {
        if (Extensions.ToggleVirtualCosyDialog) Extensions.ToggleVirtualCosyDialog();
    });
    connect(SpeedButtonBindings, &QToolButton::clicked, this, [this] {
        if (!Created || !Extensions.ToggleBindingsDialog) return;
        // The anchor is a screen point 6 px in from the button's right edge and 7 px above its
        // top, passed together with the first selected object's name.
        const QPoint anchor = SpeedButtonBindings->mapToGlobal(QPoint(SpeedButtonBindings->width() - 6, -7));
        Extensions.ToggleBindingsDialog(App.Selection().GetFirstObjectName(), anchor);
    });
    // Tied to toggled, so unchecking from code, as the close button below does, hides the panel
    // the same way.
    connect(SpeedButtonChangeColor, &QToolButton::toggled, this, [this](bool down) {
        PanelObjectProperties->setVisible(down);
        if (down && Extensions.UpdateProperties) Extensions.UpdateProperties();
        // PlaceViewOverlays runs afterwards so the panel is sized again with adjustSize and set
        // back over the equation.
        PlaceViewOverlays();
    });
    connect(SpeedButtonCloseObjectProperties, &QToolButton::clicked, this,
            [this] { SpeedButtonChangeColor->setChecked(false); });
    // These buttons close the float popup themselves, which is why the press watcher set up with
    // the undo menu leaves them out.
    connect(SpeedButtonDeleteObject, &QToolButton::clicked, this, [this] {
        ClosePopupDialogEditFloat();
        DeleteObject();
    });
    // Shared by the two buttons that open a separate window: the float popup is closed and
    // SpeedButtonSettings unchecked before the window is asked for.
    auto leaveForWindow = [this] {
        ClosePopupDialogEditFloat();
        SpeedButtonSettings->setChecked(false);
    };
    connect(SpeedButtonConvertEquation, &QToolButton::clicked, this, [this, leaveForWindow] {
        leaveForWindow();
        if (Extensions.ShowConversionWindow) Extensions.ShowConversionWindow();
    });
    connect(SpeedButtonShowCalculation, &QToolButton::clicked, this, [this, leaveForWindow] {
        leaveForWindow();
        if (Created && Extensions.ShowCalculationWindow)
            Extensions.ShowCalculationWindow(App.Selection().GetFirstObjectName());
    });
    connect(SpeedButtonCloseSceneProperties, &QToolButton::clicked, this, [this] {
        ClosePopupDialogEditFloat();
        SpeedButtonSettings->setChecked(false);
    });
    // clicked, unlike toggled, fires only for user clicks, so setting the switch from code does
    // not call SetTheme.
    connect(ToggleSwitchDarkMode, &QCheckBox::clicked, this, [this](bool on) {
        SetTheme(on);
        PrintEquationInImage();
    });
}

// Returns true only where the event is consumed: the wheel and every gesture. Mouse and touch
// events return false so they travel on. While IsSchraegbild() holds, HandleSchraegbildEvent takes
// every event instead.
bool TFormKelvarion3D::HandleViewEvent(QEvent* Event) {
    if (IsSchraegbild()) return HandleSchraegbildEvent(Event);
    tCamera& camera = App.Camera();
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint p = mouse->position().toPoint();
        // Only the left button starts a rotation; a right press does nothing until its release.
        if (mouse->button() == Qt::LeftButton) camera.StartManualRotation(p.x(), p.y());
        return false;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(Event)->position().toPoint();
        // Every move is passed on, with or without a button down.
        camera.ManualRotation(p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint p = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton) {
            // The test is read before StopManualRotation so it still sees the rotation this
            // release ends. The release picks only when PickingAfterRotationAllowed also holds.
            const bool click = camera.IsManualRotationInProgress() && camera.PickingAfterRotationAllowed();
            camera.StopManualRotation();
            if (click) {
                ClosePopupDialogEditFloat();
                PerformPicking(p, false);
            }
        } else if (mouse->button() == Qt::RightButton) {
            // A right release picks with RightButton set, so a single hit is toggled within the
            // current selection instead of replacing it.
            ClosePopupDialogEditFloat();
            PerformPicking(p, true);
        }
        return false;
    }
    case QEvent::TouchBegin:
        // TouchInProgress is read by InteractionInProgress and by the long-press handling in
        // HandleViewGesture.
        TouchInProgress = true;
        return false;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        TouchInProgress = false;
        return false;
    case QEvent::Gesture:
        return HandleViewGesture(static_cast<QGestureEvent*>(Event));
    case QEvent::Wheel: {
        // One zoom step per notch of a wheel; a touchpad's small turns add up to notches.
        const int steps = WheelZoom.Take(static_cast<QWheelEvent*>(Event)->angleDelta().y());
        // A positive count zooms in by one -8 step per unit. For example, steps = 2 calls
        // ZoomCamera(-8) twice, and steps = -1 calls ZoomCamera(8) once.
        for (int i = 0; i < std::abs(steps); ++i) camera.ZoomCamera(steps > 0 ? -8 : 8);
        return true;
    }
    default:
        return false;
    }
}

// Always returns true, so gesture events stop here whether or not a pinch or hold was among them.
bool TFormKelvarion3D::HandleViewGesture(QGestureEvent* Event) {
    // Touch screens: spreading two fingers zooms like the wheel, a long press picks like the right button
    // (a tap arrives as a left click).
    if (auto* pinch = static_cast<QPinchGesture*>(Event->gesture(Qt::PinchGesture))) {
        if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
            const qreal factor = pinch->scaleFactor();
            // Each update outside 0.98..1.02 zooms by one step. A factor of 1.01 does nothing, and
            // 1.05 zooms in once.
            if (factor > 1.02)
                App.Camera().ZoomCamera(-8);
            else if (factor < 0.98)
                App.Camera().ZoomCamera(8);
        }
        Event->accept(pinch);
    }
    if (QGesture* hold = Event->gesture(Qt::TapAndHoldGesture)) {
        // The recogniser also fires for a held mouse button; only a finger means "more objects".
        if (hold->state() == Qt::GestureFinished && TouchInProgress) {
            // A rotation begun by the finger's press is ended before the name menu opens.
            App.Camera().StopManualRotation();
            ClosePopupDialogEditFloat();
            // hotSpot is in screen coordinates. It is mapped into the display widget's
            // coordinates, which PerformPicking scales to device pixels and maps back with
            // mapToGlobal for the menu.
            PerformPicking(App.DisplayWidget().mapFromGlobal(hold->hotSpot().toPoint()), true);
        }
        Event->accept(hold);
    }
    return true;
}

// Common refresh after a selection change; the properties hook is skipped when RefreshProperties
// is false, as after a click on empty space.
void TFormKelvarion3D::AfterSelectionChange(bool RefreshProperties) {
    UpdateObjectControlButtonsAndDialogs();
    ListBoxObjectList->update();
    PrintEquationInImage();
    if (RefreshProperties && Extensions.UpdateProperties) Extensions.UpdateProperties();
    Wake();
}

void TFormKelvarion3D::PerformPicking(QPoint ViewPosition, bool RightButton) {
    if (!Created) return;
    // Stored because, with several hits, the choice arrives later in PickedItemClick and must know
    // which button began it.
    PickSingleSelection = !RightButton;
    // Converts logical pixels to device pixels, rounded: (101, 50) at ratio 1.5 becomes (152, 75).
    const double ratio = App.DisplayWidget().devicePixelRatioF();
    const QPoint pixel(static_cast<int>(std::lround(ViewPosition.x() * ratio)),
                       static_cast<int>(std::lround(ViewPosition.y() * ratio)));
    // PickObjectsAt, when set, replaces the display widget's own picking.
    const std::vector<std::string> hits =
        PickObjectsAt ? PickObjectsAt(pixel) : PickObjectsWithDisplay(pixel);
    tSelection& selection = App.Selection();
    // A miss clears the selection with either button.
    if (hits.empty()) {
        selection.Clear();
        AfterSelectionChange(false);
        return;
    }
    if (hits.size() == 1) {
        // With one hit, a left click leaves exactly that object selected, while a right click
        // toggles it within the current selection.
        if (PickSingleSelection) selection.Clear();
        selection.ToggleObjectNameSelected(hits.front());
        AfterSelectionChange(true);
        return;
    }
    // Several hits: the user chooses; each name once, in the order of the hits.
    PopupMenuPickedItems->clear();
    std::vector<std::string> listed;
    for (const std::string& name : hits) {
        // Linear search over the names already listed, so a name hit twice appears once, at its
        // first position.
        if (std::find(listed.begin(), listed.end(), name) != listed.end()) continue;
        listed.push_back(name);
        QString caption = QString::fromStdString(name);
        // A single & in a menu caption marks a shortcut letter; doubling it shows the character
        // literally.
        caption.replace(QChar('&'), QStringLiteral("&&"));
        QAction* item = PopupMenuPickedItems->addAction(caption);
        item->setData(QString::fromStdString(name));
    }
    // popup returns at once; the chosen action reaches PickedItemClick later.
    PopupMenuPickedItems->popup(App.DisplayWidget().mapToGlobal(ViewPosition));
}

std::vector<std::string> TFormKelvarion3D::PickObjectsWithDisplay(QPoint DevicePixel) {
    return App.DisplayWidget().PickObjectsAt(DevicePixel.x(), DevicePixel.y());
}

// Nothing happens for a null item or before creation. PickSingleSelection still holds the button
// of the pick that filled the menu.
void TFormKelvarion3D::PickedItemClick(QAction* Item) {
    if (!Created || Item == nullptr) return;
    // The name travels in the item's data, so accelerator marks in the caption do not matter.
    const std::string name = Item->data().toString().toStdString();
    tSelection& selection = App.Selection();
    if (PickSingleSelection) selection.Clear();
    selection.ToggleObjectNameSelected(name);
    AfterSelectionChange(true);
}
