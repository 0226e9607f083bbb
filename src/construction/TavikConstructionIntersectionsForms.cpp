// Reading the intersection inputs into their working forms, the quadrics' coefficients and the roots.
#include "TavikConstructionIntersections.h"

#include "TavikMath.h"

#include <cmath>
#include <limits>
#include <string>

tLineForm LineFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2) {
    if (category == "LINE:POINT_VECTOR" || category == "SEGMENT:POINT_VECTOR")
        return {Widen(slot1), Widen(slot2), true};
    if (category == "LINE:POINT_POINT" || category == "SEGMENT:POINT_POINT")
        return {Widen(slot1), Widen(slot2) - Widen(slot1), true, true};
    return {};
}

tPlaneForm PlaneFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2,
                       const tVector3f& slot3, const tVector3f& slot4) {
    tPlaneForm plane;
    plane.Recognised = true;
    if (category == "PLANE:POINT_VECTOR_VECTOR") {
        plane.Parametric = true;
        plane.A = Widen(slot1);
        plane.u = Widen(slot2);
        plane.w = Widen(slot3);
    } else if (category == "PLANE:POINT_POINT_POINT") {
        plane.Parametric = true;
        plane.A = Widen(slot1);
        plane.u = Widen(slot2) - plane.A;
        plane.w = Widen(slot3) - plane.A;
    } else if (category == "PLANE:POINT_VECTOR") {
        plane.n = Widen(slot2);
        plane.k = Dot(plane.n, Widen(slot1));
    } else if (category == "PLANE:COORDINATES") {
        plane.n = {slot1.x, slot2.x, slot3.x};
        plane.k = slot4.x;
    } else {
        // Normal form with n = 0 and k = 0: no line meets it, no plane crosses it.
        plane.Recognised = false;
    }
    return plane;
}

tSphereForm SphereFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2) {
    const tVector3d C = Widen(slot1);
    if (category == "SPHERE:POINT_RADIUS") return {C, double(slot2.x), true};
    if (category == "SPHERE:POINT_VECTOR") return {C, Length(Widen(slot2)), true};
    if (category == "SPHERE:POINT_POINT") return {C, Length(Widen(slot2) - C), true};
    return {};
}

tLineForm ReadLineForm(const tConstructionCall& call, int k) {
    return LineFormOf(call.InputCategory(k), call.Input(k, 1), call.Input(k, 2));
}

tPlaneForm ReadPlaneForm(const tConstructionCall& call, int k) {
    return PlaneFormOf(call.InputCategory(k), call.Input(k, 1), call.Input(k, 2), call.Input(k, 3),
                       call.Input(k, 4));
}

tSphereForm ReadSphereForm(const tConstructionCall& call, int k) {
    return SphereFormOf(call.InputCategory(k), call.Input(k, 1), call.Input(k, 2));
}

tAxialSolidForm CylinderFormOf(std::string_view category, const tVector3f& slot1, const tVector3f& slot2,
                               const tVector3f& slot3) {
    if (category != "CYLINDER:POINT_VECTOR_RADIUS") return {};
    return {Widen(slot1), Widen(slot2), double(slot3.x), true};
}

tAxialSolidForm ReadCylinderForm(const tConstructionCall& call, int k) {
    return CylinderFormOf(call.InputCategory(k), call.Input(k, 1), call.Input(k, 2), call.Input(k, 3));
}

tAxialSolidForm ReadConeForm(const tConstructionCall& call, int k) {
    if (call.InputShortCategory(k) != "CONE") return {};
    return {Widen(call.Input(k, 1)), Widen(call.Input(k, 2)), double(call.Input(k, 3).x), true};
}

tQuadratic SphereQuadratic(const tLineForm& line, const tSphereForm& sphere) {
    const tVector3d w = line.P - sphere.C;
    return {Dot(line.d, line.d), 2 * Dot(line.d, w), Dot(w, w) - sphere.r * sphere.r};
}

tQuadratic CylinderQuadratic(const tLineForm& line, const tAxialSolidForm& cylinder) {
    const tVector3d w = line.P - cylinder.Base;
    const tVector3d ad = Cross(cylinder.a, line.d);
    const tVector3d aw = Cross(cylinder.a, w);
    const double ra = cylinder.Size * Length(cylinder.a);
    return {Dot(ad, ad), 2 * Dot(ad, aw), Dot(aw, aw) - ra * ra};
}

tQuadratic ConeQuadratic(const tLineForm& line, const tAxialSolidForm& cone) {
    const tVector3d w = line.P - cone.Base;
    const double c = Length(cone.a) * std::cos(cone.Size * kDegToRad);
    const double c2 = c * c;
    const double da = Dot(line.d, cone.a);
    const double wa = Dot(w, cone.a);
    return {da * da - c2 * Dot(line.d, line.d), 2 * da * wa - 2 * c2 * Dot(line.d, w),
            wa * wa - c2 * Dot(w, w)};
}

tQuadraticRoots SolveQuadratic(const tQuadratic& quadratic) {
    const double q2 = quadratic.q2, q1 = quadratic.q1, q0 = quadratic.q0;
    tQuadraticRoots roots;
    roots.p = q1 / q2;
    roots.q = q0 / q2;
    // (p/2)² − q, formed from the coefficients: with whole-number coefficients the numerator is exact,
    // so a tangent line gets D = 0 and its touching point instead of a rounding-dependent sign.
    const double discriminant = q1 * q1 - 4 * q2 * q0;
    roots.D = discriminant / (4 * q2 * q2);
    roots.Real = !(roots.D < 0);
    if (!roots.Real) return roots;
    // The roots −p/2 ± √D, taken without subtracting nearly equal numbers: for a line almost parallel to a
    // generator of the cone, p is huge and −p/2 + √D would lose every digit of the near root. When q2 is
    // exactly 0 the far root is infinite and the near one is the line's only intersection.
    const double s = std::sqrt(discriminant);
    const double half = -0.5 * (q1 + std::copysign(s, q1));
    double a = 0, b = 0;
    if (half == 0) {
        a = b = -q1 / (2 * q2);
    } else {
        a = half / q2;
        b = q0 / half;
    }
    if (std::isnan(a) || std::isnan(b)) a = b = std::numeric_limits<double>::quiet_NaN();
    roots.t1 = a > b ? a : b; // −p/2 + √D is the larger root, whatever the sign of q2
    roots.t2 = a > b ? b : a;
    return roots;
}

int EntryOf(const tConstructionCall& call, std::string_view shortCategory) {
    return call.InputShortCategory(1) == shortCategory ? 1 : 2;
}

void ReportSolutionError(const tConstructionCall& call, const char* routineName) {
    const std::string routine(routineName);
    call.Report("SolutionError in Modul " + routine, routine);
}

void WritePointOnLine(const tConstructionCall& call, const tLineForm& line, double t) {
    const tVector3f point = Narrow(line.P + t * line.d);
    if (std::isinf(point.x) || std::isinf(point.y) || std::isinf(point.z))
        call.WriteNaN(1);
    else
        call.Write(1, point);
}
