// An OpenGL texture owned by the 3D view, made from an RGBA picture, with or without a mipmap chain.
#pragma once

#include "TavikImage.h"

#include <QOpenGLFunctions_3_3_Core>

#include <memory>

class QImage;

class tGLTexture {
  public:
    enum class tSampling {
        Mipmapped, // linear filtering over a generated mipmap chain, repeating (scene textures)
        Pixel,     // linear, no mipmaps, clamped to the edge (text and sprites drawn pixel for pixel)
    };

    // Uploads the picture (row 0 = texture v 0). The context of Gl must be current here and when the
    // texture is destroyed. Anisotropy above 1 sharpens mipmapped textures seen at a slant.
    tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const tImageRGBA& Image, tSampling Sampling,
               float Anisotropy = 1);
    tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const QImage& Image, tSampling Sampling, float Anisotropy = 1);
    ~tGLTexture();
    tGLTexture(const tGLTexture&) = delete;
    tGLTexture& operator=(const tGLTexture&) = delete;

    // New pixels of the same size for a texture without mipmaps (the context must be current); false when the
    // size differs.
    bool Replace(const QImage& Image);

    GLuint Id() const { return TextureId; }
    // A grey, opaque mipmapped picture is stored as one channel (and sampled as grey).
    bool IsSingleChannel() const { return SingleChannel; }
    int Width() const { return TextureWidth; }
    int Height() const { return TextureHeight; }

  private:
    // Pixels: 4 bytes each in Format (GL_RGBA or GL_BGRA), or 1 grey byte each for GL_RED.
    void Upload(const unsigned char* Pixels, int Width, int Height, tSampling Sampling, GLenum Format,
                float Anisotropy);

    QOpenGLFunctions_3_3_Core& Gl;
    GLuint TextureId = 0;
    bool Mipmapped = false;
    bool SingleChannel = false;
    int TextureWidth = 0;
    int TextureHeight = 0;
};

using tGLTexturePtr = std::unique_ptr<tGLTexture>;
