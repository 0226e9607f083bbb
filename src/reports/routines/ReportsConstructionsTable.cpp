// The report table's rows of the constructions of objects (points on objects, objects through objects, centres
// and vector operations), in catalog order; the parallels, perpendiculars and mappings keep their own part.
#include "ReportsConstructions.h"
#include "TavikReportTable.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kRows = std::to_array<tReportRow>({
    ReportRoutine("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", Report_PointOnObject),
    ReportRoutine("CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", Report_PointOnObject),
    NoReport("CONSTRUCTION:POINT_BY_CYLINDER", true),
    NoReport("CONSTRUCTION:POINT_BY_CIRCLE", true),
    NoReport("CONSTRUCTION:POINT_BY_CONE", true),
    NoReport("CONSTRUCTION:POINT_BY_DOUBLECONE", true),
    ReportRoutine("CONSTRUCTION:VECTOR_BY_POINT_&_POINT", Report_VectorByPoints),
    ReportRoutine("CONSTRUCTION:LINE_BY_POINT_&_POINT", Report_LineOrSegment),
    ReportRoutine("CONSTRUCTION:LINE_BY_POINT_&_VECTOR", Report_LineOrSegment),
    ReportRoutine("CONSTRUCTION:SEGMENT_BY_POINT_&_POINT", Report_LineOrSegment),
    ReportRoutine("CONSTRUCTION:SEGMENT_BY_POINT_&_VECTOR", Report_LineOrSegment),
    ReportRoutine("CONSTRUCTION:PLANE_BY_POINT_&_POINT_&_POINT", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_POINT_&_VECTOR_&_VECTOR", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_POINT_&_VECTOR", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_POINT)", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_VARIABLE", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_DISTANCE", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_DISTANCE_&_DISTANCE", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_VARIABLE_&_DISTANCE_&_DISTANCE_&_DISTANCE", Report_Plane),
    ReportRoutine("CONSTRUCTION:PLANE_BY_DISTANCE_&_DISTANCE_&_DISTANCE_&_DISTANCE", Report_Plane),
    ReportRoutine("CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT", Report_Triangle),
    ReportRoutine("CONSTRUCTION:TRIANGLE_BY_POINT_&_VECTOR_&_VECTOR", Report_Triangle),
    ReportRoutine("CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_POINT)", Report_Triangle),
    ReportRoutine("CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", Report_Triangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_POINT_&_POINT", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_POINT_&_VECTOR_&_VECTOR_&_VECTOR", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:QUADRANGLE_BY_SEGMENT_&_SEGMENT", Report_Quadrangle),
    ReportRoutine("CONSTRUCTION:SPHERE_BY_POINT_&_POINT", Report_Sphere),
    ReportRoutine("CONSTRUCTION:SPHERE_BY_POINT_&_VECTOR", Report_Sphere),
    ReportRoutine("CONSTRUCTION:SPHERE_BY_POINT_&_VARIABLE", Report_Sphere),
    ReportRoutine("CONSTRUCTION:SPHERE_BY_POINT_&_DISTANCE", Report_Sphere),
    ReportRoutine("CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", Report_Sphere),
    ReportRoutine("CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_VARIABLE", Report_Cylinder),
    ReportRoutine("CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_DISTANCE", Report_Cylinder),
    ReportRoutine("CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE", Report_Circle),
    ReportRoutine("CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_DISTANCE", Report_Circle),
    NoReport("CONSTRUCTION:TEXT", true),
    ReportRoutine("CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_POINT)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_POINT_POINT)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_VECTOR_VECTOR)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_POINT_POINT_POINT)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_SPHERE_(POINT_VECTOR)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_SPHERE_(POINT_POINT)", Report_Center),
    ReportRoutine("CONSTRUCTION:CENTER_OF_CIRCLE_(POINT_VECTOR_RADIUS)", Report_Center),
    NoReport("CONSTRUCTION:CENTER_OF_CUBOID_(POINT_VECTOR_DIMENSION)", true),
    NoReport("CONSTRUCTION:CENTER_OF_CUBOID_(POINT_POINT)", true),
    ReportRoutine("CONSTRUCTION:NORMVECTOR", Report_NormVector),
    ReportRoutine("CONSTRUCTION:SCALEVECTOR", Report_ScaleVector),
    ReportRoutine("CONSTRUCTION:ARROWAPEX", Report_ArrowApex),
    ReportRoutine("CONSTRUCTION:VECTORADDITION", Report_VectorAddition),
    ReportRoutine("CONSTRUCTION:CROSSPRODUCT", Report_CrossProduct),
});
// clang-format on

} // namespace

// Hands out the whole constant table as a read-only view. Because kRows is a constexpr array with
// static storage, the span stays valid for as long as the program runs, and returning it copies no
// rows. Several descriptions share one routine, which then tells them apart by comparing
// report.Description() with these same strings. Renaming a string here without the matching
// comparison changes the branch taken. A renamed sphere row falls into Report_Sphere's else
// branch, which reads a scalar radius. A renamed circle-by-variable row gets text 1902 instead of
// 1900.
std::span<const tReportRow> ReportRowsConstructions() {
    // std::array converts to std::span<const tReportRow> with the array's element count as its
    // size, so rows added to or removed from the table above need no change here.
    return kRows;
}
