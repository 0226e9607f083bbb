// The report routines of the constructions (points on objects, objects through objects, centres, vector
// operations, parallels, perpendiculars, translations and reflections).
#pragma once

#include "TavikReportRoutine.h"
