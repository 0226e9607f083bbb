// Intersections of a line or segment with a sphere, an (unbounded) cylinder or a double cone: the quadratic
// in the line parameter, root 1 for the descriptions ending in "_1", root 2 for those ending in "_2".
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionIntersections.h"

namespace {

enum class tBounds { Line, Segment };

// Both roots are computed on every call; the object receives the one its description names. An infinite
// root (a line parallel to a generator of the cone) gives no point.
void WriteRoot(const tConstructionCall& call, const tLineForm& line, const tQuadratic& quadratic,
               tBounds bounds) {
    const tQuadraticRoots roots = SolveQuadratic(quadratic);
    if (!roots.Real) {
        call.WriteNaN(1);
        return;
    }
    const bool firstRoot = call.CatalogEntry().Description.ends_with("_1");
    const double t = firstRoot ? roots.t1 : roots.t2;
    if (bounds == tBounds::Line || InUnitInterval(t))
        WritePointOnLine(call, line, t);
    else
        call.WriteNaN(1);
}

template <typename ReadSolid, typename Coefficients>
void IntersectWithSolid(const tConstructionCall& call, tBounds bounds, ReadSolid readSolid,
                        Coefficients coefficients, const char* routineName) {
    const int lineEntry = EntryOf(call, bounds == tBounds::Line ? "LINE" : "SEGMENT");
    const tLineForm line = ReadLineForm(call, lineEntry);
    const auto solid = readSolid(call, 3 - lineEntry);
    const tUnrecognisedInputReport report(call, routineName, line.Recognised && solid.Recognised);
    WriteRoot(call, line, coefficients(line, solid), bounds);
}

} // namespace

void UpdateConstruction_IntersectionLineSphere(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Line, ReadSphereForm, SphereQuadratic,
                       "UpdateConstruction_IntersectionLineSphere");
}

void UpdateConstruction_IntersectionLineCylinder(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Line, ReadCylinderForm, CylinderQuadratic,
                       "UpdateConstruction_IntersectionLineCylinder");
}

void UpdateConstruction_IntersectionLineCone(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Line, ReadConeForm, ConeQuadratic,
                       "UpdateConstruction_IntersectionLineCone");
}

void UpdateConstruction_IntersectionSegmentSphere(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Segment, ReadSphereForm, SphereQuadratic,
                       "UpdateConstruction_IntersectionSegmentSphere");
}

void UpdateConstruction_IntersectionSegmentCylinder(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Segment, ReadCylinderForm, CylinderQuadratic,
                       "UpdateConstruction_IntersectionSegmentCylinder");
}

void UpdateConstruction_IntersectionSegmentCone(const tConstructionCall& call) {
    IntersectWithSolid(call, tBounds::Segment, ReadConeForm, ConeQuadratic,
                       "UpdateConstruction_IntersectionSegmentCone");
}
