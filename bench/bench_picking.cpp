// A click's picking in the 3D view (CPU ray tests against every object's pick shapes) for the two large
// generated projects, at 1280 × 720: through the middle of the scene and beside it.
#include "TavikBenchProjects.h"
#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikPicking.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"
#include "TavikViewTransforms.h"

#include <benchmark/benchmark.h>

namespace {

// The members are built in the order they are declared, and that order is required: Objects takes
// Rng, Selection takes Objects, and Constructions takes Objects, Selection, Language and
// BugReport. Moving a field above one it depends on would hand it an unconstructed member.
struct tWorld {
    tLanguage Language;
    tBugReport BugReport;
    tCamera Camera;
    tRandomGenerator Rng{7};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tScene Scene{Language};
    tConstructionProcedures Constructions{Objects, Selection, Language, BugReport};

    // The view is rebuilt from the camera on each call. The viewport and FrameProjection use the
    // same 1280 × 720 size, so a click position maps to the right ray; changing one size without
    // the other would aim every pick wrong.
    tPickView View() const {
        tPickView view;
        view.Viewport = {0, 0, 1280, 720, 0, 1};
        view.Projection = FrameProjection(Camera.ViewAngle, 1280, 720);
        view.View = FrameView(Camera.GetPosition(), Camera.GetLookPosition());
        return view;
    }
};

// The view and the draw sizes are computed once, before the timed loop, so only PickObjects is
// measured. This includes building the returned vector of names on each iteration.
void Pick(benchmark::State& state, tWorld& world, int x, int y) {
    tPicker picker;
    const tPickView view = world.View();
    const tDrawSizes sizes = DrawSizesOf(world.Scene);
    size_t hits = 0;
    for (auto _ : state) {
        const std::vector<std::string> names = picker.PickObjects(world.Objects, sizes, view, x, y);
        hits = names.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["objects"] = world.Objects.GetObjectsCount();
    // hits holds the count from the last iteration only; with a fixed click and a scene that does
    // not change, every iteration gives the same count.
    state.counters["hits"] = double(hits);
}

void BM_PickSierpinski(benchmark::State& state) {
    // The static world and the comma expression below build the project once, on the first run.
    // Both argument pairs then pick in the same scene: (640, 360) is the centre of the 1280 × 720
    // view and (20, 20) is near its top-left corner.
    static tWorld world;
    static const bool built = (BuildSierpinskiProject(world.Objects, world.Scene, world.Camera), true);
    (void)built;
    Pick(state, world, int(state.range(0)), int(state.range(1)));
}
BENCHMARK(BM_PickSierpinski)->Args({640, 360})->Args({20, 20})->Unit(benchmark::kMillisecond);

void BM_PickMixed(benchmark::State& state) {
    static tWorld world;
    static const bool built =
        (BuildMixedProject(world.Objects, world.Selection, world.Constructions, world.Scene, world.Camera), true);
    (void)built;
    Pick(state, world, int(state.range(0)), int(state.range(1)));
}
BENCHMARK(BM_PickMixed)->Args({640, 360})->Args({20, 20})->Unit(benchmark::kMillisecond);

} // namespace
