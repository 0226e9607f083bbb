// The items of the texture box and the item that shows an object's texture.
#include "TavikLanguages.h"
#include "TavikTextureChoices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Byte order puts "-  keine  -" first: after "- " its third character is a blank, which sorts
// before the 'A' of "- Achsenraster -".
TEST(TextureChoices, AllDisplayNamesSortedWithNoneFirstThenTheGrids) {
    const tLanguage german;
    const tScene scene(german);
    const std::vector<std::string> items = SortedTextureDisplayNames(scene);
    ASSERT_EQ(items.size(), 41u);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    EXPECT_EQ(items[0], "-  keine  -");
    EXPECT_EQ(items[1], "- Achsenraster -");
    EXPECT_EQ(items[2], "- Koordinatenraster xy -");
    EXPECT_EQ(items[5], "Astronomie: Erde");
    EXPECT_EQ(items.back(), "Wasser 2");
    // Each of the 41 catalog names must appear exactly once among the items.
    for (int i = 0; i < scene.GetTextureCount(); ++i)
        EXPECT_EQ(std::count(items.begin(), items.end(), scene.GetTextureNameFromIndexNumber(i)), 1);
}

TEST(TextureChoices, NoneComesFirstInEnglishToo) {
    tLanguage english;
    english.SetLanguage("ENGLISH");
    const tScene scene(english);
    const std::vector<std::string> items = SortedTextureDisplayNames(scene);
    // The double blank after the dash puts "-  none  -" ahead of "- Grid Axes -" as well.
    EXPECT_EQ(items[0], "-  none  -");
    EXPECT_EQ(items[1], "- Grid Axes -");
}

TEST(TextureChoices, TheItemOfATextureAndItemZeroForEverythingElse) {
    const tLanguage german;
    const tScene scene(german);
    const std::vector<std::string> items = SortedTextureDisplayNames(scene);
    struct tCase {
        const char* Resource;
        const char* Shown;
    };
    // The empty string and an unknown resource fall back to the item for none, just as
    // TEXTURE_NONE does.
    const tCase cases[] = {
        {"TEXTURE_ASTRONOMY_EARTH", "Astronomie: Erde"},
        {"TEXTURE_GRID_XY", "- Koordinatenraster xy -"},
        {"TEXTURE_SAND_SAND3", "Sand 3"},
        {"TEXTURE_NONE", "-  keine  -"},
        {"", "-  keine  -"},
        {"TEXTURE_UNKNOWN", "-  keine  -"},
    };
    for (const tCase& c : cases) {
        const int index = TextureChoiceIndex(items, scene, c.Resource);
        // The index is checked to be non-negative before it is turned into a size_t to pick the
        // item.
        ASSERT_GE(index, 0);
        EXPECT_EQ(items[static_cast<size_t>(index)], c.Shown) << c.Resource;
    }
    // The choice back: the catalog turns the item's text into the resource name.
    EXPECT_EQ(scene.GetTextureResourceNameFromTextureName(items[0]), "TEXTURE_NONE");
}

} // namespace
