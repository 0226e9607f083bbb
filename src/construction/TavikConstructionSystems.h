// The linear systems of lines and planes, set up once for the intersections, the distances, the angles and
// the calculation reports that explain them.
#pragma once

#include "TavikConstructionGeometry.h"
#include "TavikConstructionParallelism.h"
#include "TavikGauss.h"

// Every builder stores the entries as Single and notes, per row, how large the coordinates are of the
// points that span the objects (base points and the ends of their vectors): the elimination tells the
// rounding of those points from a real difference by it.

// λ·d1 − μ·d2 = P2 − P1: two lines (3 × 3).
tGaussMatrix LineLineSystem(const tVector3d& P1, const tVector3d& d1, const tVector3d& P2,
                            const tVector3d& d2);
// λ·d1 − μ·d2 + σ·(d1 × d2) = P2 − P1: the common perpendicular of two skew lines (3 × 4).
tGaussMatrix CommonPerpendicularSystem(const tVector3d& P1, const tVector3d& d1, const tVector3d& P2,
                                       const tVector3d& d2);
// λ·d − σ·u − φ·w = A − P: a line and a parametric plane (3 × 4).
tGaussMatrix LinePlaneSystem(const tVector3d& P, const tVector3d& d, const tVector3d& A, const tVector3d& u,
                             const tVector3d& w);
// λ·u1 + μ·w1 − σ·u2 − φ·w2 = A2 − A1: two parametric planes (3 × 5).
tGaussMatrix PlanePlaneSystem(const tVector3d& A1, const tVector3d& u1, const tVector3d& w1,
                              const tVector3d& A2, const tVector3d& u2, const tVector3d& w2);
// n1·x = k1, n2·x = k2: two planes in coordinate form (2 × 4); each row's size is the larger of its
// entries and the sizes its normal and constant were formed from.
tGaussMatrix CoordinatePlanesSystem(const tVector3f& n1, Single k1, const tPlaneCoordinateSizes& sizes1,
                                    const tVector3f& n2, Single k2, const tPlaneCoordinateSizes& sizes2);
