// The report table's rows of the lengths and distances, in catalog order.
#include "ReportsDistances.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    ReportRoutine("CALCULATION:DISTANCE_VECTOR", Report_DistanceVector),
    ReportRoutine("CALCULATION:DISTANCE_SEGMENT", Report_DistanceSegment),
    ReportRoutine("CALCULATION:DISTANCE_POINT_POINT", Report_DistancePointPoint),
    ReportRoutine("CALCULATION:DISTANCE_POINT_LINE", Report_DistancePointLine),
    ReportRoutine("CALCULATION:DISTANCE_POINT_SEGMENT", Report_DistancePointSegment),
    ReportRoutine("CALCULATION:DISTANCE_POINT_PLANE", Report_DistancePointPlane),
    ReportRoutine("CALCULATION:DISTANCE_POINT_SPHERE", Report_DistancePointSphere),
    ReportRoutine("CALCULATION:DISTANCE_POINT_CYLINDER", Report_DistancePointCylinder),
    ReportRoutine("CALCULATION:DISTANCE_LINE_LINE", Report_DistanceLineLine),
    ReportRoutine("CALCULATION:DISTANCE_LINE_SEGMENT", Report_DistanceLineSegment),
    ReportRoutine("CALCULATION:DISTANCE_LINE_PLANE", Report_DistanceLinePlane),
    ReportRoutine("CALCULATION:DISTANCE_LINE_SPHERE", Report_DistanceLineSphere),
    ReportRoutine("CALCULATION:DISTANCE_LINE_CYLINDER", Report_DistanceLineCylinder),
    NoReport("CALCULATION:DISTANCE_SEGMENT_SEGMENT", false),
    ReportRoutine("CALCULATION:DISTANCE_SEGMENT_PLANE", Report_DistanceSegmentPlane),
    ReportRoutine("CALCULATION:DISTANCE_SEGMENT_SPHERE", Report_DistanceSegmentSphere),
    ReportRoutine("CALCULATION:DISTANCE_SEGMENT_CYLINDER", Report_DistanceSegmentCylinder),
    ReportRoutine("CALCULATION:DISTANCE_PLANE_PLANE", Report_DistancePlanePlane),
    ReportRoutine("CALCULATION:DISTANCE_PLANE_SPHERE", Report_DistancePlaneSphere),
    ReportRoutine("CALCULATION:DISTANCE_PLANE_CYLINDER", Report_DistancePlaneCylinder),
    ReportRoutine("CALCULATION:DISTANCE_SPHERE_SPHERE", Report_DistanceSphereSphere),
    ReportRoutine("CALCULATION:DISTANCE_SPHERE_CYLINDER", Report_DistanceSphereCylinder),
    ReportRoutine("CALCULATION:DISTANCE_CYLINDER_CYLINDER", Report_DistanceCylinderCylinder),
});
// clang-format on

} // namespace

// Returns a view of the static `constexpr` table, so the span stays valid for the whole program.
// The rows keep the catalogue's order of distance descriptions. Each row maps a description to its
// report routine, except the segment–segment distance, which is listed through `NoReport` so the
// table still holds a row for it.
std::span<const tReportRow> ReportRowsDistances() {
    return kRows;
}
