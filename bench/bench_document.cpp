// The unsaved-changes check of the project document: it compares the whole project with the saved one, and
// the window asks it after every command and every quarter second while frames change the project.
#include "TavikProjectDocument.h"
#include "TavikProjectSession.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillWithPoints(tProjectSession& session, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = session.Objects.CreateNewObject("Punkt", "POINT");
        session.Objects.SetVector(name, 1, {static_cast<Single>(i), static_cast<Single>(i % 13), 2}, false);
    }
}

void BM_HasChangedSinceSaveOrLoad(benchmark::State& state) {
    tProjectSession session;
    FillWithPoints(session, static_cast<int>(state.range(0)));
    tProjectDocument document(session.Objects, session.Scene, session.Camera);
    document.ResetChangeBaseline();
    for (auto _ : state) benchmark::DoNotOptimize(document.HasChangedSinceSaveOrLoad());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HasChangedSinceSaveOrLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
