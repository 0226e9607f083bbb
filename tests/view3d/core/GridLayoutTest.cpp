// Grid line and number positions of the generated grid textures, their colours, and the label assets.
#include "TavikGridLayout.h"
#include "TavikLabelAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Collapses positions that coincide, so sizes count distinct lines rather than entries.
std::set<int> Unique(const std::vector<int>& v) {
    return {v.begin(), v.end()};
}

// The numbers imply 20.48 pixels per unit, centred on 1024.
TEST(GridLayout, PlaneWidth100GivesUnitLinesAbout20PixelsApart) {
    const tGridLines lines = GridLinePositions(kPlaneGridTextureSize, 100);
    const std::set<int> unit = Unique(lines.Unit);
    // 50 units on each side plus the centre; ±50 land on the edges 0 and 2048.
    EXPECT_EQ(unit.size(), 101u);
    EXPECT_EQ(*unit.begin(), 0);
    EXPECT_EQ(*unit.rbegin(), 2048);
    EXPECT_TRUE(unit.count(1024));
    // Positions are 20.48 · n rounded half to even, per line: 1024 ± 20.48 → 1003.52, 1044.48.
    EXPECT_TRUE(unit.count(1004));
    EXPECT_TRUE(unit.count(1044));
    EXPECT_TRUE(unit.count(1024 - 102)); // n = 5: 102.4
    EXPECT_TRUE(unit.count(1024 + 102));
    for (int p : unit) EXPECT_TRUE(p >= 0 && p <= 2048);
    // Five-unit lines at n = −50, −45, …, 50 give 21 positions, and ten-unit lines give 11.
    EXPECT_EQ(Unique(lines.Five).size(), 21u);
    EXPECT_EQ(Unique(lines.Ten).size(), 11u);
    EXPECT_TRUE(Unique(lines.Ten).count(1024 + 205)); // n = 10: 204.8
}

TEST(GridLayout, OddWidthReachesRoundedHalf) {
    // Round(12.5) = 12 (half to even): lines for n = 0 … 12 on each side.
    const tGridLines lines = GridLinePositions(kPlaneGridTextureSize, 25);
    // There are 26 entries but only 25 distinct positions, because n = 0 is emitted on both sides
    // and both copies land on the centre.
    EXPECT_EQ(Unique(lines.Unit).size(), 25u);
    EXPECT_EQ(lines.Unit.size(), 26u);
    const tGridLines wider = GridLinePositions(kPlaneGridTextureSize, 27); // Round(13.5) = 14
    // Round(13.5) = 14 gives n from −14 to 14, which is 29 lines.
    EXPECT_EQ(Unique(wider.Unit).size(), 29u);
    // Zero width produces no lines at all, not even the centre.
    EXPECT_TRUE(GridLinePositions(kPlaneGridTextureSize, 0).Unit.empty());
}

// Numbers run from −50 to 50 in tens without 0. Positions round |value| · 20.48 with lround and
// mirror it about 1024: 10 gives 1024 + 205 = 1229, and −10 gives 819.
TEST(GridLayout, NumbersEveryTenUnitsWithoutZero) {
    const auto numbers = GridNumbers(kPlaneGridTextureSize, 100);
    std::vector<int> values;
    for (const auto& n : numbers) values.push_back(n.Value);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{-50, -40, -30, -20, -10, 10, 20, 30, 40, 50}));
    for (const auto& n : numbers) {
        EXPECT_EQ(n.Position, n.Value < 0 ? 1024 - int(std::lround(-n.Value * 20.48))
                                          : 1024 + int(std::lround(n.Value * 20.48)))
            << n.Value;
    }
}

// Unit lines centre on 2048 here, so n = 1 lands at 2068.
TEST(GridLayout, AxesStripesUseTheLineLength) {
    const tGridLines lines = GridLinePositions(kAxesGridTextureSize, 200);
    const std::set<int> unit = Unique(lines.Unit);
    EXPECT_EQ(unit.size(), 201u);
    EXPECT_TRUE(unit.count(2048));
    EXPECT_TRUE(unit.count(2048 + 20)); // 20.48 px per unit
}

// Background and foreground swap between the tables. Each dark grey is 255 minus the light one:
// 255 − 204 = 51 and 255 − 153 = 102.
TEST(GridLayout, LightAndDarkColourTables) {
    const tGridColors light = GridColors(false), dark = GridColors(true);
    EXPECT_EQ(light.Background, (tColorRGBA{255, 255, 255, 255}));
    EXPECT_EQ(light.Foreground, (tColorRGBA{0, 0, 0, 255}));
    EXPECT_EQ(light.UnitLine, (tColorRGBA{204, 204, 204, 255}));
    EXPECT_EQ(light.FiveUnitLine, (tColorRGBA{153, 153, 153, 255}));
    EXPECT_EQ(dark.Background, (tColorRGBA{0, 0, 0, 255}));
    EXPECT_EQ(dark.Foreground, (tColorRGBA{255, 255, 255, 255}));
    EXPECT_EQ(dark.UnitLine, (tColorRGBA{51, 51, 51, 255}));
    EXPECT_EQ(dark.FiveUnitLine, (tColorRGBA{102, 102, 102, 255}));
}

TEST(LabelAssets, LabelBoxesArePlainWhiteAndRed) {
    const tImageRGBA variable = VariableLabelBoxTexture(), invalid = InvalidObjectLabelBoxTexture();
    EXPECT_EQ(variable.Width, 170);
    EXPECT_EQ(variable.Height, 50);
    EXPECT_EQ(invalid.Width, 170);
    EXPECT_EQ(invalid.Height, 50);
    // ASSERT stops at the first wrong pixel instead of reporting all 8500.
    for (const auto& p : variable.Pixels) ASSERT_EQ(p, (tColorRGBA{255, 255, 255, 255}));
    for (const auto& p : invalid.Pixels) ASSERT_EQ(p, (tColorRGBA{237, 28, 36, 255}));
}

// Lookup by label is case-sensitive ("M" and "m" differ), while lookup by resource name ignores
// case, so the lower-case name still finds "v2". Unknown names give −1.
TEST(LabelAssets, TwentyFiveTagsFoundByLabelAndByResourceName) {
    ASSERT_EQ(LabelTags().size(), 25u);
    EXPECT_EQ(LabelTags()[size_t(FindLabelTag("P1"))].ResourceName, "TEXTURE_DESCRIPTION_P_P1");
    EXPECT_FALSE(LabelTags()[size_t(FindLabelTag("P"))].IsVector);
    EXPECT_EQ(LabelTags()[size_t(FindLabelTag("p"))].ResourceName, "TEXTURE_DESCRIPTION_v_p");
    EXPECT_TRUE(LabelTags()[size_t(FindLabelTag("p"))].IsVector);
    EXPECT_NE(FindLabelTag("M"), FindLabelTag("m"));
    EXPECT_EQ(FindLabelTag("X"), -1);
    EXPECT_EQ(FindLabelTagByResourceName("texture_description_V_V2"), FindLabelTag("v2"));
    EXPECT_EQ(FindLabelTagByResourceName("TEXTURE_DESCRIPTION_P_G"), FindLabelTag("G"));
    EXPECT_EQ(FindLabelTagByResourceName("TEXTURE_DESCRIPTION_P_Q"), -1);
}

} // namespace
