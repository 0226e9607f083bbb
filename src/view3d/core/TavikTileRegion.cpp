// A part of the view kept as marked square tiles, and the few disjoint bands of the view that paint it
// at the least estimated cost.
#include "TavikTileRegion.h"

#include "TavikConvexHull.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Negative view sizes count as 0 and a tile size below 1 as 1. Columns and rows round up, so a 100
// × 70 view with 32-pixel tiles has 4 × 3 tiles, the last column and row only partly inside the
// view; every tile starts unmarked.
tTileRegion::tTileRegion(int ViewWidth, int ViewHeight, int TileSize)
    : Width(std::max(ViewWidth, 0)), Height(std::max(ViewHeight, 0)), Size(std::max(TileSize, 1)),
      Columns((Width + Size - 1) / Size), Rows((Height + Size - 1) / Size),
      Tiles(size_t(Columns) * size_t(Rows), 0) {}

// Marks the tiles of Row that hold any pixel x in [Left, Right]. The negated comparisons also turn
// away NaN bounds and the empty span (Left = +∞, Right = −∞) that AddConvex passes for a row its
// hull misses. Marked grows only for tiles not yet set, so IsEverything stays exact when tiles are
// marked twice.
void tTileRegion::MarkRow(int Row, double Left, double Right) {
    if (Row < 0 || Row >= Rows || !(Right >= 0) || !(Left < Width) || !(Left <= Right)) return;
    const int first = std::max(0, int(std::floor(Left / Size)));
    // Right is held below Width so a span running past the edge ends in the last column: Width
    // 100, Size 32, Right 500 gives floor(99.5 / 32) = 3.
    const int last = std::min(Columns - 1, int(std::floor(std::min(Right, double(Width) - 0.5) / Size)));
    for (int column = first; column <= last; ++column) {
        uint8_t& tile = Tiles[size_t(Row) * size_t(Columns) + size_t(column)];
        Marked += tile == 0;
        tile = 1;
    }
}

// Right and Bottom are exclusive, hence the − 1 for the last pixel: with Size 32, {10, 40, 70, 64}
// marks row 1 only (40 / 32 to 63 / 32), columns 0 to 2.
void tTileRegion::Add(const tPixelRect& Rect) {
    const tPixelRect r = Rect.Within({0, 0, Width, Height});
    if (r.IsEmpty()) return;
    for (int row = r.Top / Size; row <= (r.Bottom - 1) / Size; ++row) MarkRow(row, r.Left, r.Right - 1);
}

// Rows come from the hull's height grown by Margin; within each row the hull's x extent over the
// band, widened by Margin on both sides, gives the columns, so the marking is never narrower than
// the grown hull.
void tTileRegion::AddConvex(const std::vector<tScreenPoint>& Points, double Margin) {
    if (Points.empty()) return;
    const std::vector<tScreenPoint> hull = ConvexHull(Points);
    double top = hull[0].y, bottom = hull[0].y;
    for (const tScreenPoint& h : hull) top = std::min(top, h.y), bottom = std::max(bottom, h.y);
    top -= Margin;
    bottom += Margin;
    const int firstRow = std::max(0, int(std::floor(top / Size)));
    const int lastRow = std::min(Rows - 1, int(std::floor(bottom / Size)));
    for (int row = firstRow; row <= lastRow; ++row) {
        // The hull's extent across the row's band of pixels grown by the margin: its corners within the band
        // and where its edges cross the band's borders.
        const double y0 = double(row) * Size - Margin, y1 = double(row + 1) * Size + Margin;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        auto take = [&](double x) { left = std::min(left, x), right = std::max(right, x); };
        for (size_t i = 0; i < hull.size(); ++i) {
            const tScreenPoint& a = hull[i];
            const tScreenPoint& b = hull[(i + 1) % hull.size()];
            // A crossing needs the edge's ends strictly on opposite sides of the border; an end
            // lying on the border is taken here as a corner instead.
            if (a.y >= y0 && a.y <= y1) take(a.x);
            for (const double y : {y0, y1})
                if ((a.y - y) * (b.y - y) < 0) take(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        MarkRow(row, left - Margin, right + Margin);
    }
}

// Each draw meeting the band costs Draw + Vertex · Vertices + Pixel · its cover's area within the
// band; an unbounded draw counts the whole band. With the default costs a 64 × 32 cover inside the
// band adds 2048.
double BandCost(const tPixelRect& Band, const std::vector<tBandDraw>& Draws, const tBandCosts& Costs) {
    double cost = 0;
    for (const tBandDraw& d : Draws) {
        if (!d.Unbounded && !d.Cover.Meets(Band)) continue;
        const tPixelRect painted = d.Unbounded ? Band : d.Cover.Within(Band);
        cost += Costs.Draw + Costs.Vertex * d.Vertices +
                Costs.Pixel * double(painted.Right - painted.Left) * double(painted.Bottom - painted.Top);
    }
    return cost;
}

void tTileRegion::AddEverything() {
    std::fill(Tiles.begin(), Tiles.end(), uint8_t(1));
    // Keeps Marked equal to the tile count, which IsEverything compares against.
    Marked = Tiles.size();
}

std::vector<tPixelRect> tTileRegion::Bands(size_t MaxBands, const std::vector<tBandDraw>& Draws,
                                           const tBandCosts& Costs, double* Cost) const {
    std::vector<tPixelRect> bands;
    if (Cost) *Cost = 0;
    // An empty region or MaxBands 0 yields no bands at cost 0.
    if (IsEmpty() || MaxBands == 0) return bands;
    // The marked columns of each row (first, one past the last; first == end when none).
    std::vector<int> first(size_t(Rows), Columns), end(size_t(Rows), 0);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (IsMarked(column, row)) {
                first[size_t(row)] = std::min(first[size_t(row)], column);
                end[size_t(row)] = column + 1;
            }
    const tPixelRect view{0, 0, Width, Height};
    const auto marked = [&](int row) { return first[size_t(row)] < end[size_t(row)]; };
    auto bandOf = [&](int top, int bottom) { // rows top … bottom − 1, around their marked tiles
        int a = Columns, b = 0;
        for (int row = top; row < bottom; ++row)
            if (marked(row)) a = std::min(a, first[size_t(row)]), b = std::max(b, end[size_t(row)]);
        return tPixelRect{a * Size, top * Size, b * Size, bottom * Size}.Within(view);
    };
    auto cost = [&](const tPixelRect& band) { return BandCost(band, Draws, Costs); };
    // The region is not empty, so both loops stop at a marked row; the single band spans from the
    // first marked row to the last, unmarked rows between included.
    if (MaxBands == 1) {
        int top = 0, bottom = Rows;
        while (!marked(top)) ++top;
        while (!marked(bottom - 1)) --bottom;
        bands.push_back(bandOf(top, bottom));
        if (Cost) *Cost = cost(bands.back());
        return bands;
    }
    // best[k][r]: the least cost of rows 0 … r − 1 in at most k bands; a row without marks may stay out.
    const size_t kMax = std::min(MaxBands, size_t(Rows));
    const double none = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> best(kMax + 1, std::vector<double>(size_t(Rows) + 1, none));
    std::vector<std::vector<int>> from(kMax + 1, std::vector<int>(size_t(Rows) + 1, -1));
    // Bands whose top or bottom row is unmarked keep infinite cost and are never chosen.
    std::vector<std::vector<double>> bandCost(size_t(Rows), std::vector<double>(size_t(Rows) + 1, none));
    for (int top = 0; top < Rows; ++top)
        for (int bottom = top + 1; bottom <= Rows; ++bottom)
            // A band starts and ends at a marked row.
            if (marked(top) && marked(bottom - 1))
                bandCost[size_t(top)][size_t(bottom)] = cost(bandOf(top, bottom));
    // No rows cost nothing, whatever the band count, so best[k] is "at most k bands".
    for (size_t k = 0; k <= kMax; ++k) best[k][0] = 0;
    for (size_t k = 0; k <= kMax; ++k)
        for (int r = 1; r <= Rows; ++r) {
            double& b = best[k][size_t(r)];
            int& f = from[k][size_t(r)];
            // An unmarked row may be left out at the cost of the rows before it, with the same
            // number of bands.
            if (!marked(r - 1) && best[k][size_t(r - 1)] < b) {
                b = best[k][size_t(r - 1)];
                f = -2; // the row stays out
            }
            if (k == 0) continue;
            // Otherwise rows top … r − 1 form the last band after the best of rows 0 … top − 1 in
            // k − 1 bands. Example: rows 0 and 2 marked, row 1 not, two bands allowed: one band
            // over rows 0–2 competes with two one-row bands around the skipped row 1.
            for (int top = 0; top < r; ++top) {
                const double c = best[k - 1][size_t(top)] + bandCost[size_t(top)][size_t(r)];
                if (c < b) b = c, f = top;
            }
        }
    // Keeps kMax unless a smaller band count is strictly cheaper.
    size_t k = kMax;
    for (size_t j = 1; j <= kMax; ++j)
        if (best[j][size_t(Rows)] < best[k][size_t(Rows)]) k = j;
    if (Cost) *Cost = best[k][size_t(Rows)];
    // Walks the choices back from the last row: −2 skips a row, any other value ends a band at r
    // and continues above it with one band fewer; bands come out bottom first, hence the reverse.
    for (int r = Rows; r > 0;) {
        const int f = from[k][size_t(r)];
        if (f == -2) {
            --r;
            continue;
        }
        bands.push_back(bandOf(f, r));
        r = f;
        --k;
    }
    std::reverse(bands.begin(), bands.end());
    return bands;
}
