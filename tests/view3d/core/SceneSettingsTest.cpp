// Scene defaults, the two sets of derived sizes, the light setters and every texture catalog lookup.
#include "TavikSceneProcedures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A small German/English stand-in for the colour-dialog translations, enough to tell languages apart.
std::string GermanName(const std::string& key) {
    // Only four keys have German text; any other key comes back as "de:" plus the key, so it can
    // never match a real display name.
    static const std::map<std::string, std::string> texts = {
        {"TEXTURE_NONE", "-  keine  -"},
        {"TEXTURE_ASTRONOMY_EARTH", "Astronomie: Erde"},
        {"TEXTURE_SAND_SAND3", "Sand 3"},
        {"TEXTURE_GRID_XY", "- Koordinatenraster xy -"},
    };
    auto it = texts.find(key);
    return it == texts.end() ? "de:" + key : it->second;
}

// Only TEXTURE_NONE is translated here; everything else becomes "en:" plus the key.
std::string EnglishName(const std::string& key) {
    return key == "TEXTURE_NONE" ? "-  none  -" : "en:" + key;
}

// The scene takes the naming function at construction. The unscaled defaults 0.132 and 0.156 are
// thinner than the panel's 0.252 and 0.276 for the same point width of 0.6.
TEST(SceneSettings, NewSceneHasTheDefaults) {
    tScene scene(GermanName);
    EXPECT_EQ(scene.PointWidth, 0.6f);
    EXPECT_EQ(scene.LineWidth, 0.132f);
    EXPECT_EQ(scene.ArrowWidth, 0.156f);
    EXPECT_EQ(scene.PrismHeight, 0.18f);
    EXPECT_EQ(scene.ArrowApexWidth, 0.6f);
    // The long double product 0.6f × 2.8 is narrowed to Single and compared exactly;
    // EXPECT_FLOAT_EQ alone would allow a few units in the last place.
    EXPECT_EQ(scene.VectorArrowLength, static_cast<Single>(0.6f * 2.8L));
    EXPECT_FLOAT_EQ(scene.VectorArrowLength, 1.68f);
    EXPECT_EQ(scene.LineLength, 200);
    EXPECT_EQ(scene.PlaneWidth, 100);
    EXPECT_FALSE(scene.AnaglyphMode);
    EXPECT_EQ(scene.AnaglyphGlasses, 2);
    EXPECT_EQ(scene.AnaglyphEyeDistance, 1.3f);
    EXPECT_EQ(scene.AxesDescription, 1);
    EXPECT_EQ(scene.GetBackgroundColor(), (tVector4f{1, 1, 1, 1}));
    EXPECT_EQ(scene.GetAmbientLight(), (tVector4f{0.04f, 0.04f, 0.04f, 0}));
    EXPECT_EQ(scene.GetDiffuseLight(), (tVector4f{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(scene.GetSpecularLight(), (tVector4f{0.72f, 0.72f, 0.72f, 1}));
    // The light range and attenuation defaults are read back through getters, unlike the public
    // size fields above.
    EXPECT_EQ(scene.GetLightRange(), 10000);
    EXPECT_EQ(scene.GetLightAttenuation(), (tVector3f{0.7f, 0.00025f, 0}));
    EXPECT_EQ(scene.GetTextureCount(), 41);
}

TEST(SceneSettings, PanelFactorsDrawThickerLinesAndShafts) {
    tScene scene;
    scene.RecomputeSizesFromPointWidth();
    // Products of the stored Single 0.6 formed in extended precision.
    EXPECT_EQ(scene.LineWidth, static_cast<Single>(0.6f * 0.42L));
    EXPECT_EQ(scene.ArrowWidth, static_cast<Single>(0.6f * 0.46L));
    EXPECT_FLOAT_EQ(scene.LineWidth, 0.252f);
    EXPECT_FLOAT_EQ(scene.ArrowWidth, 0.276f);
    EXPECT_EQ(scene.PrismHeight, 0.18f);
    EXPECT_EQ(scene.ArrowApexWidth, 0.6f);
    EXPECT_EQ(scene.VectorArrowLength, static_cast<Single>(0.6f * 2.8L));

    // 0.25 is exact in Single, so 0.25L equals the stored width; the vector arrow length becomes
    // 0.25 × 2.8 = 0.7.
    scene.PointWidth = 0.25f;
    scene.RecomputeSizesFromPointWidth();
    EXPECT_EQ(scene.LineWidth, static_cast<Single>(0.25L * 0.42L));
    EXPECT_EQ(scene.ArrowWidth, static_cast<Single>(0.25L * 0.46L));
    EXPECT_EQ(scene.PrismHeight, static_cast<Single>(0.25L * 0.3L));
    EXPECT_EQ(scene.ArrowApexWidth, 0.25f);
    EXPECT_EQ(scene.VectorArrowLength, 0.7f);
}

// The setters store what they get without checks; even a negative light range of −3 is read back
// unchanged.
TEST(SceneSettings, LightSettersCopyAndAttenuationIgnoresUnknownNumbers) {
    tScene scene;
    scene.SetBackgroundColor({0.1f, 0.2f, 0.3f, 0.4f});
    scene.SetAmbientLight({1, 2, 3, 4});
    scene.SetDiffuseLight({5, 6, 7, 8});
    scene.SetSpecularLight({9, 10, 11, 12});
    scene.SetLightRange(-3);
    EXPECT_EQ(scene.GetBackgroundColor(), (tVector4f{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(scene.GetAmbientLight(), (tVector4f{1, 2, 3, 4}));
    EXPECT_EQ(scene.GetDiffuseLight(), (tVector4f{5, 6, 7, 8}));
    EXPECT_EQ(scene.GetSpecularLight(), (tVector4f{9, 10, 11, 12}));
    EXPECT_EQ(scene.GetLightRange(), -3);

    // The attenuation is set one component at a time, with indexes 0 to 2 for x, y and z.
    scene.SetLightAttenuation(0, 1.5f);
    scene.SetLightAttenuation(1, 2.5f);
    scene.SetLightAttenuation(2, 3.5f);
    EXPECT_EQ(scene.GetLightAttenuation(), (tVector3f{1.5f, 2.5f, 3.5f}));
    // Indexes 3 and −1 fall outside 0 to 2 and leave all three components as they were.
    scene.SetLightAttenuation(3, 9);
    scene.SetLightAttenuation(-1, 9);
    EXPECT_EQ(scene.GetLightAttenuation(), (tVector3f{1.5f, 2.5f, 3.5f}));
}

// Gathering the names into a set catches duplicates: 41 entries must give 41 distinct names. The
// table then fixes spot positions, with 0 for none, 1 to 4 for the grids and pictures from 5 on.
TEST(TextureCatalog, HoldsFortyOneUniqueEntriesInFixedOrder) {
    tScene scene;
    std::set<std::string> names;
    for (int i = 0; i < scene.GetTextureCount(); ++i)
        names.insert(scene.GetTextureResourceNameFromIndexNumber(i));
    EXPECT_EQ(names.size(), 41u);
    struct Case {
        int index;
        const char* resource;
    };
    for (Case c :
         {Case{0, "TEXTURE_NONE"}, Case{1, "TEXTURE_GRID_AXES"}, Case{4, "TEXTURE_GRID_YZ"},
          Case{5, "TEXTURE_ASTRONOMY_SUN"}, Case{15, "TEXTURE_ASTRONOMY_PLUTO"},
          Case{19, "TEXTURE_MISC_JEANS"}, Case{20, "TEXTURE_STONE_STONE1"}, Case{26, "TEXTURE_STONE_STONE7"},
          Case{28, "TEXTURE_WATER_WATER2"}, Case{34, "TEXTURE_WOOD_WOOD6"}, Case{35, "TEXTURE_SNOW_SNOW1"},
          Case{38, "TEXTURE_SAND_SAND1"}, Case{40, "TEXTURE_SAND_SAND3"}})
        EXPECT_EQ(scene.GetTextureResourceNameFromIndexNumber(c.index), c.resource) << c.index;
}

TEST(TextureCatalog, IndexLookupsOutsideTheCatalogSayError) {
    tScene scene(GermanName);
    // −2147483647 − 1 is the smallest int, written this way because 2147483648 does not fit in an
    // int.
    for (int index : {-1, 41, 1000, -2147483647 - 1}) {
        EXPECT_EQ(scene.GetTextureNameFromIndexNumber(index), "ERROR") << index;
        EXPECT_EQ(scene.GetTextureResourceNameFromIndexNumber(index), "ERROR") << index;
    }
    // In range, the index goes through the German naming function: 40 gives "Sand 3" and 0 gives
    // "-  keine  -".
    EXPECT_EQ(scene.GetTextureNameFromIndexNumber(40), "Sand 3");
    EXPECT_EQ(scene.GetTextureNameFromIndexNumber(0), "-  keine  -");
}

TEST(TextureCatalog, DisplayNamesComeFromTheLanguageOfConstruction) {
    tScene german(GermanName);
    tScene english(EnglishName);
    EXPECT_EQ(german.GetTextureNameFromResourceName("TEXTURE_ASTRONOMY_EARTH"), "Astronomie: Erde");
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("Astronomie: Erde"), "TEXTURE_ASTRONOMY_EARTH");
    // The reverse lookup knows only the names of the scene's own language.
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("-  none  -"), "ERROR");
    EXPECT_EQ(english.GetTextureResourceNameFromTextureName("-  none  -"), "TEXTURE_NONE");
    EXPECT_EQ(english.GetTextureResourceNameFromTextureName("-  keine  -"), "ERROR");
    // Exact comparison: case and blanks count.
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("astronomie: erde"), "ERROR");
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("- keine -"), "ERROR");
    // Resource names are matched exactly as well, and the empty string is simply not found.
    EXPECT_EQ(german.GetTextureNameFromResourceName("texture_none"), "ERROR");
    EXPECT_EQ(german.GetTextureNameFromResourceName(""), "ERROR");
}

TEST(TextureCatalog, TakesItsNamesFromTheTranslationTables) {
    tLanguage language;
    // A default tLanguage names things in German; this scene is built before SetLanguage switches
    // the shared object to English.
    tScene german(language);
    language.SetLanguage("ENGLISH");
    tScene english(language);
    struct Case {
        int index;
        const char* de;
        const char* en;
    };
    for (Case c : {Case{0, "-  keine  -", "-  none  -"}, Case{1, "- Achsenraster -", "- Grid Axes -"},
                   Case{8, "Astronomie: Erde", "Astronomy: Earth"},
                   Case{14, "Astronomie: Neptun", "Astronomy: Neptune"}, Case{18, "Fell", "Fur"},
                   Case{26, "Stein 7", "Stone 7"}, Case{37, "Schnee/Eis 3", "Snow/Ice 3"},
                   Case{40, "Sand 3", "Sand 3"}}) {
        EXPECT_EQ(german.GetTextureNameFromIndexNumber(c.index), c.de) << c.index;
        EXPECT_EQ(english.GetTextureNameFromIndexNumber(c.index), c.en) << c.index;
    }
    // Every entry has a translation, and the catalog keeps the language it was built in.
    for (int i = 0; i < german.GetTextureCount(); ++i) {
        // This searches for mixed-case "Error", which is not the upper-case "ERROR" returned for
        // indexes outside the catalog.
        EXPECT_EQ(german.GetTextureNameFromIndexNumber(i).find("Error"), std::string::npos) << i;
        EXPECT_EQ(english.GetTextureNameFromIndexNumber(i).find("Error"), std::string::npos) << i;
    }
    // The German scene does not know the English name, even though the shared language object now
    // says English.
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("Astronomy: Earth"), "ERROR");
    EXPECT_EQ(german.GetTextureResourceNameFromTextureName("Astronomie: Erde"), "TEXTURE_ASTRONOMY_EARTH");
}

TEST(TextureCatalog, PictureNumbersCoverExactlyThePictures) {
    tScene scene;
    struct Case {
        const char* resource;
        int picture;
    };
    // Entries with no picture return −1: none, the four grids, the empty string, an unknown name
    // and a lower-case name.
    for (Case c : {Case{"TEXTURE_ASTRONOMY_SUN", 1}, Case{"TEXTURE_ASTRONOMY_EARTH", 4},
                   Case{"TEXTURE_SAND_SAND3", 36}, Case{"TEXTURE_NONE", -1}, Case{"TEXTURE_GRID_AXES", -1},
                   Case{"TEXTURE_GRID_XY", -1}, Case{"TEXTURE_GRID_XZ", -1}, Case{"TEXTURE_GRID_YZ", -1},
                   Case{"", -1}, Case{"TEXTURE_SAND_SAND4", -1}, Case{"texture_astronomy_sun", -1}})
        EXPECT_EQ(scene.GetTextureIndexNumberFromResourceName(c.resource), c.picture) << c.resource;
    // Indexes 5 to 40 give pictures 1 to 36; for example, index 40 is TEXTURE_SAND_SAND3, which
    // gives 36.
    for (int i = 5; i <= 40; ++i)
        EXPECT_EQ(scene.GetTextureIndexNumberFromResourceName(scene.GetTextureResourceNameFromIndexNumber(i)),
                  i - 4);
}

} // namespace
