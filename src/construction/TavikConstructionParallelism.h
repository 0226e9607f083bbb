// Parallelism of lines and planes held in single precision, judged against the size of the numbers they
// were formed from, so that a line typed parallel to a plane counts as parallel wherever it lies.
#pragma once

#include "TavikConstructionGeometry.h"

#include <string_view>

// How large the numbers are that a plane's coordinate form n·x = k was formed from: a normal u × w
// carries the rounding of |u|·|w| however short it comes out, and its constant n·A that of |u|·|w|·|A|.
struct tPlaneCoordinateSizes {
    double Normal = 0, Constant = 0;
};
// For the slots of a plane of this category (zeros for other categories).
tPlaneCoordinateSizes PlaneCoordinateSizesOf(std::string_view category, const tVector3f& slot1,
                                             const tVector3f& slot2, const tVector3f& slot3,
                                             const tVector3f& slot4);

// Whether the line through P with direction d runs parallel to planes with normal n: n·d is a residue of
// the sum of the sizes its terms were formed from. A component of the normal is as large as the normal's
// size (a typed normal: the component itself); a component of the direction is the stored one, or for a
// direction between two stored points (ThroughTwoPoints) the larger of their coordinates.
bool LineRunsAlongPlane(const tVector3d& n, double normalSize, const tVector3d& P, const tVector3d& d,
                        bool throughTwoPoints);
// Whether two plane normals are parallel: |n1 × n2| is a residue of size1·|n2| + |n1|·size2.
bool NormalsAreParallel(const tVector3d& n1, double size1, const tVector3d& n2, double size2);
// Whether the point X lies on the plane n·x = k: k − n·X is a residue of the normal's size times |X|
// plus the constant's size.
bool PointLiesOnPlane(const tVector3d& X, const tVector3d& n, double k, const tPlaneCoordinateSizes& sizes);
