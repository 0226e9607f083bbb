// Centres of segments, triangles, quadrangles, spheres, circles and cuboids, and the vector operations: norm
// vector, scaled vector, arrow apex, vector sum and cross product.
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionGeometry.h"
#include "TavikMath.h"

namespace {

using K = tConstructionKind;

// One third as the single-precision number 0.33333334, so that centres match the stored fraction.
constexpr double kOneThird = static_cast<double>(1.0f / 3.0f);

} // namespace

// Writes the centre to output slot 1 from input 1. Inputs are widened to double for the arithmetic
// and narrowed on write; for two points the midpoint is a + (b − a)/2, so a=(0,0,0), b=(2,4,0)
// gives (1,2,0).
void UpdateConstruction_Center(const tConstructionCall& call) {
    const auto slot = [&call](int k) { return Widen(call.Input(1, k)); };
    switch (call.Kind()) {
    case K::CenterOfSegmentPointPoint:
    case K::CenterOfCuboidPointPoint: {
        const tVector3d a = slot(1);
        call.Write(1, Narrow(a + 0.5 * (slot(2) - a)));
        break;
    }
    case K::CenterOfSegmentPointVector: {
        const tVector3f d = call.Input(1, 2);
        // Half the vector's length along its normalized direction, so the centre lies half-way
        // along the given vector from point 1.
        const double halfLength = double(VectorLength(d)) / 2;
        call.Write(1, Narrow(slot(1) + Widen(NormalizeVector(d)) * halfLength));
        break;
    }
    case K::CenterOfTrianglePointPointPoint: {
        const tVector3d a = slot(1);
        // Centroid as a + (c − a)/3 + (b − a)/3. For a=(0,0,0), b=(3,0,0), c=(0,3,0), each third
        // gives 1.00000002, which narrows to (1,1,0).
        call.Write(1, Narrow(a + kOneThird * (slot(3) - a) + kOneThird * (slot(2) - a)));
        break;
    }
    case K::CenterOfTrianglePointVectorVector:
        // Slots 2 and 3 are already offsets from point 1, so they are scaled directly without
        // subtracting it.
        call.Write(1, Narrow(slot(1) + kOneThird * slot(3) + kOneThird * slot(2)));
        break;
    case K::CenterOfQuadranglePointPointPointPoint: {
        const tVector3d a = slot(1);
        // Average of the four corners, written as point 1 plus a quarter of each offset to the
        // other three.
        call.Write(1, Narrow(a + 0.25 * (slot(4) - a) + 0.25 * (slot(3) - a) + 0.25 * (slot(2) - a)));
        break;
    }
    case K::CenterOfQuadranglePointVectorVectorVector:
        call.Write(1, Narrow(slot(1) + 0.25 * slot(4) + 0.25 * slot(3) + 0.25 * slot(2)));
        break;
    // For these kinds the centre is input slot 1 itself, so it is copied unchanged.
    case K::CenterOfSpherePointRadius:
    case K::CenterOfSpherePointVector:
    case K::CenterOfSpherePointPoint:
    case K::CenterOfCirclePointVectorRadius:
    case K::CenterOfCuboidPointVectorDimension:
        call.Write(1, call.Input(1, 1));
        break;
    // Any other kind leaves the outputs as they were.
    default:
        break;
    }
}

// Slot 2 (the start of the drawn arrow) keeps the value the object was created with.
void UpdateConstruction_NormVector(const tConstructionCall& call) {
    if (call.Kind() != K::NormVector) return;
    call.Write(1, NormalizeVector(call.Input(1, 1)));
}

void UpdateConstruction_ScaleVector(const tConstructionCall& call) {
    if (call.Kind() != K::ScaleVector) return;
    // The scale factor is taken only from the x component of input 2.
    call.Write(1, Narrow(Widen(call.Input(1, 1)) * double(call.Input(2, 1).x)));
}

void UpdateConstruction_ArrowApex(const tConstructionCall& call) {
    if (call.Kind() != K::ArrowApex) return;
    // Apex is the arrow start (slot 2) plus the vector (slot 1).
    call.Write(1, Narrow(Widen(call.Input(1, 2)) + Widen(call.Input(1, 1))));
}

void UpdateConstruction_VectorAddition(const tConstructionCall& call) {
    if (call.Kind() != K::VectorAddition) return;
    call.Write(1, Narrow(Widen(call.Input(1, 1)) + Widen(call.Input(2, 1))));
    // Slot 2 of the result is reset to the zero vector.
    call.Write(2, ZeroVector());
}

void UpdateConstruction_CrossProduct(const tConstructionCall& call) {
    if (call.Kind() != K::CrossProduct) return;
    // Computed in double precision, then narrowed.
    call.Write(1, Narrow(Cross(Widen(call.Input(1, 1)), Widen(call.Input(2, 1)))));
    call.Write(2, ZeroVector());
}
