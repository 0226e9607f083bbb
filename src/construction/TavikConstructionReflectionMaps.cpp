// Point reflections, mirrors read from the inputs, and the slot-by-slot copy of an object through a
// reflection or a translation driven by the slot roles of its category.
#include "TavikConstructionReflectionMaps.h"

#include "TavikConstructionCatalog.h"
#include "TavikConstructionReflectionSlots.h"

namespace {

// Slot `slot` of input entry k, widened to double; an unbound input or an out-of-range slot reads
// as the zero vector, because Input returns ZeroVector in those cases.
tVector3d X(const tConstructionCall& call, int k, int slot) {
    return Widen(call.Input(k, slot));
}

// The catalog row names the object's category at its entry; that decides the slot roles.
const tMovableLayout* LayoutOfEntry(const tConstructionCall& call, int objectEntry) {
    // Entries count from 1 into the catalog row's inputs, so entry 0 or an entry past the end
    // gives nullptr, and the callers then write nothing.
    const auto& inputs = call.CatalogEntry().Inputs;
    if (objectEntry < 1 || objectEntry > static_cast<int>(inputs.size())) return nullptr;
    return FindMovableLayout(inputs[static_cast<std::size_t>(objectEntry - 1)].Category);
}

// The normal (a, b, c) and constant k of a plane in coordinate form, from the x of slots 1 to 4.
void PlaneCoefficients(const tConstructionCall& call, int k, tVector3d& n, double& constant) {
    // Only the x component of each slot is read; the y and z of the four coefficient slots play no
    // part.
    n = {call.Input(k, 1).x, call.Input(k, 2).x, call.Input(k, 3).x};
    constant = call.Input(k, 4).x;
}

void WritePlaneCoefficients(const tConstructionCall& call, const tVector3d& n, double constant) {
    call.Write(1, ScalarSlot(n.x));
    call.Write(2, ScalarSlot(n.y));
    call.Write(3, ScalarSlot(n.z));
    call.Write(4, ScalarSlot(constant));
}

} // namespace

// k/(n·n) scales n onto the plane: for 2z = 4, n = (0, 0, 2) and k = 4 give (0, 0, 2)·(4/4) = (0,
// 0, 2).
tVector3d FootOfOrigin(const tVector3d& n, double constant) {
    return n * (constant / Dot(n, n));
}

// This equals 2·C − X: X = (1, 0, 0) reflected at C = (0, 0, 0) gives (−1, 0, 0).
tVector3d ReflectPointAtPoint(const tVector3d& X, const tVector3d& C) {
    return X + 2.0 * (C - X);
}

tVector3d ReflectPointAboutLine(const tVector3d& X, const tVector3d& A, const tVector3d& d) {
    return 2.0 * FootOnLine(X, A, d) - X;
}

// The inner term is the foot of X on the plane: for z = 1 and X = (0, 0, 3) it is (0, 0, 1), so
// the image is (0, 0, −1).
tVector3d ReflectPointAboutPlane(const tVector3d& X, const tVector3d& n, double k) {
    return 2.0 * (X + n * ((k - Dot(n, X)) / Dot(n, n))) - X;
}

tVector3d tMirror::Map(const tVector3d& X) const {
    switch (Type) {
    case tType::AtPoint:
        return ReflectPointAtPoint(X, A);
    case tType::AboutLine:
        return ReflectPointAboutLine(X, A, D);
    case tType::AboutPlane:
        return ReflectPointAboutPlane(X, D, K);
    }
    return X;
}

tVector3d tMirror::MapDirection(const tVector3d& B, const tVector3d& v) const {
    // About a line or a plane, the difference of the two images cancels the shift part of the map,
    // so the result depends on v alone unless B is NaN; about z = 0, v = (0, 0, 1) becomes (0, 0,
    // −1).
    if (Type == tType::AtPoint) return v * -1.0;
    return Map(B + v) - Map(B);
}

tMirror MirrorFromSlots(tMirror::tType type, std::string_view category,
                        const std::array<tVector3f, 4>& slots) {
    // S counts from 1 like the slot numbers; A, D and K start at zero, so a line category that
    // matches no branch keeps the zero direction.
    const auto S = [&](int slot) { return Widen(slots[static_cast<std::size_t>(slot - 1)]); };
    tMirror mirror{type, {}, {}, 0};
    switch (type) {
    case tMirror::tType::AtPoint:
        mirror.A = S(1);
        break;
    case tMirror::tType::AboutLine:
        if (category == "LINE:POINT_VECTOR") {
            mirror.A = S(1);
            mirror.D = S(2);
        } else if (category == "LINE:POINT_POINT") {
            mirror.A = S(1);
            mirror.D = S(2) - mirror.A;
        }
        break;
    case tMirror::tType::AboutPlane: {
        tVector3d point;
        if (category == "PLANE:POINT_VECTOR_VECTOR") {
            point = S(1);
            mirror.D = Cross(S(2), S(3));
        } else if (category == "PLANE:POINT_POINT_POINT") {
            point = S(1);
            mirror.D = Cross(S(2) - point, S(3) - point);
        } else if (category == "PLANE:POINT_VECTOR") {
            point = S(1);
            mirror.D = S(2);
        } else if (category == "PLANE:COORDINATES") {
            // The coordinate form is already n·x = k, so it leaves the case before k is recomputed
            // from a point.
            mirror.D = {S(1).x, S(2).x, S(3).x};
            mirror.K = S(4).x;
            break;
        }
        // Every point-based plane gets k = n·P: P = (0, 0, 1), u = (1, 0, 0) and v = (0, 1, 0)
        // give n = (0, 0, 1) and k = 1.
        mirror.K = Dot(mirror.D, point);
        break;
    }
    }
    return mirror;
}

namespace {

tMirror MirrorOfEntry(const tConstructionCall& call, int k, tMirror::tType type) {
    return MirrorFromSlots(type, call.InputCategory(k),
                           {call.Input(k, 1), call.Input(k, 2), call.Input(k, 3), call.Input(k, 4)});
}

} // namespace

tMirror MirrorAtPoint(const tConstructionCall& call, int k) {
    return MirrorOfEntry(call, k, tMirror::tType::AtPoint);
}

tMirror MirrorAboutLine(const tConstructionCall& call, int k) {
    return MirrorOfEntry(call, k, tMirror::tType::AboutLine);
}

tMirror MirrorAboutPlane(const tConstructionCall& call, int k) {
    return MirrorOfEntry(call, k, tMirror::tType::AboutPlane);
}

void ReflectObject(const tConstructionCall& call, int objectEntry, const tMirror& mirror) {
    const tMovableLayout* layout = LayoutOfEntry(call, objectEntry);
    if (layout == nullptr) return;
    // Among the table's layouts, only PLANE:COORDINATES starts with a coefficient, and its four
    // slots are rebuilt together as one plane.
    if (layout->Role(1) == tSlotRole::Coefficient) {
        tVector3d n;
        double constant = 0;
        PlaneCoefficients(call, objectEntry, n, constant);
        // Two points of the plane, the foot and foot + n, are mapped, and the image normal is
        // their difference: z = 2 reflected at the origin gives foot (0, 0, −2), normal (0, 0, −1)
        // and k = 2, i.e. z = −2.
        const tVector3d foot = FootOfOrigin(n, constant);
        const tVector3d movedFoot = mirror.Map(foot);
        // Mapped through the foot point even at a point (where it equals −n), so that a plane without
        // normal, whose foot point is NaN, comes out NaN in all four slots.
        const tVector3d movedNormal = mirror.Map(foot + n) - movedFoot;
        WritePlaneCoefficients(call, movedNormal, Dot(movedNormal, movedFoot));
        return;
    }
    // Directions hang at the unmapped base, which is slot 2 for a vector and slot 1 otherwise;
    // slots past SlotCount keep their previous values.
    const tVector3d base = X(call, objectEntry, layout->BaseSlot);
    for (int slot = 1; slot <= layout->SlotCount(); ++slot) {
        switch (layout->Role(slot)) {
        case tSlotRole::Point:
            call.Write(slot, Narrow(mirror.Map(X(call, objectEntry, slot))));
            break;
        case tSlotRole::Direction:
            call.Write(slot, Narrow(mirror.MapDirection(base, X(call, objectEntry, slot))));
            break;
        case tSlotRole::Scalar:
            call.Write(slot, call.Input(objectEntry, slot));
            break;
        case tSlotRole::Coefficient:
        case tSlotRole::Unused:
            break;
        }
    }
}

void ReflectCuboidCornersAboutLine(const tConstructionCall& call, int objectEntry, const tMirror& mirror) {
    const tVector3d a = X(call, objectEntry, 1);
    const tVector3d g = X(call, objectEntry, 2);
    // The midpoint of the two corners; the edge lengths are taken as absolute values, so corners
    // in any order give positive edges: a = (0, 0, 0) and g = (2, −4, 6) give centre (1, −2, 3)
    // and edges 2, 4, 6.
    const tVector3d centre = a + 0.5 * (g - a);
    const tVector3d upright{0, 0, 10};
    call.Write(1, Narrow(mirror.Map(centre)));
    call.Write(2, Narrow(mirror.MapDirection(centre, upright)));
    call.Write(3, ScalarSlot(std::fabs(g.x - a.x)));
    call.Write(4, ScalarSlot(std::fabs(g.y - a.y)));
    call.Write(5, ScalarSlot(std::fabs(g.z - a.z)));
}

void TranslateObject(const tConstructionCall& call, int objectEntry, const tVector3d& t) {
    const tMovableLayout* layout = LayoutOfEntry(call, objectEntry);
    if (layout == nullptr) return;
    // The normal is copied, and the constant becomes n·(foot + t): z = 2 moved by (0, 0, 3) gives
    // (0, 0, 1)·(0, 0, 5) = 5.
    if (layout->Role(1) == tSlotRole::Coefficient) {
        tVector3d n;
        double constant = 0;
        PlaneCoefficients(call, objectEntry, n, constant);
        for (int slot = 1; slot <= 3; ++slot) call.Write(slot, call.Input(objectEntry, slot));
        call.Write(4, ScalarSlot(Dot(n, FootOfOrigin(n, constant) + t)));
        return;
    }
    // Only points move; directions, scalars and unused slots up to SlotCount are copied unchanged,
    // so the image keeps its orientation and size.
    for (int slot = 1; slot <= layout->SlotCount(); ++slot) {
        if (layout->Role(slot) == tSlotRole::Point)
            call.Write(slot, Narrow(X(call, objectEntry, slot) + t));
        else
            call.Write(slot, call.Input(objectEntry, slot));
    }
}
