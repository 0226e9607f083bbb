// The pieces the distance reports share: the engine's reading of the inputs and its result without touching
// the object, the given objects in symbol and number form, feet of perpendiculars and the length line.
#pragma once

#include "TavikConstructionDistancesSteps.h"
#include "TavikReportRoutine.h"

#include <string_view>

// What a distance object holds after the engine's routine: slot 1 = (L, 0, 0), slots 2 and 3 the ends.
struct tDistanceResult {
    double L = 0;
    tVector3f E1{}, E2{};
};

// The engine's view of a report's inputs: a call on a scratch copy of the object, so the readers and the
// routine run exactly as in the update pass while the object itself stays as it is. Failures of the solver
// go to a scratch error report: a distance records nothing of its own.
class tDistanceEngine {
  public:
    explicit tDistanceEngine(const tReportContext& report);
    const tConstructionCall& Call() const { return TheCall; }

    tVector3d Point(int k) const { return ReadMeasuredPoint(TheCall, k); }
    tMeasuredLine Line(int k) const { return ReadMeasuredLine(TheCall, k); }
    tMeasuredLine Axis(int k) const { return ReadMeasuredCylinderAxis(TheCall, k); }
    tVector3d Centre(int k) const { return ReadMeasuredSphereCentre(TheCall, k); }
    tMeasuredPlaneCoordinates Plane(int k) const { return ReadMeasuredPlaneCoordinates(TheCall, k); }

    // The engine's result for the object's description, computed on the scratch copy.
    tDistanceResult Result();

  private:
    tObjectData Scratch;
    tBugReport ScratchErrors;
    tConstructionContext Context;
    const tConstructionCatalogEntry* Entry;
    tConstructionCall TheCall;
};

// Writes the engine's result into the object (the rows that write back) and reads it from there.
tDistanceResult WriteBackDistance(tReportContext& report);

// A report line form of a line, segment or cylinder axis as the engine reads it.
tReportLineForm LineFormOf(const tMeasuredLine& line);

// ---- The given objects (each as symbol form, then ⇔ and numbers)
// "<letter>⃗ = " and the column.
void GivenVector(tReportContext& report, std::string_view letter, std::string_view index, const tVector3f& v);
// A plane of entry k labelled E<index>, then text `coordinateText` and its coordinate form with the normal
// vector n⃗<index> as the engine reads it.
void GivenPlane(tReportContext& report, int k, std::string_view index, int coordinateText,
                const tMeasuredPlaneCoordinates& plane);
// A sphere of entry k labelled K<index>, then its centre m⃗<index>.
void GivenSphere(tReportContext& report, int k, std::string_view index, const tVector3d& centre);
// A cylinder of entry k labelled Z<index>.
void GivenCylinder(tReportContext& report, int k, std::string_view index);

// ---- Derivation steps
// <parameter> = ((x⃗ − p⃗ᵢ) · v⃗ᵢ) / (v⃗ᵢ · v⃗ᵢ) in symbols, then with numbers, then its value; returns the value
// as the engine's foot uses it (rounded to single precision when `single`).
double FootParameter(tReportContext& report, std::string_view greek, tVectorSymbol X,
                     std::string_view lineIndex, const tVector3d& x, const tMeasuredLine& line, bool single);
// "<label>:  " x⃗ = p⃗ + s · v⃗ with numbers "  =  " and the point.
void PointOnLine(tReportContext& report, std::string_view label, const tMeasuredLine& line, double s,
                 const tVector3f& point);
// L = |E2 − E1| as columns, then the column of the difference, the root of the squares and the length.
void LengthLines(tReportContext& report, const tDistanceResult& result);
// L = 0 for objects that meet.
void ZeroLength(tReportContext& report, const tDistanceResult& result);
// "<greek> = " value on a one-row line.
void ScalarLine(tReportContext& report, std::string_view greek, double value);

// From the point X (symbol `point`) to the plane with normal `normal`: text `texts[0]` and the perpendicular
// line x⃗ = X + λ · n⃗; `texts[1]` and λ = (d − n⃗ · X) / n⃗² in symbols and with numbers; `texts[2]` and the
// foot (the engine's end point E2); `texts[3]` and the length.
void PerpendicularToPlane(tReportContext& report, tVectorSymbol point, tVectorSymbol normal,
                          const tVector3d& X, const tMeasuredPlaneCoordinates& plane, const int (&texts)[4],
                          const tDistanceResult& result);
