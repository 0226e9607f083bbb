// The report table's rows of the intersections, in catalog order.
#include "ReportsIntersections.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", Report_IntersectionLineLine),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT", Report_IntersectionLineSegment),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_PLANE", Report_IntersectionLinePlane),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1", Report_IntersectionLineSphere),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_2", Report_IntersectionLineSphere),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_1", Report_IntersectionLineCylinder),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_2", Report_IntersectionLineCylinder),
    NoReport("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1", true),
    NoReport("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_2", true),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT", Report_IntersectionSegmentSegment),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_PLANE", Report_IntersectionSegmentPlane),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_1", Report_IntersectionSegmentSphere),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_2", Report_IntersectionSegmentSphere),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_1", Report_IntersectionSegmentCylinder),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_2", Report_IntersectionSegmentCylinder),
    NoReport("CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_1", true),
    NoReport("CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_2", true),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", Report_IntersectionPlanePlane),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE", Report_IntersectionPlaneSphere),
    ReportRoutine("CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE", Report_IntersectionSphereSphere),
});
// clang-format on

} // namespace

// Returns a view of the static table, so the span stays valid for the whole run. The _1 and _2
// rows of each sphere and cylinder intersection share one routine, which tells the twins apart by
// the description's suffix. The four cone rows carry NoReport and no routine.
std::span<const tReportRow> ReportRowsIntersections() {
    // The std::array converts to a span over its 20 rows without copying them.
    return kRows;
}
