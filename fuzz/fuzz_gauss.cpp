// Feeds arbitrary matrices of every system shape (any float bit pattern, or small whole numbers) to the
// elimination and the solver of that shape: it must end, keep outside entries 0 and classify sanely.
#include "TavikBugReport.h"
#include "TavikGauss.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct tShape {
    int Rows, Cols;
};
constexpr tShape kShapes[] = {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {3, 5}, {4, 5}};

class tByteReader {
  public:
    tByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    Single Float() {
        uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) bits = (bits << 8) | Byte();
        Single v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsPointLike(tGaussSolutionType t) {
    return t == SOLUTION_UNIQUE || t == SOLUTION_INTERSECTION_POINT;
}

tGaussSolution Solve(const tShape& shape, const tGaussMatrix& m, tBugReport& report) {
    if (shape.Rows == 2 && shape.Cols == 3) return SolveGauss2x3(m, report);
    if (shape.Rows == 2) return SolveGauss2x4(m);
    if (shape.Cols == 3) return SolveGauss3x3(m, report);
    if (shape.Cols == 4) return SolveGauss3x4(m);
    if (shape.Rows == 3) return SolveGauss3x5(m, report);
    return SolveGauss4x5(m);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tByteReader in(data, size);
    const uint8_t control = in.Byte();
    const tShape shape = kShapes[control % 6];
    // Whole numbers hit the exact-zero pivots and row swaps; raw bit patterns bring NaN, infinities,
    // subnormals and huge values.
    const bool wholeNumbers = (control / 6) % 2 == 0;

    tGaussMatrix m;
    for (int r = 1; r <= shape.Rows; ++r)
        for (int c = 1; c <= shape.Cols; ++c)
            m.m(r, c) = wholeNumbers ? Single(int(in.Byte() % 9) - 4) : in.Float();

    // Row sizes of any value, NaN and infinity included, only weigh the residue tests. A row said to be
    // formed from huge coordinates is all rounding, so they go with the raw bit patterns, whose results
    // are only checked for being sane, not with the whole numbers, whose points must solve the system.
    if (!wholeNumbers && (control / 12) % 2 == 1)
        for (int r = 0; r < shape.Rows; ++r) m.RowSizes[static_cast<size_t>(r)] = in.Float();

    const tGaussMatrix t = TriangulateGaussMatrix(m, shape.Rows, shape.Cols);
    for (int r = 1; r <= tGaussMatrix::kSize; ++r)
        for (int c = 1; c <= tGaussMatrix::kSize; ++c)
            if (r > shape.Rows || c > shape.Cols) Check(t.m(r, c) == 0);

    tBugReport report;
    const tGaussSolution s = Solve(shape, t, report);
    Check(s.SolutionType >= SOLUTION_ERROR && s.SolutionType <= SOLUTION_PLANE_EQUAL);
    // Exactly the failures are reported, and only by the solvers that can fail.
    Check(report.HasError() == (s.SolutionType == SOLUTION_ERROR));
    if (s.SolutionType == SOLUTION_ERROR) {
        const bool canReport = shape.Cols == 3 || (shape.Rows == 3 && shape.Cols == 5);
        Check(canReport && report.HasError());
    }

    if (wholeNumbers) {
        // Whole-number systems stay finite through the elimination, and a point-like result solves the
        // original equations.
        for (int r = 1; r <= shape.Rows; ++r)
            for (int c = 1; c <= shape.Cols; ++c) Check(std::isfinite(t.m(r, c)));
        if (IsPointLike(s.SolutionType)) {
            const double x[4] = {s.SolutionConstants.r, s.SolutionConstants.g, s.SolutionConstants.b,
                                 s.SolutionConstants.a};
            bool finite = true;
            for (int k = 0; k < shape.Cols - 1; ++k) finite = finite && std::isfinite(x[k]);
            if (finite) {
                for (int r = 1; r <= shape.Rows; ++r) {
                    double sum = -double(m.m(r, shape.Cols)), scale = std::fabs(double(m.m(r, shape.Cols)));
                    for (int k = 0; k < shape.Cols - 1; ++k) {
                        sum += double(m.m(r, k + 1)) * x[k];
                        scale += std::fabs(double(m.m(r, k + 1)) * x[k]);
                    }
                    Check(std::fabs(sum) <= 1e-3 * (1 + scale));
                }
            }
        }
    }

    // Shapes other than the six the geometry uses: the elimination still has to end.
    const int rows = in.Byte() % 11, cols = in.Byte() % 11;
    tGaussMatrix any;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) any.m(r, c) = in.Float();
    const tGaussMatrix anyTriangulated = TriangulateGaussMatrix(any, rows, cols);
    for (int r = rows + 1; r <= tGaussMatrix::kSize; ++r)
        for (int c = 1; c <= tGaussMatrix::kSize; ++c) Check(anyTriangulated.m(r, c) == 0);
    return 0;
}
