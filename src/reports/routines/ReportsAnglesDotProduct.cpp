// The report of the dot product of two vectors: both columns and the sum of the products of their
// components, with the value the engine computes.
#include "ReportsAngles.h"
#include "ReportsAnglesSteps.h"

namespace {

// v⃗ᵢ as a symbol.
void Symbol(tCanvasReportProcedures& c, std::string_view index) {
    c.PrintVectorLetter("v");
    c.PrintIndex(index);
}

void SymbolProduct(tCanvasReportProcedures& c) {
    Symbol(c, "1");
    c.PrintDot();
    Symbol(c, "2");
}

} // namespace

void Report_DotProduct(tReportContext& report) {
    const tEngineCopy engine(report);
    if (!engine.Ran()) return;
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f u = report.Input(1, 1), v = report.Input(2, 1);

    report.Text(7100);
    report.Line(tLineKind::EQN);
    c.PrintEquation_VECTOR("v", "1", u);
    report.Line(tLineKind::EQN);
    c.PrintEquation_VECTOR("v", "2", v);

    report.Line(tLineKind::EQN);
    SymbolProduct(c);
    c.PrintFormulaText("  =  ");
    c.PrintVector(u);
    c.PrintDot();
    c.PrintVector(v);
    c.PrintFormulaText("  =  ");
    // The leading factor plain, every further number in brackets when negative.
    c.PrintNumber(u.x);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(v.x);
    c.PrintFormulaText("  +  ");
    c.PrintNumberWithBracketsIfNegative(u.y);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(v.y);
    c.PrintFormulaText("  +  ");
    c.PrintNumberWithBracketsIfNegative(u.z);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(v.z);

    report.Line(tLineKind::EQNSingle);
    SymbolProduct(c);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(engine.Result(1).x);
}
