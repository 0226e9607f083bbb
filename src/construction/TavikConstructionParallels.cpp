// Parallels through a point (vector, line, plane) and the perpendicular line and plane through a point.
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionGeometry.h"

namespace {

using K = tConstructionKind;

// The normal (a, b, c) of a "PLANE:COORDINATES" in entry k, from the x of its slots 1 to 3.
tVector3d CoordinateNormal(const tConstructionCall& call, int k) {
    // Only the x of each slot is read, since the coefficients are stored one per slot.
    return {call.Input(k, 1).x, call.Input(k, 2).x, call.Input(k, 3).x};
}

// Point A and direction d of the line or segment in entry 2; two-point forms give d = B − A.
void LineOfEntry2(const tConstructionCall& call, bool twoPoints, tVector3d& a, tVector3d& d) {
    a = Widen(call.Input(2, 1));
    const tVector3d second = Widen(call.Input(2, 2));
    // For the two-point forms the direction B − A is formed in double before any rounding.
    d = twoPoints ? second - a : second;
}

} // namespace

void UpdateConstruction_Parallel(const tConstructionCall& call) {
    // Entry 1 is the given point P and entry 2 the object it relates to.
    const tVector3f p = call.Input(1, 1);
    switch (call.Kind()) {
    case K::ParallelVectorByPointVector:
        // The result takes the vector's slot 1 unchanged, with P as its slot 2.
        call.Write(1, call.Input(2, 1));
        call.Write(2, p);
        break;
    case K::ParallelLineByPointLinePointVector:
        call.Write(1, p);
        call.Write(2, call.Input(2, 2));
        break;
    case K::ParallelLineByPointLinePointPoint:
        call.Write(1, p);
        // The second point P + (B − A) is rounded once, after the sum.
        call.Write(2, Narrow(Widen(p) + (Widen(call.Input(2, 2)) - Widen(call.Input(2, 1)))));
        break;
    case K::ParallelPlaneByPointPlanePointVectorVector:
        call.Write(1, p);
        call.Write(2, call.Input(2, 2));
        call.Write(3, call.Input(2, 3));
        break;
    case K::ParallelPlaneByPointPlanePointPointPoint: {
        const tVector3d a = Widen(call.Input(2, 1));
        call.Write(1, p);
        call.Write(2, Narrow(Widen(p) + (Widen(call.Input(2, 2)) - a)));
        call.Write(3, Narrow(Widen(p) + (Widen(call.Input(2, 3)) - a)));
        break;
    }
    case K::ParallelPlaneByPointPlanePointVector:
        call.Write(1, p);
        call.Write(2, call.Input(2, 2));
        break;
    case K::ParallelPlaneByPointPlaneCoordinates:
        // Copies a, b and c, then writes k = n·P into slot 4 so the plane passes through P. For
        // example, n = (0,0,2) and P = (0,0,3) give k = 6.
        for (int k = 1; k <= 3; ++k) call.Write(k, call.Input(2, k));
        call.Write(4, ScalarSlot(Dot(CoordinateNormal(call, 2), Widen(p))));
        break;
    default:
        break;
    }
}

void UpdateConstruction_PerpendicularLine(const tConstructionCall& call) {
    const tVector3f p = call.Input(1, 1);
    tVector3d a, d;
    switch (call.Kind()) {
    case K::PerpendicularLineByPointLinePointVector:
    case K::PerpendicularLineByPointSegmentPointVector: {
        LineOfEntry2(call, false, a, d);
        // The foot is rounded before P − foot is taken, so the stored direction is measured from
        // the stored foot.
        const tVector3f foot = Narrow(FootOnLine(Widen(p), a, d));
        call.Write(1, foot);
        call.Write(2, Narrow(Widen(p) - Widen(foot)));
        break;
    }
    case K::PerpendicularLineByPointLinePointPoint:
    case K::PerpendicularLineByPointSegmentPointPoint:
        LineOfEntry2(call, true, a, d);
        call.Write(1, p);
        // The result is the line from P to its foot, stored in two-point form.
        call.Write(2, Narrow(FootOnLine(Widen(p), a, d)));
        break;
    case K::PerpendicularLineByPointPlanePointVectorVector:
        call.Write(1, p);
        // The plane's normal u × w becomes the direction.
        call.Write(2, Narrow(Cross(Widen(call.Input(2, 2)), Widen(call.Input(2, 3)))));
        break;
    case K::PerpendicularLineByPointPlanePointPointPoint: {
        const tVector3d pa = Widen(call.Input(2, 1));
        call.Write(1, p);
        // The normal of the three-point plane, (B − A) × (C − A), becomes the direction.
        call.Write(2, Narrow(Cross(Widen(call.Input(2, 2)) - pa, Widen(call.Input(2, 3)) - pa)));
        break;
    }
    case K::PerpendicularLineByPointPlanePointVector:
        call.Write(1, p);
        call.Write(2, call.Input(2, 2));
        break;
    case K::PerpendicularLineByPointPlaneCoordinates:
        call.Write(1, p);
        // The typed coefficients (a, b, c) become the direction.
        call.Write(2, Narrow(CoordinateNormal(call, 2)));
        break;
    default:
        break;
    }
}

// The plane through P normal to the line is stored by the foot of P on the line and the line's direction.
void UpdateConstruction_PerpendicularPlane(const tConstructionCall& call) {
    bool twoPoints = false;
    switch (call.Kind()) {
    case K::PerpendicularPlaneByPointLinePointVector:
    case K::PerpendicularPlaneByPointSegmentPointVector:
        break;
    case K::PerpendicularPlaneByPointLinePointPoint:
    case K::PerpendicularPlaneByPointSegmentPointPoint:
        twoPoints = true;
        break;
    default:
        // Any other kind returns here without writing anything.
        return;
    }
    tVector3d a, d;
    LineOfEntry2(call, twoPoints, a, d);
    call.Write(1, Narrow(FootOnLine(Widen(call.Input(1, 1)), a, d)));
    // For the PointPoint forms the direction written is B − A, not the stored B.
    call.Write(2, Narrow(d));
}
