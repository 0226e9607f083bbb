// Feet of perpendiculars, the line–line systems and the writing of a distance's three slots.
#include "TavikConstructionDistancesSteps.h"

#include "TavikConstructionSystems.h"

namespace {

Single ToSingle(double v) {
    return static_cast<Single>(v);
}

} // namespace

tVector3d DistanceFoot(const tVector3d& X, const tVector3d& A, const tVector3d& d) {
    // λ is rounded to single precision before the foot is formed. For example, X = (3, 4, 0), A =
    // 0 and d = (1, 0, 0) give λ = 3, so the foot is (3, 0, 0).
    const double lambda = ToSingle(Dot(X - A, d) / Dot(d, d));
    return A + d * lambda;
}

tVector3d DistanceClampedFoot(const tVector3d& X, const tVector3d& S, const tVector3d& e) {
    double t = Dot(X - S, e) / Dot(e, e);
    // The negated test also catches a NaN from a zero e, which puts the foot at S.
    if (!(t >= 0))
        t = 0;
    else if (t > 1)
        t = 1;
    return S + e * t;
}

tVector3d DistancePlaneFoot(const tVector3d& X, const tMeasuredPlaneCoordinates& plane) {
    const tVector3d n = Widen(plane.n);
    // The normal need not be unit length. For example, n = (0, 0, 2), k = 4 and X = (1, 1, 5) give
    // (4 − 10) / 4 = −1.5, so the foot is (1, 1, 2).
    return X + n * ((double(plane.k) - Dot(n, X)) / Dot(n, n));
}

void WriteDistance(const tConstructionCall& call, const tVector3d& E1, const tVector3d& E2) {
    // Both points are narrowed first, so the value agrees with the end points written to slots 2
    // and 3.
    const tVector3f first = Narrow(E1), second = Narrow(E2);
    call.Write(1, ScalarSlot(Length(Widen(second) - Widen(first))));
    call.Write(2, first);
    call.Write(3, second);
}

void WriteNoConnection(const tConstructionCall& call) {
    call.Write(1, ZeroVector());
    call.WriteNaN(2);
    call.WriteNaN(3);
}

void WriteZeroDistance(const tConstructionCall& call) {
    for (int slot = 1; slot <= 3; ++slot) call.Write(slot, ZeroVector());
}

tLinePairSolution SolveLinePair(const tConstructionCall& call, const tMeasuredLine& first,
                                const tMeasuredLine& second) {
    const tGaussMatrix matrix = LineLineSystem(first.P, first.d, second.P, second.d);
    // Only this solve passes the call's bug report; the common-perpendicular solve below does not.
    const tGaussSolution solution = SolveGauss3x3(TriangulateGaussMatrix(matrix, 3, 3), call.BugReport());
    // The first two solution constants r and g are λ and μ.
    return {solution.SolutionType, solution.SolutionConstants.r, solution.SolutionConstants.g};
}

tLinePairSolution SolveCommonPerpendicular(const tMeasuredLine& first, const tMeasuredLine& second) {
    const tGaussMatrix matrix = CommonPerpendicularSystem(first.P, first.d, second.P, second.d);
    const tGaussSolution solution = SolveGauss3x4(TriangulateGaussMatrix(matrix, 3, 4));
    return {solution.SolutionType, solution.SolutionConstants.r, solution.SolutionConstants.g};
}
