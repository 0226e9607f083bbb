// An OpenGL texture owned by the 3D view, made from an RGBA picture, with or without a mipmap chain.
#include "TavikGLTexture.h"

#include <QImage>
#include <QOpenGLContext>

#include <algorithm>
#include <vector>

namespace {
// Not in the 3.3 core headers; widely available (and core since 4.6).
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;

using tTexStorage2DFunction = void (*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);

tTexStorage2DFunction TexStorage2D() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return nullptr;
    if (context->format().version() < qMakePair(4, 2) && !context->hasExtension("GL_ARB_texture_storage"))
        return nullptr;
    return reinterpret_cast<tTexStorage2DFunction>(context->getProcAddress("glTexStorage2D"));
}

// The grey values of an opaque picture whose every pixel has equal red, green and blue (so the channel
// order does not matter); empty when any pixel has a colour or is not opaque.
std::vector<unsigned char> GreyValues(const unsigned char* Pixels, int Width, int Height) {
    const size_t count = size_t(Width) * size_t(Height);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = Pixels + 4 * i;
        if (p[0] != p[1] || p[1] != p[2] || p[3] != 255) return {};
    }
    std::vector<unsigned char> grey(count);
    for (size_t i = 0; i < count; ++i) grey[i] = Pixels[4 * i];
    return grey;
}

// The alpha of each pixel of a premultiplied picture that holds nothing but white with some alpha (each
// pixel's red, green and blue equal its alpha), row after row; empty when any pixel holds another colour.
std::vector<unsigned char> CoverageValues(const QImage& Image) {
    if (Image.format() != QImage::Format_ARGB32_Premultiplied) return {};
    const int w = Image.width(), h = Image.height();
    std::vector<unsigned char> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            const int a = qAlpha(p);
            if (qRed(p) != a || qGreen(p) != a || qBlue(p) != a) return {};
            alpha[size_t(y) * size_t(w) + size_t(x)] = static_cast<unsigned char>(a);
        }
    }
    return alpha;
}

// The next smaller mipmap level of a picture of Channels bytes a pixel: each pixel the rounded average of
// the (up to) four it covers.
std::vector<unsigned char> HalvedLevel(const unsigned char* Pixels, int Width, int Height, size_t Channels) {
    const int w = std::max(1, Width / 2), h = std::max(1, Height / 2);
    std::vector<unsigned char> level(size_t(w) * size_t(h) * Channels);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(2 * y, Height - 1), y1 = std::min(2 * y + 1, Height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, Width - 1), x1 = std::min(2 * x + 1, Width - 1);
            const size_t corners[4] = {(size_t(y0) * size_t(Width) + size_t(x0)) * Channels,
                                       (size_t(y0) * size_t(Width) + size_t(x1)) * Channels,
                                       (size_t(y1) * size_t(Width) + size_t(x0)) * Channels,
                                       (size_t(y1) * size_t(Width) + size_t(x1)) * Channels};
            unsigned char* out = level.data() + (size_t(y) * size_t(w) + size_t(x)) * Channels;
            for (size_t c = 0; c < Channels; ++c) {
                const unsigned sum = unsigned(Pixels[corners[0] + c]) + Pixels[corners[1] + c] + Pixels[corners[2] + c] +
                                     Pixels[corners[3] + c];
                out[c] = static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return level;
}

GLsizei MipmapLevels(int Width, int Height) {
    GLsizei levels = 1;
    for (int size = std::max(Width, Height); size > 1; size /= 2) ++levels;
    return levels;
}
} // namespace

tGLTexture::tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const tImageRGBA& Image, tSampling Sampling,
                       float Anisotropy)
    : Gl(Gl) {
    Upload(reinterpret_cast<const unsigned char*>(Image.Pixels.data()), Image.Width, Image.Height, Sampling,
           tChannels::Rgba, Anisotropy);
}

tGLTexture::tGLTexture(QOpenGLFunctions_3_3_Core& Gl, const QImage& Image, tSampling Sampling,
                       float Anisotropy)
    : Gl(Gl) {
    // Grey scene pictures go up as their one channel.
    if (Image.format() == QImage::Format_Grayscale8 && Sampling == tSampling::Mipmapped) {
        if (Image.bytesPerLine() == Image.width()) {
            Upload(Image.constBits(), Image.width(), Image.height(), Sampling, tChannels::Grey, Anisotropy);
            return;
        }
        std::vector<unsigned char> rows(size_t(Image.width()) * size_t(Image.height()));
        for (int y = 0; y < Image.height(); ++y)
            std::copy_n(Image.constScanLine(y), Image.width(), rows.data() + size_t(y) * size_t(Image.width()));
        Upload(rows.data(), Image.width(), Image.height(), Sampling, tChannels::Grey, Anisotropy);
        return;
    }
    // Rendered texts go up as their coverage.
    if (Sampling == tSampling::Pixel) {
        const std::vector<unsigned char> alpha = CoverageValues(Image);
        if (!alpha.empty()) {
            Upload(alpha.data(), Image.width(), Image.height(), Sampling, tChannels::Coverage, Anisotropy);
            return;
        }
    }
    // Opaque 32-bit pictures go up as they are (blue, green, red, alpha in memory); others are converted.
    if (Image.format() == QImage::Format_RGB32 && Image.bytesPerLine() == Image.width() * 4) {
        Upload(Image.constBits(), Image.width(), Image.height(), Sampling, tChannels::Bgra, Anisotropy);
        return;
    }
    const QImage rgba = Image.convertToFormat(QImage::Format_RGBA8888);
    Upload(rgba.constBits(), rgba.width(), rgba.height(), Sampling, tChannels::Rgba, Anisotropy);
}

tGLTexture::~tGLTexture() {
    if (TextureId) Gl.glDeleteTextures(1, &TextureId);
}

void tGLTexture::Upload(const unsigned char* Pixels, int Width, int Height, tSampling Sampling, tChannels Channels,
                        float Anisotropy) {
    TextureWidth = Width;
    TextureHeight = Height;
    Mipmapped = Sampling == tSampling::Mipmapped;
    // Textures are made in the middle of frames; the binding the device relies on is put back afterwards.
    GLint previous = 0;
    Gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    Gl.glGenTextures(1, &TextureId);
    Gl.glBindTexture(GL_TEXTURE_2D, TextureId);
    // A grey scene texture (the grid textures are) is kept as one channel that the sampler reads back as
    // grey and opaque: a quarter of the memory for the same texels, filtered channel by channel as before.
    const bool fourChannels = Channels == tChannels::Rgba || Channels == tChannels::Bgra;
    const std::vector<unsigned char> grey =
        Mipmapped && fourChannels ? GreyValues(Pixels, Width, Height) : std::vector<unsigned char>{};
    SingleChannel = Channels == tChannels::Grey || !grey.empty();
    Coverage = Channels == tChannels::Coverage;
    const bool oneByte = SingleChannel || Coverage;
    const GLenum internalFormat = oneByte ? GL_R8 : GL_RGBA8;
    const GLenum format = oneByte ? GL_RED : Channels == tChannels::Bgra ? GL_BGRA : GL_RGBA;
    const unsigned char* data = grey.empty() ? Pixels : grey.data();
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, oneByte ? 1 : 4);
    Gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // With every level's storage made at once the driver need not keep the first level by itself and copy
    // it into a full chain when the mipmaps are made (holding both for a moment).
    const GLsizei levels = Mipmapped ? MipmapLevels(Width, Height) : 1;
    const auto storage = Mipmapped ? TexStorage2D() : nullptr;
    if (storage) {
        storage(GL_TEXTURE_2D, levels, internalFormat, Width, Height);
        Gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, Height, format, GL_UNSIGNED_BYTE, data);
    } else {
        Gl.glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), Width, Height, 0, format, GL_UNSIGNED_BYTE,
                        data);
    }
    // The mipmaps are made here rather than by the driver (on a software rasteriser its pass compiles a
    // shader of its own and draws every level): each level averages the one above, 2 × 2 pixels to one (so a
    // picture of one colour keeps it at every level).
    const size_t pixelBytes = oneByte ? 1 : 4;
    std::vector<unsigned char> level;
    const unsigned char* above = data;
    int aboveWidth = Width, aboveHeight = Height;
    for (GLsizei l = 1; l < levels; ++l) {
        level = HalvedLevel(above, aboveWidth, aboveHeight, pixelBytes);
        aboveWidth = std::max(1, aboveWidth / 2);
        aboveHeight = std::max(1, aboveHeight / 2);
        if (storage)
            Gl.glTexSubImage2D(GL_TEXTURE_2D, l, 0, 0, aboveWidth, aboveHeight, format, GL_UNSIGNED_BYTE,
                               level.data());
        else
            Gl.glTexImage2D(GL_TEXTURE_2D, l, GLint(internalFormat), aboveWidth, aboveHeight, 0, format,
                            GL_UNSIGNED_BYTE, level.data());
        above = level.data();
    }
    if (SingleChannel) {
        const GLint swizzle[] = {GL_RED, GL_RED, GL_RED, GL_ONE};
        Gl.glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else if (Coverage) {
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        Gl.glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (Sampling == tSampling::Mipmapped) {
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
    // A coverage texture takes only coverage; a four-channel one takes anything.
    const std::vector<unsigned char> alpha = Coverage ? CoverageValues(Image) : std::vector<unsigned char>{};
    if (Coverage && alpha.empty()) return false;
    const QImage rgba = Coverage ? QImage() : Image.convertToFormat(QImage::Format_RGBA8888);
    GLint previous = 0;
    Gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    Gl.glBindTexture(GL_TEXTURE_2D, TextureId);
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, Coverage ? 1 : 4);
    Gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TextureWidth, TextureHeight, Coverage ? GL_RED : GL_RGBA,
                       GL_UNSIGNED_BYTE, Coverage ? alpha.data() : rgba.constBits());
    Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Gl.glBindTexture(GL_TEXTURE_2D, GLuint(previous));
    return true;
}
