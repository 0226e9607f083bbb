// The arccos and plane rules with their clamped cosine, projected arms and crossing points of the angles.
#include "TavikConstructionAnglesSteps.h"

#include "TavikConstructionTolerances.h"

#include <cmath>
#include <string>

namespace {

// α' in degrees, rounded to single precision; the cosine is formed in single precision and clamped, a NaN
// (a zero direction) counting as 1.
Single ArccosDegrees(const tVector3d& x, const tVector3d& y) {
    Single c = static_cast<Single>(Dot(x, y) / (Length(y) * Length(x)));
    if (c > 1 || std::isnan(c)) c = 1;
    if (c < -1) c = -1;
    return static_cast<Single>(std::acos(double(c)) * kConstructionRadToDeg);
}

Single WriteDegrees(const tConstructionCall& call, double degrees) {
    const Single stored = static_cast<Single>(std::fabs(degrees));
    call.Write(1, {stored, 0, 0});
    call.Write(2, ScalarSlot(double(stored) * kConstructionDegToRad));
    return stored;
}

} // namespace

Single WriteArccosAngle(const tConstructionCall& call, const tVector3d& x, const tVector3d& y) {
    return WriteDegrees(call, ArccosDegrees(x, y));
}

Single WritePlaneRuleAngle(const tConstructionCall& call, const tVector3d& x, const tVector3d& n) {
    return WriteDegrees(call, 90.0 - double(ArccosDegrees(x, n)));
}

void WriteProjectedArm(const tConstructionCall& call, const tMeasuredPlanePointNormal& plane,
                       const tVector3d& x, Single degrees, tArmNudge nudge, const tVector3d& basePoint,
                       const char* routineName) {
    const tVector3d A0 = Widen(plane.A0), n = Widen(plane.n);
    const double nn = Dot(n, n);
    if (nn == 0) {
        call.WriteNaN(5);
        call.Report("Calculating dotproduct failed", routineName);
        return;
    }
    tVector3d T = A0 + x;
    // A direction perpendicular to the plane has no projection; the nudge turns it into some direction of
    // the plane so that the arc can still be drawn.
    if (degrees == 90) {
        if (nudge == tArmNudge::AddToArm) {
            T.x += kAngleArmNudge;
            T.z += kAngleArmNudge;
        } else {
            T.x = basePoint.x + kAngleArmNudge;
            T.z = basePoint.z + kAngleArmNudge;
        }
    }
    call.Write(5, Narrow(T + n * ((Dot(n, A0) - Dot(n, T)) / nn) - A0));
}

tLinePairSolution SolveCrossing(const tConstructionCall& call, const tMeasuredLine& first,
                                const tMeasuredLine& second, const char* failureMessage,
                                const char* routineName) {
    const tLinePairSolution solution = SolveLinePair(call, first, second);
    if (solution.Type == SOLUTION_ERROR) call.Report(failureMessage, routineName);
    return solution;
}
