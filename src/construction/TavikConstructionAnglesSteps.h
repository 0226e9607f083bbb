// The rules shared by the angles: the arccos rule between two directions, the plane rule between a direction
// and a plane, and the vertex where two lines (segments, axes) cross.
#pragma once

#include "TavikConstructionDistancesSteps.h"

// Writes slot 1 = (|α'|, 0, 0) and slot 2 = its radians, α' = arccos of the clamped cosine of x and y in
// degrees (a zero direction gives 0). Returns the degrees as stored.
Single WriteArccosAngle(const tConstructionCall& call, const tVector3d& x, const tVector3d& y);
// The angle between the direction x and the plane with normal n: slot 1 = (|90 − α'|, 0, 0) with α' the
// arccos rule of x and n, slot 2 its radians. Returns the degrees as stored.
Single WritePlaneRuleAngle(const tConstructionCall& call, const tVector3d& x, const tVector3d& n);

// How a projected arm in a plane is nudged when the direction stands perpendicular on the plane.
enum class tArmNudge {
    AddToArm,      // T.x and T.z grow by the nudge
    FromBasePoint, // T.x and T.z become the base point's x and z plus the nudge
};
// Slot 5: the projection of x into the plane (A0, n), written as T + n·((n·A0 − n·T)/(n·n)) − A0 with
// T = A0 + x. A zero normal gives NaN and the report "Calculating dotproduct failed" from the routine.
void WriteProjectedArm(const tConstructionCall& call, const tMeasuredPlanePointNormal& plane,
                       const tVector3d& x, Single degrees, tArmNudge nudge, const tVector3d& basePoint,
                       const char* routineName);

// The crossing point of two lines (segments, axes): the solution of λ·d1 − μ·d2 = P2 − P1 when the solver
// finds one common point. A failed solve is reported with the message and routine name given.
tLinePairSolution SolveCrossing(const tConstructionCall& call, const tMeasuredLine& first,
                                const tMeasuredLine& second, const char* failureMessage,
                                const char* routineName);
