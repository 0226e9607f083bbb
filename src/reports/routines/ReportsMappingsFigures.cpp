// The object kinds of the translations and reflections with their slot symbols and their equations.
#include "ReportsMappingsFigures.h"

#include "TavikCategories.h"

namespace {

// clang-format off
constexpr std::array<tFigure, 19> kFigures{{
    {kCategoryPoint, 0, {"p"}, {""}},
    {kCategoryLinePointVector, 1, {"p", "v"}, {"", ""}},
    {kCategoryLinePointPoint, 2, {"p", "p"}, {"1", "2"}},
    {kCategorySegmentPointVector, 3, {"p", "v"}, {"", ""}},
    {kCategorySegmentPointPoint, 4, {"p", "p"}, {"1", "2"}},
    {kCategoryPlanePointVectorVector, 5, {"p", "v", "v"}, {"", "1", "2"}},
    {kCategoryPlanePointPointPoint, 6, {"p", "p", "p"}, {"1", "2", "3"}},
    {kCategoryPlanePointVector, 7, {"p", "n"}, {"", ""}},
    {kCategoryPlaneCoordinates, 8, {"a", "b", "c", "d"}, {"", "", "", ""}},
    {kCategorySpherePointRadius, 9, {"m", "r"}, {"", ""}},
    {kCategorySpherePointVector, 10, {"m", "v"}, {"", ""}},
    {kCategorySpherePointPoint, 11, {"m", "p"}, {"", ""}},
    {kCategoryConePointVectorLengthRadiusRadius, 12, {"p", "v", "h", "r", "r"}, {"", "", "", "1", "2"}},
    {kCategoryTrianglePointPointPoint, 13, {"p", "p", "p"}, {"1", "2", "3"}},
    {kCategoryTrianglePointVectorVector, 14, {"p", "v", "v"}, {"", "1", "2"}},
    {kCategoryQuadranglePointPointPointPoint, 15, {"p", "p", "p", "p"}, {"1", "2", "3", "4"}},
    {kCategoryQuadranglePointVectorVectorVector, 16, {"p", "v", "v", "v"}, {"", "1", "2", "3"}},
    {kCategoryCirclePointVectorRadius, 17, {"m", "n", "r"}, {"", "", ""}},
    {kCategoryCylinderPointVectorRadius, 18, {"p", "v", "r"}, {"", "", ""}},
}};
// clang-format on

// Scalars are printed as plain letters; points and directions as vectors.
bool IsScalarSlot(const tFigure& figure, int slot) {
    // Slots are numbered from 1, so slot 1 reads Letters[0]. The scalar letters are r, h and the a
    // to d of the coordinate-form plane. For example, the cone's slot 4 ("r") is scalar while its
    // slot 2 ("v") is a vector.
    const std::string_view letter = figure.Letters[static_cast<size_t>(slot - 1)];
    return letter == "r" || letter == "h" || letter == "a" || letter == "b" || letter == "c" || letter == "d";
}

// Pairs a slot's letter with its index, e.g. the three-point plane's slot 2 gives p with index
// "2"; an empty index prints no subscript.
tVectorSymbol Symbol(const tFigure& figure, int slot) {
    return {figure.Letters[static_cast<size_t>(slot - 1)], figure.Indices[static_cast<size_t>(slot - 1)]};
}

// "s₁ = value;   s₂ = value …" for the kinds without an equation of their own.
void SlotList(tCanvasReportProcedures& c, const tFigure& figure, const tFigureSlots& slots, int count,
              bool prime) {
    // Scalar slots print only the x component of their entry. A circle (count 3) gives m⃗ and n⃗
    // as vectors and r as a number, separated by semicolons.
    for (int slot = 1; slot <= count; ++slot) {
        if (slot > 1) c.PrintFormulaText(";     ");
        PrintSlotSymbol(c, figure, slot, prime);
        c.PrintFormulaText(" = ");
        const tVector3f& v = slots[static_cast<size_t>(slot - 1)];
        IsScalarSlot(figure, slot) ? c.PrintNumber(v.x) : c.PrintVector(v);
    }
}

// Whether the kind has a symbol form among the equation printers.
bool HasSymbolForm(std::string_view category) {
    // rfind(prefix, 0) == 0 is a starts-with test, so both triangle and both quadrangle kinds are
    // excluded. The eight excluded kinds get a numbers-only line in GivenFigure.
    return category != kCategoryPoint && category != kCategoryPlaneCoordinates &&
           category.rfind("TRIANGLE", 0) != 0 && category.rfind("QUADRANGLE", 0) != 0 &&
           category != kCategoryCirclePointVectorRadius &&
           category != kCategoryConePointVectorLengthRadiusRadius;
}

// Covers exactly the eleven kinds HasSymbolForm lets through; any other category prints nothing.
// The radius of the point-radius sphere and of the cylinder is passed as a plain "r", not as a
// slot symbol.
void PrintFigureSymbols(tCanvasReportProcedures& c, const tFigure& figure) {
    const std::string_view k = figure.Category;
    const auto S = [&](int slot) { return Symbol(figure, slot); };
    if (k == kCategoryLinePointVector)
        c.PrintEquation_LINE_PointVector(S(1), S(2), "lambda");
    else if (k == kCategoryLinePointPoint)
        c.PrintEquation_LINE_PointPoint(S(1), S(2), "lambda");
    else if (k == kCategorySegmentPointVector)
        c.PrintEquation_SEGMENT_PointVector(S(1), S(2), "lambda");
    else if (k == kCategorySegmentPointPoint)
        c.PrintEquation_SEGMENT_PointPoint(S(1), S(2), "lambda");
    else if (k == kCategoryPlanePointVectorVector)
        c.PrintEquation_PLANE_PointVectorVector(S(1), S(2), S(3), "lambda", "mu");
    else if (k == kCategoryPlanePointPointPoint)
        c.PrintEquation_PLANE_PointPointPoint(S(1), S(2), S(3), "lambda", "mu");
    else if (k == kCategoryPlanePointVector)
        c.PrintEquation_PLANE_PointVector(S(1), S(2));
    else if (k == kCategorySpherePointRadius)
        c.PrintEquation_SPHERE_PointRadius(S(1), "r", "");
    else if (k == kCategorySpherePointVector)
        c.PrintEquation_SPHERE_PointVector(S(1), S(2));
    else if (k == kCategorySpherePointPoint)
        c.PrintEquation_SPHERE_PointPoint(S(1), S(2));
    else if (k == kCategoryCylinderPointVectorRadius)
        c.PrintEquation_CYLINDER_PointVectorRadius(S(1), S(2), "r", "");
}

} // namespace

// A linear search over the 19 kinds. An unknown category yields nullptr, which the caller must
// test before using the figure.
const tFigure* FindFigure(std::string_view category) {
    for (const tFigure& figure : kFigures)
        if (figure.Category == category) return &figure;
    return nullptr;
}

// Scalars print as a plain letter, the rest as a vector letter. prime appends an apostrophe, e.g.
// p⃗₁' for an image's first point.
void PrintSlotSymbol(tCanvasReportProcedures& c, const tFigure& figure, int slot, bool prime) {
    const tVectorSymbol s = Symbol(figure, slot);
    IsScalarSlot(figure, slot) ? c.PrintFormulaText(s.Letter) : c.PrintVectorLetter(s.Letter);
    if (!s.Index.empty()) c.PrintIndex(s.Index);
    if (prime) c.PrintFormulaText("'");
}

// Scalar slots enter as the x component of their entry. prime reaches only the SlotList kinds
// (point, circle and cone with 1, 3 and 5 slots), not the equation printers. An unknown category
// prints nothing.
void PrintFigureNumbers(tCanvasReportProcedures& c, const tFigure& figure, const tFigureSlots& s,
                        bool prime) {
    const std::string_view k = figure.Category;
    if (k == kCategoryPoint)
        SlotList(c, figure, s, 1, prime);
    else if (k == kCategoryLinePointVector)
        c.PrintEquation_LINE_PointVector(s[0], s[1], "lambda");
    else if (k == kCategoryLinePointPoint)
        c.PrintEquation_LINE_PointPoint(s[0], s[1], "lambda");
    else if (k == kCategorySegmentPointVector)
        c.PrintEquation_SEGMENT_PointVector(s[0], s[1], "lambda");
    else if (k == kCategorySegmentPointPoint)
        c.PrintEquation_SEGMENT_PointPoint(s[0], s[1], "lambda");
    else if (k == kCategoryPlanePointVectorVector)
        c.PrintEquation_PLANE_PointVectorVector(s[0], s[1], s[2], "lambda", "mu");
    else if (k == kCategoryPlanePointPointPoint)
        c.PrintEquation_PLANE_PointPointPoint(s[0], s[1], s[2], "lambda", "mu");
    else if (k == kCategoryPlanePointVector)
        c.PrintEquation_PLANE_PointVector(s[0], s[1]);
    else if (k == kCategoryPlaneCoordinates)
        c.PrintEquation_PLANE_Coordinates(s[0].x, s[1].x, s[2].x, s[3].x);
    else if (k == kCategorySpherePointRadius)
        c.PrintEquation_SPHERE_PointRadius(s[0], s[1].x);
    else if (k == kCategorySpherePointVector)
        c.PrintEquation_SPHERE_PointVector(s[0], s[1]);
    else if (k == kCategorySpherePointPoint)
        c.PrintEquation_SPHERE_PointPoint(s[0], s[1]);
    else if (k == kCategoryTrianglePointPointPoint)
        c.PrintEquation_TRIANGLE_PointPointPoint(s[0], s[1], s[2]);
    else if (k == kCategoryTrianglePointVectorVector)
        c.PrintEquation_TRIANGLE_PointVectorVector(s[0], s[1], s[2]);
    else if (k == kCategoryQuadranglePointPointPointPoint)
        c.PrintEquation_QUADRANGLE_PointPointPointPoint(s[0], s[1], s[2], s[3]);
    else if (k == kCategoryQuadranglePointVectorVectorVector)
        c.PrintEquation_QUADRANGLE_PointVectorVectorVector(s[0], s[1], s[2], s[3]);
    else if (k == kCategoryCylinderPointVectorRadius)
        c.PrintEquation_CYLINDER_PointVectorRadius(s[0], s[1], s[2].x);
    else if (k == kCategoryCirclePointVectorRadius)
        SlotList(c, figure, s, 3, prime);
    else if (k == kCategoryConePointVectorLengthRadiusRadius)
        SlotList(c, figure, s, 5, prime);
}

// Kinds with a symbol form go through SymbolsThenNumbers with both printers; the rest get one
// equation line with the label, if any, followed by the numbers.
void GivenFigure(tReportContext& report, std::string_view label, const tFigure& figure,
                 const tFigureSlots& slots) {
    tCanvasReportProcedures& c = report.Canvas;
    // The lambda captures by reference, so it must run while c, figure and slots are alive, which
    // both branches below do.
    const auto numbers = [&] { PrintFigureNumbers(c, figure, slots); };
    if (HasSymbolForm(figure.Category)) {
        report.SymbolsThenNumbers(
            label, [&] { PrintFigureSymbols(c, figure); }, numbers);
        return;
    }
    report.Line(tLineKind::EQN);
    // An empty label leaves the numbers without a prefix.
    if (!label.empty()) c.PrintFormulaText(std::string(label) + ":  ");
    numbers();
}
