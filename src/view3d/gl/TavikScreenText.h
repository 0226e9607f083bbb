// Text in a screen rectangle and screen sprites, drawn as textured quads so that the colour write masks
// of the stereo view apply to them; rendered texts are kept while they keep being drawn.
#pragma once

#include "TavikGLTexture.h"
#include "TavikGraphicsDevice.h"

#include <QFont>

#include <map>
#include <string>
#include <utility>

class tScreenText {
  public:
    explicit tScreenText(tGraphicsDevice& Device);

    // The text font: Arial (Liberation Sans), 24 pixels cell height, normal weight.
    const QFont& Font() const { return TextFont; }

    // Text centred horizontally and vertically in the rectangle (pixels, right and bottom exclusive),
    // clipped to it, in Color.
    void DrawTextInRect(const std::string& Text, int Left, int Top, int Right, int Bottom,
                        const tVector4f& Color);
    // The texture with its pixel (AnchorX, AnchorY) on the screen pixel (X, Y), tinted with Color.
    void DrawSprite(const tGLTexture& Texture, int AnchorX, int AnchorY, int X, int Y,
                    const tVector4f& Color);

    // Forgets texts that were not drawn during the last few hundred frames; call once per frame.
    void EndFrame();
    // Frees every rendered text (the context must be current).
    void Clear() { Cache.clear(); }
    size_t CachedTextCount() const { return Cache.size(); }

  private:
    struct tEntry {
        tGLTexturePtr Texture;
        unsigned long LastUsed = 0;
    };
    tGraphicsDevice& Device;
    QFont TextFont;
    std::map<std::pair<std::string, std::pair<int, int>>, tEntry> Cache;
    unsigned long Frame = 0;
};
