// Laying out a 60-line report page with the deterministic metrics: the cost of the notation library alone.
#include "ReportPage.h"

#include "TavikFontMetrics.h"
#include "TavikNotationReading.h"

#include <benchmark/benchmark.h>

namespace {

// state.range(0) is the "fractions" argument registered below, so the benchmark runs once with
// PlotNumbersAsFraction off and once with it on.
void BM_LayOutSixtyLineReport(benchmark::State& state) {
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = state.range(0) != 0;
    tNotationLayout image;
    for (auto _ : state) {
        PrintSixtyLineReport(canvas, image);
        // Keeps the finished layout observable, so the printing is not optimized away.
        benchmark::DoNotOptimize(image.Items().data());
    }
    // The counters describe the image of the last iteration and are computed outside the timed
    // loop.
    state.counters["items"] = static_cast<double>(image.Items().size());
    state.counters["lines"] = static_cast<double>(ReportLines(image).size());
}
BENCHMARK(BM_LayOutSixtyLineReport)->Arg(0)->Arg(1)->ArgName("fractions")->Unit(benchmark::kMillisecond);

void BM_ReadSixtyLineReportAsText(benchmark::State& state) {
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    tNotationLayout image;
    // Laid out once before the loop, so only ReportLines is timed.
    PrintSixtyLineReport(canvas, image);
    for (auto _ : state) benchmark::DoNotOptimize(ReportLines(image));
}
BENCHMARK(BM_ReadSixtyLineReportAsText)->Unit(benchmark::kMillisecond);

} // namespace
