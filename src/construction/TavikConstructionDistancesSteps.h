// The building blocks of the distances: feet of perpendiculars on lines, segments and planes, the line–line
// systems of the solver, and the three ways a distance is written (end points, no connection, zeros).
#pragma once

#include "TavikConstructionDistancesInputs.h"
#include "TavikGauss.h"

// A + d·λ with λ = ((X − A)·d) / (d·d) rounded to single precision; NaN for a zero direction.
tVector3d DistanceFoot(const tVector3d& X, const tVector3d& A, const tVector3d& d);
// The point of the segment S + t·e (0 ≤ t ≤ 1) nearest to X; a NaN parameter counts as t = 0.
tVector3d DistanceClampedFoot(const tVector3d& X, const tVector3d& S, const tVector3d& e);
// X + n·((k − n·X) / (n·n)).
tVector3d DistancePlaneFoot(const tVector3d& X, const tMeasuredPlaneCoordinates& plane);

// Slot 1 = (|E2 − E1|, 0, 0) measured between the stored single-precision points, slot 2 = E1, slot 3 = E2.
void WriteDistance(const tConstructionCall& call, const tVector3d& E1, const tVector3d& E2);
// The objects meet or lie in one another: value 0 and no end points.
void WriteNoConnection(const tConstructionCall& call);
// The solver gave a class the distance does not expect: all three slots (0, 0, 0).
void WriteZeroDistance(const tConstructionCall& call);

// λ and μ of λ·d1 − μ·d2 = P2 − P1 (the first two solution constants) with the solver's class.
struct tLinePairSolution {
    tGaussSolutionType Type = SOLUTION_ERROR;
    double Lambda = 0, Mu = 0;
};
// The 3 × 3 system, classified by SolveGauss3x3 (which reports its own failures).
tLinePairSolution SolveLinePair(const tConstructionCall& call, const tMeasuredLine& first,
                                const tMeasuredLine& second);
// The 3 × 4 system λ·d1 − μ·d2 + σ·(d1 × d2) = P2 − P1 of two skew lines: the feet of their common
// perpendicular.
tLinePairSolution SolveCommonPerpendicular(const tMeasuredLine& first, const tMeasuredLine& second);
