// Laying out a 60-line report page with Qt's metrics of the pinned fonts and painting it into a picture:
// what the report window does when it prints a report (target: at most 10 ms).
#include "ReportPage.h"

#include "TavikNotationPainter.h"
#include "TavikQtFontMetrics.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_LayOutAndPaintSixtyLineReport(benchmark::State& state) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = state.range(0) != 0;
    tNotationLayout image;
    for (auto _ : state) {
        PrintSixtyLineReport(canvas, image);
        const QImage picture = RenderNotationLayout(image);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["height"] = image.Height;
}
BENCHMARK(BM_LayOutAndPaintSixtyLineReport)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fractions")
    ->Unit(benchmark::kMillisecond);

void BM_LayOutSixtyLineReportWithQtMetrics(benchmark::State& state) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    tNotationLayout image;
    for (auto _ : state) {
        PrintSixtyLineReport(canvas, image);
        benchmark::DoNotOptimize(image.Items().data());
    }
}
BENCHMARK(BM_LayOutSixtyLineReportWithQtMetrics)->Unit(benchmark::kMillisecond);

// The first print of a window: no width measured before.
void BM_LayOutAndPaintSixtyLineReportFirstTime(benchmark::State& state) {
    tNotationLayout image;
    for (auto _ : state) {
        const tQtFontMetrics metrics;
        tCanvasReportProcedures canvas(metrics);
        canvas.PlotNumbersAsFraction = false;
        PrintSixtyLineReport(canvas, image);
        const QImage picture = RenderNotationLayout(image);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaintSixtyLineReportFirstTime)->Unit(benchmark::kMillisecond);

void BM_PaintSixtyLineReport(benchmark::State& state) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    tNotationLayout image;
    PrintSixtyLineReport(canvas, image);
    for (auto _ : state) {
        const QImage picture = RenderNotationLayout(image);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PaintSixtyLineReport)->Unit(benchmark::kMillisecond);

// One formula into a small picture, as a row of the conversion panel is printed after every change of the
// equation panel (also while a number is dragged).
void BM_LayOutAndPaintOneFormula(benchmark::State& state) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    tNotationLayout image(758, 75);
    float x = 0;
    for (auto _ : state) {
        canvas.SetActiveImage(image);
        canvas.ClearCanvas(kCanvasWhite);
        canvas.SetXYCoordinate(10, 75 / 2 - canvas.GetTextHeightNormal() / 2);
        x += 0.001f; // a number changing as while dragging
        canvas.PrintEquation_PLANE_PointVectorVector({x, -2, 3}, {4, 0.5f, -6}, {-1.25f, 10, 0}, "lambda",
                                                     "mu");
        const QImage picture = RenderNotationLayout(image);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_LayOutAndPaintOneFormula)->Unit(benchmark::kMicrosecond);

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
