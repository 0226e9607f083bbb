// The report routines of the parallels, perpendiculars, translations and reflections.
#pragma once

#include "TavikReportRoutine.h"
