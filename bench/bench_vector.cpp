// Nanoseconds per call of the vector operations and the equation-form conversions.
#include "TavikConversionProcedures.h"
#include "TavikData.h"
#include "TavikMath.h"
#include "TavikRandom.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {
// A ring of varied inputs keeps the compiler from folding the calls into constants.
constexpr size_t kRing = 64;

// The 64 input vectors come from a fixed seed of 42, so every run times the same inputs.
struct tInputs {
    std::array<tVector3f, kRing> v{};
    tInputs() {
        tRandomGenerator rng(42);
        for (tVector3f& x : v) {
            x = RandomVector(20, rng);
            x.x += Single(rng.UniformReal()) - 0.5f; // not only whole numbers
        }
    }
};
// Because this is a function-local static, the ring is generated once, on its first use. That
// first use comes from a Run helper before its timed loop starts, so generating the inputs is
// never measured.
const tInputs& Inputs() {
    static const tInputs inputs;
    return inputs;
}

// Each iteration passes the next ring entry, and the index wraps from 63 back to 0. DoNotOptimize
// keeps the result, so the call cannot be dropped.
template <typename F> void RunUnary(benchmark::State& state, F f) {
    const auto& v = Inputs().v;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(v[i]));
        i = (i + 1) % kRing;
    }
}

// The second operand sits 7 places ahead of the first, wrapping around the ring: for i = 60 the
// pair is v[60] and v[3]. The two arguments therefore always differ.
template <typename F> void RunBinary(benchmark::State& state, F f) {
    const auto& v = Inputs().v;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(v[i], v[(i + 7) % kRing]));
        i = (i + 1) % kRing;
    }
}

// Conversions write through references: the outputs stay live so the work is not dropped.
template <size_t Outputs, typename F> void RunConversion(benchmark::State& state, F f) {
    // The four inputs are taken at offsets 0, 5, 11 and 23 around the ring: for i = 50 they are
    // v[50], v[55], v[61] and v[9]. The output array is zero-initialised once and reused on each
    // call.
    const auto& v = Inputs().v;
    std::array<tVector3f, Outputs> out{};
    size_t i = 0;
    for (auto _ : state) {
        f(v[i], v[(i + 5) % kRing], v[(i + 11) % kRing], v[(i + 23) % kRing], out);
        benchmark::DoNotOptimize(out);
        // ClobberMemory makes the writes into out count as observed, so the conversion's stores
        // cannot be removed.
        benchmark::ClobberMemory();
        i = (i + 1) % kRing;
    }
}

// --- Vector operations ------------------------------------------------------------------------------

void BM_AddVectors(benchmark::State& s) {
    RunBinary(s, AddVectors);
}
void BM_SubtractVectors(benchmark::State& s) {
    RunBinary(s, SubtractVectors);
}
void BM_CrossProduct(benchmark::State& s) {
    RunBinary(s, CrossProduct);
}
void BM_DotProduct(benchmark::State& s) {
    RunBinary(s, DotProduct);
}
void BM_AddVectors4(benchmark::State& s) {
    // The two ring operands are passed twice, filling all four parameters.
    RunBinary(s, [](const tVector3f& a, const tVector3f& b) { return AddVectors4(a, b, a, b); });
}
void BM_VectorLength(benchmark::State& s) {
    RunUnary(s, VectorLength);
}
void BM_NormalizeVector(benchmark::State& s) {
    RunUnary(s, NormalizeVector);
}
void BM_ScaleVectorToLength(benchmark::State& s) {
    RunUnary(s, [](const tVector3f& v) { return ScaleVectorToLength(v, 3.5f); });
}
void BM_ReplaceZeroComponents(benchmark::State& s) {
    RunUnary(s, ReplaceZeroComponents);
}
void BM_IsZeroVector(benchmark::State& s) {
    RunUnary(s, IsZeroVector);
}
void BM_VectorHasNaN(benchmark::State& s) {
    RunUnary(s, VectorHasNaN);
}
void BM_VectorToSphericalAngles(benchmark::State& s) {
    RunUnary(s, [](const tVector3f& v) { return VectorToSphericalAngles(v.x, v.y, v.z); });
}
void BM_MultiplyMatrixVector(benchmark::State& s) {
    // The matrix is built once, outside the loop, and the lambda captures it by reference, so only
    // the multiplication is timed.
    const tMatrix3f m = MakeMatrix3f(0.36f, 0.48f, -0.8f, -0.8f, 0.6f, 0, 0.48f, 0.64f, 0.6f);
    RunUnary(s, [&m](const tVector3f& v) { return MultiplyMatrixVector(m, v); });
}
void BM_ColorFromRGB(benchmark::State& s) {
    RunUnary(s, [](const tVector3f& v) { return ColorFromRGB(v.x / 20, v.y / 20, v.z / 20); });
}
void BM_ToFraction(benchmark::State& s) {
    RunUnary(s, [](const tVector3f& v) { return ToFraction(v.z / 8); }); // eighths: a short search
}
void BM_RandomVector(benchmark::State& s) {
    // This benchmark uses its own generator instead of the ring, because generating a random
    // vector is the thing being measured.
    tRandomGenerator rng(7);
    for (auto _ : s) benchmark::DoNotOptimize(RandomVector(20, rng));
}

// Registering the benchmarks adds them to the run list; the order here is the order in which they
// are listed and run.
BENCHMARK(BM_AddVectors);
BENCHMARK(BM_SubtractVectors);
BENCHMARK(BM_AddVectors4);
BENCHMARK(BM_CrossProduct);
BENCHMARK(BM_DotProduct);
BENCHMARK(BM_VectorLength);
BENCHMARK(BM_NormalizeVector);
BENCHMARK(BM_ScaleVectorToLength);
BENCHMARK(BM_ReplaceZeroComponents);
BENCHMARK(BM_IsZeroVector);
BENCHMARK(BM_VectorHasNaN);
BENCHMARK(BM_VectorToSphericalAngles);
BENCHMARK(BM_MultiplyMatrixVector);
BENCHMARK(BM_ColorFromRGB);
BENCHMARK(BM_ToFraction);
BENCHMARK(BM_RandomVector);

// --- Conversions ------------------------------------------------------------------------------------

using V = const tVector3f&;
template <size_t N> using Out = std::array<tVector3f, N>;

// The macro defines BM_fn and registers it. Its variadic arguments pick which inputs (a–d) and
// which outputs (o[k]) go to fn. Every o index must stay below the outputs count, because outputs
// sets the size of the std::array. The casts of c and d to void avoid unused-parameter warnings in
// conversions that take fewer inputs.
#define K3D_CONVERSION_BENCH(fn, outputs, ...)                                                               \
    void BM_##fn(benchmark::State& s) {                                                                      \
        RunConversion<outputs>(s, [](V a, V b, V c, V d, Out<outputs>& o) {                                  \
            (void)c;                                                                                         \
            (void)d;                                                                                         \
            fn(__VA_ARGS__);                                                                                 \
        });                                                                                                  \
    }                                                                                                        \
    BENCHMARK(BM_##fn)

// The line and segment conversions read two inputs and write two outputs.
K3D_CONVERSION_BENCH(ConvertLinePointVectorToPointPoint, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertLinePointPointToPointVector, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSegmentPointVectorToPointPoint, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSegmentPointPointToPointVector, 2, a, b, o[0], o[1]);
// The plane conversions from three given vectors read a, b and c; this one writes three outputs,
// and the ones ending in Coordinates write four.
K3D_CONVERSION_BENCH(ConvertPlanePointVectorVectorToPointPointPoint, 3, a, b, c, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlanePointVectorVectorToPointVector, 2, a, b, c, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertPlanePointVectorVectorToCoordinates, 4, a, b, c, o[0], o[1], o[2], o[3]);
K3D_CONVERSION_BENCH(ConvertPlanePointPointPointToPointVectorVector, 3, a, b, c, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlanePointPointPointToPointVector, 2, a, b, c, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertPlanePointPointPointToCoordinates, 4, a, b, c, o[0], o[1], o[2], o[3]);
K3D_CONVERSION_BENCH(ConvertPlanePointVectorToPointVectorVector, 3, a, b, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlanePointVectorToPointPointPoint, 3, a, b, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlanePointVectorToCoordinates, 4, a, b, o[0], o[1], o[2], o[3]);
// Only the conversions that start from plane coordinates, or from a quadrangle, read all four
// inputs a–d.
K3D_CONVERSION_BENCH(ConvertPlaneCoordinatesToPointVectorVector, 3, a, b, c, d, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlaneCoordinatesToPointPointPoint, 3, a, b, c, d, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertPlaneCoordinatesToPointVector, 2, a, b, c, d, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertTrianglePointVectorVectorToPointPointPoint, 3, a, b, c, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertTrianglePointPointPointToPointVectorVector, 3, a, b, c, o[0], o[1], o[2]);
K3D_CONVERSION_BENCH(ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint, 4, a, b, c, d, o[0],
                     o[1], o[2], o[3]);
K3D_CONVERSION_BENCH(ConvertQuadranglePointPointPointPointToPointVectorVectorVector, 4, a, b, c, d, o[0],
                     o[1], o[2], o[3]);
// The sphere conversions each read two inputs and write two outputs.
K3D_CONVERSION_BENCH(ConvertSpherePointRadiusToPointVector, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSpherePointRadiusToPointPoint, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSpherePointVectorToPointRadius, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSpherePointVectorToPointPoint, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSpherePointPointToPointRadius, 2, a, b, o[0], o[1]);
K3D_CONVERSION_BENCH(ConvertSpherePointPointToPointVector, 2, a, b, o[0], o[1]);

#undef K3D_CONVERSION_BENCH
} // namespace
