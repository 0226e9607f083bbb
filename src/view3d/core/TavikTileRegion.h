// A part of the view kept as marked square tiles, and the few disjoint bands of the view that paint it
// at the least estimated cost.
#pragma once

#include "TavikFrustum.h"

#include <cstdint>
#include <vector>

// What painting one draw costs in a band: whether it reaches in (its cover meets the band, or its cover is
// unbounded), how many vertices it sends and how many pixels it may paint there (its cover within the band).
struct tBandDraw {
    tPixelRect Cover;
    bool Unbounded = false;
    double Vertices = 0;
};

// Estimated costs, in any unit: per pixel a draw may paint, per vertex sent, per draw.
struct tBandCosts {
    double Pixel = 1, Vertex = 0, Draw = 0;
};

// The estimated cost of painting the draws within Band.
double BandCost(const tPixelRect& Band, const std::vector<tBandDraw>& Draws, const tBandCosts& Costs);

class tTileRegion {
  public:
    // An empty region of a Width × Height view cut into tiles of TileSize pixels.
    tTileRegion(int Width, int Height, int TileSize = 32);

    // Marks every tile the rectangle reaches into (the part inside the view).
    void Add(const tPixelRect& Rect);
    // Marks every tile that the convex hull of the points, grown by Margin pixels, reaches into.
    void AddConvex(const std::vector<tScreenPoint>& Points, double Margin);
    void AddEverything();
    bool IsEmpty() const { return Marked == 0; }
    bool IsEverything() const { return Marked == Tiles.size(); }
    bool IsMarked(int Column, int Row) const { return Tiles[size_t(Row) * size_t(Columns) + size_t(Column)] != 0; }

    // At most MaxBands disjoint bands (rectangles, each across whole tile rows, clipped to the view) that
    // hold every marked tile, chosen so that painting the draws in each band (BandCost) costs least in all;
    // Cost, when given, receives that sum. Nothing (at no cost) when nothing is marked.
    std::vector<tPixelRect> Bands(size_t MaxBands, const std::vector<tBandDraw>& Draws, const tBandCosts& Costs,
                                  double* Cost = nullptr) const;

  private:
    void MarkRow(int Row, double Left, double Right);

    int Width, Height, Size, Columns, Rows;
    std::vector<uint8_t> Tiles; // row by row
    size_t Marked = 0;
};
