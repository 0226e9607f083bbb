// The given objects and the closing lines of the intersection reports, read with the engine's own forms.
#include "ReportsIntersectionsGiven.h"

#include <cmath>
#include <string>

namespace intersection_reports {

// Only entry 1 is tested; any other category, including one that matches in neither entry, yields
// 2. Callers take the remaining entry as 3 minus this result.
int IntersectionEntry(const tReportContext& report, std::string_view shortCategory) {
    return report.InputShortCategory(1) == shortCategory ? 1 : 2;
}

// Each form hands the category and the slots its kind uses to the construction's FormOf function:
// two slots for a line or sphere, three for a cylinder, four for a plane.
tLineForm ReportLineForm(const tReportContext& report, int k) {
    return LineFormOf(report.InputCategory(k), report.Input(k, 1), report.Input(k, 2));
}

tPlaneForm ReportPlaneForm(const tReportContext& report, int k) {
    return PlaneFormOf(report.InputCategory(k), report.Input(k, 1), report.Input(k, 2), report.Input(k, 3),
                       report.Input(k, 4));
}

tSphereForm ReportSphereForm(const tReportContext& report, int k) {
    return SphereFormOf(report.InputCategory(k), report.Input(k, 1), report.Input(k, 2));
}

tAxialSolidForm ReportCylinderForm(const tReportContext& report, int k) {
    return CylinderFormOf(report.InputCategory(k), report.Input(k, 1), report.Input(k, 2), report.Input(k, 3));
}

void GivenPlane(tReportContext& report, std::string_view label, int k, std::string_view index,
                std::string_view p1, std::string_view p2) {
    tCanvasReportProcedures& c = report.Canvas;
    const std::string category = report.InputCategory(k);
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3);
    // Only the three-point extra line and the coordinate form print this prefix; the other forms
    // pass the label to SymbolsThenNumbers.
    const std::string prefix = std::string(label) + ":  ";
    if (category == "PLANE:POINT_VECTOR_VECTOR") {
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_PLANE_PointVectorVector({"p", index}, {"u", index}, {"v", index}, p1, p2);
            },
            [&] { c.PrintEquation_PLANE_PointVectorVector(s1, s2, s3, p1, p2); });
    } else if (category == "PLANE:POINT_POINT_POINT") {
        // Point subscripts append 1 to 3 to the index, so index "1" gives p11, p12, p13 and an
        // empty index gives p1, p2, p3.
        const std::string i1 = std::string(index) + "1", i2 = std::string(index) + "2",
                          i3 = std::string(index) + "3";
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_PLANE_PointPointPoint({"p", i1}, {"p", i2}, {"p", i3}, p1, p2);
            },
            [&] { c.PrintEquation_PLANE_PointPointPoint(s1, s2, s3, p1, p2); });
        report.Line(tLineKind::EQN);
        c.PrintEquivalent();
        c.PrintFormulaText(prefix);
        // The spans are p2 − p1 and p3 − p1 with p1 as the support point, which restates the plane
        // in point–vector–vector form.
        c.PrintEquation_PLANE_PointVectorVector(s1, SubtractVectors(s2, s1), SubtractVectors(s3, s1), p1, p2);
    } else if (category == "PLANE:POINT_VECTOR") {
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_PLANE_PointVector({"p", index}, {"n", index});
            },
            [&] { c.PrintEquation_PLANE_PointVector(s1, s2); });
    } else if (category == "PLANE:COORDINATES") {
        // The coordinate form has no symbolic line; its four coefficients are the x components of
        // slots 1 to 4. Any unlisted category prints nothing.
        report.Line(tLineKind::EQNSingle);
        c.PrintFormulaText(prefix);
        c.PrintEquation_PLANE_Coordinates(s1.x, s2.x, s3.x, report.Input(k, 4).x);
    }
}

void GivenSphere(tReportContext& report, std::string_view label, int k, std::string_view index) {
    tCanvasReportProcedures& c = report.Canvas;
    const std::string category = report.InputCategory(k);
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2);
    const std::string i2 = std::string(index) + "2";
    // A radius form needs no extra line: slot 1 is the centre and slot 2's x is the radius.
    if (category == "SPHERE:POINT_RADIUS") {
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_SPHERE_PointRadius({"m", index}, "r", index);
            },
            [&] { c.PrintEquation_SPHERE_PointRadius(s1, s2.x); });
        return;
    }
    if (category == "SPHERE:POINT_VECTOR")
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_SPHERE_PointVector({"m", index}, {"v", index});
            },
            [&] { c.PrintEquation_SPHERE_PointVector(s1, s2); });
    else if (category == "SPHERE:POINT_POINT")
        report.SymbolsThenNumbers(
            label,
            [&] {
                c.PrintEquation_SPHERE_PointPoint({"m", index}, {"p", index});
            },
            [&] { c.PrintEquation_SPHERE_PointPoint(s1, s2); });
    else
        return;
    // The radius as the engine takes it: the length of the vector or of the difference of the points.
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintFormulaText(std::string(label) + ":  ");
    // The radius is taken from ReportSphereForm, so it is the same number the reports compute
    // with. An unlisted category returned earlier and never reaches this line.
    c.PrintEquation_SPHERE_PointRadius(s1, ReportSphereForm(report, k).r);
}

void GivenCylinder(tReportContext& report, std::string_view label, int k) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3);
    report.SymbolsThenNumbers(
        label,
        [&] {
            // The cylinder's symbols are fixed and carry no index; its radius is slot 3's x.
            c.PrintEquation_CYLINDER_PointVectorRadius({"b", ""}, {"a", ""}, "r", "");
        },
        [&] { c.PrintEquation_CYLINDER_PointVectorRadius(s1, s2, s3.x); });
}

void ValueLine(tReportContext& report, std::string_view greek, std::string_view index, double value) {
    report.Line(tLineKind::EQNSingle);
    tCanvasReportProcedures& c = report.Canvas;
    // A one-character name is printed as a plain letter ("e", "r") and a longer one as a Greek
    // letter name ("lambda").
    if (greek.size() == 1)
        c.PrintFormulaText(greek);
    else
        c.PrintGreekLetter(greek);
    // An empty index prints no subscript at all.
    if (!index.empty()) c.PrintIndex(index);
    c.PrintFormulaText(" = ");
    c.PrintNumber(value);
}

void PointLine(tReportContext& report, std::string_view label, const tVector3f& point) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_POINT(label, point);
}

void SubstitutionLine(tReportContext& report, std::string_view label, const tVector3f& P, double s,
                      const tVector3f& v, const tVector3f& point, bool segment) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintFormulaText(std::string(label) + ":  ");
    // The flag only chooses whether the equation is labelled as a segment or a line; the numbers
    // printed are the same.
    segment ? c.PrintEquation_SEGMENT_PointScalarVector(P, s, v)
            : c.PrintEquation_LINE_PointScalarVector(P, s, v);
    c.PrintFormulaText("   =   ");
    c.PrintVector(point);
}

void ResultLine(tReportContext& report, std::string_view label, const tVector3f& P, const tVector3f& v) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintFormulaText(std::string(label) + ":  ");
    report.Canvas.PrintEquation_LINE_PointVector(P, v, "tau");
}

bool NotFinite(double value) {
    // std::isfinite is false for NaN and for both infinities.
    return !std::isfinite(value);
}

bool NotFinite(const tVector3f& v) {
    return NotFinite(v.x) || NotFinite(v.y) || NotFinite(v.z);
}

bool NotFinite(const tGaussMatrix& matrix, int rows, int cols) {
    // Entries are addressed from 1 to rows and 1 to cols; the loop returns at the first non-finite
    // entry.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            if (NotFinite(matrix.m(r, c))) return true;
    return false;
}

void ParameterTimes(tCanvasReportProcedures& c, std::string_view greek, const tVector3f& v) {
    c.PrintGreekLetter(greek);
    c.PrintDot();
    c.PrintVector(v);
}

void EquatedLines(tReportContext& report, const tReportLineForm& g, const tReportLineForm& h) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintVector(g.P);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "lambda", g.v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(h.P);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "mu", h.v);

    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    ParameterTimes(c, "lambda", g.v);
    c.PrintFormulaText(" - ");
    ParameterTimes(c, "mu", h.v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(h.P);
    c.PrintFormulaText(" - ");
    c.PrintVector(g.P);

    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    ParameterTimes(c, "lambda", g.v);
    c.PrintFormulaText(" + ");
    // Negating h's direction turns the subtraction into a sum. The left side's vectors g.v and
    // −h.v, with h.P − g.P on the right, are the columns the line–line report builds its matrix
    // from.
    ParameterTimes(c, "mu", ScaleVector(h.v, -1));
    c.PrintFormulaText("  =  ");
    c.PrintVector(SubtractVectors(h.P, g.P));
}

} // namespace intersection_reports
