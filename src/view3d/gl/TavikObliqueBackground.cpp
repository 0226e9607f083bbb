// The textbook view in the renderer: its matrices for frames and picking, and the squared paper with axes
// drawn behind every object.
#include "TavikDirect3DProcedures.h"

#include "TavikFigureBuilder.h"
#include "TavikFigurePainter.h"
#include "TavikMath.h"
#include "TavikViewTransforms.h"

#include <QImage>
#include <QPainter>

tMatrix4f tDirect3DDisplay::CurrentProjection() const {
    if (ObliqueCamera) return ObliqueProjection(*ObliqueCamera, D3DDisplayWidth, D3DDisplayHeight);
    return FrameProjection(Camera.ViewAngle, D3DDisplayWidth, D3DDisplayHeight);
}

tMatrix4f tDirect3DDisplay::CurrentView() const {
    if (ObliqueCamera) return ObliqueView(*ObliqueCamera);
    return FrameView(Camera.GetPosition(), Camera.GetLookPosition());
}

// ObliqueCamera is dereferenced without a check, so this runs only while the oblique view is set.
// The picture is repainted only when the camera, size, axes description or line length differs
// from the cached key.
void tDirect3DDisplay::DrawObliqueBackground() {
    const int w = D3DDisplayWidth, h = D3DDisplayHeight;
    // A zero-sized view returns before any image or texture is made.
    if (w <= 0 || h <= 0) return;
    const tBackgroundKey key{*ObliqueCamera, w, h, Scene.AxesDescription, Scene.LineLength};
    if (!Texture_ObliqueBackground || !(key == ObliqueBackgroundKey)) {
        const tFigure figure = BuildFigureBackground(Scene, tFigureView::Schraegbild(*ObliqueCamera, w, h),
                                                     {true, true, false});
        QImage image(w, h, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintFigure(painter, figure, 1.0);
        }
        // The replaced texture moves to RetiredTextures instead of being destroyed here.
        if (Texture_ObliqueBackground) RetiredTextures.push_back(std::move(Texture_ObliqueBackground));
        Texture_ObliqueBackground = std::make_unique<tGLTexture>(Device, image, tGLTexture::tSampling::Pixel);
        ObliqueBackgroundKey = key;
    }
    // A quad over the whole view at the far end of the depth range: every object is drawn in front of it.
    const tViewport& vp = Device.GetViewport();
    auto corner = [&](int x, int y) {
        // Each corner is the pixel's ray carried to 0.999 of the far-plane distance, just inside
        // the far plane so the quad is not clipped away.
        const tPixelRay ray = ComputePixelRay(x, y, vp, MatProj, MatView);
        return AddVectors(ray.Origin, ScaleVector(ray.Direction, kObliqueFarPlane * 0.999f));
    };
    const tVector4f white{1, 1, 1, 1};
    // Texture coordinates follow the pixel corners: the view's top-left pixel (0, 0) maps to the
    // image's top-left, and (w, h) to its bottom-right.
    const tDeviceVertex fan[4] = {{corner(0, 0), {0, 0, -1}, white, 0, 0},
                                  {corner(0, h), {0, 0, -1}, white, 0, 1},
                                  {corner(w, h), {0, 0, -1}, white, 1, 1},
                                  {corner(w, 0), {0, 0, -1}, white, 1, 0}};
    tRenderStates& s = Device.States();
    const tRenderStates saved = s;
    s.Lighting = false;
    s.Cull = tCullMode::None;
    s.Fill = tFillMode::Solid;
    // With depth writes off the quad leaves the depth buffer as it was, so objects drawn after it
    // cover it whatever their depth.
    s.DepthTest = false;
    s.DepthWrite = false;
    s.AlphaBlend = false;
    s.AlphaTest = false;
    s.WriteRed = s.WriteGreen = s.WriteBlue = true;
    s.GreyColours = false;
    Device.SetTransform(tTransformKind::View, MatView);
    Device.SetTexture(Texture_ObliqueBackground.get());
    // The corners are already in world space, so the world transform is identity.
    MatWorld = MatrixIdentity();
    Device.SetTransform(tTransformKind::World, MatWorld);
    Device.DrawPrimitive(tPrimitiveType::TriangleFan, fan, 4);
    Device.SetTexture(nullptr);
    // Restoring the saved copy undoes every state change above for the draws that follow.
    s = saved;
}
