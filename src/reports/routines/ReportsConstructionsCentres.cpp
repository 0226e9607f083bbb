// The reports of the centres (segments, triangles, quadrangles, spheres, circles) and of the vector
// operations (norm vector, scaled vector, arrow apex, sum, cross product).
#include "ReportsConstructions.h"
#include "ReportsConstructionsCommon.h"

#include "TavikCategories.h"

#include <array>
#include <string>

using namespace objectreports;

namespace {

// "<fraction> · ( a + b + … )" in numbers or symbols: the mean of the corners or a share of the directions.
void FractionTimesSum(tCanvasReportProcedures& c, std::string_view denominator, int terms,
                      const std::function<void(int term)>& printTerm) {
    // Prints "1/denominator · ( t₀ + t₁ + … )", with printTerm called for k = 0 … terms−1. For
    // terms 3 this gives "1/3 · ( a⃗ + b⃗ + c⃗ )".
    c.PrintFraction("1", denominator);
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintFormulaText("( ");
    for (int k = 0; k < terms; ++k) {
        // The plus sign goes before every term except the first, so no trailing sign is left.
        if (k > 0) c.PrintFormulaText(" + ");
        printTerm(k);
    }
    c.PrintFormulaText(" )");
}

void CentreSymbol(tCanvasReportProcedures& c) {
    PrintVectorSymbol(c, "m");
    c.PrintFormulaText(" = ");
}

// m⃗ = p⃗₁ + ½ · ( p⃗₂ − p⃗₁ ) for a segment by two points.
void SegmentPointPoint(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f A = report.Input(1, 1), B = report.Input(1, 2);
    TwoPointLine(report, "S", A, B, true);
    report.Text(2101);
    report.Line(tLineKind::EQN);
    CentreSymbol(c);
    PrintVectorSymbol(c, "p", "1");
    c.PrintFormulaText(" + ");
    c.PrintFraction("1", "2");
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintFormulaText("( ");
    PrintVectorSymbol(c, "p", "2");
    c.PrintFormulaText(" - ");
    PrintVectorSymbol(c, "p", "1");
    c.PrintFormulaText(" )  =  ");
    c.PrintVector(A);
    c.PrintFormulaText(" + ");
    c.PrintFraction("1", "2");
    c.PrintFormulaText(" ");
    c.PrintDot();
    // In the number form the difference is enclosed in square brackets, and the symbol form above
    // in round ones.
    c.PrintLeftSquareBracket();
    c.PrintVector(B);
    c.PrintFormulaText(" - ");
    c.PrintVector(A);
    c.PrintRightSquareBracket();
}

// m⃗ = p⃗ + ½ · v⃗ for a segment by a point and a direction.
void SegmentPointVector(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f P = report.Input(1, 1), v = report.Input(1, 2);
    PointVectorLine(report, "S", P, v, true);
    report.Text(2104);
    report.Line(tLineKind::EQN);
    CentreSymbol(c);
    PrintVectorSymbol(c, "p");
    c.PrintFormulaText(" + ");
    c.PrintFraction("1", "2");
    c.PrintFormulaText(" ");
    c.PrintDot();
    PrintVectorSymbol(c, "v");
    c.PrintFormulaText("  =  ");
    c.PrintVector(P);
    c.PrintFormulaText(" + ");
    c.PrintFraction("1", "2");
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintVector(v);
}

// The mean of the n corners a⃗, b⃗, … of a triangle or quadrangle given by its corners.
void MeanOfCorners(tReportContext& report, int corners, int step) {
    tCanvasReportProcedures& c = report.Canvas;
    // Four letters cover the corner counts 3 and 4 that the rows below pass in.
    static constexpr std::array<std::string_view, 4> kLetters = {"a", "b", "c", "d"};
    report.Line(tLineKind::EQN);
    // Only corners == 3 picks the triangle; any other count prints the quadrangle with four
    // inputs.
    corners == 3
        ? c.PrintEquation_TRIANGLE_PointPointPoint(report.Input(1, 1), report.Input(1, 2), report.Input(1, 3))
        : c.PrintEquation_QUADRANGLE_PointPointPointPoint(report.Input(1, 1), report.Input(1, 2),
                                                          report.Input(1, 3), report.Input(1, 4));
    report.Text(step);
    report.Line(tLineKind::EQN);
    // The denominator is the corner count, so a triangle prints 1/3 and a quadrangle 1/4.
    const std::string denominator = std::to_string(corners);
    CentreSymbol(c);
    FractionTimesSum(c, denominator, corners,
                     [&](int k) { PrintVectorSymbol(c, kLetters[static_cast<size_t>(k)]); });
    c.PrintFormulaText("  =  ");
    // Term k prints input k+1 of entry 1, the same corners the line above printed.
    FractionTimesSum(c, denominator, corners, [&](int k) { c.PrintVector(report.Input(1, k + 1)); });
}

// p⃗ + 1/n · ( v⃗₁ + … ) for a triangle or quadrangle given by a point and its directions.
void PointPlusShareOfDirections(tReportContext& report, int corners, int step) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f P = report.Input(1, 1);
    report.Line(tLineKind::EQN);
    corners == 3 ? c.PrintEquation_TRIANGLE_PointVectorVector(P, report.Input(1, 2), report.Input(1, 3))
                 : c.PrintEquation_QUADRANGLE_PointVectorVectorVector(P, report.Input(1, 2),
                                                                      report.Input(1, 3), report.Input(1, 4));
    report.Text(step);
    report.Line(tLineKind::EQN);
    const std::string denominator = std::to_string(corners);
    CentreSymbol(c);
    PrintVectorSymbol(c, "p");
    c.PrintFormulaText(" + ");
    // The point is the first input and the corners−1 directions follow it. A triangle gives p⃗ +
    // 1/3 · ( v⃗₁ + v⃗₂ ); a quadrangle gives p⃗ + 1/4 · ( v⃗₁ + v⃗₂ + v⃗₃ ).
    FractionTimesSum(c, denominator, corners - 1,
                     [&](int k) { PrintVectorSymbol(c, "v", std::to_string(k + 1)); });
    c.PrintFormulaText("  =  ");
    c.PrintVector(P);
    c.PrintFormulaText(" + ");
    // The directions are inputs 2 … corners, so term k reads input k+2.
    FractionTimesSum(c, denominator, corners - 1, [&](int k) { c.PrintVector(report.Input(1, k + 2)); });
}

// Spheres and circles: the centre is part of the object's description.
void GivenCentre(tReportContext& report) {
    const std::string category = report.InputCategory(1);
    // A circle is shown as its centre m, normal n and radius r. Every other category goes to the
    // sphere printer with the first two inputs.
    if (category == kCategoryCirclePointVectorRadius) {
        VectorGiven(report, "m", "", report.Input(1, 1));
        VectorGiven(report, "n", "", report.Input(1, 2));
        ScalarGiven(report, "r", report.Input(1, 3).x);
    } else {
        GivenSphere(report, "K", category, report.Input(1, 1), report.Input(1, 2));
    }
    // Text 2113 follows the given object; Report_Center then prints M without the closing text
    // 2102.
    report.Text(2113);
}

// One row per centre description, with its opening text block and the routine that prints the
// given object and the formula.
struct tCentreRow {
    std::string_view Description;
    int Opening;
    // A plain function pointer, so the captureless lambdas in the table convert to it.
    // Report_Center also compares it with GivenCentre.
    void (*Body)(tReportContext& report);
};

// clang-format off
constexpr std::array kCentreRows = std::to_array<tCentreRow>({
    {"CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_POINT)", 2100, SegmentPointPoint},
    {"CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", 2103, SegmentPointVector},
    {"CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_POINT_POINT)", 2105, [](tReportContext& r) { MeanOfCorners(r, 3, 2106); }},
    {"CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_VECTOR_VECTOR)", 2107, [](tReportContext& r) { PointPlusShareOfDirections(r, 3, 2106); }},
    {"CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_POINT_POINT_POINT)", 2108, [](tReportContext& r) { MeanOfCorners(r, 4, 2109); }},
    {"CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", 2110, [](tReportContext& r) { PointPlusShareOfDirections(r, 4, 2111); }},
    {"CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)", 2112, GivenCentre},
    {"CONSTRUCTION:CENTER_OF_SPHERE_(POINT_VECTOR)", 2112, GivenCentre},
    {"CONSTRUCTION:CENTER_OF_SPHERE_(POINT_POINT)", 2112, GivenCentre},
    {"CONSTRUCTION:CENTER_OF_CIRCLE_(POINT_VECTOR_RADIUS)", 2112, GivenCentre},
});
// clang-format on

} // namespace

// WriteBack runs before the inputs are checked, so it happens even when nothing is printed after
// it. Only the first row with a matching description is used; a description without a row prints
// nothing.
void Report_Center(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    for (const tCentreRow& row : kCentreRows) {
        if (row.Description != report.Description()) continue;
        report.Text(row.Opening);
        row.Body(report);
        // Spheres and circles take their centre over as it stands; the others close with the computed one.
        if (row.Body != GivenCentre) report.Text(2102);
        // M is the object's own result slot, not a value computed in this report.
        PointGiven(report, "M", report.Own(1));
        return;
    }
}

// The report prints v⃗₀ = 1/|v⃗| · v⃗ in symbols and then in numbers, and ends with the stored
// result.
void Report_NormVector(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f v = report.Input(1, 1);
    report.Text(2200);
    VectorGiven(report, "v", "", v);
    report.Text(2201);
    report.Line(tLineKind::EQN);
    PrintVectorSymbol(c, "v", "0");
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintFormulaText("1");
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintFormulaText("| ");
    PrintVectorSymbol(c, "v");
    c.PrintFormulaText(" |");
    c.EndDenominator();
    c.PrintFormulaText(" ");
    c.PrintDot();
    PrintVectorSymbol(c, "v");
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintFormulaText("1");
    c.EndNumerator();
    c.BeginDenominator();
    // The length is printed as the root of the squared components of v, as the denominator of the
    // fraction.
    report.RootOfSquares(v);
    c.EndDenominator();
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintVector(v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(report.Own(1));
}

void Report_ScaleVector(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f v = report.Input(1, 1);
    // The scalar is the x component of entry 2's first input.
    const double s = report.Input(2, 1).x;
    report.Text(2300);
    VectorGiven(report, "v", "", v);
    ScalarGiven(report, "s", s);
    report.Text(2301);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("s ");
    c.PrintDot();
    PrintVectorSymbol(c, "v");
    c.PrintFormulaText("  =  ");
    // A negative factor is bracketed so that it reads as a factor next to the dot.
    c.PrintNumberWithBracketsIfNegative(s);
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintVector(v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(report.Own(1));
}

void Report_ArrowApex(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    // Both the vector and the start point come from entry 1: the vector is input 1 and the start
    // is input 2. They are shown start first, as in x⃗ = p⃗ + v⃗.
    const tVector3f v = report.Input(1, 1), start = report.Input(1, 2);
    report.Text(2400);
    VectorGiven(report, "p", "", start);
    VectorGiven(report, "v", "", v);
    report.Text(2401);
    // SumLine receives the symbol part as a callable and the numbers to add. Its sum is the stored
    // result Own(1), not one added up here.
    SumLine(
        report,
        [&] {
            PrintVectorSymbol(c, "x");
            c.PrintFormulaText(" = ");
            PrintVectorSymbol(c, "p");
            c.PrintFormulaText(" + ");
            PrintVectorSymbol(c, "v");
        },
        start, false, v, report.Own(1));
}

void Report_VectorAddition(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    // Each vector is the first input of its own entry, 1 and 2.
    const tVector3f v1 = report.Input(1, 1), v2 = report.Input(2, 1);
    report.Text(2500);
    VectorGiven(report, "v", "1", v1);
    VectorGiven(report, "v", "2", v2);
    report.Text(2501);
    SumLine(
        report,
        [&] {
            PrintVectorSymbol(c, "v", "1");
            c.PrintFormulaText(" + ");
            PrintVectorSymbol(c, "v", "2");
        },
        v1, false, v2, report.Own(1));
}

void Report_CrossProduct(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f v1 = report.Input(1, 1), v2 = report.Input(2, 1);
    report.Text(2600);
    VectorGiven(report, "v", "1", v1);
    VectorGiven(report, "v", "2", v2);
    report.Text(2601);
    report.Line(tLineKind::EQN);
    PrintVectorSymbol(c, "v", "1");
    c.PrintFormulaText(" × ");
    PrintVectorSymbol(c, "v", "2");
    c.PrintFormulaText("  =  ");
    // First the cross product is written out in symbols with the indices 1 and 2, then on its own
    // row with numbers.
    c.PrintCrossProduct("v", "v", "1", "2");
    report.Line(tLineKind::EQN);
    c.PrintEqual();
    c.PrintCrossProduct(v1, v2);
    c.PrintFormulaText("  =  ");
    // The final column is the object's stored result, not the numeric expansion printed above it.
    c.PrintVector(report.Own(1));
}
