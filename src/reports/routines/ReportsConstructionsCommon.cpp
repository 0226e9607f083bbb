// Pieces the reports of the constructions of objects share.
#include "ReportsConstructionsCommon.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"
#include "TavikNotationSymbols.h"

#include <cmath>

namespace objectreports {

// The description's catalog entry decides what fits, and an unknown description gives false. Each
// report input k, counted from 1, is checked against the entry's input k−1 by its category and
// short category, and the first mismatch returns false. An entry with no inputs passes.
bool ConstructionInputsFit(const tReportContext& report) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(report.Description());
    if (entry == nullptr) return false;
    for (int k = 1; k <= entry->InputCount(); ++k)
        if (!entry->Inputs[static_cast<size_t>(k - 1)].Fits(report.InputCategory(k),
                                                            report.InputShortCategory(k)))
            return false;
    return true;
}

void ExtraSpace(tReportContext& report, double rows) {
    tCanvasReportProcedures& c = report.Canvas;
    // The offset is rounded to whole pixels with lround, which rounds halves away from zero. For
    // example, 0.5 rows at a normal height of 15 gives 7.5, which becomes 8. Negative rows would
    // move the pen up.
    c.SetYCoordinate(c.GetYCoordinate() + static_cast<int>(std::lround(rows * c.GetTextHeightNormal())));
}

void PrintVectorSymbol(tCanvasReportProcedures& c, std::string_view letter, std::string_view index) {
    c.PrintVectorLetter(letter);
    // With an empty index only the letter prints, as in p⃗.
    if (!index.empty()) c.PrintIndex(index);
}

void VectorGiven(tReportContext& report, std::string_view letter, std::string_view index,
                 const tVector3f& v) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_VECTOR(letter, index, v);
}

void PointGiven(tReportContext& report, std::string_view label, const tVector3f& p) {
    report.Line(tLineKind::EQNSingle);
    report.Canvas.PrintEquation_POINT(label, p);
}

void ScalarGiven(tReportContext& report, std::string_view name, double value, std::string_view unit) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQNSingle);
    // A name that has a Greek letter prints as that letter; any other name prints as plain formula
    // text.
    if (!GreekLetterOf(name).empty())
        c.PrintGreekLetter(name);
    else
        c.PrintFormulaText(name);
    c.PrintFormulaText(" = ");
    c.PrintNumber(value);
    // The unit follows the number with no space between them, as in "45°".
    if (!unit.empty()) c.PrintFormulaText(unit);
}

void TwoPointLine(tReportContext& report, std::string_view label, const tVector3f& P1, const tVector3f& P2,
                  bool segment) {
    tCanvasReportProcedures& c = report.Canvas;
    // The symbol form always uses p⃗₁ and p⃗₂, whatever the label is.
    const tVectorSymbol p1{"p", "1"}, p2{"p", "2"};
    // Following the header's description, the first callback prints the symbol form and the second
    // prints the same form with the given numbers.
    report.SymbolsThenNumbers(
        label,
        [&] {
            segment ? c.PrintEquation_SEGMENT_PointPoint(p1, p2, "lambda")
                    : c.PrintEquation_LINE_PointPoint(p1, p2, "lambda");
        },
        [&] {
            segment ? c.PrintEquation_SEGMENT_PointPoint(P1, P2, "lambda")
                    : c.PrintEquation_LINE_PointPoint(P1, P2, "lambda");
        });
    // The same object as point and direction, the form the other reports compute with.
    const tVector3f v = SubtractVectors(P2, P1);
    // A third formula line follows: ⇔, then the label, then P1 with direction P2−P1. For example,
    // P1=(1,2,3) and P2=(4,6,3) give v=(3,4,0).
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    // The label and its ":  " separator print only when the label is not empty.
    if (!label.empty()) c.PrintFormulaText(std::string(label) + ":  ");
    segment ? c.PrintEquation_SEGMENT_PointVector(P1, v, "lambda")
            : c.PrintEquation_LINE_PointVector(P1, v, "lambda");
}

void PointVectorLine(tReportContext& report, std::string_view label, const tVector3f& P, const tVector3f& v,
                     bool segment, std::string_view index) {
    tCanvasReportProcedures& c = report.Canvas;
    // Both symbols share one index, so an empty index gives p⃗ and v⃗ with no subscript.
    const tVectorSymbol p{"p", index}, d{"v", index};
    report.SymbolsThenNumbers(
        label,
        [&] {
            segment ? c.PrintEquation_SEGMENT_PointVector(p, d, "lambda")
                    : c.PrintEquation_LINE_PointVector(p, d, "lambda");
        },
        [&] {
            segment ? c.PrintEquation_SEGMENT_PointVector(P, v, "lambda")
                    : c.PrintEquation_LINE_PointVector(P, v, "lambda");
        });
}

void SumLine(tReportContext& report, const std::function<void()>& symbols, const tVector3f& a, bool minus,
             const tVector3f& b, const tVector3f& result) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    // The caller's symbols print first on the new formula line, so they form its left-hand side.
    symbols();
    c.PrintFormulaText("  =  ");
    c.PrintVector(a);
    // `minus` only picks the printed sign. `result` is printed as the caller passes it and is not
    // computed here.
    c.PrintFormulaText(minus ? " - " : " + ");
    c.PrintVector(b);
    c.PrintFormulaText("  =  ");
    c.PrintVector(result);
}

void GivenSphere(tReportContext& report, std::string_view label, const std::string& category,
                 const tVector3f& m, const tVector3f& slot2) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVectorSymbol M{"m", ""};
    report.SymbolsThenNumbers(
        label,
        [&] {
            // Any category other than point-radius or point-vector falls through to the
            // point-point form.
            if (category == kCategorySpherePointRadius)
                c.PrintEquation_SPHERE_PointRadius(M, "r", "");
            else if (category == kCategorySpherePointVector)
                c.PrintEquation_SPHERE_PointVector(M, tVectorSymbol{"v", ""});
            else
                c.PrintEquation_SPHERE_PointPoint(M, tVectorSymbol{"p", ""});
        },
        [&] {
            if (category == kCategorySpherePointRadius)
                c.PrintEquation_SPHERE_PointRadius(m, slot2.x);
            else if (category == kCategorySpherePointVector)
                c.PrintEquation_SPHERE_PointVector(m, slot2);
            else
                c.PrintEquation_SPHERE_PointPoint(m, slot2);
        });
}

void SegmentEnd(tReportContext& report, std::string_view label, std::string_view letter,
                std::string_view index, const tReportLineForm& line, const tVector3f& end) {
    // A two-point segment already holds its end as a point, so only that point is printed.
    // Otherwise the end is shown as the sum of the line's point and direction.
    if (line.TwoPoints) {
        PointGiven(report, label, end);
        return;
    }
    tCanvasReportProcedures& c = report.Canvas;
    SumLine(
        report,
        [&] {
            PrintVectorSymbol(c, letter);
            c.PrintFormulaText(" = ");
            PrintVectorSymbol(c, "p", index);
            c.PrintFormulaText(" + ");
            PrintVectorSymbol(c, "v", index);
        },
        line.P, false, line.v, end);
}

} // namespace objectreports
