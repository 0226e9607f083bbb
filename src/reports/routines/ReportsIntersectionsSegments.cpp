// The reports of the intersections of a line with a segment and of two segments: the equated equations, the
// 3 × 3 system before and after triangulation, the closing paragraph of its solution class, and for one
// common point of the carrier lines the test of the segment scalars against [0; 1].
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"
#include "TavikConstructionSystems.h"

using namespace intersection_reports;

namespace {

// A block's sentences by their offset from the opening sentence.
enum tOffset : int {
    Equate = 1,
    Cases = 2,
    CaseNone = 3,
    CaseEqual = 4,
    CasePoint = 5,
    Triangulate = 6,
    Skew = 7,
    Parallel = 8,
    Equal = 9,
    Point = 10,
    Inside = 11,
    Outside = 12,
    Unsolvable = 13,
};

struct tTwoLines {
    int Block;              // the opening sentence
    bool FirstIsSegment;    // segment–segment: both are segments
    const char* FirstLabel; // "G" for the line, "S" for the first segment
};

void ReportTwoLines(tReportContext& report, const tTwoLines& kind, int firstEntry) {
    report.WriteBack();
    const int secondEntry = 3 - firstEntry;
    const tLineForm first = ReportLineForm(report, firstEntry);
    const tLineForm second = ReportLineForm(report, secondEntry);
    if (!first.Recognised || !second.Recognised) return;
    const tReportLineForm g = report.LineForm(firstEntry);
    const tReportLineForm h = report.LineForm(secondEntry);
    const int b = kind.Block;

    report.Text(b);
    report.GivenLine(kind.FirstLabel, g, "1", "lambda", kind.FirstIsSegment);
    report.GivenLine(kind.FirstIsSegment ? "T" : "S", h, "2", "mu", true);
    report.Text(b + Equate);
    EquatedLines(report, g, h);
    report.Text(b + Cases);
    report.EmptyLine();
    report.Texts({b + CaseNone, b + CaseEqual, b + CasePoint});
    report.EmptyLine();
    report.Text(b + Triangulate);

    // The engine's system, so that the printed matrices and the class are the ones its result came from.
    const tGaussMatrix matrix = LineLineSystem(first.P, first.d, second.P, second.d);
    const tGaussMatrix triangulated = report.LinearSystem(matrix, 3, 3, {"lambda", "mu"});
    tBugReport unused; // the engine has recorded any failure of the solver already
    const tGaussSolution solution = SolveGauss3x3(triangulated, unused);
    // With invalid values a class other than one point says nothing about the objects; one point the engine
    // writes as the solver found it (a NaN scalar of the line leaves the segment's point).
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT && NotFinite(matrix, 3, 3)) {
        report.Text(b + Unsolvable);
        return;
    }
    if (report.ClosingParagraph(solution.SolutionType, {{SOLUTION_LINE_SKEW, b + Skew},
                                                        {SOLUTION_LINE_PARALLEL, b + Parallel},
                                                        {SOLUTION_LINE_EQUAL, b + Equal}}))
        return;
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT) {
        report.Text(b + Unsolvable);
        return;
    }
    const double lambda = solution.SolutionConstants.r;
    const double mu = solution.SolutionConstants.g;
    report.Text(b + Point);
    ValueLine(report, "lambda", "", lambda);
    ValueLine(report, "mu", "", mu);
    // Written as "inside" tests so that a NaN scalar counts as outside, as in the engine.
    const bool inside = InUnitInterval(mu) && (!kind.FirstIsSegment || InUnitInterval(lambda));
    if (!inside) {
        report.Text(b + Outside);
        return;
    }
    report.Text(b + Inside);
    SubstitutionLine(report, kind.FirstIsSegment ? "T" : "S", h.P, mu, h.v, report.Own(1), true);
}

} // namespace

void Report_IntersectionLineSegment(tReportContext& report) {
    ReportTwoLines(report, {3500, false, "G"}, IntersectionEntry(report, "LINE"));
}

void Report_IntersectionSegmentSegment(tReportContext& report) {
    ReportTwoLines(report, {4000, true, "S"}, 1);
}
