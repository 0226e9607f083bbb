// The numeric constants shared by all construction families: zero tests, substitutes for exact zeros, the
// angle nudges and the degree/radian factors.
#pragma once

#include "TavikMath.h"

// Relative to the size of the numbers they were formed from (IsResidueOf): the residues the solver's
// elimination clears, and the parallelism of lines and planes in the line–plane and segment–plane
// intersections and the line–plane, segment–plane, plane–plane and plane–cylinder distances.
constexpr double kConstructionRelativeZero = kRelativeZeroTolerance; // 2⁻²¹
// Inside the linear solver (IsZeroCoefficient), which classifies every Gauss-based intersection and distance:
// entries below it count as zero whatever the scene's size.
constexpr double kConstructionZeroCoefficient = kZeroCoefficientTolerance; // 1e-4
// The smallest denominator of the segment–segment distance.
constexpr double kSegmentDistanceMinDenominator = 1e-7;
// Replaces exactly-zero components and constants in the plane–plane distance.
constexpr Single kConstructionZeroReplacement = kZeroReplacement; // 1e-9
// How far the projected arm of an angle with a plane is nudged.
constexpr double kAngleArmNudge = 1e-4;
// From this many degrees on, the line–plane angle nudges its projected arm.
constexpr double kLinePlaneAngleNudgeFrom = 89.9;

// Angles in slots are degrees; conversions use these factors.
constexpr double kConstructionDegToRad = 0.017453292519943295769; // pi / 180
constexpr double kConstructionRadToDeg = 57.295779513082320877;   // 180 / pi
static_assert(kConstructionDegToRad == kDegToRad && kConstructionRadToDeg == kRadToDeg);
