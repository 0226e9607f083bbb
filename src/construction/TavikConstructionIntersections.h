// The working forms of the intersection inputs (lines and segments as point and direction, planes as
// parametric or normal form, spheres, cylinders and cones) and the quadratic of a line meeting a quadric.
// The calculation reports explain these same steps, so they are shared here.
#pragma once

#include "TavikConstructionGeometry.h"
#include "TavikConstructionRoutine.h"

#include <string_view>

// P + t·d; a segment is the part 0 ≤ t ≤ 1.
struct tLineForm {
    tVector3d P, d;
    bool Recognised = false;
    bool ThroughTwoPoints = false; // d = B − A of two stored points, not a stored vector
};

// Parametric: A + s·u + t·w. Normal form: n·x = k.
struct tPlaneForm {
    bool Parametric = false;
    tVector3d A, u, w;
    tVector3d n;
    double k = 0;
    bool Recognised = false;
};

struct tSphereForm {
    tVector3d C;
    double r = 0;
    bool Recognised = false;
};

// A cylinder (Base = axis point, a = axis, Size = radius) or a double cone (Base = apex, a = axis,
// Size = half opening angle in degrees); both are unbounded along their axis.
struct tAxialSolidForm {
    tVector3d Base, a;
    double Size = 0;
    bool Recognised = false;
};

// An unrecognised category reads as zero vectors (and Recognised = false).
tLineForm LineFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2);
tPlaneForm PlaneFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2,
                       const tVector3f& slot3, const tVector3f& slot4);
tSphereForm SphereFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2);
tAxialSolidForm CylinderFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2,
                               const tVector3f& slot3);

tLineForm ReadLineForm(const tConstructionCall& call, int k);
tPlaneForm ReadPlaneForm(const tConstructionCall& call, int k);
tSphereForm ReadSphereForm(const tConstructionCall& call, int k);
tAxialSolidForm ReadCylinderForm(const tConstructionCall& call, int k);
tAxialSolidForm ReadConeForm(const tConstructionCall& call, int k);

// q2·t² + q1·t + q0 = 0 for the points P + t·d of the line on the solid's surface.
struct tQuadratic {
    double q2 = 0, q1 = 0, q0 = 0;
};
tQuadratic SphereQuadratic(const tLineForm& line, const tSphereForm& sphere);
tQuadratic CylinderQuadratic(const tLineForm& line, const tAxialSolidForm& cylinder);
tQuadratic ConeQuadratic(const tLineForm& line, const tAxialSolidForm& cone);

// p = q1/q2, q = q0/q2, D = (p/2)² − q; t1 = −p/2 + √D ≥ t2 = −p/2 − √D. Real is false only for D < 0 (a NaN
// discriminant counts as real and gives NaN roots). For q2 = 0 the one finite root is the linear equation's,
// the other is infinite.
struct tQuadraticRoots {
    double p = 0, q = 0, D = 0;
    double t1 = 0, t2 = 0;
    bool Real = false;
};
tQuadraticRoots SolveQuadratic(const tQuadratic& quadratic);

// The involved entry (1 or 2) whose short category is `shortCategory` when entry 1 has it, else entry 2.
int EntryOf(const tConstructionCall& call, std::string_view shortCategory);

// Records "SolutionError in Modul <routine>" with the routine as source.
void ReportSolutionError(const tConstructionCall& call, const char* routineName);

// Reports an unrecognised input category when the routine ends, after the computation with zero vectors, so
// that this is the entry the error report keeps even when the solver recorded its own failure on the way.
class tUnrecognisedInputReport {
  public:
    tUnrecognisedInputReport(const tConstructionCall& call, const char* routineName, bool recognised)
        : Call(call), RoutineName(routineName), Recognised(recognised) {}
    ~tUnrecognisedInputReport() {
        if (!Recognised) ReportSolutionError(Call, RoutineName);
    }
    tUnrecognisedInputReport(const tUnrecognisedInputReport&) = delete;
    tUnrecognisedInputReport& operator=(const tUnrecognisedInputReport&) = delete;

  private:
    const tConstructionCall& Call;
    const char* RoutineName;
    bool Recognised;
};

// Writes P + t·d into slot 1; a point with an infinite coordinate (a line meeting at infinity, or an
// overflow) is no result and is written as NaN like every other missing result.
void WritePointOnLine(const tConstructionCall& call, const tLineForm& line, double t);

inline bool InUnitInterval(double t) {
    return t >= 0 && t <= 1;
}
