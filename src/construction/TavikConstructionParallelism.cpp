// Relative parallelism tests of lines and planes, and the sizes of planes' coordinate forms.
#include "TavikConstructionParallelism.h"

#include "TavikMath.h"

#include <algorithm>
#include <cmath>

tPlaneCoordinateSizes PlaneCoordinateSizesOf(std::string_view category, const tVector3f& slot1,
                                             const tVector3f& slot2, const tVector3f& slot3,
                                             const tVector3f& slot4) {
    // The size of the base point A enters every constant n·A below.
    const tVector3d A = Widen(slot1);
    const double a = Length(A);
    if (category == "PLANE:POINT_VECTOR_VECTOR") {
        // For n = u × w the sizes are |u|·|w| and |u|·|w|·|A|. For example, |u| = 2, |w| = 3 and
        // |A| = 1 give 6 and 6.
        const double normal = Length(Widen(slot2)) * Length(Widen(slot3));
        return {normal, normal * a};
    }
    if (category == "PLANE:POINT_POINT_POINT") {
        // With u = B − A, |u| is at most |A| + |B|. For example, |A| = 1, |B| = 2 and |C| = 3 give
        // (1+2)·(1+3) = 12 for both sizes.
        const double normal = (a + Length(Widen(slot2))) * (a + Length(Widen(slot3)));
        return {normal, normal * a};
    }
    if (category == "PLANE:POINT_VECTOR") {
        const double normal = Length(Widen(slot2));
        return {normal, normal * a};
    }
    // Typed coefficients carry their own size: |(a, b, c)| from the x of slots 1 to 3, and |k|
    // from slot 4.
    if (category == "PLANE:COORDINATES")
        return {Length({slot1.x, slot2.x, slot3.x}), std::fabs(double(slot4.x))};
    // Zero sizes leave the callers' max with only the vectors' own lengths.
    return {};
}

bool LineRunsAlongPlane(const tVector3d& n, double normalSize, const tVector3d& P, const tVector3d& d,
                        bool throughTwoPoints) {
    auto directionSize = [&](double p, double e) {
        // p + e is the second point's coordinate, so the larger of the two points' coordinates
        // stands for the size of their difference.
        return throughTwoPoints ? std::max(std::fabs(p), std::fabs(p + e)) : std::fabs(e);
    };
    const double size = std::max(std::fabs(n.x), normalSize) * directionSize(P.x, d.x) +
                        std::max(std::fabs(n.y), normalSize) * directionSize(P.y, d.y) +
                        std::max(std::fabs(n.z), normalSize) * directionSize(P.z, d.z);
    return IsResidueOf(Dot(n, d), size);
}

bool NormalsAreParallel(const tVector3d& n1, double size1, const tVector3d& n2, double size2) {
    const double l1 = Length(n1), l2 = Length(n2);
    // |n1 × n2| is bounded by |n1|·|n2|, with each length raised to its given size where that size
    // is larger.
    return IsResidueOf(Length(Cross(n1, n2)), std::max(size1, l1) * l2 + l1 * std::max(size2, l2));
}

bool PointLiesOnPlane(const tVector3d& X, const tVector3d& n, double k, const tPlaneCoordinateSizes& sizes) {
    const double normal = std::max(sizes.Normal, Length(n));
    // Tests k − n·X as a residue against the sizes of both of its terms.
    return IsResidueOf(k - Dot(n, X), normal * Length(X) + std::max(sizes.Constant, std::fabs(k)));
}
