// The report of two intersecting lines computed, written back and laid out (the window paints it
// afterwards), and one update of the conversion panel: four forms of a plane converted and laid out.
#include "TavikConversionForms.h"
#include "TavikProjectSession.h"
#include "TavikReportRun.h"

#include <benchmark/benchmark.h>

namespace {

// S becomes a construction by setting its description and input names directly, without going
// through CreateConstruction.
void BM_LineLineReport(benchmark::State& state) {
    tProjectSession session;
    tObjectControls& o = session.Objects;
    const std::string g = o.CreateNewObject("g", "LINE:POINT_POINT");
    o.SetVector(g, 1, {0.25f, -1.5f, 2}, false);
    o.SetVector(g, 2, {2.75f, 0.5f, 3}, false);
    const std::string h = o.CreateNewObject("h", "LINE:POINT_VECTOR");
    o.SetVector(h, 1, {5.25f, 2.5f, 6}, false);
    o.SetVector(h, 2, {0, 1, 1}, false);
    const std::string s = o.CreateNewObject("S", "POINT");
    o.SetConstructionDescription(s, "CONSTRUCTION:INTERSECTION_BY_LINE_LINE");
    o.SetConstructionNames(s, {g, h});

    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = state.range(0) != 0;
    tNotationLayout image;
    // The environment is built once; each iteration prints S's report into the same image and
    // canvas.
    const tReportEnvironment environment{o, session.Language, session.BugReport, session.Constructions};
    for (auto _ : state) {
        const tReportOutcome outcome = PrintReport(environment, canvas, image, s);
        // Keeps the write-back result observable, so the report run is not optimized away.
        benchmark::DoNotOptimize(outcome.WriteBack.data());
    }
    // Counted from the image of the last iteration, outside the timed loop.
    state.counters["items"] = static_cast<double>(image.Items().size());
}
BENCHMARK(BM_LineLineReport)->Arg(0)->Arg(1)->ArgName("fractions")->Unit(benchmark::kMillisecond);

void BM_ConversionPanelUpdate(benchmark::State& state) {
    // Only the first component of each of the first four slots carries a value: 2, −1.5, 0.75 and
    // 4.
    tVectorList slots{};
    slots[0] = {2, 0, 0};
    slots[1] = {-1.5f, 0, 0};
    slots[2] = {0.75f, 0, 0};
    slots[3] = {4, 0, 0};
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = state.range(0) != 0;
    std::array<tNotationLayout, 4> rows;
    // The four row images are created at the panel's size once and reused by every iteration.
    for (auto& row : rows) row = tNotationLayout(kConversionImageWidth, kConversionImageHeight);
    for (auto _ : state) {
        // Converting stays inside the timed loop, so each iteration pays for both conversion and
        // layout; form i is printed into row i.
        const std::vector<tConversionForm> forms = ConversionForms("PLANE:COORDINATES", slots);
        for (size_t i = 0; i < forms.size(); ++i)
            PrintConversionRow(canvas, rows[i], forms[i], kCanvasWhite, kCanvasBlack);
        benchmark::DoNotOptimize(rows[3].Items().data());
    }
}
BENCHMARK(BM_ConversionPanelUpdate)->Arg(0)->Arg(1)->ArgName("fractions")->Unit(benchmark::kMicrosecond);

} // namespace
