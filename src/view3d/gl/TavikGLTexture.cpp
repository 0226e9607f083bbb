// An OpenGL texture owned by the 3D view, made from an RGBA picture, with or without a mipmap chain.
#include "TavikGLTexture.h"

#include <QImage>

#include <algorithm>

namespace {
// Not in the 3.3 core headers; widely available (and core since 4.6).
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;
} // namespace

tGLTexture::tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const tImageRGBA& Image, tSampling Sampling,
                       float Anisotropy)
    : Gl(Gl) {
    Upload(reinterpret_cast<const unsigned char*>(Image.Pixels.data()), Image.Width, Image.Height, Sampling,
           GL_RGBA, Anisotropy);
}

tGLTexture::tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const QImage& Image, tSampling Sampling,
                       float Anisotropy)
    : Gl(Gl) {
    // Opaque 32-bit pictures go up as they are (blue, green, red, alpha in memory); others are converted.
    if (Image.format() == QImage::Format_RGB32 && Image.bytesPerLine() == Image.width() * 4) {
        Upload(Image.constBits(), Image.width(), Image.height(), Sampling, GL_BGRA, Anisotropy);
        return;
    }
    const QImage rgba = Image.convertToFormat(QImage::Format_RGBA8888);
    Upload(rgba.constBits(), rgba.width(), rgba.height(), Sampling, GL_RGBA, Anisotropy);
}

tGLTexture::~tGLTexture() {
    if (TextureId) Gl.glDeleteTextures(1, &TextureId);
}

void tGLTexture::Upload(const unsigned char* Pixels, int Width, int Height, tSampling Sampling, GLenum Format,
                        float Anisotropy) {
    TextureWidth = Width;
    TextureHeight = Height;
    Mipmapped = Sampling == tSampling::Mipmapped;
    // Textures are made in the middle of frames; the binding the device relies on is put back afterwards.
    GLint previous = 0;
    Gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    Gl.glGenTextures(1, &TextureId);
    Gl.glBindTexture(GL_TEXTURE_2D, TextureId);
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, Format, GL_UNSIGNED_BYTE, Pixels);
    if (Sampling == tSampling::Mipmapped) {
        Gl.glGenerateMipmap(GL_TEXTURE_2D);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        if (Anisotropy > 1) {
            GLfloat maxAnisotropy = 0;
            Gl.glGetFloatv(kMaxTextureMaxAnisotropy, &maxAnisotropy);
            if (Gl.glGetError() == GL_NO_ERROR && maxAnisotropy >= 2)
                Gl.glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, std::min(Anisotropy, maxAnisotropy));
            for (int i = 0; i < 8 && Gl.glGetError() != GL_NO_ERROR; ++i) {
            }
        }
    } else {
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    Gl.glBindTexture(GL_TEXTURE_2D, GLuint(previous));
}

bool tGLTexture::Replace(const QImage& Image) {
    if (Mipmapped || Image.width() != TextureWidth || Image.height() != TextureHeight) return false;
    const QImage rgba = Image.convertToFormat(QImage::Format_RGBA8888);
    GLint previous = 0;
    Gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    Gl.glBindTexture(GL_TEXTURE_2D, TextureId);
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TextureWidth, TextureHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                       rgba.constBits());
    Gl.glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    return true;
}
