// The report of the distance between two points: their position vectors, the length of the difference as
// bars around columns and as the square root of the sum of squares.
#include "ReportsDistances.h"

#include "TavikConstructionGeometry.h"

namespace {

// p⃗ with its index.
void VectorSymbol(tCanvasReportProcedures& c, std::string_view index) {
    c.PrintVectorLetter("p");
    c.PrintIndex(index);
}

} // namespace

void Report_DistancePointPoint(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f p1 = report.Input(1, 1);
    const tVector3f p2 = report.Input(2, 1);
    const tVector3f d = SubtractVectors(p2, p1);
    // The length exactly as the distance object holds it after the engine's update.
    const Single length = ScalarSlot(Length(Widen(p2) - Widen(p1))).x;

    report.Text(5000);
    report.Line(tLineKind::EQN);
    c.PrintEquation_VECTOR("p", "1", p1);
    report.Line(tLineKind::EQN);
    c.PrintEquation_VECTOR("p", "2", p2);

    report.Text(5001);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("L = | ");
    VectorSymbol(c, "2");
    c.PrintFormulaText(" - ");
    VectorSymbol(c, "1");
    c.PrintFormulaText(" |  =  ");
    c.PrintABS();
    c.PrintVector(p2);
    c.PrintFormulaText(" - ");
    c.PrintVector(p1);
    c.PrintABS();

    report.Line(tLineKind::EQN);
    c.PrintFormulaText("L = ");
    c.PrintABS();
    c.PrintVector(d);
    c.PrintABS();
    c.PrintFormulaText("  =  ");
    report.RootOfSquares(d);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(length);
}
