// Triangulate + solve for every system shape, in ns per call; a run that allocates is marked as failed.
#include "TavikBugReport.h"
#include "TavikGauss.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
// The replaced operator delete frees what the replaced operator new got from malloc; GCC cannot see
// that pairing once these are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
// Counts every allocation of the program, so a benchmark can see whether its loop allocated.
long gAllocations = 0;
} // namespace

// Counts each allocation, then takes the block from malloc. A zero size asks for one byte so that
// a valid pointer still comes back, and a failed malloc throws bad_alloc as operator new must.
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Array allocations go through the counting operator new, so they show up in the count too.
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// Every block came from malloc in the replaced operator new, so it is freed with free. Releases
// are not counted, because the check only looks at allocations.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms drop the size, since free does not need it.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using tSystems = std::array<tGaussMatrix, 4>;

// A few systems per shape with different paths (regular, exact-zero swap, rank deficit).
tSystems TwoEquations() {
    return {MakeGaussMatrix3x3(0, 1, 2, 1, 1, 3, 0, 0, 0), MakeGaussMatrix3x3(2, 1, 4, 1, 3, 5, 0, 0, 0),
            MakeGaussMatrix3x3(1, 2, 3, 2, 4, 6, 0, 0, 0), MakeGaussMatrix3x3(3, -1, 2, 1, 1, 7, 0, 0, 0)};
}
tSystems TwoPlanes() {
    return {MakeGaussMatrix2x4(1, 0, 0, 1, 0, 1, 0, 2), MakeGaussMatrix2x4(0, 1, 1, 1, 0, 1, -1, 0),
            MakeGaussMatrix2x4(2, 3, 5, 7, 1, -1, 2, 3), MakeGaussMatrix2x4(0, 0, 1, 1, 0, 0, 1, 3)};
}
tSystems TwoLines() {
    return {MakeGaussMatrix3x3FromColumns({1, 1, 0}, {1, -1, 0}, {2, 0, 0}),
            MakeGaussMatrix3x3FromColumns({0, 2, 1}, {-3, 1, 4}, {5, -2, 7}),
            MakeGaussMatrix3x3FromColumns({1, 2, 3}, {-2, -4, -6}, {1, 1, 1}),
            MakeGaussMatrix3x3FromColumns({4, -1, 2}, {1, 5, -3}, {3, 2, 2})};
}
tSystems LineAndPlane() {
    return {MakeGaussMatrix3x4(1, 2, 3, 14, 2, 5, 7, 33, 1, 3, 6, 25),
            MakeGaussMatrix3x4(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2),
            MakeGaussMatrix3x4(10, -2, -2, 0, 1, -2, 1, -3, -7, 2, 1, 1),
            MakeGaussMatrix3x4(5, -1, 2, 1, -1, 2, -1, 0, 2, 2, 0, -1)};
}
tSystems TwoParametricPlanes() {
    return {MakeGaussMatrix3x5(1, 0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 0, -1, 0),
            MakeGaussMatrix3x5(2, 1, 1, 1, 10, 1, 4, 2, 1, 8, 3, 1, 2, 4, 6),
            MakeGaussMatrix3x5(1, 0, -1, 0, 1, 0, 1, 0, -1, 2, 0, 0, 0, 0, 3),
            MakeGaussMatrix3x5(3, 1, -2, 1, 4, 1, -1, 1, 2, 0, 2, 2, -1, -3, 5)};
}
tSystems FourEquations() {
    return {
        MakeGaussMatrix4x5(1, 1, 8, -18, -389, 1, 1, 17, -9, -371, 1, 10, 8, -9, -245, 1, -8, 8, -9, -209),
        MakeGaussMatrix4x5(1, 1, 0, 0, -1, 1, -1, 0, 0, -1, 1, 0, 1, 0, -1, 1, 0, 0, 1, -1),
        MakeGaussMatrix4x5(1, 1, 0, 0, -1, 1, -1, 0, 0, -1, 1, 0, 1, 0, -1, 1, 3, 5, 0, -34),
        MakeGaussMatrix4x5(1, 2, -3, 4, -29, 1, 0, 5, -1, -26, 1, -4, 1, 2, -21, 1, 3, 3, 3, -27)};
}

template <typename tSolve>
void RunShape(benchmark::State& state, const tSystems& systems, int rows, int cols, tSolve solve) {
    // One report object serves every iteration, so the solvers that take a report write into the
    // same one throughout the run.
    tBugReport report;
    size_t k = 0;
    // The baseline is read after the report and systems already exist, so only allocations made
    // inside the timed loop are counted.
    const long before = gAllocations;
    for (auto _ : state) {
        // The index cycles through the four systems (0, 1, 2, 3, 0, …), so each path gets about a
        // quarter of the calls.
        const tGaussMatrix& m = systems[k++ % systems.size()];
        tGaussMatrix t = TriangulateGaussMatrix(m, rows, cols);
        benchmark::DoNotOptimize(t);
        tGaussSolution s = solve(t, report);
        benchmark::DoNotOptimize(s);
    }
    // With four systems and, for example, 1,000,000 iterations, any allocation in a call puts this
    // count above zero.
    const long allocations = gAllocations - before;
    state.counters["allocations"] = double(allocations);
    // A nonzero count fails the run, and the counter still reports how many allocations there
    // were.
    if (allocations != 0) state.SkipWithError("triangulate + solve allocated");
}

void BM_Gauss2x3(benchmark::State& state) {
    // Each lambda gives its solver the same (matrix, report) signature. Solvers that take no
    // report, such as the 2x4, 3x4 and 4x5 ones, simply ignore it.
    RunShape(state, TwoEquations(), 2, 3,
             [](const tGaussMatrix& t, tBugReport& r) { return SolveGauss2x3(t, r); });
}
void BM_Gauss2x4(benchmark::State& state) {
    RunShape(state, TwoPlanes(), 2, 4, [](const tGaussMatrix& t, tBugReport&) { return SolveGauss2x4(t); });
}
void BM_Gauss3x3(benchmark::State& state) {
    RunShape(state, TwoLines(), 3, 3,
             [](const tGaussMatrix& t, tBugReport& r) { return SolveGauss3x3(t, r); });
}
void BM_Gauss3x4(benchmark::State& state) {
    RunShape(state, LineAndPlane(), 3, 4,
             [](const tGaussMatrix& t, tBugReport&) { return SolveGauss3x4(t); });
}
void BM_Gauss3x5(benchmark::State& state) {
    RunShape(state, TwoParametricPlanes(), 3, 5,
             [](const tGaussMatrix& t, tBugReport& r) { return SolveGauss3x5(t, r); });
}
void BM_Gauss4x5(benchmark::State& state) {
    RunShape(state, FourEquations(), 4, 5,
             [](const tGaussMatrix& t, tBugReport&) { return SolveGauss4x5(t); });
}

} // namespace

// No unit is set, so results are reported in nanoseconds per call.
BENCHMARK(BM_Gauss2x3);
BENCHMARK(BM_Gauss2x4);
BENCHMARK(BM_Gauss3x3);
BENCHMARK(BM_Gauss3x4);
BENCHMARK(BM_Gauss3x5);
BENCHMARK(BM_Gauss4x5);
