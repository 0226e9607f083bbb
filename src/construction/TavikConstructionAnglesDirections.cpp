// Angles between two directions (vectors, lines, segments, cylinder axes): the arccos rule, drawn around
// the crossing point of the two objects where they cross, else around a base point of one of them.
#include "TavikConstructionAnglesSteps.h"
#include "TavikConstructionFamilies.h"

namespace {

// The closed range [0, 1] is the parameter range of a segment, running from its base point P (t =
// 0) to P + d (t = 1). A crossing at t = 1 still counts; one at t = 1.0001 does not.
bool WithinSegment(double t) {
    return t >= 0 && t <= 1;
}

// WriteArccosAngle fills slots 1 and 2 first. Then slot 3 gets the vertex, and slots 4 and 5 get
// the two arms, each narrowed to single precision. The arms are the raw directions, not
// normalised, so their drawn lengths follow the inputs.
void WriteAngleBetween(const tConstructionCall& call, const tVector3d& vertex, const tVector3d& firstArm,
                       const tVector3d& secondArm) {
    WriteArccosAngle(call, firstArm, secondArm);
    call.Write(3, Narrow(vertex));
    call.Write(4, Narrow(firstArm));
    call.Write(5, Narrow(secondArm));
}

} // namespace

// Two vectors are not intersected. The arc always sits at the first vector's start point, with the
// components of both vectors as arms.
void UpdateCalculation_AngleVectorVector(const tConstructionCall& call) {
    WriteAngleBetween(call, ReadMeasuredVectorStart(call, 1), ReadMeasuredVectorComponents(call, 1),
                      ReadMeasuredVectorComponents(call, 2));
}

// No crossing is solved: the vertex is the line's base point, wherever the vector starts.
void UpdateCalculation_AngleVectorLine(const tConstructionCall& call) {
    const tMeasuredLine line = ReadMeasuredLine(call, 2);
    WriteAngleBetween(call, line.P, ReadMeasuredVectorComponents(call, 1), line.d);
}

void UpdateCalculation_AngleVectorSegment(const tConstructionCall& call) {
    const tMeasuredLine segment = ReadMeasuredLine(call, 2);
    WriteAngleBetween(call, segment.P, ReadMeasuredVectorComponents(call, 1), segment.d);
}

void UpdateCalculation_AngleVectorCylinder(const tConstructionCall& call) {
    const tMeasuredLine axis = ReadMeasuredCylinderAxis(call, 2);
    WriteAngleBetween(call, axis.P, ReadMeasuredVectorComponents(call, 1), axis.d);
}

// No crossing is solved here either: the vertex is always the axis base point B, and the line's
// position plays no part. Only its direction d matters.
void UpdateCalculation_AngleLineCylinder(const tConstructionCall& call) {
    const tMeasuredLine line = ReadMeasuredLine(call, 1);
    const tMeasuredLine axis = ReadMeasuredCylinderAxis(call, 2);
    WriteAngleBetween(call, axis.P, line.d, axis.d);
}

// λ is the parameter along the first line, so first.P + first.d·λ is the common point. Every other
// solution type (parallel, skew, failed) falls back to first.P. SolveCrossing has already reported
// a failed solve.
void UpdateCalculation_AngleLineLine(const tConstructionCall& call) {
    const tMeasuredLine first = ReadMeasuredLine(call, 1), second = ReadMeasuredLine(call, 2);
    const tLinePairSolution crossing =
        SolveCrossing(call, first, second, "Solving Gauss-System failed", "UpdateCalculation_AngleLineLine");
    const tVector3d vertex =
        crossing.Type == SOLUTION_INTERSECTION_POINT ? first.P + first.d * crossing.Lambda : first.P;
    WriteAngleBetween(call, vertex, first.d, second.d);
}

void UpdateCalculation_AngleLineSegment(const tConstructionCall& call) {
    const tMeasuredLine line = ReadMeasuredLine(call, 1), segment = ReadMeasuredLine(call, 2);
    const tLinePairSolution crossing = SolveCrossing(call, line, segment, "Failed solving Gauss-System",
                                                     "UpdateCalculation_AngleLineSegment");
    // Only μ, the segment's parameter, is checked, because the line is unbounded. For example, μ =
    // 0.5 draws the arc at the segment's midpoint, while μ = 1.5 (past the segment's end) falls
    // back to line.P.
    const bool crosses = crossing.Type == SOLUTION_INTERSECTION_POINT && WithinSegment(crossing.Mu);
    WriteAngleBetween(call, crosses ? segment.P + segment.d * crossing.Mu : line.P, line.d, segment.d);
}

void UpdateCalculation_AngleSegmentSegment(const tConstructionCall& call) {
    const tMeasuredLine first = ReadMeasuredLine(call, 1), second = ReadMeasuredLine(call, 2);
    const tLinePairSolution crossing = SolveCrossing(call, first, second, "Solving Gauss-System failed",
                                                     "UpdateCalculation_AngleSegmentSegment");
    // Both parameters must lie in [0, 1]: the crossing has to be on both segments. A crossing
    // outside either one draws the arc at the first segment's start.
    const bool crosses = crossing.Type == SOLUTION_INTERSECTION_POINT && WithinSegment(crossing.Lambda) &&
                         WithinSegment(crossing.Mu);
    WriteAngleBetween(call, crosses ? second.P + second.d * crossing.Mu : first.P, first.d, second.d);
}

// The segment is entry 1, but the axis is the first line of the system and the first arm.
void UpdateCalculation_AngleSegmentCylinder(const tConstructionCall& call) {
    // Because the axis is passed as the first line, λ belongs to the axis and μ to the segment.
    // That is why the vertex below uses segment.P + segment.d·μ. The axis counts as unbounded, so
    // only μ is range-checked.
    const tMeasuredLine segment = ReadMeasuredLine(call, 1), axis = ReadMeasuredCylinderAxis(call, 2);
    const tLinePairSolution crossing = SolveCrossing(call, axis, segment, "Failed solving Gauss-System",
                                                     "UpdateCalculation_AngleSegmentCylinder");
    const bool crosses = crossing.Type == SOLUTION_INTERSECTION_POINT && WithinSegment(crossing.Mu);
    WriteAngleBetween(call, crosses ? segment.P + segment.d * crossing.Mu : axis.P, axis.d, segment.d);
}

void UpdateCalculation_AngleCylinderCylinder(const tConstructionCall& call) {
    const tMeasuredLine first = ReadMeasuredCylinderAxis(call, 1), second = ReadMeasuredCylinderAxis(call, 2);
    const tLinePairSolution crossing = SolveCrossing(call, first, second, "Solving Gauss-System failed",
                                                     "UpdateCalculation_AngleCylinderCylinder");
    // Same rule as two lines, with the crossing taken on the first axis at parameter λ.
    const tVector3d vertex =
        crossing.Type == SOLUTION_INTERSECTION_POINT ? first.P + first.d * crossing.Lambda : first.P;
    WriteAngleBetween(call, vertex, first.d, second.d);
}
