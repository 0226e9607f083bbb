// The widget that shows the 3D display in a window: hosts the OpenGL context and forwards frames,
// resizes and context-bound calls (picking, screenshots, texture regeneration) to tDirect3DDisplay.
#pragma once

#include "TavikDirect3DProcedures.h"

#include <QOpenGLWidget>

#include <functional>
#include <memory>

class tDisplayWidget : public QOpenGLWidget {
    Q_OBJECT
  public:
    tDisplayWidget(tObjectControls& Objects, tScene& Scene, tCamera& Camera, tBugReport& BugReport,
                   QWidget* Parent = nullptr);
    ~tDisplayWidget() override;

    // Called once when the device cannot be created (InitDirect3D's code and the reason); the program
    // then tells the user and ends.
    std::function<void(int Code, const std::string& Reason)> OnInitFailed;
    // Called after the device was created (e.g. to regenerate textures for the current theme).
    std::function<void()> OnInitialized;
    // Called in every paint right before the frame is rendered, also in repaints the window system asks
    // for (the program sets the selection pulse's level there).
    std::function<void(tDirect3DDisplay&)> BeforeFrame;

    tDirect3DDisplay& Display() { return *D3D; }
    // Asks for one frame: the display renders it in the next paint.
    void RequestFrame() { update(); }
    // Runs Work with the display's context current and its framebuffer bound (for calls outside a
    // paint: picking, screenshots, regenerating grid textures). False when the device is not ready.
    bool WithContext(const std::function<void(tDirect3DDisplay&)>& Work);
    // The names hit by a click at device pixel (x, y) of the view, once per hit, in store order.
    std::vector<std::string> PickObjectsAt(int x, int y);

  protected:
    void initializeGL() override;
    void resizeGL(int Width, int Height) override;
    void paintGL() override;

  private:
    int PixelWidth() const;
    int PixelHeight() const;
    std::unique_ptr<tDirect3DDisplay> D3D;
    bool Ready = false;
    QMetaObject::Connection ContextConnection;
};
