// Reprinting the equation panel during a drag as the program does it: the canvas activates the panel's
// image, lays out the equation with Qt's metrics of the pinned fonts, paints it and trims the image
// (target: at most 1 ms).
#include "DragScene.h"

#include "TavikCanvasProcedures.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_ReprintEquationPanel(benchmark::State& state) {
    tDragScene scene;
    tCanvasEQNProcedures canvas;
    canvas.SetObjectStore(&scene.Store);
    canvas.PlotNumbersAsFraction = state.range(1) != 0;
    QImage image(774, 93, QImage::Format_RGB32);
    const std::string& name = scene.Names[static_cast<size_t>(state.range(0))];
    float x = 0;
    for (auto _ : state) {
        scene.Step(name, x);
        canvas.SetActiveImage(&image);
        canvas.SetXYCoordinate(10, image.height() / 2 - canvas.GetTextHeightNormal() / 4);
        canvas.PrintEquationOfObject(name);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = image.width();
}
BENCHMARK(BM_ReprintEquationPanel)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"object", "fractions"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
