// The preview refreshes every 20 ms while it is open and the bindings list is rebuilt whenever the object
// list changes: both must cost a tiny part of a frame, also with many objects in the scene (the object is
// found by name, not by a walk over the list).
#include "TavikBindingsProcedures.h"
#include "TavikCategories.h"
#include "TavikVirtualCOSYEditor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct tScene1 {
    tRandomGenerator Rng{1};
    tLanguage Language;
    tObjectControls Objects{Rng};
    tCamera Camera;
    tSelection Selection{Objects};
    tScene Scene{Language};
};

// n free points plus the edited object.
std::unique_ptr<tScene1> MakeScene(int n) {
    auto s = std::make_unique<tScene1>();
    for (int i = 0; i < n; ++i) s->Objects.CreateNewObject("Object " + std::to_string(i), kCategoryPoint);
    return s;
}

// One refresh of the preview: read the object, rebuild the configuration, place the handles, set the
// sliders and compute the guides of both views.
void PreviewRefresh(benchmark::State& state, const char* category) {
    auto s = MakeScene(static_cast<int>(state.range(0)));
    const std::string name = s->Objects.CreateNewObject("edited", category);
    s->Objects.SetVector(name, 1, {10, -20, 5}, false);
    s->Objects.SetVector(name, 2, {20, 15, 0}, false);
    s->Objects.SetVector(name, 3, {0, 5, 30}, false);
    tVirtualCOSYEditor editor(s->Objects, s->Camera, s->Scene, s->Language);
    editor.Open(name);
    std::size_t guides = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.SetShapesAndTrackbars());
        guides += editor.Guides(tCosyView::Top).size() + editor.Guides(tCosyView::Side).size();
    }
    benchmark::DoNotOptimize(guides);
}

void BM_PreviewRefreshLine(benchmark::State& state) {
    PreviewRefresh(state, kCategoryLinePointVector);
}
void BM_PreviewRefreshCylinder(benchmark::State& state) {
    PreviewRefresh(state, kCategoryCylinderPointVectorRadius);
}
void BM_PreviewRefreshQuadrangle(benchmark::State& state) {
    PreviewRefresh(state, kCategoryQuadranglePointVectorVectorVector);
}

// A drag step: one handle moved by a pixel, written into the store, and everything placed again.
void BM_PreviewDragStep(benchmark::State& state) {
    auto s = MakeScene(static_cast<int>(state.range(0)));
    const std::string name = s->Objects.CreateNewObject("edited", kCategoryPlanePointVectorVector);
    tVirtualCOSYEditor editor(s->Objects, s->Camera, s->Scene, s->Language);
    editor.Open(name);
    int column = 20;
    for (auto _ : state) {
        column = column == 160 ? 20 : column + 1;
        benchmark::DoNotOptimize(editor.DragHandle(1, tCosyView::Top, column, 60));
    }
}

// Listing the inputs of a triangle through three points.
void BM_BindingsFill(benchmark::State& state) {
    auto s = MakeScene(static_cast<int>(state.range(0)));
    const std::string triangle = s->Objects.CreateNewObject("t", kCategoryTrianglePointPointPoint);
    s->Objects.SetConstructionDescription(triangle, "CONSTRUCTION:TRIANGLE_BY_POINTS");
    s->Objects.SetConstructionNames(triangle, {"Object 0", "Object 1", "Object 2"});
    tBindingsProcedures bindings(s->Objects, s->Selection, s->Camera, s->Language);
    bindings.SetCurrentObject(triangle);
    for (auto _ : state) {
        bindings.Fill();
        benchmark::DoNotOptimize(bindings.InvolvedObjectNames.data());
    }
}

} // namespace

BENCHMARK(BM_PreviewRefreshLine)->Arg(10)->Arg(100000);
BENCHMARK(BM_PreviewRefreshCylinder)->Arg(10)->Arg(100000);
BENCHMARK(BM_PreviewRefreshQuadrangle)->Arg(10)->Arg(100000);
BENCHMARK(BM_PreviewDragStep)->Arg(10)->Arg(100000);
BENCHMARK(BM_BindingsFill)->Arg(10)->Arg(100000);
