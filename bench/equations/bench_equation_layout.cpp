// Reprinting the equation panel's layout during a drag, measured with the fixed metrics: the Qt-free part
// of every reprint (target for the whole reprint: at most 1 ms).
#include "DragScene.h"

#include "TavikCanvasEQNLayout.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReprintEquationLayout(benchmark::State& state) {
    tDragScene scene;
    const tFixedFontMetrics metrics;
    tCanvasEQNLayout canvas(metrics);
    canvas.SetObjectStore(&scene.Store);
    canvas.PlotNumbersAsFraction = state.range(1) != 0;
    tNotationLayout image(774, 93);
    const std::string& name = scene.Names[static_cast<size_t>(state.range(0))];
    float x = 0;
    for (auto _ : state) {
        scene.Step(name, x);
        canvas.SetActiveImage(image);
        canvas.SetXYCoordinate(10, 93 / 2 - canvas.GetTextHeightNormal() / 4);
        canvas.PrintEquationOfObject(name);
        benchmark::DoNotOptimize(image.Items().data());
    }
    state.counters["items"] = static_cast<double>(image.Items().size());
}
BENCHMARK(BM_ReprintEquationLayout)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"object", "fractions"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
