// The report routines of the dot product and the angles.
#pragma once

#include "TavikReportRoutine.h"

// The dot product of two vectors (block 7100): both vectors and the sum of the component products; writes
// nothing back.
void Report_DotProduct(tReportContext& report);

// Every angle (blocks 7200 … 8600): the two objects, for a plane its normal form, the cosine (two directions,
// two normals) or the sine (a direction against a plane) and the angle in degrees and radians. One routine
// for all fifteen kinds, driven by the table of kinds; writes nothing back.
void Report_Angle(tReportContext& report);
