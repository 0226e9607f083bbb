// Seamless tiles of seven stones (granite, cobbles, slate, marble, sandstone, pebbles, rock) and six woods.
#include "TavikNoise.h"
#include "TavikPictureGenerators.h"
#include "TavikTextureSynthesis.h"

namespace {

// Each sine below multiplies s and t by whole numbers, so its base pattern completes whole cycles
// across one unit of s or t.
constexpr double kTwoPi = 6.283185307179586;

// Returns the fractional part in [0, 1), also for negative input: −0.25 gives 0.75.
double Fract(double v) {
    return v - std::floor(v);
}

// Each Mix works on the colour built so far, so a later layer covers the earlier ones where its
// weight is high.
tRGB Granite(const tNoise& n, double s, double t) {
    const double a = n.Fbm2(s * 24, t * 24, 24, 24, 3);
    const double b = n.Fbm2(s * 64, t * 64, 64, 64, 2);
    const double fine = n.Noise2(s * 128, t * 128, 128, 128);
    tRGB c = Mix(Hex(0x8E8C8A), Hex(0xB7B2AD), 0.5 + 0.5 * fine);
    c = Mix(c, Hex(0xC59B86), Smoothstep(0.15, 0.3, a));  // feldspar
    c = Mix(c, Hex(0x2A2726), Smoothstep(0.45, 0.55, b)); // mica
    // The 3-per-tile noise varies the brightness of the whole tile slowly, by roughly ±8 % around
    // 0.95.
    return Scale(c, 0.95 + 0.08 * n.Fbm2(s * 3, t * 3, 3, 3, 3));
}

tRGB Cobbles(const tNoise& n, double s, double t) {
    // The same warp is added to s and t, so the cell pattern is shifted diagonally and the 6 × 6
    // cobbles lose their regular outline.
    const double warp = 0.05 * n.Fbm2(s * 6, t * 6, 6, 6, 3);
    const auto cells = n.Cells2((s + warp) * 6, (t + warp) * 6, 6, 6);
    // F2 − F1 shrinks towards zero on the border between two cells; edge values below 0.04 give
    // the joint colour and values above 0.09 give the stone.
    const double edge = cells.F2 - cells.F1;
    // The modulus turns the cell hash into a small number before the int conversion, so every
    // point of one cobble gets the same tone.
    const double tone = n.Hash01(int(cells.CellHash % 65521));
    tRGB stone =
        Ramp({{0.0, Hex(0x5D5A55)}, {0.4, Hex(0x7F7A72)}, {0.7, Hex(0x938674)}, {1.0, Hex(0xA8A39A)}}, tone);
    stone = Scale(stone, 0.7 + 0.35 * Smoothstep(0.0, 0.35, edge) + 0.08 * n.Fbm2(s * 32, t * 32, 32, 32, 3));
    return Mix(Hex(0x3A352E), stone, Smoothstep(0.04, 0.09, edge));
}

tRGB Slate(const tNoise& n, double s, double t) {
    // Frequency 2 along s and 20 along t stretches the noise into bands that vary mostly along t,
    // giving layers.
    const double layers = n.Fbm2(s * 2, t * 20, 2, 20, 5);
    const double fine = n.Noise2(s * 96, t * 160, 96, 160);
    const tRGB c =
        Ramp({{-1.0, Hex(0x262C33)}, {0.0, Hex(0x3D4650)}, {0.6, Hex(0x58636E)}, {1.0, Hex(0x6F7A84)}},
             layers + 0.1 * fine);
    return Mix(c, Hex(0x5C5448), 0.2 * Smoothstep(0.2, 0.6, n.Fbm2(s * 3, t * 3, 3, 3, 4)));
}

tRGB Marble(const tNoise& n, double s, double t) {
    const double turbulence = n.Fbm2(s * 4, t * 4, 4, 4, 6);
    // |sin| reaches zero along lines where the warped phase is a whole or half number.
    // Smoothstep(0, 0.1) darkens only close to them, while the 0.35 threshold adds a wider soft
    // halo.
    const double vein = std::fabs(std::sin(kTwoPi * (2 * s + t + 0.9 * turbulence)));
    const double thin = std::fabs(std::sin(kTwoPi * (3 * s - 2 * t + 1.4 * n.Fbm2(s * 6, t * 6, 6, 6, 5))));
    tRGB c = Mix(Hex(0xE4E0DA), Hex(0xF6F4F0), 0.5 + 0.5 * n.Fbm2(s * 8, t * 8, 8, 8, 3));
    c = Mix(c, Hex(0xB9B7B4), 0.5 * (1 - Smoothstep(0.0, 0.35, vein)));
    c = Mix(c, Hex(0x5E5E63), 0.9 * (1 - Smoothstep(0.0, 0.1, vein)));
    return Mix(c, Hex(0x8A8A90), 0.6 * (1 - Smoothstep(0.0, 0.05, thin)));
}

tRGB Sandstone(const tNoise& n, double s, double t) {
    const double warp = n.Fbm2(s * 3, t * 3, 3, 3, 4);
    // Seven bands across the tile along t, bent by the low-frequency warp.
    const double layer = 0.5 + 0.5 * std::sin(kTwoPi * (7 * t + 0.35 * warp));
    const double fine = n.Noise2(s * 128, t * 128, 128, 128);
    const tRGB c =
        Ramp({{0.0, Hex(0x9C5B32)}, {0.4, Hex(0xC2814B)}, {0.75, Hex(0xD9A46C)}, {1.0, Hex(0xE8C394)}},
             layer + 0.12 * n.Fbm2(s * 20, t * 40, 20, 40, 3));
    return Scale(c, 1 + 0.06 * fine);
}

tRGB Pebbles(const tNoise& n, double s, double t) {
    const auto cells = n.Cells2(s * 8, t * 8, 8, 8);
    const double q = cells.F1 / std::max(1e-9, cells.F2); // 0 at a pebble's centre, 1 on its border
    const double tone = n.Hash01(int(cells.CellHash % 65521), 1);
    const tRGB stone = Ramp({{0.0, Hex(0x4F4A45)},
                             {0.3, Hex(0x8A7F72)},
                             {0.6, Hex(0xB3A797)},
                             {0.85, Hex(0xD9D2C6)},
                             {1.0, Hex(0x9C6B4E)}},
                            tone);
    // A hemisphere profile: q = 0 gives 1, q = 0.6 gives 0.8 and q = 1 gives 0. The brightness
    // therefore runs from 1.10 at the centre down to 0.55 at the border.
    const double dome = std::sqrt(std::max(0.0, 1 - q * q));
    const tRGB lit = Scale(stone, 0.55 + 0.55 * dome + 0.05 * n.Noise2(s * 96, t * 96, 96, 96));
    // The full pebble colour is kept up to q 0.78, and the dark gap colour from q 0.9 outward.
    return Mix(Hex(0x3B342C), lit, 1 - Smoothstep(0.78, 0.9, q));
}

tRGB Rock(const tNoise& n, double s, double t) {
    const double body = n.Fbm2(s * 4, t * 4, 4, 4, 6, 0.55);
    // ridged comes near 1 only where the noise crosses zero, so the Smoothstep(0.9, 0.98) below
    // draws thin dark cracks along those zero lines.
    const double ridged = 1 - std::fabs(n.Fbm2(s * 6 + 1, t * 6, 6, 6, 4));
    tRGB c =
        Ramp({{-1.0, Hex(0x4A4038)}, {0.0, Hex(0x7A6E61)}, {0.6, Hex(0x9E9384)}, {1.0, Hex(0xB9AFA1)}}, body);
    c = Scale(c, 0.9 + 0.12 * n.Noise2(s * 64, t * 64, 64, 64));
    return Mix(c, Hex(0x231E1A), Smoothstep(0.9, 0.98, ridged));
}

// early and late are packed colours passed to Hex; rings is the number of growth bands across t.
struct tWoodColors {
    uint32_t early, late;
    int rings;
};

// Grain running left to right: growth rings as wavy bands, fine pores along the grain.
tRGB Wood(const tNoise& n, double s, double t, const tWoodColors& w, int seedOffset) {
    // The grain wanders slowly along its length and a little faster across it.
    const double warp =
        0.7 * n.Fbm2(s * 1, t * 2 + seedOffset, 1, 2, 3) + 0.12 * n.Fbm2(s * 2, t * 6, 2, 6, 2);
    // With a whole-number rings count, ring repeats exactly when t moves by 1.
    const double ring = Fract(t * w.rings + warp);
    // The weight is zero below 0.5, full from 0.9 to 0.93, and falls back to zero at 1. Each late
    // band therefore grows slowly and ends sharply at the next early wood.
    const double late = Smoothstep(0.5, 0.9, ring) * (1 - Smoothstep(0.93, 1.0, ring));
    const double pores = n.Fbm2(s * 3, t * 180, 3, 180, 3);
    const double figure = n.Fbm2(s * 2, t * 24, 2, 24, 3);
    tRGB c = Mix(Hex(w.early), Hex(w.late), 0.7 * late + 0.15 * (0.5 + 0.5 * pores) + 0.08 * figure);
    return Scale(c, 0.95 + 0.07 * n.Noise2(s * 6, t * 128, 6, 128));
}

// Floor boards of different tone with dark joints.
tRGB Planks(const tNoise& n, double s, double t) {
    constexpr int kBoards = 4;
    // The modulus keeps t = 1 on board 0 instead of a fifth board; inBoard is the position across
    // the current board.
    const int board = static_cast<int>(t * kBoards) % kBoards;
    const double inBoard = Fract(t * kBoards);
    // Each board gets its own shift along s, so board ends and grain do not line up; Fract keeps
    // sb in [0, 1).
    const double offset = n.Hash01(board, 77);
    const double sb = Fract(s + offset);
    const double tone = n.Hash01(board, 78);
    tWoodColors colors{0xD6A86C, 0x9A6534, 11};
    // Passing board × 5 as seed offset gives each board a different grain warp.
    tRGB c = Wood(n, sb, (board + inBoard) / kBoards, colors, board * 5);
    c = Scale(c, 0.88 + 0.2 * tone);
    // Distance to the board's long edge in pixels: inBoard 0.01 gives 0.64. end below is the
    // distance to the board's end seam at sb = 0.
    const double joint = std::min(inBoard, 1 - inBoard) * (256.0 / kBoards); // in pixels of a 256 tile
    const double end = std::min(sb, 1 - sb) * 256;
    // Joint colour within about half a pixel of a seam, blending into the wood by 1.6 pixels.
    return Mix(Hex(0x3A2414), c, Smoothstep(0.5, 1.6, std::min(joint, end)));
}

} // namespace

tImageRGBA PaintStone(int Stone, int Width, int Height) {
    // A fixed seed per stone makes every call give the same tile, and each stone its own noise.
    const tNoise n(static_cast<uint32_t>(3000 + Stone));
    auto tile = [&](auto shade) { return RenderTile(Width, Height, shade); };
    switch (Stone) {
    case 0:
        return tile([&](double s, double t) { return Granite(n, s, t); });
    case 1:
        return tile([&](double s, double t) { return Cobbles(n, s, t); });
    case 2:
        return tile([&](double s, double t) { return Slate(n, s, t); });
    case 3:
        return tile([&](double s, double t) { return Marble(n, s, t); });
    case 4:
        return tile([&](double s, double t) { return Sandstone(n, s, t); });
    case 5:
        return tile([&](double s, double t) { return Pebbles(n, s, t); });
    case 6:
        return tile([&](double s, double t) { return Rock(n, s, t); });
    // Stone numbers outside 0 … 6 give an empty image.
    default:
        return {};
    }
}

tImageRGBA PaintWood(int WoodKind, int Width, int Height) {
    const tNoise n(static_cast<uint32_t>(4000 + WoodKind));
    // Index 5 is not in this table: it is the planks, which bring their own colours.
    static constexpr tWoodColors kWoods[5] = {{0xC99D66, 0x8A5A2E, 9},   // oak
                                              {0x6E4A2E, 0x352015, 7},   // walnut
                                              {0xEBCB95, 0xB4743A, 6},   // pine
                                              {0xB9693F, 0x7A351B, 10},  // cherry
                                              {0x82341F, 0x47170C, 12}}; // mahogany
    if (WoodKind >= 0 && WoodKind < 5)
        return RenderTile(Width, Height,
                          [&](double s, double t) { return Wood(n, s, t, kWoods[WoodKind], 0); });
    if (WoodKind == 5) return RenderTile(Width, Height, [&](double s, double t) { return Planks(n, s, t); });
    // Any other wood number gives an empty image.
    return {};
}
