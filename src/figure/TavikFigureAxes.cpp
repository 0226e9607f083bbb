// Squared paper and axes of a figure.
#include "TavikFigureAxes.h"

#include "TavikFigureBuilder.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPaperMm = 0.15;
constexpr double kAxisMm = 0.3;
constexpr double kTickMm = 1.0;        // half a tick's length
constexpr double kMarginMm = 3.0;      // axes stop this far inside the page
constexpr double kMinTickGapMm = 6.0;  // numbers closer than this take a larger step
constexpr double kSquareMm = 5.0;

void Lines(const tFigurePen& Pen, std::vector<tFigureShape>& Out, double Origin, double Step, bool Vertical) {
    const double extent = Vertical ? Pen.View.Width : Pen.View.Height;
    const double other = Vertical ? Pen.View.Height : Pen.View.Width;
    for (double k = std::ceil(-Origin / Step); Origin + k * Step <= extent; k += 1) {
        const double at = Origin + k * Step;
        tFigurePoint a{at, 0}, b{at, other};
        if (!Vertical) a = {0, at}, b = {other, at};
        AddPageLine(Pen, Out, a, b, kPaperMm);
    }
}

std::string Number(int i) {
    // A proper minus sign, as in print.
    return i < 0 ? "\u2212" + std::to_string(-i) : std::to_string(i);
}

} // namespace

void AddSquaredPaper(const tFigurePen& Pen, std::vector<tFigureShape>& Out) {
    // Squares of 5 mm on the page: two per unit in the Schrägbild at 100 %, lined up with the origin.
    const double step = Pen.Mm(kSquareMm);
    tFigurePoint origin{0, 0};
    if (Pen.View.Oblique)
        if (const auto o = Pen.View.Project({0, 0, 0})) origin = o->At;
    Lines(Pen, Out, origin.x, step, true);
    Lines(Pen, Out, origin.y, step, false);
}

void AddAxes(const tFigurePen& Pen, std::vector<tFigureShape>& Out, double HalfLength, int AxesDescription) {
    static const char* names[3] = {"x", "y", "z"};
    const double margin = Pen.Mm(kMarginMm);
    for (int axis = 0; axis < 3; ++axis) {
        tVector3f e{axis == 0 ? 1.f : 0.f, axis == 1 ? 1.f : 0.f, axis == 2 ? 1.f : 0.f};
        const Single h = static_cast<Single>(HalfLength);
        auto seg = Pen.View.ProjectSegment({-e.x * h, -e.y * h, -e.z * h}, {e.x * h, e.y * h, e.z * h});
        if (seg)
            seg = ClipSegmentToRect(seg->first, seg->second, margin, margin, Pen.View.Width - margin,
                                    Pen.View.Height - margin);
        if (!seg) continue;
        const tFigurePoint a = seg->first, b = seg->second;
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (!(len > Pen.Mm(kFigureHeadLengthMm))) continue;
        const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
        // The side of the axis its numbers and name go to: below a flat axis, left of a steep one.
        double nx = -uy, ny = ux;
        if (std::fabs(uy) < 0.5 ? ny < 0 : nx > 0) nx = -nx, ny = -ny;
        const double head = Pen.Mm(kFigureHeadLengthMm);
        AddPageLine(Pen, Out, a, {b.x - ux * head * 0.8, b.y - uy * head * 0.8}, kAxisMm);
        AddPageHead(Pen, Out, a, b);

        // Numbers on a step of 1, 2 or 5 times a power of ten that keeps them apart.
        const double perUnit = Pen.View.PixelsPerUnitAt({0, 0, 0}, e);
        if (perUnit > 0) {
            static const int steps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
            int step = steps[0];
            for (int s : steps) {
                step = s;
                if (s * perUnit >= Pen.Mm(kMinTickGapMm)) break;
            }
            for (int i = -static_cast<int>(HalfLength) / step * step; i <= HalfLength; i += step) {
                if (i == 0) continue;
                const auto p = Pen.View.Project({e.x * i, e.y * i, e.z * i});
                if (!p) continue;
                const double along = (p->At.x - a.x) * ux + (p->At.y - a.y) * uy;
                if (along < 0 || along > len - 2 * head) continue;
                const double t = Pen.Mm(kTickMm);
                AddPageLine(Pen, Out, {p->At.x - nx * t, p->At.y - ny * t}, {p->At.x + nx * t, p->At.y + ny * t},
                            kAxisMm);
                const double gap = Pen.Mm(kTickMm + kFigureNumberFontMm * 0.75);
                AddPageText(Pen, Out, {p->At.x + nx * gap, p->At.y + ny * gap + Pen.Mm(kFigureNumberFontMm) / 3},
                            Number(i), kFigureNumberFontMm, tFigureAnchor::Middle);
            }
        }
        const double gap = Pen.Mm(kFigureFontMm);
        const tFigurePoint at{b.x + nx * gap, b.y + ny * gap + Pen.Mm(kFigureFontMm) / 3};
        if (AxesDescription == 2) {
            AddPageText(Pen, Out, at, "x", kFigureFontMm, tFigureAnchor::Middle, std::to_string(axis + 1));
        } else {
            AddPageText(Pen, Out, at, names[axis], kFigureFontMm, tFigureAnchor::Middle);
        }
    }
}
