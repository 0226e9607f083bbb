// The textbook view (Schrägbild) of the main window: switching it on and off, zoom and pan with the mouse
// instead of orbiting the camera, and the worksheet export of the current view.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikFigurePainter.h"
#include "TavikMath.h"
#include "TavikPanelButtons.h"
#include "uDialogFigureExport.h"

#include <QAction>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace {

// One zoom step of the wheel or the zoom buttons in the textbook view.
constexpr double kSchraegbildZoomStep = 1.25;
// A press that moves less than this (in both directions) is a click, not a drag.
constexpr int kClickTolerance = 5;

} // namespace

bool TFormKelvarion3D::IsSchraegbild() const {
    return Created && App.DisplayWidget().Display().GetObliqueCamera().has_value();
}

void TFormKelvarion3D::SetSchraegbild(bool On) {
    if (!Created || On == IsSchraegbild()) return;
    tDirect3DDisplay& display = App.DisplayWidget().Display();
    // The perspective camera is never touched in the textbook view, so leaving it shows the same view.
    display.SetObliqueCamera(On ? std::optional<tObliqueCamera>(SchraegbildCamera) : std::nullopt);
    App.Camera().StopManualRotation();
    SchraegbildPressed = false;
    // Stereo is off in the textbook view; its setting comes back with the perspective.
    SpeedButton3D->setEnabled(!On);
    if (SpeedButtonSchraegbild->isChecked() != On) SpeedButtonSchraegbild->setChecked(On);
    Wake();
}

void TFormKelvarion3D::ChangeSchraegbild(const std::function<void(tObliqueCamera&)>& Change) {
    if (!IsSchraegbild()) return;
    Change(SchraegbildCamera);
    App.DisplayWidget().Display().SetObliqueCamera(SchraegbildCamera);
    Wake();
}

void TFormKelvarion3D::ZoomSchraegbild(int Steps) {
    ChangeSchraegbild([Steps](tObliqueCamera& c) { c.ZoomBy(std::pow(kSchraegbildZoomStep, Steps)); });
}

void TFormKelvarion3D::FocusSchraegbild() {
    if (App.Selection().GetSelectedNamesCounter() == 0) return;
    double u = 0, v = 0;
    int n = 0;
    for (const std::string& name : App.Selection().GetSelectedObjectNames()) {
        const tVector3f c = App.Objects().GetCenter(name);
        if (VectorHasNaN(c)) continue;
        const tObliquePoint p = ObliqueUV(c);
        u += p.u, v += p.v, ++n;
    }
    if (n == 0) return;
    ChangeSchraegbild([&](tObliqueCamera& c) {
        c.CentreU = static_cast<Single>(u / n);
        c.CentreV = static_cast<Single>(v / n);
    });
}

bool TFormKelvarion3D::HandleSchraegbildEvent(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::LeftButton) {
            SchraegbildPressed = true;
            SchraegbildPressAt = SchraegbildLastAt = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (!SchraegbildPressed) return false;
        const QPoint p = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const double ratio = App.DisplayWidget().devicePixelRatioF();
        const QPoint d = p - SchraegbildLastAt;
        SchraegbildLastAt = p;
        // A drag moves the paper; the textbook view does not turn.
        ChangeSchraegbild([&](tObliqueCamera& c) { c.PanByPixels(d.x() * ratio, d.y() * ratio); });
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        const QPoint p = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton) {
            const bool click = SchraegbildPressed && std::abs(p.x() - SchraegbildPressAt.x()) <= kClickTolerance &&
                               std::abs(p.y() - SchraegbildPressAt.y()) <= kClickTolerance;
            SchraegbildPressed = false;
            if (click) {
                ClosePopupDialogEditFloat();
                PerformPicking(p, false);
            }
        } else if (mouse->button() == Qt::RightButton) {
            ClosePopupDialogEditFloat();
            PerformPicking(p, true);
        }
        return false;
    }
    case QEvent::Wheel: {
        const int steps = WheelZoom.Take(static_cast<QWheelEvent*>(Event)->angleDelta().y());
        if (steps != 0) ZoomSchraegbild(steps);
        return true;
    }
    default:
        return false;
    }
}

tFigureView TFormKelvarion3D::CurrentFigureView() {
    tDirect3DDisplay& display = App.DisplayWidget().Display();
    // The view's size in screen points, so that the figure matches what the user sees.
    const int w = std::max(1, App.DisplayWidget().width()), h = std::max(1, App.DisplayWidget().height());
    if (const auto& oblique = display.GetObliqueCamera()) return tFigureView::Schraegbild(*oblique, w, h);
    return tFigureView::Perspective(App.Camera(), w, h);
}

void TFormKelvarion3D::ExportFigure() {
    if (!Created) return;
    ClosePopupDialogEditFloat();
    const bool schraegbild = IsSchraegbild();
    const std::optional<tFigureExportChoice> choice =
        Options.Dialogs.GetFigureExport ? Options.Dialogs.GetFigureExport()
                                        : AskFigureExport(this, schraegbild);
    if (!choice || choice->FileName.isEmpty()) return;
    const tFigure figure = BuildFigure(App.Objects(), App.Scene(), CurrentFigureView(), choice->Options);
    QString error;
    if (!WriteFigureFile(figure, choice->FileName, error)) ShowMessage(choice->FileName + QStringLiteral(": ") + error);
}
