// The OpenGL surface format the 3D view asks for: version 3.3 core with a 24-bit depth buffer.
#pragma once

#include <QSurfaceFormat>

QSurfaceFormat ViewSurfaceFormat();
// True when a created context offers at least 3.3 in the core profile.
bool HasRequiredVersion(const QSurfaceFormat& Format);
