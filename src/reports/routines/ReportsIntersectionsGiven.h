// Shared pieces of the intersection reports: which entry holds which input (as the engine chooses it), the
// engine's working forms of the inputs, the given planes, spheres and cylinders in symbol and number form,
// and the short value, point and line lines the reports end with.
#pragma once

#include "TavikConstructionIntersections.h"
#include "TavikReportRoutine.h"

#include <string_view>

// The helpers live in their own namespace, beside the other families' helpers of the same kind.
namespace intersection_reports {

// Entry 1 when its short category is `shortCategory`, otherwise entry 2.
int IntersectionEntry(const tReportContext& report, std::string_view shortCategory);

tLineForm ReportLineForm(const tReportContext& report, int k);
tPlaneForm ReportPlaneForm(const tReportContext& report, int k);
tSphereForm ReportSphereForm(const tReportContext& report, int k);
tAxialSolidForm ReportCylinderForm(const tReportContext& report, int k);

// The plane of entry k as given ("<label>:  " symbols, ⇔ numbers; three points get the extra line with the
// point and the spans); its parameters are the Greek letter names p1 and p2.
void GivenPlane(tReportContext& report, std::string_view label, int k, std::string_view index,
                std::string_view p1, std::string_view p2);
// The sphere of entry k as given; a sphere not given by its radius gets the extra line with the radius.
void GivenSphere(tReportContext& report, std::string_view label, int k, std::string_view index);
void GivenCylinder(tReportContext& report, std::string_view label, int k);

// "<greek><index> = value" on a one-row line; `greek` is a Greek letter name or a plain letter.
void ValueLine(tReportContext& report, std::string_view greek, std::string_view index, double value);
// "<label> = " and the point's column on a formula line.
void PointLine(tReportContext& report, std::string_view label, const tVector3f& point);
// "<label>:  " x⃗ = p⃗ + s · v⃗ with the number s, "   =   " and the point.
void SubstitutionLine(tReportContext& report, std::string_view label, const tVector3f& P, double s,
                      const tVector3f& v, const tVector3f& point, bool segment);
// "<label>:  " x⃗ = p⃗ + τ · v⃗ with numbers: the line a plane–plane intersection writes.
void ResultLine(tReportContext& report, std::string_view label, const tVector3f& P, const tVector3f& v);

// "<greek> · (column)": a parameter (a Greek letter name) times a vector, with numbers.
void ParameterTimes(tCanvasReportProcedures& c, std::string_view greek, const tVector3f& v);
// Two lines (or segments) set equal, p⃗₁ + λ · v⃗₁ = p⃗₂ + μ · v⃗₂, and twice rearranged into the system's form.
void EquatedLines(tReportContext& report, const tReportLineForm& g, const tReportLineForm& h);

// True when the value is NaN or infinite.
bool NotFinite(double value);
bool NotFinite(const tVector3f& v);
// True when an entry of the system (rows × cols) is NaN or infinite: the solver's class then says nothing
// about the objects, and the report closes with its sentence for invalid values instead.
bool NotFinite(const tGaussMatrix& matrix, int rows, int cols);

} // namespace intersection_reports
