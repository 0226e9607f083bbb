// The report routines of the intersections.
#pragma once

#include "TavikReportRoutine.h"

// Two lines (block 3400): the 3 × 3 system in λ and μ and one closing paragraph per solution class.
void Report_IntersectionLineLine(tReportContext& report);
