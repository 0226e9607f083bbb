// Text in a screen rectangle and screen sprites, drawn as textured quads; rendered texts live in a bounded
// cache whose forgotten textures are reused for new texts of the same size.
#include "TavikScreenText.h"

#include <QImage>
#include <QPainter>

#include <cmath>

tScreenText::tScreenText(tGraphicsDevice& Device, size_t Capacity)
    : Device(Device), TextFont(QStringLiteral("Liberation Sans")), Limit(Capacity) {
    TextFont.setWeight(QFont::Normal);
    TextFont.setStyleStrategy(QFont::PreferAntialias);
    SetPixelRatio(1);
}

void tScreenText::SetPixelRatio(double Ratio) {
    // A 24-pixel cell (ascent plus descent) is an em of about 21 pixels in this face.
    const int size = std::max(1, int(std::lround(21 * Ratio)));
    if (TextFont.pixelSize() == size) return;
    TextFont.setPixelSize(size);
    Clear();
}

void tScreenText::Clear() {
    Index.clear();
    Order.clear();
}

tGLTexturePtr tScreenText::Render(const std::string& Text, int Width, int Height) {
    // White glyphs whose coverage is the alpha; the quad's colour tints them.
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(TextFont);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Width, Height), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(Text));
    p.end();
    // The oldest text of the same size that no one drew this frame gives up its texture.
    if (Order.size() >= Limit) {
        for (auto it = Order.rbegin(); it != Order.rend(); ++it) {
            if (it->LastUsed == Frame) break;
            if (std::get<1>(it->Key) != Width || std::get<2>(it->Key) != Height) continue;
            tGLTexturePtr texture = std::move(it->Texture);
            Index.erase(it->Key);
            Order.erase(std::next(it).base());
            if (texture->Replace(image)) {
                ++Recycled;
                return texture;
            }
            break;
        }
    }
    return std::make_unique<tGLTexture>(Device, image, tGLTexture::tSampling::Pixel);
}

void tScreenText::DrawTextInRect(const std::string& Text, int Left, int Top, int Right, int Bottom,
                                 const tVector4f& Color) {
    const int w = Right - Left, h = Bottom - Top;
    if (w <= 0 || h <= 0 || Text.empty()) return;
    tKey key{Text, w, h};
    auto found = Index.find(key);
    if (found == Index.end()) {
        tGLTexturePtr texture = Render(Text, w, h);
        Order.push_front({key, std::move(texture), Frame});
        found = Index.emplace(std::move(key), Order.begin()).first;
        // Past the capacity the least recently used texts go, never one drawn in this frame.
        while (Order.size() > Limit && Order.back().LastUsed != Frame) {
            Index.erase(Order.back().Key);
            Order.pop_back();
        }
    } else {
        Order.splice(Order.begin(), Order, found->second);
    }
    tEntry& entry = *found->second;
    entry.LastUsed = Frame;
    Device.DrawScreenQuad(*entry.Texture, float(Left), float(Top), float(w), float(h), Color);
}

void tScreenText::DrawSprite(const tGLTexture& Texture, int AnchorX, int AnchorY, int X, int Y,
                             const tVector4f& Color, double Scale) {
    const float s = float(Scale);
    Device.DrawScreenQuad(Texture, float(X) - float(AnchorX) * s, float(Y) - float(AnchorY) * s,
                          float(Texture.Width()) * s, float(Texture.Height()) * s, Color);
}

void tScreenText::EndFrame() {
    ++Frame;
    while (Order.size() > Limit && Order.back().LastUsed != Frame) {
        Index.erase(Order.back().Key);
        Order.pop_back();
    }
}
