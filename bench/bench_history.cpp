// Undo history in a 1,000-object project: undoing a cascade delete of 1,000 objects (target ≤ 20 ms), the
// memory one step keeps (target ≤ 200 KB), and what recording and the idle loop's check cost.
#include "TavikCategories.h"
#include "TavikProjectSession.h"
#include "TavikUndoHistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// A point P with 999 constructions hanging on it (lines through P and the point before, and a point on each
// line), and a second point Q: deleting P takes 1,000 objects with it.
std::unique_ptr<tProjectSession> CascadeProject() {
    auto session = std::make_unique<tProjectSession>();
    tObjectControls& o = session->Objects;
    const std::string p = o.CreateNewObject("P", kCategoryPoint);
    o.SetVector(p, 1, {1, 2, 3}, false);
    std::string previous = o.CreateNewObject("Q", kCategoryPoint);
    o.SetVector(previous, 1, {9, -4, 7}, false);
    auto construct = [&](const char* type, std::initializer_list<std::string> inputs) {
        session->Selection.Clear();
        for (const std::string& input : inputs) session->Selection.ToggleObjectNameSelected(input);
        session->Constructions.CreateConstruction(type);
        return o.GetObjects().back().Name;
    };
    while (o.GetObjectsCount() < 1002) {
        const std::string line = construct("LINE", {p, previous});
        if (o.GetObjectsCount() == 1002) break;
        previous = construct("POINT", {line});
        o.SetVector(previous, 3, {0.5f, 0, 0}, false);
    }
    session->Selection.Clear();
    o.UpdateConstructions();
    return session;
}

// 1,000 objects: free points, spheres and lines through the last two points, as a busy lesson scene.
std::unique_ptr<tProjectSession> MixedProject() {
    auto session = std::make_unique<tProjectSession>();
    tObjectControls& o = session->Objects;
    std::string a, b;
    for (int i = o.GetObjectsCount(); i < 1000; i = o.GetObjectsCount()) {
        if (i % 3 == 2 && !a.empty()) {
            session->Selection.Clear();
            session->Selection.ToggleObjectNameSelected(a);
            session->Selection.ToggleObjectNameSelected(b);
            session->Constructions.CreateConstruction("LINE");
            if (o.GetObjectsCount() > i) continue;
        }
        const bool sphere = i % 5 == 4;
        const std::string name =
            o.CreateNewObject(sphere ? "Kugel" : "Punkt", sphere ? "SPHERE:POINT_RADIUS" : kCategoryPoint);
        o.SetVector(name, 1, {Single(i), Single(i % 17), 3}, false);
        if (sphere) {
            o.SetVector(name, 2, {2, 0, 0}, false);
            continue;
        }
        a = b;
        b = name;
    }
    session->Selection.Clear();
    o.UpdateConstructions();
    return session;
}

void BM_UndoCascadeDeleteOf1000Objects(benchmark::State& state) {
    auto session = CascadeProject();
    tUndoHistory history(session->Objects, session->Scene, session->Camera);
    session->Objects.DeleteObject("P");
    history.CloseStep();
    state.counters["deleted"] = double(1002 - session->Objects.GetObjectsCount());
    state.counters["step_KB"] = double(history.LastStep()->Bytes) / 1024;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        history.Undo();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        history.Redo();
    }
}
BENCHMARK(BM_UndoCascadeDeleteOf1000Objects)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RecordCascadeDeleteOf1000Objects(benchmark::State& state) {
    auto session = CascadeProject();
    tUndoHistory history(session->Objects, session->Scene, session->Camera);
    for (auto _ : state) {
        state.PauseTiming();
        history.Reset();
        session->Objects.DeleteObject("P");
        state.ResumeTiming();
        history.CloseStep();
        state.PauseTiming();
        history.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordCascadeDeleteOf1000Objects)->Unit(benchmark::kMillisecond);

// One number of one object changed: what the step keeps, and what recording it costs.
void BM_StepOfOneChangeIn1000Objects(benchmark::State& state) {
    auto session = MixedProject();
    tUndoHistory history(session->Objects, session->Scene, session->Camera);
    std::string name;
    for (std::size_t i = 500; name.empty(); ++i)
        if (!session->Objects.GetObjects()[i].IsConstruction) name = session->Objects.GetObjects()[i].Name;
    Single x = 0;
    for (auto _ : state) {
        session->Objects.SetVector(name, 1, {x += 1, 0, 0}, false);
        history.CloseStep();
    }
    if (history.LastStep() == nullptr)
        state.SkipWithError("nothing was recorded");
    else
        state.counters["step_KB"] = double(history.LastStep()->Bytes) / 1024;
    state.counters["objects"] = double(session->Objects.GetObjectsCount());
}
BENCHMARK(BM_StepOfOneChangeIn1000Objects)->Unit(benchmark::kMicrosecond);

// A change of the scene settings: no object is kept.
void BM_StepOfTheSceneSettingsIn1000Objects(benchmark::State& state) {
    auto session = MixedProject();
    tUndoHistory history(session->Objects, session->Scene, session->Camera);
    int width = 100;
    for (auto _ : state) {
        session->Scene.PlaneWidth = ++width;
        history.CloseStep();
    }
    state.counters["step_KB"] = double(history.LastStep()->Bytes) / 1024;
}
BENCHMARK(BM_StepOfTheSceneSettingsIn1000Objects)->Unit(benchmark::kMicrosecond);

// The idle loop's question, asked once per frame while the window is busy.
void BM_IdleCheckOf1000UnchangedObjects(benchmark::State& state) {
    auto session = MixedProject();
    tUndoHistory history(session->Objects, session->Scene, session->Camera);
    for (auto _ : state) benchmark::DoNotOptimize(history.HasPendingChange());
}
BENCHMARK(BM_IdleCheckOf1000UnchangedObjects)->Unit(benchmark::kMicrosecond);

} // namespace
