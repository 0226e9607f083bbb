// Text in a screen rectangle and screen sprites, drawn as textured quads so that the colour write masks
// of the stereo view apply to them; rendered texts are kept while they keep being drawn.
#include "TavikScreenText.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr unsigned long kKeepFrames = 300;
}

tScreenText::tScreenText(tGraphicsDevice& Device)
    : Device(Device), TextFont(QStringLiteral("Liberation Sans")) {
    // A 24-pixel cell (ascent plus descent) is an em of about 21 pixels in this face.
    TextFont.setPixelSize(21);
    TextFont.setWeight(QFont::Normal);
    TextFont.setStyleStrategy(QFont::PreferAntialias);
}

void tScreenText::DrawTextInRect(const std::string& Text, int Left, int Top, int Right, int Bottom,
                                 const tVector4f& Color) {
    const int w = Right - Left, h = Bottom - Top;
    if (w <= 0 || h <= 0 || Text.empty()) return;
    auto key = std::make_pair(Text, std::make_pair(w, h));
    auto it = Cache.find(key);
    if (it == Cache.end()) {
        // White glyphs whose coverage is the alpha; the quad's colour tints them.
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(TextFont);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(Text));
        p.end();
        tEntry entry;
        entry.Texture = std::make_unique<tGLTexture>(Device, image, tGLTexture::tSampling::Pixel);
        it = Cache.emplace(std::move(key), std::move(entry)).first;
    }
    it->second.LastUsed = Frame;
    Device.DrawScreenQuad(*it->second.Texture, float(Left), float(Top), float(w), float(h), Color);
}

void tScreenText::DrawSprite(const tGLTexture& Texture, int AnchorX, int AnchorY, int X, int Y,
                             const tVector4f& Color) {
    Device.DrawScreenQuad(Texture, float(X - AnchorX), float(Y - AnchorY), float(Texture.Width()),
                          float(Texture.Height()), Color);
}

void tScreenText::EndFrame() {
    ++Frame;
    if (Frame % 64 != 0) return;
    for (auto it = Cache.begin(); it != Cache.end();) {
        if (Frame - it->second.LastUsed > kKeepFrames)
            it = Cache.erase(it);
        else
            ++it;
    }
}
