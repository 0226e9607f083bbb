// The reports of the parallels through a point (lines and planes in every form) and of the perpendicular
// lines and planes through a point: the given objects, the derivation, and the result as the engine wrote it.
#include "ReportsMappings.h"

#include "ReportsMappingsFigures.h"
#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"
#include "TavikConstructionGeometry.h"

namespace {

using K = tConstructionKind;
// This is a sentence id printed inline between the formula and the value of λ.
constexpr int kWith = 2; // "mit"

void Letter(tCanvasReportProcedures& c, std::string_view letter, std::string_view index = {}) {
    c.PrintVectorLetter(letter);
    if (!index.empty()) c.PrintIndex(index);
}

// When the description has no catalogue entry, the value-initialised kind is returned. The report
// routines then print only if it equals one of their cases.
tConstructionKind KindOf(const tReportContext& report) {
    const tConstructionCatalogEntry* entry = FindConstructionEntry(report.Description());
    return entry ? entry->Kind : K{};
}

// Entry k's five input slots are read in order; slot numbers are 1-based.
tFigureSlots SlotsOf(const tReportContext& report, int k) {
    tFigureSlots slots{};
    for (int slot = 1; slot <= kFigureSlots; ++slot)
        slots[static_cast<size_t>(slot - 1)] = report.Input(k, slot);
    return slots;
}

// "<letter> = " and the vector on a formula line.
void VectorLine(tReportContext& report, std::string_view letter, const tVector3f& v) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_VECTOR(letter, "", v);
}

// P + (B − A) with symbols and numbers, equal to the engine's `result`.
void PointPlusDifference(tReportContext& report, tVectorSymbol sum, tVectorSymbol point, tVectorSymbol b,
                         tVectorSymbol a, const tVector3f& P, const tVector3f& B, const tVector3f& A,
                         const tVector3f& result) {
    // Nothing is computed here: `result` is the engine's value. With P = (1,1,1), A = (0,0,0) and
    // B = (2,0,0), the line reads q⃗ = P + (B − A) = (3,1,1).
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    Letter(c, sum.Letter, sum.Index);
    c.PrintFormulaText(" = ");
    Letter(c, point.Letter, point.Index);
    c.PrintFormulaText(" + ");
    c.PrintLeftRoundBracket();
    Letter(c, b.Letter, b.Index);
    c.PrintFormulaText(" - ");
    Letter(c, a.Letter, a.Index);
    c.PrintRightRoundBracket();
    c.PrintFormulaText("  =  ");
    c.PrintVector(P);
    c.PrintFormulaText(" + ");
    c.PrintLeftSquareBracket();
    c.PrintVector(B);
    c.PrintFormulaText(" - ");
    c.PrintVector(A);
    c.PrintRightSquareBracket();
    c.PrintFormulaText("  =  ");
    c.PrintVector(result);
}

// λ of the foot of P on the line p⃗₁ + λ · v⃗₁: symbols, numbers and value; returns λ as the engine's
// FootOnLine computes it.
double FootScalar(tReportContext& report, const tReportLineForm& line, const tVector3f& P) {
    tCanvasReportProcedures& c = report.Canvas;
    // λ = (P − p1)·v1 / (v1·v1). With p1 = (0,0,0), v1 = (2,0,0) and P = (3,5,0): 6 / 4 = 1.5, so
    // the foot is (3,0,0).
    const tVector3d A = Widen(line.P), d = Widen(line.v), X = Widen(P);
    const double numerator = Dot(X - A, d), denominator = Dot(d, d);
    report.Line(tLineKind::EQN);
    c.PrintLambda();
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintLeftRoundBracket();
    Letter(c, "p");
    c.PrintFormulaText(" - ");
    Letter(c, "p", "1");
    c.PrintRightRoundBracket();
    c.PrintDot();
    Letter(c, "v", "1");
    c.EndNumerator();
    c.BeginDenominator();
    Letter(c, "v", "1");
    c.PrintDot();
    Letter(c, "v", "1");
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintLeftSquareBracket();
    c.PrintVector(P);
    c.PrintFormulaText(" - ");
    c.PrintVector(line.P);
    c.PrintRightSquareBracket();
    c.PrintDot();
    c.PrintVector(line.v);
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintVector(line.v);
    c.PrintDot();
    c.PrintVector(line.v);
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintNumber(numerator);
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintNumber(denominator);
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    const double lambda = numerator / denominator;
    c.PrintNumber(lambda);
    return lambda;
}

// f⃗ = p⃗₁ + λ · v⃗₁ "mit" λ = value, then the numbers and the foot the engine stored.
void Foot(tReportContext& report, const tReportLineForm& line, double lambda, const tVector3f& foot) {
    // The first line states λ. The second, starting with ⇔, inserts the numbers and ends on the
    // foot that was passed in, not on p1 + λ·v1 recomputed.
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    Letter(c, "f");
    c.PrintFormulaText(" = ");
    Letter(c, "p", "1");
    c.PrintFormulaText(" + ");
    c.PrintLambda();
    c.PrintDot();
    Letter(c, "v", "1");
    c.PrintFormulaText("     ");
    c.PrintReportText(kWith);
    c.PrintFormulaText("     ");
    c.PrintLambda();
    c.PrintFormulaText(" = ");
    c.PrintNumber(lambda);
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    Letter(c, "f");
    c.PrintFormulaText(" = ");
    c.PrintVector(line.P);
    c.PrintFormulaText(" + ");
    c.PrintNumberWithBracketsIfNegative(lambda);
    c.PrintDot();
    c.PrintVector(line.v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(foot);
}

// The given line or segment of entry 2, then the given point.
tReportLineForm GivenLineAndPoint(tReportContext& report, int opening, int pointText, bool segment,
                                  const tVector3f& P) {
    // Entry 2 is always the line or segment and entry 1 the point. The line form is returned even
    // when it was not recognised; only its printing is skipped.
    const tReportLineForm line = report.LineForm(2);
    report.Text(opening);
    if (line.Recognised) report.GivenLine("G", line, "1", "lambda", segment);
    report.Text(pointText);
    VectorLine(report, "p", P);
    return line;
}

// These kinds only change the opening sentences, the extra segment note and the segment flag of
// GivenLine; the computation is the same as for lines.
bool IsSegmentKind(tConstructionKind kind) {
    return kind == K::PerpendicularLineByPointSegmentPointVector ||
           kind == K::PerpendicularLineByPointSegmentPointPoint ||
           kind == K::PerpendicularPlaneByPointSegmentPointVector ||
           kind == K::PerpendicularPlaneByPointSegmentPointPoint;
}

// ---- Parallels

void ParallelLine(tReportContext& report, bool twoPoints) {
    tCanvasReportProcedures& c = report.Canvas;
    // The point is the first slot of entry 1. The result line's point and second slot are read
    // from Own(1) and Own(2).
    const tVector3f P = report.Input(1, 1);
    const tReportLineForm line = GivenLineAndPoint(report, 2700, 2701, false, P);
    // In point-vector form the direction is copied unchanged, so v⃗ = v⃗₁ and its value is the
    // stored Own(2).
    if (!twoPoints) {
        report.Text(2702);
        report.Line(tLineKind::EQN);
        Letter(c, "v");
        c.PrintFormulaText(" = ");
        Letter(c, "v", "1");
        c.PrintFormulaText("  =  ");
        c.PrintVector(report.Own(2));
        report.Text(2704);
        report.SymbolsThenNumbers(
            "H",
            [&] {
                c.PrintEquation_LINE_PointVector(tVectorSymbol{"p", ""}, tVectorSymbol{"v", ""}, "mu");
            },
            [&] { c.PrintEquation_LINE_PointVector(report.Own(1), report.Own(2), "mu"); });
        return;
    }
    // In two-point form the second point is shifted by the same offset as the given line's: q⃗ =
    // p⃗ + (p⃗₂ − p⃗₁), ending on Own(2).
    report.Text(2703);
    PointPlusDifference(report, {"q", ""}, {"p", ""}, {"p", "2"}, {"p", "1"}, P, line.P2, line.P,
                        report.Own(2));
    report.Text(2704);
    report.SymbolsThenNumbers(
        "H",
        [&] {
            c.PrintEquation_LINE_PointPoint(tVectorSymbol{"p", ""}, tVectorSymbol{"q", ""}, "mu");
        },
        [&] { c.PrintEquation_LINE_PointPoint(report.Own(1), report.Own(2), "mu"); });
}

void ParallelPlane(tReportContext& report, std::string_view category) {
    tCanvasReportProcedures& c = report.Canvas;
    const tFigure* figure = FindFigure(category);
    // The plane is entry 2 and the point entry 1. The image keeps the plane's form, with its slots
    // in Own(1) … Own(3).
    const tFigureSlots plane = SlotsOf(report, 2);
    const tVector3f Q = report.Input(1, 1);
    report.Text(2705);
    if (figure) GivenFigure(report, "E", *figure, plane);
    report.Text(2706);
    VectorLine(report, "q", Q);
    const tVector3f r1 = report.Own(1), r2 = report.Own(2), r3 = report.Own(3);
    if (category == kCategoryPlanePointVectorVector) {
        report.Text(2707);
        report.Text(2710);
        report.SymbolsThenNumbers(
            "E'",
            [&] {
                c.PrintEquation_PLANE_PointVectorVector(tVectorSymbol{"q", ""}, tVectorSymbol{"v", "1"},
                                                        tVectorSymbol{"v", "2"}, "lambda", "mu");
            },
            [&] { c.PrintEquation_PLANE_PointVectorVector(r1, r2, r3, "lambda", "mu"); });
    } else if (category == kCategoryPlanePointPointPoint) {
        report.Text(2708);
        // Each further point is moved by its offset from p⃗₁, so the three new points keep the
        // original triangle's shape around q⃗.
        PointPlusDifference(report, {"q", "2"}, {"q", ""}, {"p", "2"}, {"p", "1"}, Q, plane[1], plane[0], r2);
        PointPlusDifference(report, {"q", "3"}, {"q", ""}, {"p", "3"}, {"p", "1"}, Q, plane[2], plane[0], r3);
        report.Text(2710);
        report.SymbolsThenNumbers(
            "E'",
            [&] {
                c.PrintEquation_PLANE_PointPointPoint(tVectorSymbol{"q", ""}, tVectorSymbol{"q", "2"},
                                                      tVectorSymbol{"q", "3"}, "lambda", "mu");
            },
            [&] { c.PrintEquation_PLANE_PointPointPoint(r1, r2, r3, "lambda", "mu"); });
    } else {
        // This is the point-normal form: the normal is kept, so the image is written with q⃗ and
        // n⃗ from Own(1) and Own(2).
        report.Text(2709);
        report.Text(2710);
        report.SymbolsThenNumbers(
            "E'",
            [&] {
                c.PrintEquation_PLANE_PointVector(tVectorSymbol{"q", ""}, tVectorSymbol{"n", ""});
            },
            [&] { c.PrintEquation_PLANE_PointVector(r1, r2); });
    }
}

void ParallelCoordinatePlane(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tFigureSlots plane = SlotsOf(report, 2);
    const tVector3f Q = report.Input(1, 1);
    // The normal of a coordinate-form plane is its coefficients (a, b, c), read from the x
    // components of slots 1–3.
    const tVector3f n{plane[0].x, plane[1].x, plane[2].x};
    report.Text(2711);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("E:  ");
    c.PrintEquation_PLANE_Coordinates(plane[0].x, plane[1].x, plane[2].x, plane[3].x);
    report.Text(2706);
    VectorLine(report, "q", Q);
    report.Text(2712);
    VectorLine(report, "n", n);
    report.Text(2713);
    report.Line(tLineKind::EQN);
    // The parallel keeps the normal, and only d changes, to n⃗·q⃗. With n = (1,2,2) and q =
    // (1,0,1): 1·1 + 2·0 + 2·1 = 3. The last number printed is the engine's Own(4).
    c.PrintFormulaText("d' = ");
    Letter(c, "n");
    c.PrintDot();
    Letter(c, "q");
    c.PrintFormulaText("  =  ");
    c.PrintVector(n);
    c.PrintDot();
    c.PrintVector(Q);
    c.PrintFormulaText("  =  ");
    // The leading factor is printed plain; every later factor brackets a negative number, so terms
    // read "+ (−2)".
    c.PrintNumber(n.x);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(Q.x);
    c.PrintFormulaText(" + ");
    c.PrintNumberWithBracketsIfNegative(n.y);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(Q.y);
    c.PrintFormulaText(" + ");
    c.PrintNumberWithBracketsIfNegative(n.z);
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(Q.z);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(report.Own(4).x);
    report.Text(2714);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("E':  ");
    c.PrintEquation_PLANE_Coordinates(report.Own(1).x, report.Own(2).x, report.Own(3).x, report.Own(4).x);
}

// ---- Perpendicular lines to planes: the normal as direction.

void NormalOfPlane(tReportContext& report, std::string_view category, const tFigureSlots& plane) {
    tCanvasReportProcedures& c = report.Canvas;
    // The normal is the engine's stored direction of the result line. The branches only show how
    // it arises from the plane's slots.
    const tVector3f n = report.Own(2);
    const auto normalEquals = [&] {
        report.Line(tLineKind::EQN);
        Letter(c, "n");
        c.PrintFormulaText(" = ");
    };
    if (category == kCategoryPlanePointVectorVector) {
        report.Text(2811);
        normalEquals();
        Letter(c, "v", "1");
        c.PrintFormulaText(" × ");
        Letter(c, "v", "2");
        c.PrintFormulaText("  =  ");
        c.PrintVector(plane[1]);
        c.PrintFormulaText(" × ");
        c.PrintVector(plane[2]);
        c.PrintFormulaText("  =  ");
        c.PrintCrossProduct(plane[1], plane[2]);
    } else if (category == kCategoryPlanePointPointPoint) {
        report.Text(2812);
        // The differences are computed in double precision and then narrowed, so the printed u⃗
        // and w⃗ are the values handed to the cross product.
        const tVector3f u = Narrow(Widen(plane[1]) - Widen(plane[0]));
        const tVector3f w = Narrow(Widen(plane[2]) - Widen(plane[0]));
        for (const auto& [letter, point, value] :
             {std::tuple{"u", plane[1], u}, std::tuple{"w", plane[2], w}}) {
            report.Line(tLineKind::EQN);
            Letter(c, letter);
            c.PrintFormulaText(" = ");
            // The tuple's letter picks the point index: u⃗ comes from p⃗₂ and w⃗ from p⃗₃.
            Letter(c, "p", letter == std::string_view("u") ? "2" : "3");
            c.PrintFormulaText(" - ");
            Letter(c, "p", "1");
            c.PrintFormulaText("  =  ");
            c.PrintVector(point);
            c.PrintFormulaText(" - ");
            c.PrintVector(plane[0]);
            c.PrintFormulaText("  =  ");
            c.PrintVector(value);
        }
        report.Text(2813);
        normalEquals();
        Letter(c, "u");
        c.PrintFormulaText(" × ");
        Letter(c, "w");
        c.PrintFormulaText("  =  ");
        c.PrintVector(u);
        c.PrintFormulaText(" × ");
        c.PrintVector(w);
        c.PrintFormulaText("  =  ");
        c.PrintCrossProduct(u, w);
    } else if (category == kCategoryPlanePointVector) {
        // In point-normal form the normal is a slot of the plane, so it is printed once and the
        // shared "= n" at the end is skipped.
        report.Text(2814);
        normalEquals();
        c.PrintVector(n);
        return;
    } else {
        // In coordinate form the normal is the coefficient vector, printed with the letters a, b,
        // c before its value.
        report.Text(2815);
        normalEquals();
        c.PrintStringVector("a", "b", "c");
    }
    c.PrintFormulaText("  =  ");
    c.PrintVector(n);
}

void PerpendicularLineToPlane(tReportContext& report, std::string_view category) {
    tCanvasReportProcedures& c = report.Canvas;
    // The result is the line through q⃗ with the plane's normal as direction, read back from
    // Own(1) and Own(2).
    const tFigure* figure = FindFigure(category);
    const tFigureSlots plane = SlotsOf(report, 2);
    report.Text(2810);
    if (figure) GivenFigure(report, "E", *figure, plane);
    report.Text(2801);
    VectorLine(report, "q", report.Input(1, 1));
    NormalOfPlane(report, category, plane);
    report.Text(2816);
    report.SymbolsThenNumbers(
        "L",
        [&] {
            c.PrintEquation_LINE_PointVector(tVectorSymbol{"q", ""}, tVectorSymbol{"n", ""}, "mu");
        },
        [&] { c.PrintEquation_LINE_PointVector(report.Own(1), report.Own(2), "mu"); });
}

// The shared start of the perpendiculars to a line or segment: the given objects, the condition, λ and the
// foot; returns the line.
tReportLineForm FootOfPerpendicular(tReportContext& report, bool segment, int opening, int pointText,
                                    int segmentNote, int conditionText, int lambdaText, int footText,
                                    const tVector3f& foot) {
    // A conditionText of 0 leaves out the orthogonality line. Solving (p⃗ − (p⃗₁ + λv⃗₁))·v⃗₁ = 0
    // for λ gives exactly the fraction FootScalar prints.
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f P = report.Input(1, 1);
    const tReportLineForm line = GivenLineAndPoint(report, opening, pointText, segment, P);
    if (segment) report.Text(segmentNote);
    if (conditionText != 0) {
        report.Text(conditionText);
        report.Line(tLineKind::EQN);
        c.PrintLeftSquareBracket();
        Letter(c, "p");
        c.PrintFormulaText(" - ");
        c.PrintLeftRoundBracket();
        Letter(c, "p", "1");
        c.PrintFormulaText(" + ");
        c.PrintLambda();
        c.PrintDot();
        Letter(c, "v", "1");
        c.PrintRightRoundBracket();
        c.PrintRightSquareBracket();
        c.PrintDot();
        Letter(c, "v", "1");
        c.PrintFormulaText("  =  0");
    }
    report.Text(lambdaText);
    const double lambda = FootScalar(report, line, P);
    report.Text(footText);
    Foot(report, line, lambda, foot);
    return line;
}

} // namespace

void Report_Parallel(tReportContext& report) {
    // The write-back comes first, so that every Own value read below is the engine's result.
    report.WriteBack();
    switch (KindOf(report)) {
    case K::ParallelLineByPointLinePointVector:
        ParallelLine(report, false);
        break;
    case K::ParallelLineByPointLinePointPoint:
        ParallelLine(report, true);
        break;
    case K::ParallelPlaneByPointPlanePointVectorVector:
        ParallelPlane(report, kCategoryPlanePointVectorVector);
        break;
    case K::ParallelPlaneByPointPlanePointPointPoint:
        ParallelPlane(report, kCategoryPlanePointPointPoint);
        break;
    case K::ParallelPlaneByPointPlanePointVector:
        ParallelPlane(report, kCategoryPlanePointVector);
        break;
    case K::ParallelPlaneByPointPlaneCoordinates:
        ParallelCoordinatePlane(report);
        break;
    // Kinds not listed here print nothing.
    default:
        break;
    }
}

void Report_PerpendicularLine(tReportContext& report) {
    report.WriteBack();
    tCanvasReportProcedures& c = report.Canvas;
    const tConstructionKind kind = KindOf(report);
    // The plane kinds are reported in full and return. The four line and segment kinds continue
    // below, and any other kind prints nothing.
    switch (kind) {
    case K::PerpendicularLineByPointPlanePointVectorVector:
        PerpendicularLineToPlane(report, kCategoryPlanePointVectorVector);
        return;
    case K::PerpendicularLineByPointPlanePointPointPoint:
        PerpendicularLineToPlane(report, kCategoryPlanePointPointPoint);
        return;
    case K::PerpendicularLineByPointPlanePointVector:
        PerpendicularLineToPlane(report, kCategoryPlanePointVector);
        return;
    case K::PerpendicularLineByPointPlaneCoordinates:
        PerpendicularLineToPlane(report, kCategoryPlaneCoordinates);
        return;
    case K::PerpendicularLineByPointLinePointVector:
    case K::PerpendicularLineByPointSegmentPointVector:
    case K::PerpendicularLineByPointLinePointPoint:
    case K::PerpendicularLineByPointSegmentPointPoint:
        break;
    default:
        return;
    }
    // A line through two points gives the point and the foot; a line in parameter form the foot and the
    // direction from the foot to the point.
    const bool twoPoints = kind == K::PerpendicularLineByPointLinePointPoint ||
                           kind == K::PerpendicularLineByPointSegmentPointPoint;
    const tVector3f P = report.Input(1, 1);
    // The two-point result stores the point and the foot in Own(1) and Own(2). The point-vector
    // result stores the foot in Own(1) and the direction in Own(2).
    const tVector3f foot = twoPoints ? report.Own(2) : report.Own(1);
    const bool segment = IsSegmentKind(kind);
    FootOfPerpendicular(report, segment, segment ? 2807 : 2800, 2801, 2808, 2802, 2803, 2804, foot);
    // A point on the line gives a zero difference to its foot. The note is printed, and the result
    // is still printed from the stored slots.
    if (IsZeroVector(SubtractVectors(P, foot))) report.Text(2809);
    if (twoPoints) {
        report.Text(2806);
        report.SymbolsThenNumbers(
            "L",
            [&] {
                c.PrintEquation_LINE_PointPoint(tVectorSymbol{"p", ""}, tVectorSymbol{"f", ""}, "mu");
            },
            [&] { c.PrintEquation_LINE_PointPoint(report.Own(1), report.Own(2), "mu"); });
        return;
    }
    // The direction runs from the foot to the point, so v⃗ = p⃗ − f⃗, ending on the stored Own(2).
    report.Text(2805);
    report.Line(tLineKind::EQN);
    Letter(c, "v");
    c.PrintFormulaText(" = ");
    Letter(c, "p");
    c.PrintFormulaText(" - ");
    Letter(c, "f");
    c.PrintFormulaText("  =  ");
    c.PrintVector(P);
    c.PrintFormulaText(" - ");
    c.PrintVector(foot);
    c.PrintFormulaText("  =  ");
    c.PrintVector(report.Own(2));
    report.SymbolsThenNumbers(
        "L",
        [&] {
            c.PrintEquation_LINE_PointVector(tVectorSymbol{"f", ""}, tVectorSymbol{"v", ""}, "mu");
        },
        [&] { c.PrintEquation_LINE_PointVector(report.Own(1), report.Own(2), "mu"); });
}

void Report_PerpendicularPlane(tReportContext& report) {
    report.WriteBack();
    tCanvasReportProcedures& c = report.Canvas;
    const tConstructionKind kind = KindOf(report);
    // Only the four line and segment kinds have this report; any other kind prints nothing.
    if (kind != K::PerpendicularPlaneByPointLinePointVector &&
        kind != K::PerpendicularPlaneByPointLinePointPoint &&
        kind != K::PerpendicularPlaneByPointSegmentPointVector &&
        kind != K::PerpendicularPlaneByPointSegmentPointPoint)
        return;
    const bool segment = IsSegmentKind(kind);
    const tVector3f P = report.Input(1, 1);
    // The plane is stored as its foot and normal. The normal is the line's direction v⃗₁ and the
    // foot is the point on the line nearest to p⃗.
    const tVector3f foot = report.Own(1), n = report.Own(2);
    const tReportLineForm line = report.LineForm(2);
    report.Text(segment ? 2906 : 2900);
    if (line.Recognised) report.GivenLine("G", line, "1", "lambda", segment);
    report.Text(2901);
    VectorLine(report, "p", P);
    if (segment) report.Text(2907);
    report.Text(2902);
    report.Line(tLineKind::EQN);
    Letter(c, "n");
    c.PrintFormulaText(" = ");
    Letter(c, "v", "1");
    c.PrintFormulaText("  =  ");
    c.PrintVector(n);
    report.Text(2903);
    const double lambda = FootScalar(report, line, P);
    report.Text(2904);
    Foot(report, line, lambda, foot);
    report.Text(2905);
    report.SymbolsThenNumbers(
        "E",
        [&] {
            c.PrintEquation_PLANE_PointVector(tVectorSymbol{"f", ""}, tVectorSymbol{"n", ""});
        },
        [&] { c.PrintEquation_PLANE_PointVector(foot, n); });
    // p⃗ − f⃗ is perpendicular to v⃗₁ by the foot's construction, so this product, computed here
    // in double precision, shows p⃗ lies on E. It is zero up to rounding.
    report.Text(2908);
    report.Line(tLineKind::EQN);
    c.PrintLeftRoundBracket();
    Letter(c, "p");
    c.PrintFormulaText(" - ");
    Letter(c, "f");
    c.PrintRightRoundBracket();
    c.PrintDot();
    Letter(c, "n");
    c.PrintFormulaText("  =  ");
    c.PrintLeftSquareBracket();
    c.PrintVector(P);
    c.PrintFormulaText(" - ");
    c.PrintVector(foot);
    c.PrintRightSquareBracket();
    c.PrintDot();
    c.PrintVector(n);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(Dot(Widen(P) - Widen(foot), Widen(n)));
}
