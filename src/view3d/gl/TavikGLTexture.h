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
    // White on transparent drawn pixel for pixel (a rendered text: its glyphs' coverage is the alpha) is
    // stored as that one alpha channel (and sampled as white with that alpha).
    bool IsCoverage() const { return Coverage; }
    int Width() const { return TextureWidth; }
    int Height() const { return TextureHeight; }

  private:
    enum class tChannels {
        Rgba,     // 4 bytes a pixel: red, green, blue, alpha
        Bgra,     // 4 bytes a pixel: blue, green, red, alpha
        Grey,     // 1 byte a pixel, opaque grey
        Coverage, // 1 byte a pixel, the alpha of white
    };
    void Upload(const unsigned char* Pixels, int Width, int Height, tSampling Sampling, tChannels Channels,
                float Anisotropy);

    QOpenGLFunctions_3_3_Core& Gl;
    GLuint TextureId = 0;
    bool Mipmapped = false;
    bool SingleChannel = false;
    bool Coverage = false;
    int TextureWidth = 0;
    int TextureHeight = 0;
};

using tGLTexturePtr = std::unique_ptr<tGLTexture>;
