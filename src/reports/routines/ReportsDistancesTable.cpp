// The report table's rows of the lengths and distances, in catalog order.
#include "ReportsDistances.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    NotYet("CALCULATION:DISTANCE_VECTOR"),
    NotYet("CALCULATION:DISTANCE_SEGMENT"),
    ReportRoutine("CALCULATION:DISTANCE_POINT_POINT", Report_DistancePointPoint),
    NotYet("CALCULATION:DISTANCE_POINT_LINE"),
    NotYet("CALCULATION:DISTANCE_POINT_SEGMENT"),
    NotYet("CALCULATION:DISTANCE_POINT_PLANE"),
    NotYet("CALCULATION:DISTANCE_POINT_SPHERE"),
    NotYet("CALCULATION:DISTANCE_POINT_CYLINDER"),
    NotYet("CALCULATION:DISTANCE_LINE_LINE"),
    NotYet("CALCULATION:DISTANCE_LINE_SEGMENT"),
    NotYet("CALCULATION:DISTANCE_LINE_PLANE"),
    NotYet("CALCULATION:DISTANCE_LINE_SPHERE"),
    NotYet("CALCULATION:DISTANCE_LINE_CYLINDER"),
    NoReport("CALCULATION:DISTANCE_SEGMENT_SEGMENT", false),
    NotYet("CALCULATION:DISTANCE_SEGMENT_PLANE"),
    NotYet("CALCULATION:DISTANCE_SEGMENT_SPHERE"),
    NotYet("CALCULATION:DISTANCE_SEGMENT_CYLINDER"),
    NotYet("CALCULATION:DISTANCE_PLANE_PLANE"),
    NotYet("CALCULATION:DISTANCE_PLANE_SPHERE"),
    NotYet("CALCULATION:DISTANCE_PLANE_CYLINDER"),
    NotYet("CALCULATION:DISTANCE_SPHERE_SPHERE"),
    NotYet("CALCULATION:DISTANCE_SPHERE_CYLINDER"),
    NotYet("CALCULATION:DISTANCE_CYLINDER_CYLINDER"),
});
// clang-format on

} // namespace

std::span<const tReportRow> ReportRowsDistances() {
    return kRows;
}
