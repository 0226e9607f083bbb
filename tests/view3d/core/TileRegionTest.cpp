// Marked tiles of the view and the disjoint bands that paint them: every marked tile lies in a band, bands
// never overlap, and the bands follow the costs (few when draws are dear, tight when pixels are).
#include "TavikTileRegion.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Every marked tile lies in exactly one band, and the bands lie within the view.
void ExpectCoveredOnce(const tTileRegion& Region, const std::vector<tPixelRect>& Bands, int Width, int Height,
                       int Tile) {
    for (const tPixelRect& b : Bands) {
        EXPECT_FALSE(b.IsEmpty());
        EXPECT_GE(b.Left, 0);
        EXPECT_GE(b.Top, 0);
        EXPECT_LE(b.Right, Width);
        EXPECT_LE(b.Bottom, Height);
    }
    for (int row = 0; row * Tile < Height; ++row)
        for (int column = 0; column * Tile < Width; ++column) {
            const tPixelRect tile = tPixelRect{column * Tile, row * Tile, (column + 1) * Tile, (row + 1) * Tile}.Within(
                {0, 0, Width, Height});
            int holding = 0, meeting = 0;
            for (const tPixelRect& b : Bands) {
                holding += b.Left <= tile.Left && b.Top <= tile.Top && b.Right >= tile.Right && b.Bottom >= tile.Bottom;
                meeting += b.Meets(tile);
            }
            if (Region.IsMarked(column, row)) {
                EXPECT_EQ(holding, 1) << column << ", " << row;
            }
            EXPECT_LE(meeting, 1) << "bands overlap at " << column << ", " << row;
        }
}

TEST(TileRegion, MarksTheTilesARectangleReachesInto) {
    tTileRegion region(100, 70, 32); // 4 × 3 tiles, the last ones cut
    EXPECT_TRUE(region.IsEmpty());
    region.Add({31, 0, 33, 1});
    EXPECT_TRUE(region.IsMarked(0, 0));
    EXPECT_TRUE(region.IsMarked(1, 0));
    EXPECT_FALSE(region.IsMarked(2, 0));
    region.Add({-50, 65, 500, 900}); // beyond the view: only its part inside counts
    for (int column = 0; column < 4; ++column) EXPECT_TRUE(region.IsMarked(column, 2));
    EXPECT_FALSE(region.IsMarked(0, 1));
    region.Add({40, 40, 40, 60}); // empty
    EXPECT_FALSE(region.IsMarked(1, 1));
    EXPECT_FALSE(region.IsEverything());
    region.AddEverything();
    EXPECT_TRUE(region.IsEverything());
}

// A thin diagonal marks a staircase of tiles, not the rectangle around it; a margin widens it.
TEST(TileRegion, ConvexFootprintsMarkOnlyTheTilesTheyReach) {
    tTileRegion region(320, 320, 32);
    region.AddConvex({{16, 16}, {304, 304}, {17, 15}}, 0);
    for (int row = 0; row < 10; ++row) {
        int marked = 0;
        for (int column = 0; column < 10; ++column) marked += region.IsMarked(column, row);
        EXPECT_TRUE(region.IsMarked(row, row));
        // The diagonal touches its neighbours' corners at most.
        EXPECT_LE(marked, 3) << row;
    }
    EXPECT_FALSE(region.IsMarked(9, 0));
    EXPECT_FALSE(region.IsMarked(0, 9));
    tTileRegion steep(320, 320, 32);
    steep.AddConvex({{40, 0}, {44, 0}, {44, 319}, {40, 319}}, 0);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) EXPECT_EQ(steep.IsMarked(column, row), column == 1);
    tTileRegion wide(320, 320, 32);
    wide.AddConvex({{16, 16}, {304, 304}}, 20);
    EXPECT_TRUE(wide.IsMarked(1, 0));
    EXPECT_TRUE(wide.IsMarked(0, 1));
    EXPECT_FALSE(wide.IsMarked(3, 0));
    // A point marks its tile; a footprint wholly off the view marks nothing.
    tTileRegion small(320, 320, 32);
    small.AddConvex({{100, 200}}, 0);
    EXPECT_TRUE(small.IsMarked(3, 6));
    small.AddConvex({{-500, -10}, {-20, -400}, {-30, -30}}, 2);
    EXPECT_EQ(small.Bands(8, {}, {}).size(), 1u);
}

TEST(TileRegion, BandsFollowTheCosts) {
    const int w = 640, h = 480, tile = 32;
    // Two blobs far apart, top left and bottom right, under a draw that covers the whole view.
    tTileRegion region(w, h, tile);
    region.Add({0, 0, 64, 64});
    region.Add({576, 416, 640, 480});
    const std::vector<tBandDraw> wide{{{0, 0, w, h}, false, 10}};
    // Pixels dear, vertices cheap: a band around each blob.
    double cost = 0;
    const std::vector<tPixelRect> tight = region.Bands(8, wide, {1, 0, 0}, &cost);
    ExpectCoveredOnce(region, tight, w, h, tile);
    ASSERT_EQ(tight.size(), 2u);
    EXPECT_EQ(tight[0], (tPixelRect{0, 0, 64, 64}));
    EXPECT_EQ(tight[1], (tPixelRect{576, 416, 640, 480}));
    EXPECT_DOUBLE_EQ(cost, 2 * 64 * 64);
    EXPECT_DOUBLE_EQ(cost, BandCost(tight[0], wide, {1, 0, 0}) + BandCost(tight[1], wide, {1, 0, 0}));
    // A draw that reaches everywhere and sends more vertices than the pixels between cost: one band.
    const std::vector<tBandDraw> dear{{{}, true, 1e6}};
    const std::vector<tPixelRect> one = region.Bands(8, dear, {1, 1, 0}, &cost);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (tPixelRect{0, 0, 640, 480}));
    EXPECT_DOUBLE_EQ(cost, 1e6 + 640.0 * 480);
    // A draw that misses a band costs nothing there.
    EXPECT_EQ(BandCost({0, 0, 64, 64}, {{{100, 100, 200, 200}, false, 1e6}}, {1, 1, 1}), 0);
    // At most one band asked for: the rectangle around all marked tiles.
    EXPECT_EQ(region.Bands(1, wide, {1, 0, 0}), one);
    EXPECT_TRUE(tTileRegion(w, h, tile).Bands(8, wide, {1, 0, 0}, &cost).empty());
    EXPECT_EQ(cost, 0);
}

TEST(TileRegion, BandsHoldEveryMarkedTileOnceForAnyMarks) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int w = 100 + int(random() % 600), h = 50 + int(random() % 400), tile = 16 + int(random() % 40);
        tTileRegion region(w, h, tile);
        const int rects = 1 + int(random() % 6);
        for (int i = 0; i < rects; ++i) {
            const int x = int(random() % unsigned(w)), y = int(random() % unsigned(h));
            region.Add({x, y, x + 1 + int(random() % 120), y + 1 + int(random() % 80)});
        }
        std::vector<tBandDraw> draws;
        for (int i = 0; i < 5; ++i) {
            const int x = int(random() % unsigned(w)), y = int(random() % unsigned(h));
            draws.push_back({{x, y, x + 50, y + 50}, i == 0, double(random() % 5000)});
        }
        const size_t maxBands = 1 + random() % 8;
        const std::vector<tPixelRect> bands = region.Bands(maxBands, draws, {1, 3, 2000});
        SCOPED_TRACE(round);
        EXPECT_LE(bands.size(), maxBands);
        ExpectCoveredOnce(region, bands, w, h, tile);
    }
}

} // namespace
