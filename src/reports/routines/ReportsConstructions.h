// The report routines of the constructions of objects (points on objects, objects through objects, centres,
// vector operations).
#pragma once

#include "TavikReportRoutine.h"
