// The report routines of the dot product and the angles.
#pragma once

#include "TavikReportRoutine.h"
