// How textures are stored (grey pictures as one channel, one-colour pictures with mipmaps filled in) and
// that they still sample to the same pixels, and reading the frame straight into a picture.
#include "GLTestSupport.h"

#include "TavikGLTexture.h"
#include "TavikGraphicsDevice.h"
#include "TavikGridTextures.h"

#include <QPainter>

#include <functional>
#include <vector>

namespace {

class TextureStorageTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 64;
    tGLWorld world{kSize, kSize};
    tGraphicsDevice* device = nullptr;

    void SetUp() override {
        K3D_REQUIRE_GL(world);
        world.Offscreen->MakeCurrent();
        device = &world.Display().GetDevice();
        device->SetViewport({0, 0, kSize, kSize, 0, 1});
        device->States() = tRenderStates{};
    }

    // The texture drawn over a Size × Size square at the top left, on black.
    QImage Drawn(const tGLTexture& texture, float size) {
        device->SetScissor(false);
        device->Clear(true, true, 0, 0, 0, 1);
        device->DrawScreenQuad(texture, 0, 0, size, size, {1, 1, 1, 1});
        return world.Display().GrabFrame();
    }
};

// A picture with every pixel different from its neighbours, so that each mipmap level differs.
tImageRGBA Pattern(const std::function<tColorRGBA(int x, int y)>& pixel) {
    tImageRGBA image(32, 32);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) image.At(x, y) = pixel(x, y);
    return image;
}

unsigned char Wave(int x, int y) {
    return static_cast<unsigned char>((x * 37 + y * 91 + (x * y) % 7 * 23) % 256);
}

TEST_F(TextureStorageTest, OnlyOpaqueGreyScenePicturesAreStoredAsOneChannel) {
    struct Case {
        const char* label;
        tImageRGBA image;
        tGLTexture::tSampling sampling;
        bool singleChannel;
    };
    const std::vector<Case> cases = {
        {"grey", Pattern([](int x, int y) { return tColorRGBA{Wave(x, y), Wave(x, y), Wave(x, y), 255}; }),
         tGLTexture::tSampling::Mipmapped, true},
        {"one grey pixel has colour",
         Pattern([](int x, int y) {
             const unsigned char v = Wave(x, y);
             return tColorRGBA{v, static_cast<unsigned char>(x == 31 && y == 31 ? v ^ 1 : v), v, 255};
         }),
         tGLTexture::tSampling::Mipmapped, false},
        {"grey but one pixel translucent",
         Pattern([](int x, int y) {
             return tColorRGBA{Wave(x, y), Wave(x, y), Wave(x, y), static_cast<unsigned char>(x == 5 && y == 0 ? 254 : 255)};
         }),
         tGLTexture::tSampling::Mipmapped, false},
        {"grey drawn pixel for pixel",
         Pattern([](int x, int y) { return tColorRGBA{Wave(x, y), Wave(x, y), Wave(x, y), 255}; }),
         tGLTexture::tSampling::Pixel, false},
    };
    for (const Case& c : cases) {
        const tGLTexture texture(*device, c.image, c.sampling);
        EXPECT_EQ(texture.IsSingleChannel(), c.singleChannel) << c.label;
        // What is stored is what the picture holds (red and, for four channels, green, blue and alpha).
        device->glBindTexture(GL_TEXTURE_2D, texture.Id());
        GLint red = 0, green = 0, alpha = 0;
        device->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
        device->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
        device->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alpha);
        device->glBindTexture(GL_TEXTURE_2D, 0);
        EXPECT_EQ(red, 8) << c.label;
        EXPECT_EQ(green, c.singleChannel ? 0 : 8) << c.label;
        EXPECT_EQ(alpha, c.singleChannel ? 0 : 8) << c.label;
    }
}

// The grey picture and a coloured one whose red channel holds the same values must look the same in red at
// every size: as they are (level 0), halved, and at sizes between levels.
TEST_F(TextureStorageTest, AGreyPictureSamplesLikeTheSameValuesInAColourPicture) {
    const tImageRGBA grey = Pattern([](int x, int y) { return tColorRGBA{Wave(x, y), Wave(x, y), Wave(x, y), 255}; });
    const tImageRGBA colour = Pattern([](int x, int y) {
        return tColorRGBA{Wave(x, y), static_cast<unsigned char>(255 - Wave(x, y)), static_cast<unsigned char>(x * 8), 255};
    });
    const tGLTexture greyTexture(*device, grey, tGLTexture::tSampling::Mipmapped);
    const tGLTexture colourTexture(*device, colour, tGLTexture::tSampling::Mipmapped);
    ASSERT_TRUE(greyTexture.IsSingleChannel());
    ASSERT_FALSE(colourTexture.IsSingleChannel());
    for (const float size : {32.0f, 16.0f, 11.0f, 5.0f, 2.0f}) {
        const QImage a = Drawn(greyTexture, size);
        const QImage b = Drawn(colourTexture, size);
        int differing = 0, notGrey = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const QRgb g = a.pixel(x, y);
                differing += qRed(g) != qRed(b.pixel(x, y));
                notGrey += qRed(g) != qGreen(g) || qGreen(g) != qBlue(g);
            }
        EXPECT_EQ(differing, 0) << "drawn " << size << " pixels wide";
        EXPECT_EQ(notGrey, 0) << "drawn " << size << " pixels wide";
    }
    // At its own size the picture shows its pixels unchanged.
    const QImage own = Drawn(greyTexture, 32);
    EXPECT_EQ(qRed(own.pixel(3, 7)), Wave(3, 7));
    EXPECT_EQ(qRed(own.pixel(30, 19)), Wave(30, 19));
}

// A one-colour picture gets its mipmaps filled in instead of generated; drawn small enough to use its
// smallest levels it must still show its colour (a missing level would make the texture show black).
TEST_F(TextureStorageTest, OneColourPicturesKeepTheirColourAtEverySize) {
    struct Case {
        const char* label;
        tImageRGBA image;
    };
    const std::vector<Case> cases = {
        {"red label box", tImageRGBA(170, 50, {237, 28, 36, 255})},
        {"white label box (grey)", tImageRGBA(170, 50, {255, 255, 255, 255})},
        {"square", tImageRGBA(16, 16, {10, 200, 90, 255})},
        {"one pixel high", tImageRGBA(9, 1, {120, 60, 30, 255})},
    };
    for (const Case& c : cases) {
        const tGLTexture texture(*device, c.image, tGLTexture::tSampling::Mipmapped);
        const tColorRGBA expected = c.image.Pixels.front();
        for (const float size : {48.0f, 7.0f, 1.0f}) {
            const QImage frame = Drawn(texture, size);
            const QRgb p = frame.pixel(0, 0);
            EXPECT_EQ(qRed(p), expected.r) << c.label << " at " << size;
            EXPECT_EQ(qGreen(p), expected.g) << c.label << " at " << size;
            EXPECT_EQ(qBlue(p), expected.b) << c.label << " at " << size;
        }
    }
    // A picture of two colours still gets its mipmaps generated: a fine checkerboard drawn small is grey.
    const tImageRGBA checker = Pattern([](int x, int y) {
        const unsigned char v = (x + y) % 2 ? 255 : 0;
        return tColorRGBA{v, v, v, 255};
    });
    const tGLTexture texture(*device, checker, tGLTexture::tSampling::Mipmapped);
    EXPECT_NEAR(qRed(Drawn(texture, 4).pixel(1, 1)), 128, 3);
}

// White glyphs on transparent, as texts are rendered: premultiplied, their coverage in every channel.
QImage WhiteText(const QString& Text, int Width, int Height) {
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(21);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Width, Height), Qt::AlignCenter, Text);
    return image;
}

// A rendered text is kept as its one alpha channel and, tinted and blended as texts are drawn (at its own
// size), paints exactly the pixels its four-channel copy paints; anything but white stays four channels,
// and a coverage texture refuses to take over a picture with colour.
TEST_F(TextureStorageTest, RenderedTextsAreKeptAsTheirCoverage) {
    const QImage text = WhiteText(QStringLiteral("Größe 8,5°"), 60, 30);
    const tGLTexture coverage(*device, text, tGLTexture::tSampling::Pixel);
    const tGLTexture fourChannels(*device, text.convertToFormat(QImage::Format_ARGB32), tGLTexture::tSampling::Pixel);
    ASSERT_TRUE(coverage.IsCoverage());
    ASSERT_FALSE(fourChannels.IsCoverage());
    device->glBindTexture(GL_TEXTURE_2D, coverage.Id());
    GLint red = 0, green = 0;
    device->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
    device->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
    device->glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(green, 0);

    auto drawn = [&](const tGLTexture& texture, const tVector4f& tint) {
        device->SetScissor(false);
        device->Clear(true, true, 40, 90, 20, 1);
        device->States().AlphaBlend = true;
        device->DrawScreenQuad(texture, 2, 3, 60, 30, tint);
        device->States().AlphaBlend = false;
        return world.Display().GrabFrame();
    };
    for (const tVector4f tint : {tVector4f{1, 1, 1, 1}, tVector4f{0.9f, 0.2f, 0.1f, 0.75f}}) {
        const QImage a = drawn(coverage, tint), b = drawn(fourChannels, tint);
        int differing = 0, inked = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                differing += a.pixel(x, y) != b.pixel(x, y);
                inked += a.pixel(x, y) != qRgb(40, 90, 20);
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inked, 40) << "the text shows";
    }

    QImage coloured = text;
    coloured.setPixel(30, 15, qRgba(200, 10, 10, 255));
    EXPECT_FALSE(tGLTexture(*device, coloured, tGLTexture::tSampling::Pixel).IsCoverage());
    EXPECT_FALSE(tGLTexture(*device, text, tGLTexture::tSampling::Mipmapped).IsCoverage());
    tGLTexture reused(*device, WhiteText(QStringLiteral("1"), 60, 30), tGLTexture::tSampling::Pixel);
    EXPECT_FALSE(reused.Replace(coloured));
    EXPECT_TRUE(reused.Replace(text));
    EXPECT_EQ(drawn(reused, {1, 1, 1, 1}), drawn(coverage, {1, 1, 1, 1}));
}

// Reading the frame straight into a picture (turned over in place) gives the pixels ReadPixels gives.
TEST_F(TextureStorageTest, TheGrabbedFrameHoldsTheFramebufferTopRowFirst) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{kSize, kSize}, Case{7, 5}, Case{6, 4}, Case{3, 1}}) {
        device->SetViewport({0, 0, c.width, c.height, 0, 1});
        device->SetScissor(false);
        device->Clear(true, true, 10, 20, 30, 1);
        // A block in the top left corner, so that a picture upside down or mirrored is told apart.
        device->SetScissor(true, 0, 0, (c.width + 1) / 2, (c.height + 1) / 2);
        device->Clear(true, true, 250, 128, 1, 1);
        device->SetScissor(false);
        int w = 0, h = 0;
        const std::vector<unsigned char> expected = device->ReadPixels(w, h);
        const QImage frame = world.Display().GrabFrame();
        ASSERT_EQ(frame.width(), c.width);
        ASSERT_EQ(frame.height(), c.height);
        ASSERT_EQ(frame.format(), QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* e = expected.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
                wrong += frame.pixel(x, y) != qRgba(e[0], e[1], e[2], 255);
            }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height;
        EXPECT_EQ(frame.pixel(0, 0), qRgb(250, 128, 1)) << c.width << " x " << c.height;
        EXPECT_EQ(frame.pixel(c.width - 1, c.height - 1), qRgb(10, 20, 30)) << c.width << " x " << c.height;
    }
}

// The grid colours are grey in both themes: painting the grids into one channel keeps every value they
// have when painted in full colour.
TEST(GridTexturePainting, OneChannelHoldsTheFullColourPictureUnchanged) {
    EnsureGuiApplication();
    struct Case {
        tGridPlane plane;
        int planeWidth, axeDescription;
        bool dark;
    };
    const Case cases[] = {
        {tGridPlane::XY, 100, 1, false}, {tGridPlane::XZ, 100, 2, false}, {tGridPlane::YZ, 100, 1, true},
        {tGridPlane::XY, 25, 2, true},
    };
    auto compare = [](const QImage& grey, const QImage& colour) {
        if (grey.format() != QImage::Format_Grayscale8 || grey.size() != colour.size()) return -1;
        int wrong = 0;
        for (int y = 0; y < colour.height(); ++y) {
            const uchar* g = grey.constScanLine(y);
            const auto* c = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
            for (int x = 0; x < colour.width(); ++x)
                wrong += qRed(c[x]) != g[x] || qGreen(c[x]) != g[x] || qBlue(c[x]) != g[x];
        }
        return wrong;
    };
    for (const Case& c : cases) {
        const QImage grey = PaintPlaneGridTexture(c.plane, c.planeWidth, c.axeDescription, c.dark);
        const QImage colour =
            PaintPlaneGridTexture(c.plane, c.planeWidth, c.axeDescription, c.dark, QImage::Format_RGB32);
        EXPECT_EQ(compare(grey, colour), 0) << int(c.plane) << " " << c.planeWidth << " " << c.axeDescription
                                            << (c.dark ? " dark" : " light");
    }
    for (const bool dark : {false, true})
        EXPECT_EQ(compare(PaintAxesGridTexture(200, dark), PaintAxesGridTexture(200, dark, 64, QImage::Format_RGB32)), 0);
}

} // namespace
