// Text in a screen rectangle and screen sprites, drawn as textured quads so that the colour write masks
// of the stereo view apply to them. Rendered texts are kept in a bounded cache that forgets the least
// recently used one first and hands its texture on to the next new text of the same size, so that a value
// that changes every frame (a gliding measurement) reuses one texture instead of making new ones.
#pragma once

#include "TavikGLTexture.h"
#include "TavikGraphicsDevice.h"

#include <QFont>

#include <list>
#include <map>
#include <string>
#include <tuple>

class tScreenText {
  public:
    explicit tScreenText(tGraphicsDevice& Device, size_t Capacity = 256);

    // The text font: Arial (Liberation Sans), 24 pixels cell height at a pixel ratio of 1, normal weight.
    const QFont& Font() const { return TextFont; }
    // Device pixels per screen point: the font grows with it (a change forgets the rendered texts).
    void SetPixelRatio(double Ratio);

    // Text centred horizontally and vertically in the rectangle (pixels, right and bottom exclusive),
    // clipped to it, in Color.
    void DrawTextInRect(const std::string& Text, int Left, int Top, int Right, int Bottom,
                        const tVector4f& Color);
    // The texture scaled by Scale with its pixel (AnchorX, AnchorY) on the screen pixel (X, Y), tinted with
    // Color.
    void DrawSprite(const tGLTexture& Texture, int AnchorX, int AnchorY, int X, int Y, const tVector4f& Color,
                    double Scale = 1);

    // Starts a new frame: texts drawn from now on are safe from eviction.
    void EndFrame();
    // Frees every rendered text (the context must be current).
    void Clear();
    size_t CachedTextCount() const { return Order.size(); }
    size_t Capacity() const { return Limit; }
    // Texts rendered into a texture taken over from a forgotten one.
    size_t RecycledTextures() const { return Recycled; }

  private:
    using tKey = std::tuple<std::string, int, int>; // text, width, height
    struct tEntry {
        tKey Key;
        tGLTexturePtr Texture;
        unsigned long LastUsed = 0;
    };
    tGLTexturePtr Render(const std::string& Text, int Width, int Height);

    tGraphicsDevice& Device;
    QFont TextFont;
    size_t Limit;
    std::list<tEntry> Order; // most recently used first
    std::map<tKey, std::list<tEntry>::iterator> Index;
    unsigned long Frame = 0;
    size_t Recycled = 0;
};
