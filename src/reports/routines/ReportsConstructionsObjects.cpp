// The reports of the vector between two points, the lines, segments and planes through given objects, and the
// triangles and quadrangles: the given objects, the step that turns them into the result's slots, and the
// result's equation in symbols and numbers from the slots the engine wrote.
#include "ReportsConstructions.h"
#include "ReportsConstructionsCommon.h"

#include "TavikCategories.h"

#include <array>

using namespace objectreports;

namespace {

// "<letter>⃗ = <a> ± <b>" in symbols for SumLine.
std::function<void()> Symbols(tCanvasReportProcedures& c, std::string_view letter, std::string_view index,
                              std::string_view a, std::string_view aIndex, bool minus, std::string_view b,
                              std::string_view bIndex) {
    // The string_views are captured by value but still refer to the caller's characters, so those
    // must still exist when the returned function runs; the string literals every caller here
    // passes do. The canvas is captured by reference.
    return [&c, letter, index, a, aIndex, minus, b, bIndex] {
        PrintVectorSymbol(c, letter, index);
        c.PrintFormulaText(" = ");
        PrintVectorSymbol(c, a, aIndex);
        c.PrintFormulaText(minus ? " - " : " + ");
        PrintVectorSymbol(c, b, bIndex);
    };
}

// A plane of the result's category from the object's own slots: symbols ⇔ numbers (the coordinate form has
// numbers only).
void ResultPlane(tReportContext& report, std::string_view pointIndex) {
    tCanvasReportProcedures& c = report.Canvas;
    // The form is chosen by the category of the object being reported, not by the categories of
    // its inputs.
    const std::string category = report.Objects().GetCategory(report.ObjectName());
    // All four own slots are read up front, even for forms that use only two or three of them.
    const tVector3f s1 = report.Own(1), s2 = report.Own(2), s3 = report.Own(3), s4 = report.Own(4);
    if (category == kCategoryPlanePointPointPoint) {
        report.SymbolsThenNumbers(
            "E",
            [&] {
                c.PrintEquation_PLANE_PointPointPoint({"p", "1"}, {"p", "2"}, {"p", "3"}, "lambda", "mu");
            },
            [&] { c.PrintEquation_PLANE_PointPointPoint(s1, s2, s3, "lambda", "mu"); });
    } else if (category == kCategoryPlanePointVectorVector) {
        report.SymbolsThenNumbers(
            "E",
            [&] {
                // `pointIndex` decides whether the point's symbol is p⃗₁ or a bare p⃗. The caller
                // chooses it to match the givens it printed.
                c.PrintEquation_PLANE_PointVectorVector({"p", pointIndex}, {"v", "1"}, {"v", "2"}, "lambda",
                                                        "mu");
            },
            [&] { c.PrintEquation_PLANE_PointVectorVector(s1, s2, s3, "lambda", "mu"); });
    } else if (category == kCategoryPlanePointVector) {
        report.SymbolsThenNumbers(
            "E",
            [&] {
                c.PrintEquation_PLANE_PointVector(tVectorSymbol{"p", pointIndex}, tVectorSymbol{"n", ""});
            },
            [&] { c.PrintEquation_PLANE_PointVector(s1, s2); });
    } else {
        // Any other category is printed as the coordinate form, with the x components of slots 1
        // to 4 as its four coefficients. This form has no symbol line.
        report.Line(tLineKind::EQNSingle);
        c.PrintFormulaText("E:  ");
        c.PrintEquation_PLANE_Coordinates(s1.x, s2.x, s3.x, s4.x);
    }
}

// ---- The planes, one row per description

// The fixed opening of the plane through a vector and a line given by two points, which has no number.
constexpr char kPlaneVectorLinePointPointOpening[] =
    "Es soll eine Ebene über die folgende Gerade und einen zusätzlichen Richtungsvektor erstellt werden:";

// Each row pairs a description with the number of its opening text and the body that prints the
// rest of the report. Report_Plane runs the first row whose description matches.
struct tPlaneRow {
    std::string_view Description;
    int Opening; // 0: the fixed sentence above
    void (*Body)(tReportContext& report);
};

void PlaneThroughPoints(tReportContext& report) {
    // Inputs 1 to 3 become p⃗₁ to p⃗₃, in that order.
    for (int k = 1; k <= 3; ++k) VectorGiven(report, "p", std::to_string(k), report.Input(k, 1));
    report.Text(1401);
    ResultPlane(report, "1");
}

void PlanePointVectors(tReportContext& report) {
    VectorGiven(report, "p", "1", report.Input(1, 1));
    VectorGiven(report, "v", "1", report.Input(2, 1));
    VectorGiven(report, "v", "2", report.Input(3, 1));
    report.Text(1401);
    ResultPlane(report, "1");
}

void PlanePointNormal(tReportContext& report) {
    VectorGiven(report, "p", "", report.Input(1, 1));
    VectorGiven(report, "n", "", report.Input(2, 1));
    report.Text(1405);
    ResultPlane(report, "");
}

// The second direction is the vector from the line's point to the given point.
void PlanePointLinePointVector(tReportContext& report) {
    // The line is the second input and the point is the first.
    const tReportLineForm line = report.LineForm(2);
    VectorGiven(report, "q", "", report.Input(1, 1));
    PointVectorLine(report, "G", line.P, line.v, false, "1");
    report.Text(1406);
    // The symbols read v⃗₂ = q⃗ − p⃗₁, and the numbers are the given point minus the line's point.
    // The printed result is the engine's slot 3. For example, q=(5,1,0) and p₁=(1,1,1) give
    // (4,0,−1).
    SumLine(report, Symbols(report.Canvas, "v", "2", "q", "", true, "p", "1"), report.Input(1, 1), true,
            line.P, report.Own(3));
    report.Text(1401);
    ResultPlane(report, "1");
}

// The line's two points and the given point are the plane's three points.
void PlanePointLinePointPoint(tReportContext& report) {
    const tReportLineForm line = report.LineForm(2);
    VectorGiven(report, "p", "3", report.Input(1, 1));
    // The line's two points are shown as p⃗₁ and p⃗₂, so the given point printed above as p⃗₃
    // completes the plane's three points.
    TwoPointLine(report, "G", line.P, line.P2, false);
    report.Text(1407);
    ResultPlane(report, "1");
}

void PlaneVectorLinePointVector(tReportContext& report) {
    const tReportLineForm line = report.LineForm(2);
    // The line's direction is shown as v⃗₁, and the given vector, printed next, is v⃗₂.
    PointVectorLine(report, "G", line.P, line.v, false, "1");
    VectorGiven(report, "v", "2", report.Input(1, 1));
    report.Text(1409);
    ResultPlane(report, "1");
}

// A third point: the line's first point moved by the vector.
void PlaneVectorLinePointPoint(tReportContext& report) {
    const tReportLineForm line = report.LineForm(2);
    TwoPointLine(report, "G", line.P, line.P2, false);
    VectorGiven(report, "v", "", report.Input(1, 1));
    report.Text(1410);
    // The symbols read p⃗₃ = p⃗₁ + v⃗. For example, p₁=(1,0,0) and v=(0,2,0) give (1,2,0), while
    // the printed result is taken from the engine's slot 3.
    SumLine(report, Symbols(report.Canvas, "p", "3", "p", "1", false, "v", ""), line.P, false,
            report.Input(1, 1), report.Own(3));
    report.Text(1411);
    ResultPlane(report, "1");
}

// a, b, c and d from the variables and distances in their sorted order.
void PlaneFromNumbers(tReportContext& report) {
    // The x components of inputs 1 to 4 are printed in order as a, b, c and d.
    static constexpr std::array<std::string_view, 4> kNames = {"a", "b", "c", "d"};
    for (int k = 1; k <= 4; ++k)
        ScalarGiven(report, kNames[static_cast<size_t>(k - 1)], report.Input(k, 1).x);
    report.Text(1413);
    ResultPlane(report, "");
}

// clang-format off
constexpr std::array kPlaneRows = std::to_array<tPlaneRow>({
    {"CONSTRUCTION:PLANE_BY_POINT_&_POINT_&_POINT", 1400, PlaneThroughPoints},
    {"CONSTRUCTION:PLANE_BY_POINT_&_VECTOR_&_VECTOR", 1402, PlanePointVectors},
    {"CONSTRUCTION:PLANE_BY_POINT_&_VECTOR", 1403, PlanePointNormal},
    {"CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", 1404, PlanePointLinePointVector},
    {"CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_POINT)", 1404, PlanePointLinePointPoint},
    {"CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", 1408, PlaneVectorLinePointVector},
    {"CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", 0, PlaneVectorLinePointPoint},
    {"CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_VARIABLE", 1412, PlaneFromNumbers},
    {"CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_DISTANCE", 1412, PlaneFromNumbers},
    {"CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_DISTANCE_&_DISTANCE", 1412, PlaneFromNumbers},
    {"CONSTRUCTION:PLANE_BY_VARIABLE_&_DISTANCE_&_DISTANCE_&_DISTANCE", 1412, PlaneFromNumbers},
    {"CONSTRUCTION:PLANE_BY_DISTANCE_&_DISTANCE_&_DISTANCE_&_DISTANCE", 1412, PlaneFromNumbers},
});
// clang-format on

// ---- Triangles and quadrangles

void TriangleResult(tReportContext& report) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_TRIANGLE_PointPointPoint(report.Own(1), report.Own(2), report.Own(3));
}

void QuadrangleResult(tReportContext& report, bool vectors) {
    report.Line(tLineKind::EQN);
    // `vectors` picks the point-and-three-directions form over the four-point form. Both read own
    // slots 1 to 4.
    vectors ? report.Canvas.PrintEquation_QUADRANGLE_PointVectorVectorVector(report.Own(1), report.Own(2),
                                                                             report.Own(3), report.Own(4))
            : report.Canvas.PrintEquation_QUADRANGLE_PointPointPointPoint(report.Own(1), report.Own(2),
                                                                          report.Own(3), report.Own(4));
}

void GivenSegment(tReportContext& report, std::string_view label, const tReportLineForm& line,
                  std::string_view index) {
    // A given segment is always printed in segment form, with lambda as its parameter.
    report.GivenLine(label, line, index, "lambda", true);
}

} // namespace

void Report_VectorByPoints(tReportContext& report) {
    // Write-back comes before the fit check, so it runs whether or not anything is printed. Every
    // report below starts the same way.
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f P = report.Input(1, 1), Q = report.Input(2, 1);
    report.Text(1100);
    VectorGiven(report, "P", "", P);
    VectorGiven(report, "Q", "", Q);
    report.Text(1101);
    report.Line(tLineKind::EQN);
    // "PQ" is printed as one vector letter for the difference vector.
    c.PrintVectorLetter("PQ");
    c.PrintFormulaText(" = ");
    PrintVectorSymbol(c, "Q");
    c.PrintFormulaText(" - ");
    PrintVectorSymbol(c, "P");
    c.PrintFormulaText("  =  ");
    // Q − P is only written out here; the difference is never computed. The next line prints the
    // engine's slot 1 as the result.
    c.PrintVector(Q);
    c.PrintFormulaText(" - ");
    c.PrintVector(P);
    report.Line(tLineKind::EQN);
    c.PrintEquation_VECTOR("PQ", "", report.Own(1));
}

void Report_LineOrSegment(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    const std::string_view description = report.Description();
    // The description's prefix tells a segment from a line. The suffix "_POINT_&_POINT" selects
    // the two-point form, and anything else is read as point and direction.
    const bool segment = description.starts_with("CONSTRUCTION:SEGMENT_");
    const bool twoPoints = description.ends_with("_POINT_&_POINT");
    // The text numbers work from a base: the base itself opens the two-point form, base+2 opens
    // the point-direction form, and base+1 comes before the result. For example, a point-direction
    // segment prints 1302 and then 1301.
    const int block = segment ? 1300 : 1200;
    const std::string_view label = segment ? "S" : "G";
    report.Text(twoPoints ? block : block + 2);
    if (twoPoints) {
        VectorGiven(report, "p", "1", report.Input(1, 1));
        VectorGiven(report, "p", "2", report.Input(2, 1));
    } else {
        VectorGiven(report, "p", "", report.Input(1, 1));
        VectorGiven(report, "v", "", report.Input(2, 1));
    }
    report.Text(block + 1);
    // The result's equation is built from own slots 1 and 2, not from the inputs.
    twoPoints ? TwoPointLine(report, label, report.Own(1), report.Own(2), segment)
              : PointVectorLine(report, label, report.Own(1), report.Own(2), segment);
}

void Report_Plane(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    // The search is linear, and the first matching row prints and returns. A description that
    // matches no row prints nothing. Five descriptions share PlaneFromNumbers.
    for (const tPlaneRow& row : kPlaneRows) {
        if (row.Description != report.Description()) continue;
        if (row.Opening != 0) {
            report.Text(row.Opening);
        } else {
            report.Line(tLineKind::Text);
            report.Canvas.PrintText(kPlaneVectorLinePointPointOpening);
        }
        row.Body(report);
        return;
    }
}

void Report_Triangle(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const std::string_view description = report.Description();
    // Two descriptions are matched by name. Any other description that passes the fit check is
    // handled as a point and a segment.
    if (description == "CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT") {
        report.Text(1500);
        // The corners are printed from the object's own slots, not from its inputs.
        PointGiven(report, "A", report.Own(1));
        PointGiven(report, "B", report.Own(2));
        PointGiven(report, "C", report.Own(3));
    } else if (description == "CONSTRUCTION:TRIANGLE_BY_POINT_&_VECTOR_&_VECTOR") {
        report.Text(1501);
        VectorGiven(report, "p", "", report.Input(1, 1));
        VectorGiven(report, "v", "1", report.Input(2, 1));
        VectorGiven(report, "v", "2", report.Input(3, 1));
        report.Text(1502);
        report.Line(tLineKind::EQN);
        // The result uses own slots 1 to 3 in point-direction-direction form.
        c.PrintEquation_TRIANGLE_PointVectorVector(report.Own(1), report.Own(2), report.Own(3));
    } else {
        // A point and a segment: the point and both ends of the segment are the corners.
        const tReportLineForm segment = report.LineForm(2);
        report.Text(1503);
        PointGiven(report, "P", report.Input(1, 1));
        GivenSegment(report, "S", segment, "");
        // A two-point segment already has both ends as points, so only text 1504 is printed.
        // Otherwise the third corner is shown as p⃗ + v⃗, with the engine's slot 3 as its value.
        if (segment.TwoPoints) {
            report.Text(1504);
        } else {
            report.Text(1505);
            SegmentEnd(report, "C", "c", "", segment, report.Own(3));
        }
        report.Text(1506);
        TriangleResult(report);
    }
}

void Report_Quadrangle(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const std::string_view description = report.Description();
    if (description == "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_POINT_&_POINT") {
        report.Text(1600);
        QuadrangleResult(report, false);
    } else if (description == "CONSTRUCTION:QUADRANGLE_BY_POINT_&_VECTOR_&_VECTOR_&_VECTOR") {
        report.Text(1601);
        VectorGiven(report, "p", "", report.Input(1, 1));
        // Inputs 2 to 4 are shown as v⃗₁ to v⃗₃, since the index printed is k−1.
        for (int k = 2; k <= 4; ++k) VectorGiven(report, "v", std::to_string(k - 1), report.Input(k, 1));
        report.Text(1602);
        QuadrangleResult(report, true);
    } else if (description == "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)") {
        report.Text(1603);
        report.Line(tLineKind::EQN);
        // The given triangle's three slots are all taken from input 2.
        c.PrintEquation_TRIANGLE_PointPointPoint(report.Input(2, 1), report.Input(2, 2), report.Input(2, 3));
        PointGiven(report, "D", report.Input(1, 1));
        report.Text(1604);
        // Text 1604 and text 1602 follow each other with no formula between them.
        report.Text(1602);
        QuadrangleResult(report, false);
    } else if (description == "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)") {
        // The third direction runs from the triangle's point to the given point.
        report.Text(1603);
        report.Line(tLineKind::EQN);
        c.PrintEquation_TRIANGLE_PointVectorVector(report.Input(2, 1), report.Input(2, 2),
                                                   report.Input(2, 3));
        PointGiven(report, "Q", report.Input(1, 1));
        report.Text(1605);
        // The symbols read v⃗₃ = q⃗ − p⃗, and the numbers are input 1 minus the triangle's point
        // (input 2, slot 1). The result printed is the engine's slot 4.
        SumLine(report, Symbols(c, "v", "3", "q", "", true, "p", ""), report.Input(1, 1), true,
                report.Input(2, 1), report.Own(4));
        report.Text(1602);
        QuadrangleResult(report, true);
    } else if (description == "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT") {
        // Here the segment is the third input, after two points.
        const tReportLineForm segment = report.LineForm(3);
        report.Text(1607);
        PointGiven(report, "A", report.Input(1, 1));
        PointGiven(report, "B", report.Input(2, 1));
        GivenSegment(report, "S", segment, "");
        report.Text(1608);
        report.Text(1606);
        // Corner C is own slot 3, printed as a point. Corner D is shown as the end of the segment,
        // with own slot 4 as its value.
        PointGiven(report, "C", report.Own(3));
        SegmentEnd(report, "D", "d", "", segment, report.Own(4));
        report.Text(1602);
        QuadrangleResult(report, false);
    } else {
        // The remaining description takes two segments, as inputs 1 and 2. Corners A and B belong
        // to the first segment and C and D to the second; the indices 1 and 2 keep their symbols
        // apart.
        const tReportLineForm first = report.LineForm(1), second = report.LineForm(2);
        report.Text(1609);
        GivenSegment(report, "S₁", first, "1");
        GivenSegment(report, "S₂", second, "2");
        report.Text(1606);
        PointGiven(report, "A", report.Own(1));
        SegmentEnd(report, "B", "b", "1", first, report.Own(2));
        PointGiven(report, "C", report.Own(3));
        SegmentEnd(report, "D", "d", "2", second, report.Own(4));
        report.Text(1602);
        QuadrangleResult(report, false);
    }
}
