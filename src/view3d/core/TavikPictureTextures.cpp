// The 36 picture textures of the texture catalog (planets, grass, fur, denim, stone, water, wood, snow,
// sand), painted procedurally and deterministically.
#include "TavikPictureTextures.h"

#include "TavikPictureGenerators.h"

#include <array>

namespace {

// The four painter families; an entry's family decides which Paint function GeneratePictureTexture
// calls.
enum class tFamily { Planet, Surface, Stone, Wood };

// One catalog entry: the exact resource name Find compares against, the painter family, and Kind,
// the index passed to that painter. Kind follows the painter's own numbering, not catalog order.
// For example, water is Surface 4 although it comes after the seven stones.
struct tPicture {
    const char* ResourceName;
    tFamily Family;
    int Kind;
};

// In catalog order: picture number k + 1 is entry k.
constexpr std::array<tPicture, 36> kPictures = {{
    {"TEXTURE_ASTRONOMY_SUN", tFamily::Planet, 0},     {"TEXTURE_ASTRONOMY_MERCURY", tFamily::Planet, 1},
    {"TEXTURE_ASTRONOMY_VENUS", tFamily::Planet, 2},   {"TEXTURE_ASTRONOMY_EARTH", tFamily::Planet, 3},
    {"TEXTURE_ASTRONOMY_MOON", tFamily::Planet, 4},    {"TEXTURE_ASTRONOMY_MARS", tFamily::Planet, 5},
    {"TEXTURE_ASTRONOMY_JUPITER", tFamily::Planet, 6}, {"TEXTURE_ASTRONOMY_SATURN", tFamily::Planet, 7},
    {"TEXTURE_ASTRONOMY_URANUS", tFamily::Planet, 8},  {"TEXTURE_ASTRONOMY_NEPTUNE", tFamily::Planet, 9},
    {"TEXTURE_ASTRONOMY_PLUTO", tFamily::Planet, 10},  {"TEXTURE_GRASS_GRASS1", tFamily::Surface, 0},
    {"TEXTURE_GRASS_GRASS2", tFamily::Surface, 1},     {"TEXTURE_MISC_FUR", tFamily::Surface, 2},
    {"TEXTURE_MISC_JEANS", tFamily::Surface, 3},       {"TEXTURE_STONE_STONE1", tFamily::Stone, 0},
    {"TEXTURE_STONE_STONE2", tFamily::Stone, 1},       {"TEXTURE_STONE_STONE3", tFamily::Stone, 2},
    {"TEXTURE_STONE_STONE4", tFamily::Stone, 3},       {"TEXTURE_STONE_STONE5", tFamily::Stone, 4},
    {"TEXTURE_STONE_STONE6", tFamily::Stone, 5},       {"TEXTURE_STONE_STONE7", tFamily::Stone, 6},
    {"TEXTURE_WATER_WATER1", tFamily::Surface, 4},     {"TEXTURE_WATER_WATER2", tFamily::Surface, 5},
    {"TEXTURE_WOOD_WOOD1", tFamily::Wood, 0},          {"TEXTURE_WOOD_WOOD2", tFamily::Wood, 1},
    {"TEXTURE_WOOD_WOOD3", tFamily::Wood, 2},          {"TEXTURE_WOOD_WOOD4", tFamily::Wood, 3},
    {"TEXTURE_WOOD_WOOD5", tFamily::Wood, 4},          {"TEXTURE_WOOD_WOOD6", tFamily::Wood, 5},
    {"TEXTURE_SNOW_SNOW1", tFamily::Surface, 6},       {"TEXTURE_SNOW_SNOW2", tFamily::Surface, 7},
    {"TEXTURE_SNOW_SNOW3", tFamily::Surface, 8},       {"TEXTURE_SAND_SAND1", tFamily::Surface, 9},
    {"TEXTURE_SAND_SAND2", tFamily::Surface, 10},      {"TEXTURE_SAND_SAND3", tFamily::Surface, 11},
}};

// Linear, case-sensitive search over all 36 entries. It returns null for any name not in the
// table, and every public function below treats null as "not a picture texture".
const tPicture* Find(const std::string& name) {
    for (const auto& p : kPictures)
        if (name == p.ResourceName) return &p;
    return nullptr;
}

} // namespace

bool IsPictureTextureName(const std::string& ResourceName) {
    return Find(ResourceName) != nullptr;
}

// Planets get 512×256, a map twice as wide as high spanning 360° of longitude and 180° of
// latitude. Every other family gets a 256×256 tile. An unknown name returns the
// default-initialised 0×0 size.
tTextureSize DefaultPictureTextureSize(const std::string& ResourceName) {
    const tPicture* p = Find(ResourceName);
    if (!p) return {};
    if (p->Family == tFamily::Planet) return {512, 256};
    return {256, 256};
}

tImageRGBA GeneratePictureTexture(const std::string& ResourceName, int Width, int Height) {
    const tPicture* p = Find(ResourceName);
    // Unknown names and non-positive sizes both return an empty image before any painter runs.
    if (!p || Width <= 0 || Height <= 0) return {};
    switch (p->Family) {
    case tFamily::Planet:
        return PaintPlanet(p->Kind, Width, Height);
    case tFamily::Surface:
        return PaintSurface(p->Kind, Width, Height);
    case tFamily::Stone:
        return PaintStone(p->Kind, Width, Height);
    case tFamily::Wood:
        return PaintWood(p->Kind, Width, Height);
    }
    // Reached only if Family held a value outside the four enumerators; the table uses only those
    // four.
    return {};
}

// An unknown name gives a 0×0 size here, which the sized overload then turns into an empty image.
tImageRGBA GeneratePictureTexture(const std::string& ResourceName) {
    const tTextureSize size = DefaultPictureTextureSize(ResourceName);
    return GeneratePictureTexture(ResourceName, size.Width, size.Height);
}
