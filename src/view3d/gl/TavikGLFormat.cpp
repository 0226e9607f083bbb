// The OpenGL surface format the 3D view asks for: version 3.3 core with a 24-bit depth buffer.
#include "TavikGLFormat.h"

QSurfaceFormat ViewSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setAlphaBufferSize(8);
    return format;
}

bool HasRequiredVersion(const QSurfaceFormat& Format) {
    return Format.majorVersion() > 3 || (Format.majorVersion() == 3 && Format.minorVersion() >= 3);
}
