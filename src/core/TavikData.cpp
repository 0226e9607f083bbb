// Builders of the shared value records.
#include "TavikData.h"

#include "TavikRounding.h"

// Takes fourteen values in field order and returns them as a tMaterial, with no check or clamping.
tMaterial MakeMaterial(Single ambientR, Single ambientG, Single ambientB, Single ambientA, Single diffuseR,
                       Single diffuseG, Single diffuseB, Single diffuseA, Single specularR, Single specularG,
                       Single specularB, Single specularA, Single specPower, bool solid) {
    return {ambientR,  ambientG,  ambientB,  ambientA,  diffuseR, diffuseG, diffuseB,
            diffuseA,  specularR, specularG, specularB, specularA, specPower, solid};
}

uint32_t ColorFromRGB(Single r, Single g, Single b) {
    auto channel = [](Single c) -> uint32_t {
        const double scaled = static_cast<double>(c) * 255.0;
        // Scaling in double keeps 0.5 · 255 = 127.5 exact, so half-even rounding gives 128; the
        // mask keeps the low byte, so a channel outside 0..1 wraps instead of clamping.
        return static_cast<uint32_t>(RoundHalfEvenToInt64(scaled)) & 0xFFu;
    };
    // Masked channels cannot carry into each other: r = 1, g = 0.5, b = 0 gives 0xFFFF8000.
    return 0xFF000000u + channel(b) + channel(g) * 256u + channel(r) * 65536u;
}
