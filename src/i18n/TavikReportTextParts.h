// The report sentences by family; each family keeps its own part, ReportTexts() joins them.
#pragma once

#include "TavikReportTexts.h"

#include <span>

// Each part sorted by number; the numbers of different parts never meet (blocks of one hundred).
std::span<const tReportText> ReportTextsShared();        // 1 … 4
std::span<const tReportText> ReportTextsConstructions(); // 1000 … 2699
std::span<const tReportText> ReportTextsMappings();      // 2700 … 3377
std::span<const tReportText> ReportTextsIntersections(); // 3400 … 4715
std::span<const tReportText> ReportTextsDistances();     // 4800 … 7019
std::span<const tReportText> ReportTextsAngles();        // 7100 … 8602
