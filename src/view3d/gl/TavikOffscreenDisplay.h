// A 3D display without a window: its own OpenGL context on an offscreen surface, drawing into a
// framebuffer object of a fixed size. Used by the screenshot command, the benchmark and the tests.
#pragma once

#include "TavikDirect3DProcedures.h"

#include <QImage>

#include <memory>
#include <string>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class tOffscreenDisplay {
  public:
    // Needs a QGuiApplication. Check IsValid (and GetError) before use.
    tOffscreenDisplay(tObjectControls& Objects, tScene& Scene, tCamera& Camera, tBugReport& BugReport,
                      int Width, int Height);
    ~tOffscreenDisplay();
    tOffscreenDisplay(const tOffscreenDisplay&) = delete;
    tOffscreenDisplay& operator=(const tOffscreenDisplay&) = delete;

    bool IsValid() const { return Valid; }
    const std::string& GetError() const { return Error; }

    // Makes the context current and binds the framebuffer; the other calls do it themselves.
    void MakeCurrent();
    // One frame at the display's size.
    void Render();
    // The last frame.
    QImage Grab();
    tDirect3DDisplay& Display() { return *D3D; }
    int Width() const { return FrameWidth; }
    int Height() const { return FrameHeight; }

  private:
    std::unique_ptr<QOffscreenSurface> Surface;
    std::unique_ptr<QOpenGLContext> Context;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
    std::unique_ptr<tDirect3DDisplay> D3D;
    int FrameWidth, FrameHeight;
    bool Valid = false;
    std::string Error;
};
