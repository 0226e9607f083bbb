// A 3D display without a window: its own OpenGL context on an offscreen surface, drawing into a
// framebuffer object of a fixed size. Used by the screenshot command, the benchmark and the tests.
#include "TavikOffscreenDisplay.h"

#include "TavikGLFormat.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

// Each failing step stores a message in Error and returns with Valid still false, after which
// Render and Grab do nothing. Sizes below 1 become 1.
tOffscreenDisplay::tOffscreenDisplay(tObjectControls& Objects, tScene& Scene, tCamera& Camera,
                                     tBugReport& BugReport, int Width, int Height)
    : FrameWidth(std::max(1, Width)), FrameHeight(std::max(1, Height)) {
    const QSurfaceFormat format = ViewSurfaceFormat();
    Surface = std::make_unique<QOffscreenSurface>();
    Surface->setFormat(format);
    Surface->create();
    Context = std::make_unique<QOpenGLContext>();
    Context->setFormat(format);
    // The context must be current before the framebuffer object and the display's OpenGL objects
    // can be created.
    if (!Surface->isValid() || !Context->create() || !Context->makeCurrent(Surface.get())) {
        Error = "No OpenGL context is available.";
        return;
    }
    if (!HasRequiredVersion(Context->format())) {
        Error = "The OpenGL context does not offer version 3.3 core.";
        return;
    }
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    fboFormat.setInternalTextureFormat(GL_RGBA8);
    Framebuffer = std::make_unique<QOpenGLFramebufferObject>(FrameWidth, FrameHeight, fboFormat);
    if (!Framebuffer->isValid()) {
        Error = "The offscreen framebuffer cannot be created.";
        return;
    }
    // The framebuffer is bound and its handle given to the display before InitDirect3D, so the
    // display's setup happens with it as the target.
    Framebuffer->bind();
    D3D = std::make_unique<tDirect3DDisplay>(Objects, Scene, Camera, BugReport);
    D3D->SetTargetFramebuffer(Framebuffer->handle());
    if (D3D->InitDirect3D(FrameWidth, FrameHeight) != tDirect3DDisplay::kInitOk) {
        Error = D3D->GetInitError();
        return;
    }
    Valid = true;
}

tOffscreenDisplay::~tOffscreenDisplay() {
    // Making the context current first lets the display and framebuffer release their OpenGL
    // objects in it. The display goes before the framebuffer it draws into.
    if (Context && Surface && Surface->isValid()) Context->makeCurrent(Surface.get());
    D3D.reset();
    Framebuffer.reset();
    if (Context) Context->doneCurrent();
}

void tOffscreenDisplay::MakeCurrent() {
    Context->makeCurrent(Surface.get());
    // Binds the framebuffer again after the switch so the following draws and reads use it.
    if (Framebuffer) Framebuffer->bind();
}

void tOffscreenDisplay::Render() {
    if (!Valid) return;
    MakeCurrent();
    D3D->SetDisplayDimensions(FrameWidth, FrameHeight);
    D3D->RenderScene();
}

QImage tOffscreenDisplay::Grab() {
    if (!Valid) return {};
    MakeCurrent();
    // glFinish waits for every queued command, so the frame is complete before it is read back.
    Context->functions()->glFinish();
    return D3D->GrabFrame();
}
