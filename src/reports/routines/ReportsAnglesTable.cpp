// The report table's rows of the dot product and angles, in catalog order.
#include "ReportsAngles.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    NotYet("CONSTRUCTION:DOTPRODUCT"),
    NotYet("CALCULATION:ANGLE_VECTOR_VECTOR"),
    NotYet("CALCULATION:ANGLE_VECTOR_LINE"),
    NotYet("CALCULATION:ANGLE_VECTOR_SEGMENT"),
    NotYet("CALCULATION:ANGLE_VECTOR_PLANE"),
    NotYet("CALCULATION:ANGLE_VECTOR_CYLINDER"),
    NotYet("CALCULATION:ANGLE_LINE_LINE"),
    NotYet("CALCULATION:ANGLE_LINE_SEGMENT"),
    NotYet("CALCULATION:ANGLE_LINE_PLANE"),
    NotYet("CALCULATION:ANGLE_LINE_CYLINDER"),
    NotYet("CALCULATION:ANGLE_SEGMENT_SEGMENT"),
    NotYet("CALCULATION:ANGLE_SEGMENT_PLANE"),
    NotYet("CALCULATION:ANGLE_SEGMENT_CYLINDER"),
    NotYet("CALCULATION:ANGLE_PLANE_PLANE"),
    NotYet("CALCULATION:ANGLE_PLANE_CYLINDER"),
    NotYet("CALCULATION:ANGLE_CYLINDER_CYLINDER"),
});
// clang-format on

} // namespace

std::span<const tReportRow> ReportRowsAngles() {
    return kRows;
}
