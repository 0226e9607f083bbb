// Spectrum picking and selector placement run on every mouse move over a panel's spectrum and on every
// refresh of the appearance panel after a pick in the view; each must stay far below a frame (21 ms).
#include "TavikSpectrumPlacement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PickSpectrumColor(benchmark::State& state) {
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % 300;
        benchmark::DoNotOptimize(PickSpectrumColor(x, x % 120, 214, 98));
    }
}
BENCHMARK(BM_PickSpectrumColor);

// The three kinds of search: found at once (black, bottom-right), found late (a colour of the top rows),
// not found (both scans run to the end; the selector then goes to the top-left corner).
void BM_FindSpectrumColor(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const tRGB8 color = kind == 0   ? tRGB8{0, 0, 0}
                        : kind == 1 ? ColorSpectrum().Pixel(3, 1)
                                    : tRGB8{1, 2, 3};
    for (auto _ : state) benchmark::DoNotOptimize(FindSpectrumColor(color, 214, 98));
    state.SetLabel(kind == 0 ? "found at once" : kind == 1 ? "found late" : "not in the picture");
}
BENCHMARK(BM_FindSpectrumColor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
