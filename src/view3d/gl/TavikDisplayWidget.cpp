// The widget that shows the 3D display in a window: hosts the OpenGL context and forwards frames,
// resizes and context-bound calls (picking, screenshots, texture regeneration) to tDirect3DDisplay.
#include "TavikDisplayWidget.h"

#include "TavikGLFormat.h"

#include <QOpenGLContext>

#include <cmath>

tDisplayWidget::tDisplayWidget(tObjectControls& Objects, tScene& Scene, tCamera& Camera,
                               tBugReport& BugReport, QWidget* Parent)
    : QOpenGLWidget(Parent), D3D(std::make_unique<tDirect3DDisplay>(Objects, Scene, Camera, BugReport)) {
    setFormat(ViewSurfaceFormat());
    // The frame stays in the widget's framebuffer until the next one, so that screenshots and repaints
    // without a new frame show it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setMinimumSize(64, 64);
}

tDisplayWidget::~tDisplayWidget() {
    disconnect(ContextConnection);
    if (Ready || context()) {
        makeCurrent();
        D3D.reset();
        doneCurrent();
    }
}

int tDisplayWidget::PixelWidth() const {
    return static_cast<int>(std::lround(width() * devicePixelRatioF()));
}
int tDisplayWidget::PixelHeight() const {
    return static_cast<int>(std::lround(height() * devicePixelRatioF()));
}

void tDisplayWidget::initializeGL() {
    // The context goes away when the widget moves to another window; free the resources while it is still
    // usable (initializeGL then runs again on the new one).
    disconnect(ContextConnection);
    ContextConnection = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        if (!D3D) return;
        makeCurrent();
        D3D->CloseDirect3D();
        Ready = false;
        doneCurrent();
    });
    D3D->SetTargetFramebuffer(defaultFramebufferObject());
    const int code = HasRequiredVersion(context()->format()) ? D3D->InitDirect3D(PixelWidth(), PixelHeight())
                                                             : tDirect3DDisplay::kInitNoDevice;
    Ready = code == tDirect3DDisplay::kInitOk;
    if (!Ready) {
        if (OnInitFailed)
            OnInitFailed(code, D3D->GetInitError().empty() ? "OpenGL 3.3 core is not available"
                                                           : D3D->GetInitError());
        return;
    }
    if (OnInitialized) OnInitialized();
}

void tDisplayWidget::resizeGL(int, int) {
    if (Ready) D3D->SetDisplayDimensions(PixelWidth(), PixelHeight());
}

void tDisplayWidget::paintGL() {
    if (!Ready) return;
    // The widget's framebuffer object is recreated on resize; follow it.
    D3D->SetTargetFramebuffer(defaultFramebufferObject());
    D3D->SetDevicePixelRatio(devicePixelRatioF());
    D3D->SetDisplayDimensions(PixelWidth(), PixelHeight());
    if (BeforeFrame) BeforeFrame(*D3D);
    D3D->RenderScene();
}

bool tDisplayWidget::WithContext(const std::function<void(tDirect3DDisplay&)>& Work) {
    if (!Ready) return false;
    makeCurrent();
    D3D->SetTargetFramebuffer(defaultFramebufferObject());
    D3D->SetDisplayDimensions(PixelWidth(), PixelHeight());
    Work(*D3D);
    doneCurrent();
    return true;
}

std::vector<std::string> tDisplayWidget::PickObjectsAt(int x, int y) {
    // The ray tests run on the CPU; only the view's size must be current.
    D3D->SetDevicePixelRatio(devicePixelRatioF());
    D3D->SetDisplayDimensions(PixelWidth(), PixelHeight());
    D3D->StartPicking(x, y);
    std::vector<std::string> names;
    D3D->GetPickedItemNames(names);
    return names;
}
