// The report routines of the parallels, perpendiculars, translations and reflections.
#pragma once

#include "TavikReportRoutine.h"

// The six parallels through a point to a line or a plane (block 2700); the parallel vector has no report.
void Report_Parallel(tReportContext& report);
// The perpendicular line through a point to a line, segment or plane (block 2800).
void Report_PerpendicularLine(tReportContext& report);
// The perpendicular plane through a point to a line or segment (block 2900).
void Report_PerpendicularPlane(tReportContext& report);

// One routine per mapping prints every object kind from the engine's slot roles (blocks 3000, 3100, 3200,
// 3300); the kinds without a report of their own are rows with text 1.
void Report_Translation(tReportContext& report);
void Report_ReflectionAtPoint(tReportContext& report);
void Report_ReflectionAboutLine(tReportContext& report);
void Report_ReflectionAboutPlane(tReportContext& report);
