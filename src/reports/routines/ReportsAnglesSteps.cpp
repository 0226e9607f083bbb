// The engine's values on a copy of the report's object, and the given objects of the angle reports in their
// stored forms and in the normal form of a plane.
#include "ReportsAnglesSteps.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"

// Finds the object by name and the catalog entry by description. If either is missing, Call stays
// empty, so Ran() is false and every reader must stop. Otherwise the entry's routine runs once,
// here, on the member Copy instead of on the object found in the store. Result() later only reads
// slots from that finished call.
tEngineCopy::tEngineCopy(tReportContext& report)
    : Context{report.Objects(), report.BugReport()} {
    const tObjectData* object = report.Objects().FindObject(report.ObjectName());
    const tConstructionCatalogEntry* entry = FindConstructionEntry(report.Description());
    if (object == nullptr || entry == nullptr) return;
    // Copy is assigned before Call is built over it, so the routine starts from the object's
    // current values.
    Copy = *object;
    Call.emplace(Context, Copy, *entry);
    entry->Routine(*Call);
}

tVector3f tEngineCopy::Result(int slot) const {
    // Without a run this returns a default tVector3f rather than reading the empty optional.
    return Ran() ? Call->Own(slot) : tVector3f{};
}

namespace {

// "<label>:  " before a formula (nothing for an empty label).
void Label(tCanvasReportProcedures& c, const std::string& label) {
    // A vector has an empty label, so its formula starts with no prefix.
    if (!label.empty()) c.PrintFormulaText(label + ":  ");
}

void GivenPlane(tReportContext& report, const tAngleGiven& given) {
    tCanvasReportProcedures& c = report.Canvas;
    const int k = given.Entry;
    // The category of entry k picks the form in which the plane is shown. Any category that is not
    // one of the three handled here falls to the normal form.
    const std::string category = report.InputCategory(k);
    // All four inputs are read for every form, but only the coordinate form uses s4.
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3),
                    s4 = report.Input(k, 4);
    const tVectorSymbol P{"p", given.Index};
    if (category == kCategoryPlanePointVectorVector) {
        report.SymbolsThenNumbers(
            given.Label,
            [&] { c.PrintEquation_PLANE_PointVectorVector(P, {"u", given.Index}, {"v", given.Index}, "mu", "sigma"); },
            [&] { c.PrintEquation_PLANE_PointVectorVector(s1, s2, s3, "mu", "sigma"); });
    } else if (category == kCategoryPlanePointPointPoint) {
        report.SymbolsThenNumbers(
            given.Label,
            [&] { c.PrintEquation_PLANE_PointPointPoint(P, {"q", given.Index}, {"r", given.Index}, "mu", "sigma"); },
            [&] { c.PrintEquation_PLANE_PointPointPoint(s1, s2, s3, "mu", "sigma"); });
    } else if (category == kCategoryPlaneCoordinates) {
        // The coordinate form has numbers only, on one row.
        report.Line(tLineKind::EQNSingle);
        Label(c, given.Label);
        // The coordinate form takes the x component of each of the four inputs as its four
        // numbers.
        c.PrintEquation_PLANE_Coordinates(s1.x, s2.x, s3.x, s4.x);
    } else {
        // The normal form as stored (or, for an input no longer found, as the engine reads it).
        PrintNormalForm(report, given);
    }
}

} // namespace

// True for any category other than the three forms GivenPlane prints separately, non-planes
// included. Report_Angle therefore asks only for planes, and an unknown form is not printed twice.
bool GivenInNormalForm(const tReportContext& report, const tAngleGiven& given) {
    const std::string category = report.InputCategory(given.Entry);
    return category != kCategoryPlanePointVectorVector && category != kCategoryPlanePointPointPoint &&
           category != kCategoryPlaneCoordinates;
}

void PrintNormalForm(tReportContext& report, const tAngleGiven& given) {
    tCanvasReportProcedures& c = report.Canvas;
    // The numbers come from given.Plane, the normal form as the engine read it, not from the
    // report's raw inputs.
    report.SymbolsThenNumbers(
        given.Label, [&] { c.PrintEquation_PLANE_PointVector(tVectorSymbol{"p", given.Index}, {"n", given.Index}); },
        [&] { c.PrintEquation_PLANE_PointVector(given.Plane.A0, given.Plane.n); });
}

void PrintAngleGiven(tReportContext& report, const tAngleGiven& given) {
    tCanvasReportProcedures& c = report.Canvas;
    switch (given.Kind) {
    case tAngleObject::Vector:
        report.Line(tLineKind::EQN);
        // The direction is kept in double precision; it is narrowed back to float only for the
        // printed column.
        c.PrintEquation_VECTOR("v", given.Index, Narrow(given.Direction));
        break;
    case tAngleObject::Line:
    case tAngleObject::Segment:
        report.GivenLine(given.Label, report.LineForm(given.Entry), given.Index, given.Parameter,
                         given.Kind == tAngleObject::Segment);
        break;
    case tAngleObject::Cylinder: {
        const int k = given.Entry;
        const tVector3f B = report.Input(k, 1), a = report.Input(k, 2);
        // A cylinder's radius is the x component of its third input.
        const double radius = report.Input(k, 3).x;
        report.SymbolsThenNumbers(
            given.Label,
            [&] {
                c.PrintEquation_CYLINDER_PointVectorRadius(tVectorSymbol{"p", given.Index}, {"v", given.Index}, "r",
                                                           given.Index);
            },
            [&] { c.PrintEquation_CYLINDER_PointVectorRadius(B, a, radius); });
        break;
    }
    case tAngleObject::Plane:
        GivenPlane(report, given);
        break;
    }
}
