// Test scene for intersections and points on objects: builders for every input form, a construction that is
// computed at once, and double-precision vector helpers for the geometric checks.
#pragma once

#include "ConstructionFixture.h"
#include "TavikConstructionGeometry.h"

#include <cmath>
#include <initializer_list>
#include <string>

class IntersectionFixture : public ConstructionFixture {
  protected:
    // Each builder passes a name prefix, the category and the slot vectors in entry order; a
    // scalar (radius, angle, plane coefficient) goes into the x component of its own slot with y
    // and z zero.
    std::string LinePV(tVector3f p, tVector3f d) { return Make("g", "LINE:POINT_VECTOR", {p, d}); }
    std::string LinePP(tVector3f a, tVector3f b) { return Make("g", "LINE:POINT_POINT", {a, b}); }
    std::string SegmentPV(tVector3f p, tVector3f v) { return Make("s", "SEGMENT:POINT_VECTOR", {p, v}); }
    std::string SegmentPP(tVector3f a, tVector3f b) { return Make("s", "SEGMENT:POINT_POINT", {a, b}); }
    std::string PlanePVV(tVector3f p, tVector3f u, tVector3f w) {
        return Make("E", "PLANE:POINT_VECTOR_VECTOR", {p, u, w});
    }
    std::string PlanePPP(tVector3f a, tVector3f b, tVector3f c) {
        return Make("E", "PLANE:POINT_POINT_POINT", {a, b, c});
    }
    std::string PlanePV(tVector3f p, tVector3f n) { return Make("E", "PLANE:POINT_VECTOR", {p, n}); }
    std::string PlaneCoordinates(Single a, Single b, Single c, Single k) {
        // The four coefficients become four slots, e.g. PlaneCoordinates(1, 0, 0, 2) writes
        // (1,0,0), (0,0,0), (0,0,0), (2,0,0); the linear-property tests read them as n·x = k.
        return Make("E", "PLANE:COORDINATES", {{a, 0, 0}, {b, 0, 0}, {c, 0, 0}, {k, 0, 0}});
    }
    std::string SphereRadius(tVector3f c, Single r) {
        return Make("K", "SPHERE:POINT_RADIUS", {c, {r, 0, 0}});
    }
    std::string SphereVector(tVector3f c, tVector3f v) { return Make("K", "SPHERE:POINT_VECTOR", {c, v}); }
    std::string SpherePoint(tVector3f c, tVector3f q) { return Make("K", "SPHERE:POINT_POINT", {c, q}); }
    std::string Cylinder(tVector3f b, tVector3f a, Single r) {
        return Make("Z", "CYLINDER:POINT_VECTOR_RADIUS", {b, a, {r, 0, 0}});
    }
    std::string Cone(tVector3f s, tVector3f a, Single degrees) {
        return Make("C", "CONE:POINT_VECTOR_ANGLE", {s, a, {degrees, 0, 0}});
    }
    std::string DoubleCone(tVector3f s, tVector3f a, Single degrees) {
        return Make("C", "DOUBLECONE:POINT_VECTOR_ANGLE", {s, a, {degrees, 0, 0}});
    }
    std::string Circle(tVector3f m, tVector3f n, Single r) {
        return Make("k", "CIRCLE:POINT_VECTOR_RADIUS", {m, n, {r, 0, 0}});
    }

    // A construction of the description over the inputs (in the given entry order), computed once.
    std::string Compute(const std::string& description, std::initializer_list<std::string> inputs) {
        // A description missing from the catalog falls back to the result category POINT instead
        // of failing.
        const tConstructionCatalogEntry* entry = FindConstructionEntry(description);
        const std::string name =
            Construct(description, entry ? std::string(entry->ResultCategory) : std::string("POINT"), inputs);
        // Running the engine once here means the caller can read result slots straight after
        // Compute returns.
        Recompute(name);
        return name;
    }
    void Recompute(const std::string& name) {
        // Reruns the stored description for the name, for use after input slots were rewritten in
        // place.
        Engine.UpdateObjectConstruction(name, Objects.GetConstructionDescription(name));
    }
    void SetSlot(const std::string& name, int slot, tVector3f value) {
        Objects.SetVector(name, slot, value, false);
    }
    // Single-precision slot widened to double, so the geometric checks do not add rounding of
    // their own.
    tVector3d Wide(const std::string& name, int slot) const { return Widen(Slot(name, slot)); }
};

inline tVector3d operator-(const tVector3d& v) {
    return {-v.x, -v.y, -v.z};
}
// False as soon as any component is NaN or infinite.
inline bool IsFiniteVector(const tVector3f& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Distance of X from the line A + t·d.
inline double DistanceToLine(const tVector3d& X, const tVector3d& A, const tVector3d& d) {
    // |(X − A) × d| / |d|, so d must be nonzero; e.g. X = (0,1,0), A = 0, d = (2,0,0) gives
    // |(0,0,−2)| / 2 = 1.
    return Length(Cross(X - A, d)) / Length(d);
}
