// The convex hull of points in a plane (any point type with x and y), by the monotone chain.
#pragma once

#include <algorithm>
#include <vector>

// Counter-clockwise in a frame whose y runs up (clockwise on a screen whose y runs down); collinear
// points dropped. Fewer than three points come back sorted.
template <typename tPoint> std::vector<tPoint> ConvexHull(std::vector<tPoint> P) {
    std::sort(P.begin(), P.end(), [](const tPoint& a, const tPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (P.size() < 3) return P;
    auto cross = [](const tPoint& o, const tPoint& a, const tPoint& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<tPoint> h(2 * P.size());
    size_t k = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], P[i]) <= 0) --k;
        h[k++] = P[i];
    }
    for (size_t i = P.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], P[i - 1]) <= 0) --k;
        h[k++] = P[i - 1];
    }
    h.resize(k - 1);
    return h;
}
