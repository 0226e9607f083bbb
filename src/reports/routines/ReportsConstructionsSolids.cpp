// The reports of the spheres (through a centre and a point, a vector or a radius, and through four points
// with the linear system of the general sphere equation), the cylinder and the circle.
#include "ReportsConstructions.h"
#include "ReportsConstructionsCommon.h"

#include "TavikCategories.h"

#include <cmath>
#include <utility>

using namespace objectreports;

namespace {

// The distance of two matrix rows in heights of the normal font.
constexpr double kMatrixRowSpacing = 1.47;

// "r = | <symbols> |  =  | col |  =  √(x² + y² + z²)  =  r" for the length of d; returns r.
double RadiusAsLength(tReportContext& report, const std::function<void()>& symbols, const tVector3f& d) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("r = | ");
    symbols();
    c.PrintFormulaText(" |  =  ");
    c.PrintABS();
    c.PrintVector(d);
    c.PrintABS();
    c.PrintFormulaText("  =  ");
    report.RootOfSquares(d);
    c.PrintFormulaText("  =  ");
    const double r = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    c.PrintNumber(r);
    return r;
}

// The sphere of the object's own slots in its category.
void ResultSphere(tReportContext& report) {
    GivenSphere(report, "K", report.Objects().GetCategory(report.ObjectName()), report.Own(1), report.Own(2));
}

// x² + y² + z² + A·x + B·y + C·z + D = 0.
void GeneralSphereEquation(tCanvasReportProcedures& c) {
    for (const char* square : {"x", "y", "z"}) {
        c.PrintFormulaText(square);
        c.PrintPower("2");
        c.PrintFormulaText(" + ");
    }
    for (const auto& [coefficient, unknown] :
         {std::pair{"A", "x"}, std::pair{"B", "y"}, std::pair{"C", "z"}}) {
        c.PrintFormulaText(std::string(coefficient) + " ");
        c.PrintDot();
        c.PrintFormulaText(std::string(unknown) + " + ");
    }
    c.PrintFormulaText("D = 0");
}

// The sphere through four points: the system for (D, A, B, C), its solution, centre and radius.
void SphereThroughFourPoints(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Text(1704);
    for (int k = 1; k <= 4; ++k) VectorGiven(report, "p", std::to_string(k), report.Input(k, 1));
    report.Text(1707);
    report.Line(tLineKind::EQNSingle);
    GeneralSphereEquation(c);

    // Row i: D + A·xᵢ + B·yᵢ + C·zᵢ = −(xᵢ² + yᵢ² + zᵢ²), as the engine sets it up.
    tGaussMatrix matrix = ClearGaussMatrix();
    for (int row = 1; row <= 4; ++row) {
        const tVector3f p = report.Input(row, 1);
        matrix.m(row, 1) = 1;
        matrix.m(row, 2) = p.x;
        matrix.m(row, 3) = p.y;
        matrix.m(row, 4) = p.z;
        matrix.m(row, 5) = static_cast<Single>(-(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z));
    }
    const tGaussMatrix triangulated = TriangulateGaussMatrix(matrix, 4, 5);
    // Each matrix has a fourth row below the three a formula line leaves room for, and taller brackets.
    report.Text(1708);
    report.Line(tLineKind::EQN);
    c.PrintEquation_MATRIX(matrix, 4, 5);
    ExtraSpace(report, kMatrixRowSpacing + 1);
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintEquation_MATRIX(triangulated, 4, 5);
    ExtraSpace(report, kMatrixRowSpacing + 1);

    const tGaussSolution solution = SolveGauss4x5(triangulated);
    if (solution.SolutionType != SOLUTION_UNIQUE) {
        report.Text(1711);
        return;
    }
    const tVector4f& constants = solution.SolutionConstants; // (D, A, B, C)
    report.Text(1709);
    ScalarGiven(report, "A", constants.g);
    ScalarGiven(report, "B", constants.b);
    ScalarGiven(report, "C", constants.a);
    ScalarGiven(report, "D", constants.r);

    // Centre and radius from completing the squares; the values are the ones the engine stored.
    const tVector3f m = report.Own(1);
    report.Text(1710);
    report.Line(tLineKind::EQN);
    PrintVectorSymbol(c, "m");
    c.PrintFormulaText(" = ");
    c.PrintFormulaText("-");
    c.PrintFraction("1", "2");
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintStringVector("A", "B", "C");
    c.PrintFormulaText("  =  ");
    c.PrintVector(m);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("r = ");
    c.BeginSqrt();
    PrintVectorSymbol(c, "m");
    c.PrintFormulaText(" ");
    c.PrintPower("2");
    c.PrintFormulaText(" - D");
    c.EndSqrt();
    c.PrintFormulaText("  =  ");
    c.BeginSqrt();
    c.PrintNumber(double(m.x) * m.x + double(m.y) * m.y + double(m.z) * m.z - double(constants.r));
    c.EndSqrt();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(report.Own(2).x);
    report.Text(1706);
    ResultSphere(report);
}

} // namespace

void Report_Sphere(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const std::string_view description = report.Description();
    const tVector3f m = report.Input(1, 1), given = report.Input(2, 1);
    double lengthRadius = 0; // the radius as a length, for a sphere given by a point or a vector
    if (description == "CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT") {
        SphereThroughFourPoints(report);
        return;
    }
    if (description == "CONSTRUCTION:SPHERE_BY_POINT_&_POINT") {
        report.Text(1700);
        VectorGiven(report, "m", "", m);
        VectorGiven(report, "p", "", given);
        report.Text(1701);
        lengthRadius = RadiusAsLength(
            report,
            [&] {
                PrintVectorSymbol(c, "p");
                c.PrintFormulaText(" - ");
                PrintVectorSymbol(c, "m");
            },
            SubtractVectors(given, m));
    } else if (description == "CONSTRUCTION:SPHERE_BY_POINT_&_VECTOR") {
        report.Text(1702);
        VectorGiven(report, "m", "", m);
        VectorGiven(report, "v", "", given);
        report.Text(1705);
        lengthRadius = RadiusAsLength(
            report, [&] { PrintVectorSymbol(c, "v"); }, given);
    } else {
        report.Text(1703);
        VectorGiven(report, "m", "", m);
        ScalarGiven(report, "r", given.x);
    }
    report.Text(1706);
    ResultSphere(report);
    // The equation holds the radius as the length of a vector; its value follows.
    if (description != "CONSTRUCTION:SPHERE_BY_POINT_&_VARIABLE" &&
        description != "CONSTRUCTION:SPHERE_BY_POINT_&_DISTANCE") {
        report.Text(2);
        ScalarGiven(report, "r", lengthRadius);
    }
}

void Report_Cylinder(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    report.Text(1800);
    VectorGiven(report, "p", "", report.Input(1, 1));
    VectorGiven(report, "v", "", report.Input(2, 1));
    ScalarGiven(report, "r", report.Input(3, 1).x);
    report.Text(1801);
    const tVector3f P = report.Own(1), v = report.Own(2);
    const double r = report.Own(3).x;
    report.SymbolsThenNumbers(
        "Z",
        [&] {
            c.PrintEquation_CYLINDER_PointVectorRadius(tVectorSymbol{"p", ""}, tVectorSymbol{"v", ""}, "r",
                                                       "");
        },
        [&] { c.PrintEquation_CYLINDER_PointVectorRadius(P, v, r); });
}

void Report_Circle(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    tCanvasReportProcedures& c = report.Canvas;
    const bool variable = report.Description() == "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE";
    report.Text(variable ? 1900 : 1902);
    VectorGiven(report, "p", "", report.Input(1, 1));
    VectorGiven(report, "v", "", report.Input(2, 1));
    ScalarGiven(report, "r", report.Input(3, 1).x);
    const tVector3f m = report.Own(1), n = report.Own(2);
    report.Text(1901);
    VectorGiven(report, "m", "", m);
    VectorGiven(report, "n", "", n);
    ScalarGiven(report, "r", report.Own(3).x);
    report.Text(1903);
    report.SymbolsThenNumbers(
        "E",
        [&] {
            c.PrintEquation_PLANE_PointVector(tVectorSymbol{"m", ""}, tVectorSymbol{"n", ""});
        },
        [&] { c.PrintEquation_PLANE_PointVector(m, n); });
}
