// Setting up the line and plane systems with the sizes of the points they were formed from.
#include "TavikConstructionSystems.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Every entry the builders store passes through here, so the matrix holds Single values even
// though the vectors arrive as doubles.
Single S(double v) {
    return static_cast<Single>(v);
}

// Row 1 maps to x, row 2 to y and any other row to z, matching the 1-based rows the loops below
// use.
double Component(const tVector3d& v, int row) {
    return row == 1 ? v.x : row == 2 ? v.y : v.z;
}

// Row r's size: the largest |coordinate r| of the spanning points.
void NoteRowSizes(tGaussMatrix& m, std::initializer_list<tVector3d> points) {
    // For the points (1, −3, 0) and (2, 5, 0) the sizes become 2, 5 and 0; std::fmax returns the
    // other operand when one is NaN, so a NaN coordinate never enters a size.
    for (int r = 1; r <= 3; ++r) {
        double size = 0;
        for (const tVector3d& p : points) size = std::fmax(size, std::fabs(Component(p, r)));
        m.RowSizes[static_cast<size_t>(r - 1)] = S(size);
    }
}

// Column c of rows 1 to 3.
void SetColumn(tGaussMatrix& m, int c, const tVector3d& v) {
    // Only rows 1 to 3 are written; any other row keeps what ClearGaussMatrix gave it.
    for (int r = 1; r <= 3; ++r) m.m(r, c) = S(Component(v, r));
}

tVector3d Negated(const tVector3d& v) {
    return {-v.x, -v.y, -v.z};
}

} // namespace

tGaussMatrix LineLineSystem(const tVector3d& P1, const tVector3d& d1, const tVector3d& P2,
                            const tVector3d& d2) {
    tGaussMatrix m = ClearGaussMatrix();
    SetColumn(m, 1, d1);
    SetColumn(m, 2, Negated(d2));
    SetColumn(m, 3, P2 - P1);
    // The sizes come from points, not directions: d1 counts through the end point P1 + d1, so a
    // short direction far from the origin still yields a large size.
    NoteRowSizes(m, {P1, P1 + d1, P2, P2 + d2});
    return m;
}

tGaussMatrix CommonPerpendicularSystem(const tVector3d& P1, const tVector3d& d1, const tVector3d& P2,
                                       const tVector3d& d2) {
    tGaussMatrix m = ClearGaussMatrix();
    SetColumn(m, 1, d1);
    SetColumn(m, 2, Negated(d2));
    // The cross product fills a column but stays out of the sizes, which cover only the spanning
    // points of the two lines.
    SetColumn(m, 3, Cross(d1, d2));
    SetColumn(m, 4, P2 - P1);
    NoteRowSizes(m, {P1, P1 + d1, P2, P2 + d2});
    return m;
}

tGaussMatrix LinePlaneSystem(const tVector3d& P, const tVector3d& d, const tVector3d& A, const tVector3d& u,
                             const tVector3d& w) {
    tGaussMatrix m = ClearGaussMatrix();
    SetColumn(m, 1, d);
    SetColumn(m, 2, Negated(u));
    SetColumn(m, 3, Negated(w));
    SetColumn(m, 4, A - P);
    NoteRowSizes(m, {P, P + d, A, A + u, A + w});
    return m;
}

tGaussMatrix PlanePlaneSystem(const tVector3d& A1, const tVector3d& u1, const tVector3d& w1,
                              const tVector3d& A2, const tVector3d& u2, const tVector3d& w2) {
    tGaussMatrix m = ClearGaussMatrix();
    SetColumn(m, 1, u1);
    SetColumn(m, 2, w1);
    SetColumn(m, 3, Negated(u2));
    SetColumn(m, 4, Negated(w2));
    SetColumn(m, 5, A2 - A1);
    NoteRowSizes(m, {A1, A1 + u1, A1 + w1, A2, A2 + u2, A2 + w2});
    return m;
}

tGaussMatrix CoordinatePlanesSystem(const tVector3f& n1, Single k1, const tPlaneCoordinateSizes& sizes1,
                                    const tVector3f& n2, Single k2, const tPlaneCoordinateSizes& sizes2) {
    tGaussMatrix m = MakeGaussMatrix2x4(n1.x, n1.y, n1.z, k1, n2.x, n2.y, n2.z, k2);
    // The pointers let the row loop pick plane r's sizes; for n1 = (0, 0, 1), k1 = 3 and sizes
    // Normal 4 and Constant 2, row 1's size is max(4, 2, 0, 0, 1, 3) = 4.
    const tPlaneCoordinateSizes* sizes[2] = {&sizes1, &sizes2};
    for (int r = 1; r <= 2; ++r) {
        double size = std::fmax(sizes[r - 1]->Normal, sizes[r - 1]->Constant);
        for (int c = 1; c <= 4; ++c) size = std::fmax(size, std::fabs(double(m.m(r, c))));
        m.RowSizes[static_cast<size_t>(r - 1)] = S(size);
    }
    return m;
}
