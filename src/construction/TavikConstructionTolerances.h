// The numeric constants shared by all construction families: zero tests, substitutes for exact zeros, the
// angle nudges and the degree/radian factors.
#pragma once

#include "TavikMath.h"

// Values and vectors count as zero below this (IsZeroValue, IsZeroVector): parallelism tests of the
// segment–plane intersection and of the line–plane, segment–plane, plane–plane and plane–cylinder distances.
constexpr double kConstructionZeroValue = kZeroValueTolerance; // 1e-5
// Inside the linear solver (IsZeroCoefficient), which classifies every Gauss-based intersection and distance.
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
