// The report routines of the lengths and distances.
#pragma once

#include "TavikReportRoutine.h"

// Two points (block 5000): the length of the difference of their position vectors; writes nothing back.
void Report_DistancePointPoint(tReportContext& report);
