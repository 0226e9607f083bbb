// Seamless tiles of grass, fur, denim, water, snow and ice, and sand.
#include "TavikNoise.h"
#include "TavikPictureGenerators.h"
#include "TavikTextureSynthesis.h"

namespace {

// The sines below use whole-number multipliers of s and t, so their base pattern completes whole
// cycles per tile.
constexpr double kTwoPi = 6.283185307179586;

// Blades leaning in three directions; the shears by whole tiles keep the tile seamless.
double Blades(const tNoise& n, double s, double t, int across, int along) {
    const double a = n.Fbm2(s * across, t * along, across, along, 3);
    // Shearing s by t leans these blades; when t moves by 1, s moves by a whole tile.
    const double b = n.Fbm2((s + t) * across, t * along, across, along, 3, 0.5);
    const double c = n.Fbm2((s - t + 1) * across, t * along, across, along, 3, 0.5);
    // The brightest of the three layers wins at each point, and the leaning layers are damped to
    // 0.9.
    return std::max(a, std::max(b * 0.9, c * 0.9));
}

tRGB Grass(const tNoise& n, double s, double t, bool dry) {
    // 40 cells across and 5 along make the blades narrow in s and long in t.
    const double blades = Blades(n, s, t, 40, 5);
    const double patches = n.Fbm2(s * 4, t * 4, 4, 4, 4);
    const double speck = n.Noise2(s * 160, t * 160, 160, 160);
    const double shade = 0.5 + 0.42 * blades + 0.1 * patches + 0.08 * speck;
    // Dry grass uses its own ramp and adds extra patch weight, so the dry patches show more.
    if (dry)
        return Ramp({{0.0, Hex(0x2E3A14)},
                     {0.35, Hex(0x5E6E26)},
                     {0.6, Hex(0x8E9440)},
                     {0.8, Hex(0xB9AE62)},
                     {1.0, Hex(0xDCD39A)}},
                    shade + 0.15 * patches);
    return Ramp({{0.0, Hex(0x14300C)},
                 {0.35, Hex(0x2B5E18)},
                 {0.6, Hex(0x4A8D26)},
                 {0.85, Hex(0x7DB83E)},
                 {1.0, Hex(0xB5DC70)}},
                shade);
}

tRGB Fur(const tNoise& n, double s, double t) {
    const double warp = 0.08 * n.Fbm2(s * 3, t * 3, 3, 3, 3);
    // Strands and clumps both read s + warp, so hair lines and clumps bend together; 90 across by
    // 6 along draws long strands along t.
    const double strands = n.Fbm2((s + warp) * 90, t * 6, 90, 6, 3);
    const double clumps = n.Fbm2((s + warp) * 12, t * 3, 12, 3, 3);
    const double shade = 0.5 + 0.35 * strands + 0.25 * clumps;
    return Ramp({{0.0, Hex(0x20120A)},
                 {0.35, Hex(0x4A2C16)},
                 {0.6, Hex(0x7F4F26)},
                 {0.85, Hex(0xB7813F)},
                 {1.0, Hex(0xE2B877)}},
                shade);
}

// Denim: a 3/1 twill of indigo warp and pale weft threads, faded in patches.
tRGB Jeans(const tNoise& n, double s, double t) {
    // 64 threads per tile in each direction; i and j below are the thread cell and fu and fv the
    // position inside it.
    constexpr int kThreads = 64;
    const double u = s * kThreads, v = t * kThreads;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    const double fu = u - i, fv = v - j;
    // The warp is on top in three of every four cells, and the weft cell moves one step per row.
    // For example, row j = 0 has the weft at i = 0, and row j = 1 has it at i = 3: a diagonal
    // twill line.
    const bool warpOnTop = (i + j) % 4 != 0;
    // roundness is 0.75 at a thread's edges and 1.0 at its middle, measured across the thread that
    // lies on top.
    const double across = warpOnTop ? fu : fv;
    const double roundness = 0.75 + 0.25 * std::sin(across * 3.141592653589793);
    // Warp tones are hashed by column and weft tones by row, with different second arguments, so
    // each whole thread keeps one tone.
    const double threadTone = n.Hash01(warpOnTop ? i : j, warpOnTop ? 1 : 2);
    tRGB c = warpOnTop ? Mix(Hex(0x1C2F55), Hex(0x35527F), threadTone)
                       : Mix(Hex(0x9AA6B8), Hex(0xC9D1DC), threadTone);
    const double fade = Smoothstep(0.0, 0.8, n.Fbm2(s * 3, t * 3, 3, 3, 4));
    c = Mix(c, Hex(0x6F8DB6), 0.35 * fade);
    const double slub = n.Noise2(s * 4, t * 64, 4, 64);
    return Scale(c, roundness * (0.95 + 0.08 * slub));
}

tRGB Water(const tNoise& n, double s, double t, bool deep) {
    if (!deep) {
        // Shallow water over a light floor: a network of bright caustic lines.
        const double warp = 0.04 * n.Fbm2(s * 4, t * 4, 4, 4, 3);
        // Two cell layers, 7 and 11 per tile, warped in opposite directions; the 0.5 offset moves
        // b's cells away from a's.
        const auto a = n.Cells2((s + warp) * 7, (t - warp) * 7, 7, 7);
        const auto b = n.Cells2((s - warp) * 11 + 0.5, (t + warp) * 11, 11, 11);
        // Full brightness on a's cell borders and 0.7 on b's, with b's lines drawn narrower.
        const double lines =
            std::max(1 - Smoothstep(0.0, 0.12, a.F2 - a.F1), 0.7 * (1 - Smoothstep(0.0, 0.09, b.F2 - b.F1)));
        const tRGB base = Mix(Hex(0x127A9E), Hex(0x2A9DBF), 0.5 + 0.5 * n.Fbm2(s * 3, t * 3, 3, 3, 4));
        return Mix(base, Hex(0xBDF1FF), 0.8 * lines);
    }
    // Open water: wind waves with glints.
    const double warp = n.Fbm2(s * 3, t * 3, 3, 3, 4);
    // Whole numbers 6 and 2 give six crests along t and two along s per tile.
    const double waves = std::sin(kTwoPi * (6 * t + 2 * s + 0.6 * warp));
    const double chop = n.Fbm2(s * 16, t * 16, 16, 16, 4);
    const double shade = 0.5 + 0.3 * waves + 0.25 * chop;
    tRGB c = Ramp({{0.0, Hex(0x06223F)}, {0.5, Hex(0x0E4C7E)}, {0.85, Hex(0x2C7DB6)}, {1.0, Hex(0x6FB4E0)}},
                  shade);
    // Glints appear only where shade plus some chop exceeds 0.9, on the wave crests.
    return Mix(c, Hex(0xD6EEFF), 0.8 * Smoothstep(0.9, 1.05, shade + 0.1 * chop));
}

tRGB Snow(const tNoise& n, double s, double t, int kind) {
    const double soft = n.Fbm2(s * 4, t * 4, 4, 4, 5);
    // One hash value per cell of a 512 × 512 grid; including kind in the hash gives each snow its
    // own sparkle positions.
    const double sparkle = n.Hash01(static_cast<int>(s * 512), static_cast<int>(t * 512), kind);
    if (kind == 0) {
        tRGB c = Mix(Hex(0xD3DFEC), Hex(0xF7FAFD), 0.6 + 0.4 * soft);
        return sparkle > 0.993 ? Hex(0xFFFFFF) : Scale(c, 0.98 + 0.03 * n.Noise2(s * 200, t * 200, 200, 200));
    }
    if (kind == 1) {
        // Wind-blown drifts with blue shadows in the troughs.
        const double ripples = std::sin(kTwoPi * (5 * t + 1 * s + 0.5 * soft));
        tRGB c = Mix(Hex(0xC9D6E8), Hex(0xF5F8FC), Smoothstep(-1.2, 1.0, ripples + 0.4 * soft));
        return sparkle > 0.995 ? Hex(0xFFFFFF) : c;
    }
    // Ice: blue depth, white cracks along cell borders and small trapped bubbles.
    const auto cells = n.Cells2(s * 5, t * 5, 5, 5);
    const auto fine = n.Cells2(s * 13 + 0.3, t * 13, 13, 13);
    tRGB c = Mix(Hex(0x6FA9C9), Hex(0xC9E8F4), 0.5 + 0.5 * soft);
    c = Mix(c, Hex(0xF2FBFF), 1 - Smoothstep(0.0, 0.045, cells.F2 - cells.F1));
    c = Mix(c, Hex(0xDDF1FA), 0.5 * (1 - Smoothstep(0.0, 0.03, fine.F2 - fine.F1)));
    // The bubble weight is non-zero only within 0.09 of a fine cell's centre, and only in cells
    // whose hash exceeds 0.7. The bool multiplies as 0 or 1.
    return Mix(c, Hex(0xFFFFFF),
               0.6 * (1 - Smoothstep(0.05, 0.09, fine.F1)) * (n.Hash01(int(fine.CellHash % 9973)) > 0.7));
}

tRGB Sand(const tNoise& n, double s, double t, int kind) {
    // One value per cell of a 256 × 256 grid, centred on zero by 2·x − 1, with seed 40 + kind per
    // sand.
    const double grain = 2 * n.Hash01(static_cast<int>(s * 256), static_cast<int>(t * 256), 40 + kind) - 1;
    const double soft = n.Fbm2(s * 5, t * 5, 5, 5, 5);
    if (kind == 0) {
        const tRGB c = Mix(Hex(0xD8BE8A), Hex(0xEDDDB5), 0.5 + 0.5 * soft);
        return Scale(c, 1 + 0.07 * grain);
    }
    if (kind == 1) {
        // Ripple marks: sharp crests, soft troughs.
        const double phase = 8 * t + 1 * s + 0.35 * n.Fbm2(s * 3, t * 3, 3, 3, 4);
        const double f = phase - std::floor(phase);
        // The ridge rises over the first three quarters of each cycle and drops over the last
        // quarter, so it peaks at f = 0.75.
        const double ridge = Smoothstep(0.0, 0.75, f) - Smoothstep(0.75, 1.0, f);
        const tRGB c = Mix(Hex(0xB08B54), Hex(0xE6C98F), ridge * 0.8 + 0.2 * (0.5 + 0.5 * soft));
        return Scale(c, 1 + 0.05 * grain);
    }
    // Coarse, darker sand with small pebbles.
    const auto pebbles = n.Cells2(s * 24, t * 24, 24, 24);
    tRGB c = Mix(Hex(0x8B6F4C), Hex(0xB79B74), 0.5 + 0.5 * soft);
    // Full pebble weight within 0.22 of a cell centre, none beyond 0.3.
    const double pebble = 1 - Smoothstep(0.22, 0.3, pebbles.F1);
    const tRGB stone = Mix(Hex(0x6E6258), Hex(0xC9BBA6), n.Hash01(int(pebbles.CellHash % 10007), 5));
    // Pebble brightness runs from 1.2 at the centre (F1 = 0) to 0.8 at F1 = 0.3. Only cells whose
    // second hash exceeds 0.45 get a pebble.
    c = Mix(c, Scale(stone, 0.8 + 0.4 * (0.3 - pebbles.F1) / 0.3),
            pebble * (n.Hash01(int(pebbles.CellHash % 7919), 6) > 0.45));
    return Scale(c, 1 + 0.1 * grain);
}

} // namespace

tImageRGBA PaintSurface(int Surface, int Width, int Height) {
    // A fixed seed per surface makes every call give the same tile, and each surface its own
    // noise.
    const tNoise n(static_cast<uint32_t>(2000 + Surface));
    auto tile = [&](auto shade) { return RenderTile(Width, Height, shade); };
    switch (Surface) {
    case 0:
        return tile([&](double s, double t) { return Grass(n, s, t, false); });
    case 1:
        return tile([&](double s, double t) { return Grass(n, s, t, true); });
    case 2:
        return tile([&](double s, double t) { return Fur(n, s, t); });
    case 3:
        return tile([&](double s, double t) { return Jeans(n, s, t); });
    case 4:
        return tile([&](double s, double t) { return Water(n, s, t, false); });
    case 5:
        return tile([&](double s, double t) { return Water(n, s, t, true); });
    case 6:
    case 7:
    case 8:
        // Surfaces 6, 7 and 8 become kinds 0, 1 and 2; kind 2 takes Snow's ice branch.
        return tile([&](double s, double t) { return Snow(n, s, t, Surface - 6); });
    case 9:
    case 10:
    case 11:
        // Surfaces 9, 10 and 11 become kinds 0, 1 and 2; kind 2 is the coarse sand with pebbles.
        return tile([&](double s, double t) { return Sand(n, s, t, Surface - 9); });
    default:
        // Any other surface number gives an empty image.
        return {};
    }
}
