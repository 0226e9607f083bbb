// Opening the report of two crossing lines in the report window (computed, laid out with Qt's font metrics
// and painted) must stay well below 20 ms; one update of the conversion panel (four plane forms converted,
// laid out and painted) well below 2 ms, so the panel can follow a drag.
#include "TavikProjectSession.h"
#include "uPopupDialogEQNConversion.h"
#include "uPopupDialogShowCalculation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_ReportWindowOpenLineLine(benchmark::State& state) {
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
    const tReportEnvironment environment{o, session.Language, session.BugReport, session.Constructions};
    TPopupDialogShowCalculation window(environment);
    window.NumbersAsFraction = [&state] { return state.range(0) != 0; };
    for (auto _ : state) {
        window.ShowFor(s);
        window.close(); // the next opening starts with a new canvas, as the user's does
    }
}
BENCHMARK(BM_ReportWindowOpenLineLine)->Arg(0)->Arg(1)->ArgName("fractions")->Unit(benchmark::kMillisecond);

void BM_ConversionPanelUpdateWithPainting(benchmark::State& state) {
    tProjectSession session;
    tObjectControls& o = session.Objects;
    const std::string e = o.CreateNewObject("E", "PLANE:COORDINATES");
    o.SetVector(e, 1, {2, 0, 0}, false);
    o.SetVector(e, 2, {-1.5f, 0, 0}, false);
    o.SetVector(e, 3, {0.75f, 0, 0}, false);
    o.SetVector(e, 4, {4, 0, 0}, false);
    TPopupDialogEQNConversion panel(o, session.Language);
    panel.SelectedObjectNames = [&e] { return std::vector<std::string>{e}; };
    panel.NumbersAsFraction = [&state] { return state.range(0) != 0; };
    panel.ShowPanel();
    float x = 0;
    for (auto _ : state) {
        x = x > 40 ? -40 : x + 0.25f;
        o.SetVector(e, 4, {x, 0, 0}, false);
        panel.UpdateReportEquations();
    }
    panel.close();
}
BENCHMARK(BM_ConversionPanelUpdateWithPainting)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fractions")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
