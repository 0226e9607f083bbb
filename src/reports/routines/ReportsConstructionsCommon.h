// Pieces the reports of the constructions of objects share: whether the inputs are of the kinds the
// description expects, one-line givens (vectors, points, scalars), lines, segments and spheres in symbol and
// number form, segment ends, and sums and differences of columns.
#pragma once

#include "TavikReportRoutine.h"

#include <string_view>

// In their own namespace, so the other families' helpers of the same library can use the same short names.
namespace objectreports {

// Whether every input entry of the object's description names an existing object of the expected kind. A
// report whose inputs do not fit prints nothing (the engine's write-back still runs before).
bool ConstructionInputsFit(const tReportContext& report);

// v⃗ᵢ = (column) on its own formula line.
void VectorGiven(tReportContext& report, std::string_view letter, std::string_view index, const tVector3f& v);
// "<label> ( x |  y |  z )" on its own one-row line.
void PointGiven(tReportContext& report, std::string_view label, const tVector3f& p);
// "<name> = <value><unit>" on a one-row line (a Greek letter name such as "lambda" prints its letter).
void ScalarGiven(tReportContext& report, std::string_view name, double value, std::string_view unit = {});

// Moves the pen down by `rows` heights of the normal font: room for a formula line taller than the line
// transitions allow for (a matrix of four rows, a fraction with columns in numerator and denominator).
void ExtraSpace(tReportContext& report, double rows);

// The vector letter with its index (p⃗₁).
void PrintVectorSymbol(tCanvasReportProcedures& c, std::string_view letter, std::string_view index = {});

// A line or segment given by two points (symbols p⃗₁, p⃗₂): the two-point form in symbols, ⇔ with numbers,
// and ⇔ once more as point and direction.
void TwoPointLine(tReportContext& report, std::string_view label, const tVector3f& P1, const tVector3f& P2,
                  bool segment);
// A line or segment given by a point and a direction (symbols p⃗ᵢ, v⃗ᵢ).
void PointVectorLine(tReportContext& report, std::string_view label, const tVector3f& P, const tVector3f& v,
                     bool segment, std::string_view index = {});
// A sphere of the given category from its slots 1 and 2: the symbol form with the centre m⃗, ⇔ the numbers.
void GivenSphere(tReportContext& report, std::string_view label, const std::string& category,
                 const tVector3f& m, const tVector3f& slot2);
// The end of a segment given as `line`: "<Label> ( … )" for a two-point form, otherwise the sum
// "<letter>⃗ = p⃗ᵢ + v⃗ᵢ = … + … = …"; `end` is the value the engine stored for it.
void SegmentEnd(tReportContext& report, std::string_view label, std::string_view letter,
                std::string_view index, const tReportLineForm& line, const tVector3f& end);

// "<lhs symbols>  =  a ± b  =  result" on a formula line: the sum or difference of two columns.
void SumLine(tReportContext& report, const std::function<void()>& symbols, const tVector3f& a, bool minus,
             const tVector3f& b, const tVector3f& result);

} // namespace objectreports
