// The conversion panel's rows per category and the printer of each form.
#include "TavikConversionForms.h"

#include "TavikCategories.h"
#include "TavikConversionProcedures.h"
#include "TavikMath.h"

#include <string>

namespace {

using tSlots = std::vector<tVector3f>;

tVector3f NaN3() {
    return NaNVector();
}

// Whether the conversions find no point of the plane with this normal (the normal counts as zero).
bool NormalCountsAsZero(const tVector3f& n) {
    // Asks the foot-point routine with offset 0 and treats its failure as a zero normal, so this
    // test and the conversions agree on which normals are unusable.
    return !PlaneFootPoint(n, 0).found;
}

tSlots NaNSlots(size_t count) {
    return tSlots(count, NaN3());
}

// Line and segment rows: the stored form and the other one.
std::vector<tConversionForm> LineForms(std::string_view category, const tVectorList& s) {
    // The prefix only picks the category strings: segment rows keep the lines' labels as keys but
    // carry SEGMENT categories, so a "SEGMENT:POINT_POINT" object yields the labels
    // LINE:POINT_POINT and LINE:POINT_VECTOR with segment categories.
    const bool segment = category.starts_with("SEGMENT");
    const std::string_view pv = segment ? "SEGMENT:POINT_VECTOR" : "LINE:POINT_VECTOR";
    const std::string_view pp = segment ? "SEGMENT:POINT_POINT" : "LINE:POINT_POINT";
    tVector3f a, b;
    // Row one is always the stored form copied from slots 1 and 2. Any other category of the
    // family is treated as the point-point form.
    if (category == pv) {
        ConvertLinePointVectorToPointPoint(s[0], s[1], a, b);
        return {{"LINE:POINT_VECTOR", pv, {s[0], s[1]}}, {"LINE:POINT_POINT", pp, {a, b}}};
    }
    ConvertLinePointPointToPointVector(s[0], s[1], a, b);
    return {{"LINE:POINT_POINT", pp, {s[0], s[1]}}, {"LINE:POINT_VECTOR", pv, {a, b}}};
}

constexpr std::string_view kPVV = "PLANE:POINT_VECTOR_VECTOR", kPPP = "PLANE:POINT_POINT_POINT",
                           kPV = "PLANE:POINT_VECTOR", kCoordinates = "PLANE:COORDINATES";

// Sets label and category to the same string. All non-line rows use it, including triangles,
// quadrangles and spheres.
tConversionForm Plane(std::string_view form, tSlots slots) {
    return {form, form, std::move(slots)};
}

// Always returns four rows in this order: the stored form, then the remaining plane forms. For a
// stored PVV or PPP plane the other three-slot form is never NaN, because it does not pass through
// the normal.
std::vector<tConversionForm> PlaneForms(std::string_view category, const tVectorList& s) {
    tVector3f P, u, v, P1, P2, P3, n, a, b, c, d;
    if (category == kPVV || category == kPPP) {
        const bool byPoints = category == kPPP;
        tConversionForm stored =
            Plane(category, byPoints ? tSlots{s[0], s[1], s[2]} : tSlots{s[0], s[1], s[2]});
        tConversionForm other;
        if (byPoints) {
            ConvertPlanePointPointPointToPointVectorVector(s[0], s[1], s[2], P, u, v);
            other = Plane(kPVV, {P, u, v});
            // P1 and n computed here are the point-vector row's data, and they feed the degeneracy
            // test below. The three-point conversion also overwrites P1 for the PVV branch.
            ConvertPlanePointPointPointToPointVector(s[0], s[1], s[2], P1, n);
            ConvertPlanePointPointPointToCoordinates(s[0], s[1], s[2], a, b, c, d);
        } else {
            ConvertPlanePointVectorVectorToPointPointPoint(s[0], s[1], s[2], P1, P2, P3);
            other = Plane(kPPP, {P1, P2, P3});
            ConvertPlanePointVectorVectorToPointVector(s[0], s[1], s[2], P1, n);
            ConvertPlanePointVectorVectorToCoordinates(s[0], s[1], s[2], a, b, c, d);
        }
        // A zero normal blanks only the point-vector and coordinate rows: two and four NaN slots,
        // matching those forms' slot counts.
        const bool degenerate = NormalCountsAsZero(n);
        return {std::move(stored), std::move(other), Plane(kPV, degenerate ? NaNSlots(2) : tSlots{P1, n}),
                Plane(kCoordinates, degenerate ? NaNSlots(4) : tSlots{a, b, c, d})};
    }
    if (category == kPV) {
        // The stored normal is slot 2. When it counts as zero, all three derived rows become NaN,
        // while the conversions still run and their results are discarded.
        const bool degenerate = NormalCountsAsZero(s[1]);
        ConvertPlanePointVectorToPointVectorVector(s[0], s[1], P, u, v);
        ConvertPlanePointVectorToPointPointPoint(s[0], s[1], P1, P2, P3);
        ConvertPlanePointVectorToCoordinates(s[0], s[1], a, b, c, d);
        return {Plane(kPV, {s[0], s[1]}), Plane(kPVV, degenerate ? NaNSlots(3) : tSlots{P, u, v}),
                Plane(kPPP, degenerate ? NaNSlots(3) : tSlots{P1, P2, P3}),
                Plane(kCoordinates, degenerate ? NaNSlots(4) : tSlots{a, b, c, d})};
    }
    // Coordinate form: a, b, c, d in the x of slots 1 to 4.
    const bool degenerate = NormalCountsAsZero({s[0].x, s[1].x, s[2].x});
    // Reads a, b, c, d from the x of slots 1 to 4. The degeneracy test above builds the normal
    // from the x of the first three slots.
    ConvertPlaneCoordinatesToPointVectorVector(s[0], s[1], s[2], s[3], P, u, v);
    ConvertPlaneCoordinatesToPointPointPoint(s[0], s[1], s[2], s[3], P1, P2, P3);
    // The point of the point-vector row is written into `a`, which is free here because the
    // coordinates are read straight from the slots.
    ConvertPlaneCoordinatesToPointVector(s[0], s[1], s[2], s[3], a, n);
    return {Plane(kCoordinates, {s[0], s[1], s[2], s[3]}),
            Plane(kPVV, degenerate ? NaNSlots(3) : tSlots{P, u, v}),
            Plane(kPPP, degenerate ? NaNSlots(3) : tSlots{P1, P2, P3}),
            Plane(kPV, degenerate ? NaNSlots(2) : tSlots{a, n})};
}

// Any category not matched by the first three tests is read as the quadrangle
// point-vector-vector-vector form. ConversionForms only sends triangles and quadrangles here.
std::vector<tConversionForm> PolygonForms(std::string_view category, const tVectorList& s) {
    tVector3f P1, P2, P3, P4;
    if (category == "TRIANGLE:POINT_POINT_POINT") {
        ConvertTrianglePointPointPointToPointVectorVector(s[0], s[1], s[2], P1, P2, P3);
        return {Plane("TRIANGLE:POINT_POINT_POINT", {s[0], s[1], s[2]}),
                Plane("TRIANGLE:POINT_VECTOR_VECTOR", {P1, P2, P3})};
    }
    if (category == "TRIANGLE:POINT_VECTOR_VECTOR") {
        ConvertTrianglePointVectorVectorToPointPointPoint(s[0], s[1], s[2], P1, P2, P3);
        return {Plane("TRIANGLE:POINT_VECTOR_VECTOR", {s[0], s[1], s[2]}),
                Plane("TRIANGLE:POINT_POINT_POINT", {P1, P2, P3})};
    }
    if (category == "QUADRANGLE:POINT_POINT_POINT_POINT") {
        ConvertQuadranglePointPointPointPointToPointVectorVectorVector(s[0], s[1], s[2], s[3], P1, P2, P3,
                                                                       P4);
        return {Plane("QUADRANGLE:POINT_POINT_POINT_POINT", {s[0], s[1], s[2], s[3]}),
                Plane("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {P1, P2, P3, P4})};
    }
    ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint(s[0], s[1], s[2], s[3], P1, P2, P3, P4);
    return {Plane("QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {s[0], s[1], s[2], s[3]}),
            Plane("QUADRANGLE:POINT_POINT_POINT_POINT", {P1, P2, P3, P4})};
}

std::vector<tConversionForm> SphereForms(std::string_view category, const tVectorList& s) {
    constexpr std::string_view kRadius = "SPHERE:POINT_RADIUS", kVector = "SPHERE:POINT_VECTOR",
                               kPoint = "SPHERE:POINT_POINT";
    tVector3f M1, X, M2, Y;
    if (category == kRadius) {
        // The radius is a scalar kept in the x of slot 2, and it is passed on as the whole slot
        // vector.
        ConvertSpherePointRadiusToPointVector(s[0], s[1], M1, X);
        ConvertSpherePointRadiusToPointPoint(s[0], s[1], M2, Y);
        return {Plane(kRadius, {s[0], s[1]}), Plane(kVector, {M1, X}), Plane(kPoint, {M2, Y})};
    }
    if (category == kVector) {
        ConvertSpherePointVectorToPointRadius(s[0], s[1], M1, X);
        ConvertSpherePointVectorToPointPoint(s[0], s[1], M2, Y);
        return {Plane(kVector, {s[0], s[1]}), Plane(kRadius, {M1, X}), Plane(kPoint, {M2, Y})};
    }
    // Any sphere category other than radius or vector form is read as the point-point form.
    ConvertSpherePointPointToPointRadius(s[0], s[1], M1, X);
    ConvertSpherePointPointToPointVector(s[0], s[1], M2, Y);
    return {Plane(kPoint, {s[0], s[1]}), Plane(kRadius, {M1, X}), Plane(kVector, {M2, Y})};
}

} // namespace

// Example: a plane gives 4 rows, so the panel's client height is 4 × 113 = 452.
int ConversionFormCount(std::string_view category) {
    const std::string shortCategory = DeriveShortCategory(category);
    // The short category is derived before the known-category check, but it is only used once the
    // category is known.
    if (!IsKnownCategory(category)) return 0;
    if (shortCategory == kShortLine || shortCategory == kShortSegment || shortCategory == kShortTriangle ||
        shortCategory == kShortQuadrangle)
        return 2;
    if (shortCategory == kShortSphere) return 3;
    if (shortCategory == kShortPlane) return 4;
    return 0;
}

std::vector<tConversionForm> ConversionForms(std::string_view category, const tVectorList& slots) {
    const std::string shortCategory = DeriveShortCategory(category);
    // A zero count returns no rows, so the helpers below only ever see categories in the table.
    if (ConversionFormCount(category) == 0) return {};
    if (shortCategory == kShortLine || shortCategory == kShortSegment) return LineForms(category, slots);
    if (shortCategory == kShortPlane) return PlaneForms(category, slots);
    if (shortCategory == kShortSphere) return SphereForms(category, slots);
    // Only triangles and quadrangles reach here, since every other short category with a non-zero
    // count has been handled above.
    return PolygonForms(category, slots);
}

// Dispatches on Category, not Label, so segment rows get the segment printers even though their
// labels are the line keys. A category not listed prints nothing.
void PrintConversionForm(tCanvasReportProcedures& c, const tConversionForm& form) {
    const tSlots& s = form.Slots;
    // A slot index beyond the row's size yields a default vector, so a short slot list prints
    // defaults instead of reading out of range.
    auto at = [&s](size_t i) { return i < s.size() ? s[i] : tVector3f{}; };
    const std::string_view f = form.Category;
    if (f == "LINE:POINT_VECTOR")
        c.PrintEquation_LINE_PointVector(at(0), at(1), "lambda");
    else if (f == "LINE:POINT_POINT")
        c.PrintEquation_LINE_PointPoint(at(0), at(1), "lambda");
    else if (f == "SEGMENT:POINT_VECTOR")
        c.PrintEquation_SEGMENT_PointVector(at(0), at(1), "lambda");
    else if (f == "SEGMENT:POINT_POINT")
        c.PrintEquation_SEGMENT_PointPoint(at(0), at(1), "lambda");
    else if (f == kPVV)
        c.PrintEquation_PLANE_PointVectorVector(at(0), at(1), at(2), "lambda", "mu");
    else if (f == kPPP)
        c.PrintEquation_PLANE_PointPointPoint(at(0), at(1), at(2), "lambda", "mu");
    else if (f == kPV)
        c.PrintEquation_PLANE_PointVector(at(0), at(1));
    else if (f == kCoordinates)
        c.PrintEquation_PLANE_Coordinates(at(0).x, at(1).x, at(2).x, at(3).x);
    else if (f == "TRIANGLE:POINT_POINT_POINT")
        c.PrintEquation_TRIANGLE_PointPointPoint(at(0), at(1), at(2));
    else if (f == "TRIANGLE:POINT_VECTOR_VECTOR")
        c.PrintEquation_TRIANGLE_PointVectorVector(at(0), at(1), at(2));
    else if (f == "QUADRANGLE:POINT_POINT_POINT_POINT")
        c.PrintEquation_QUADRANGLE_PointPointPointPoint(at(0), at(1), at(2), at(3));
    else if (f == "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR")
        c.PrintEquation_QUADRANGLE_PointVectorVectorVector(at(0), at(1), at(2), at(3));
    else if (f == "SPHERE:POINT_RADIUS")
        c.PrintEquation_SPHERE_PointRadius(at(0), at(1).x);
    else if (f == "SPHERE:POINT_VECTOR")
        c.PrintEquation_SPHERE_PointVector(at(0), at(1));
    else if (f == "SPHERE:POINT_POINT")
        c.PrintEquation_SPHERE_PointPoint(at(0), at(1));
}

// Example: a 75-pixel image with a 20-pixel text height puts the pen at y = 75 div 2 − 20 div 2 =
// 37 − 10 = 27.
void PrintConversionRow(tCanvasReportProcedures& canvas, tNotationLayout& image, const tConversionForm& form,
                        tCanvasColor background, tCanvasColor fontColor) {
    // The surface must be switched before clearing, so the clear and the printing land on this
    // row's image and not the previous one.
    canvas.SetActiveImage(image);
    canvas.ClearCanvas(background);
    canvas.SetFontColor(fontColor);
    canvas.SetXYCoordinate(10, image.Height / 2 - canvas.GetCurrentTextHeight() / 2);
    PrintConversionForm(canvas, form);
}
