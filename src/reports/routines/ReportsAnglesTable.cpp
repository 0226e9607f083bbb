// The report table's rows of the dot product and angles, in catalog order.
#include "ReportsAngles.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    ReportRoutine("CONSTRUCTION:DOTPRODUCT", Report_DotProduct),
    ReportRoutine("CALCULATION:ANGLE_VECTOR_VECTOR", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_VECTOR_LINE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_VECTOR_SEGMENT", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_VECTOR_PLANE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_VECTOR_CYLINDER", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_LINE_LINE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_LINE_SEGMENT", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_LINE_PLANE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_LINE_CYLINDER", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_SEGMENT_SEGMENT", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_SEGMENT_PLANE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_SEGMENT_CYLINDER", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_PLANE_PLANE", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_PLANE_CYLINDER", Report_Angle),
    ReportRoutine("CALCULATION:ANGLE_CYLINDER_CYLINDER", Report_Angle),
});
// clang-format on

} // namespace

// Returns a view of the static constexpr table, so the span stays valid for the whole run. It
// lists one row per description. Report_Angle finds its own kind by the same description in its
// kKinds table and returns without printing when none matches. A description added here also needs
// an entry there.
std::span<const tReportRow> ReportRowsAngles() {
    return kRows;
}
