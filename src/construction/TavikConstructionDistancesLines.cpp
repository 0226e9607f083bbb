// Distances between lines, segments and cylinder axes: the solver's class decides between meeting, parallel
// and skew lines; skew lines are joined by their common perpendicular, and a segment whose nearest point
// would lie outside it is measured from its nearer end. Two segments use clamped closest-point parameters.
#include "TavikConstructionDistancesSteps.h"
#include "TavikConstructionFamilies.h"

#include <cmath>

namespace {

bool WithinSegment(double mu) {
    return mu >= 0 && mu <= 1;
}

// The end of the segment S + μ·e on the side of μ; a NaN μ passes both tests and ends at S + e.
tVector3d NearerEnd(const tMeasuredLine& segment, double mu) {
    tVector3d X = segment.P;
    if (mu < 0 || std::isnan(mu)) X = segment.P;
    if (mu > 1 || std::isnan(mu)) X = segment.P + segment.d;
    return X;
}

void DistanceBetweenLines(const tConstructionCall& call, const tMeasuredLine& first,
                          const tMeasuredLine& second) {
    const tLinePairSolution solution = SolveLinePair(call, first, second);
    switch (solution.Type) {
    case SOLUTION_LINE_EQUAL:
    case SOLUTION_INTERSECTION_POINT:
        WriteNoConnection(call);
        break;
    case SOLUTION_LINE_PARALLEL:
        WriteDistance(call, first.P, DistanceFoot(first.P, second.P, second.d));
        break;
    case SOLUTION_LINE_SKEW: {
        const tLinePairSolution feet = SolveCommonPerpendicular(first, second);
        WriteDistance(call, first.P + first.d * feet.Lambda, second.P + second.d * feet.Mu);
        break;
    }
    default:
        WriteZeroDistance(call);
        break;
    }
}

// The line (an axis for the cylinder) is the first line of the systems, the segment the second.
void DistanceLineToSegment(const tConstructionCall& call, const tMeasuredLine& line,
                           const tMeasuredLine& segment) {
    const tLinePairSolution solution = SolveLinePair(call, line, segment);
    const auto fromNearerEnd = [&](double mu) {
        const tVector3d X = NearerEnd(segment, mu);
        WriteDistance(call, X, DistanceFoot(X, line.P, line.d));
    };
    switch (solution.Type) {
    case SOLUTION_LINE_EQUAL:
        WriteNoConnection(call);
        break;
    case SOLUTION_LINE_PARALLEL:
        WriteDistance(call, segment.P, DistanceFoot(segment.P, line.P, line.d));
        break;
    case SOLUTION_INTERSECTION_POINT:
        if (WithinSegment(solution.Mu))
            WriteNoConnection(call);
        else
            fromNearerEnd(solution.Mu);
        break;
    case SOLUTION_LINE_SKEW: {
        const tLinePairSolution feet = SolveCommonPerpendicular(line, segment);
        if (WithinSegment(feet.Mu))
            WriteDistance(call, line.P + line.d * feet.Lambda, segment.P + segment.d * feet.Mu);
        else
            fromNearerEnd(feet.Mu);
        break;
    }
    default:
        WriteZeroDistance(call);
        break;
    }
}

} // namespace

void UpdateCalculation_DistanceLineLine(const tConstructionCall& call) {
    DistanceBetweenLines(call, ReadMeasuredLine(call, 1), ReadMeasuredLine(call, 2));
}

void UpdateCalculation_DistanceLineCylinder(const tConstructionCall& call) {
    DistanceBetweenLines(call, ReadMeasuredLine(call, 1), ReadMeasuredCylinderAxis(call, 2));
}

void UpdateCalculation_DistanceCylinderCylinder(const tConstructionCall& call) {
    DistanceBetweenLines(call, ReadMeasuredCylinderAxis(call, 1), ReadMeasuredCylinderAxis(call, 2));
}

void UpdateCalculation_DistanceLineSegment(const tConstructionCall& call) {
    DistanceLineToSegment(call, ReadMeasuredLine(call, 1), ReadMeasuredLine(call, 2));
}

void UpdateCalculation_DistanceSegmentCylinder(const tConstructionCall& call) {
    DistanceLineToSegment(call, ReadMeasuredCylinderAxis(call, 2), ReadMeasuredLine(call, 1));
}

void UpdateCalculation_DistanceSegmentSegment(const tConstructionCall& call) {
    const tMeasuredLine first = ReadMeasuredLine(call, 1), second = ReadMeasuredLine(call, 2);
    const tVector3d &u = first.d, &v = second.d;
    const tVector3d w = first.P - second.P;
    const auto single = [](double x) { return double(static_cast<Single>(x)); };
    const double a = single(Dot(u, u)), b = single(Dot(u, v)), c = single(Dot(v, v));
    const double d = single(Dot(u, w)), e = single(Dot(v, w));
    const double D = single(a * c - b * b);
    const double small = kSegmentDistanceMinDenominator;

    double sN = 0, sD = D, tN = 0, tD = D;
    if (D < small || std::isnan(D)) {
        // Parallel (or degenerate) segments: the start of the first one is the candidate.
        sN = 0;
        sD = 1;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        if (sN < 0 || std::isnan(sN)) {
            sN = 0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    if (tN < 0 || std::isnan(tN)) {
        tN = 0;
        if (-d < 0 || std::isnan(-d)) {
            sN = 0;
        } else if (-d > a) {
            sN = sD;
        } else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (b - d < 0 || std::isnan(b - d)) {
            sN = 0;
        } else if (b - d > a) {
            sN = sD;
        } else {
            sN = b - d;
            sD = a;
        }
    }
    const double sc = !(std::fabs(sN) >= small) ? 0 : sN / sD;
    const double tc = !(std::fabs(tN) >= small) ? 0 : tN / tD;

    call.Write(1, ScalarSlot(Length(w + u * sc - v * tc)));
    call.Write(2, Narrow(first.P + u * sc));
    call.Write(3, Narrow(second.P + v * tc));
}
