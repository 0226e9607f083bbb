// Scene settings defaults, the derived drawing sizes and the texture catalog lookups.
#include "TavikSceneProcedures.h"

namespace {

// Returned by both index lookups when the index is out of range, and by both name lookups when
// nothing matches: they start from it and only overwrite it on a match.
const std::string kNotFound = "ERROR";

// Sizes are formed in extended precision from the stored point width and then rounded to Single.
Single SizeFromPointWidth(Single PointWidth, long double Factor) {
    // The product is formed in long double and rounded only once, on the cast back to Single; for
    // example PointWidth 0.6 with factor 0.42 gives about 0.252.
    return static_cast<Single>(static_cast<long double>(PointWidth) * Factor);
}

} // namespace

// Catalog order fixes every index used by the lookups: index 0 is the no-texture entry, 1 to 4 are
// the grids, and 5 onward are pictures, matching kFirstPictureTextureIndex. The static vector is
// built on the first call and shared by every scene.
const std::vector<std::string>& TextureCatalogResourceNames() {
    static const std::vector<std::string> names = {
        "TEXTURE_NONE",
        "TEXTURE_GRID_AXES",
        "TEXTURE_GRID_XY",
        "TEXTURE_GRID_XZ",
        "TEXTURE_GRID_YZ",
        "TEXTURE_ASTRONOMY_SUN",
        "TEXTURE_ASTRONOMY_MERCURY",
        "TEXTURE_ASTRONOMY_VENUS",
        "TEXTURE_ASTRONOMY_EARTH",
        "TEXTURE_ASTRONOMY_MOON",
        "TEXTURE_ASTRONOMY_MARS",
        "TEXTURE_ASTRONOMY_JUPITER",
        "TEXTURE_ASTRONOMY_SATURN",
        "TEXTURE_ASTRONOMY_URANUS",
        "TEXTURE_ASTRONOMY_NEPTUNE",
        "TEXTURE_ASTRONOMY_PLUTO",
        "TEXTURE_GRASS_GRASS1",
        "TEXTURE_GRASS_GRASS2",
        "TEXTURE_MISC_FUR",
        "TEXTURE_MISC_JEANS",
        "TEXTURE_STONE_STONE1",
        "TEXTURE_STONE_STONE2",
        "TEXTURE_STONE_STONE3",
        "TEXTURE_STONE_STONE4",
        "TEXTURE_STONE_STONE5",
        "TEXTURE_STONE_STONE6",
        "TEXTURE_STONE_STONE7",
        "TEXTURE_WATER_WATER1",
        "TEXTURE_WATER_WATER2",
        "TEXTURE_WOOD_WOOD1",
        "TEXTURE_WOOD_WOOD2",
        "TEXTURE_WOOD_WOOD3",
        "TEXTURE_WOOD_WOOD4",
        "TEXTURE_WOOD_WOOD5",
        "TEXTURE_WOOD_WOOD6",
        "TEXTURE_SNOW_SNOW1",
        "TEXTURE_SNOW_SNOW2",
        "TEXTURE_SNOW_SNOW3",
        "TEXTURE_SAND_SAND1",
        "TEXTURE_SAND_SAND2",
        "TEXTURE_SAND_SAND3",
    };
    return names;
}

// PointWidth is set in the initialiser list, so it already holds 0.6 when the body derives the
// other sizes from it.
tScene::tScene(const tTextureNameTranslator& Translate) : PointWidth(0.6f) {
    // A fresh scene uses thinner line and shaft factors than the settings panel does.
    PrismHeight = SizeFromPointWidth(PointWidth, 0.3L);
    // With PointWidth 0.6 these give a line width near 0.132 and an arrow width near 0.156;
    // RecomputeSizesFromPointWidth gives about 0.252 and 0.276.
    LineWidth = SizeFromPointWidth(PointWidth, 0.22L);
    ArrowWidth = SizeFromPointWidth(PointWidth, 0.26L);
    ArrowApexWidth = SizeFromPointWidth(PointWidth, 1.0L);
    VectorArrowLength = SizeFromPointWidth(PointWidth, 2.8L);

    const auto& names = TextureCatalogResourceNames();
    // The catalog size is known in advance, so one allocation holds every entry.
    TextureData.reserve(names.size());
    // Entries keep the catalog order, so a TextureData index equals the catalog index.
    for (const auto& name : names) TextureData.push_back({name, Translate ? Translate(name) : name});
}

// The lambda keeps only a reference to Language, which is enough because the delegated constructor
// calls it for every entry before returning.
tScene::tScene(const tLanguage& Language)
    : tScene([&Language](const std::string& key) {
          return Language.GetTranslationPopupDialogObjectColor(key);
      }) {}

// Only the line and arrow widths differ from the constructor's factors. Call this after every
// change of PointWidth, or the derived sizes stay at the old width.
void tScene::RecomputeSizesFromPointWidth() {
    LineWidth = SizeFromPointWidth(PointWidth, 0.42L);
    PrismHeight = SizeFromPointWidth(PointWidth, 0.3L);
    ArrowWidth = SizeFromPointWidth(PointWidth, 0.46L);
    ArrowApexWidth = SizeFromPointWidth(PointWidth, 1.0L);
    VectorArrowLength = SizeFromPointWidth(PointWidth, 2.8L);
}

// Maps 0, 1 and 2 to the x, y and z components of LightAttenuation.
void tScene::SetLightAttenuation(int AttenuationNumber, Single Value) {
    switch (AttenuationNumber) {
    case 0:
        LightAttenuation.x = Value;
        break;
    case 1:
        LightAttenuation.y = Value;
        break;
    case 2:
        LightAttenuation.z = Value;
        break;
    default:
        break;
    }
}

std::string tScene::GetTextureNameFromIndexNumber(int IndexNumber) const {
    // Negative indices are rejected before the cast to size_t, where they would wrap to huge
    // values.
    if (IndexNumber < 0 || IndexNumber >= GetTextureCount()) return kNotFound;
    return TextureData[static_cast<size_t>(IndexNumber)].TextureName;
}

std::string tScene::GetTextureResourceNameFromIndexNumber(int IndexNumber) const {
    if (IndexNumber < 0 || IndexNumber >= GetTextureCount()) return kNotFound;
    return TextureData[static_cast<size_t>(IndexNumber)].ResourceName;
}

// The name lookups take the last match; both columns are unique, so any match is the match.
std::string tScene::GetTextureResourceNameFromTextureName(const std::string& TextureName) const {
    std::string result = kNotFound;
    // The loop scans all entries without stopping early.
    for (const auto& entry : TextureData)
        if (entry.TextureName == TextureName) result = entry.ResourceName;
    return result;
}

std::string tScene::GetTextureNameFromResourceName(const std::string& ResourceName) const {
    std::string result = kNotFound;
    for (const auto& entry : TextureData)
        if (entry.ResourceName == ResourceName) result = entry.TextureName;
    return result;
}

// A result of -1 stays when nothing matches.
int tScene::GetTextureIndexNumberFromResourceName(const std::string& ResourceName) const {
    int result = -1;
    // Starting at kFirstPictureTextureIndex means the no-texture entry and the grids can never
    // match, so they yield -1.
    for (int i = kFirstPictureTextureIndex; i < GetTextureCount(); ++i)
        if (TextureData[static_cast<size_t>(i)].ResourceName == ResourceName)
            result = i - kFirstPictureTextureIndex + 1;
    return result;
}
