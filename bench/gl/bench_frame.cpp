// Frame time of the 3D view: each built-in example rendered offscreen at 1280 × 720 for a few hundred
// frames (K3D_BENCH_FRAMES, default 300); reports the median frame time per example.
#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikDiskProcedures.h"
#include "TavikExampleProjects.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikOffscreenDisplay.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikScreenshotCommand.h"
#include "TavikSelectionProcedures.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int FramesPerExample() {
    const char* text = std::getenv("K3D_BENCH_FRAMES");
    const int frames = text ? std::atoi(text) : 300;
    return std::max(frames, 1);
}

// One example, as the idle loop drives it: camera step, store step with constructions, frame.
void BM_ExampleFrame(benchmark::State& state, std::string example) {
    tLanguage language;
    tBugReport bugReport;
    tCamera camera;
    tRandomGenerator rng(1);
    tObjectControls objects(rng);
    tSelection selection(objects);
    tScene scene(language);
    tConstructionProcedures constructions(objects, selection, language, bugReport);
    tDiskProcedures disk(objects, scene, camera);
    if (!disk.LoadExampleProject(example)) {
        state.SkipWithError(disk.GetErrorMessage().c_str());
        return;
    }
    SettleScene(objects, camera);
    tOffscreenDisplay offscreen(objects, scene, camera, bugReport, 1280, 720);
    if (!offscreen.IsValid()) {
        state.SkipWithError(offscreen.GetError().c_str());
        return;
    }
    auto frame = [&] {
        camera.Update();
        objects.UpdateConstructions();
        offscreen.Render();
        QOpenGLContext::currentContext()->functions()->glFinish(); // the frame is done, not just queued
    };
    for (int i = 0; i < 3; ++i) frame(); // first use paints the textures
    const int frames = FramesPerExample();
    std::vector<double> times;
    times.reserve(size_t(frames));
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["draw_calls"] = offscreen.Display().LastFrameDrawCalls();
    state.counters["frames"] = double(frames);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    for (const tExampleProject& example : ExampleProjects()) {
        benchmark::RegisterBenchmark(("Frame/" + std::string(example.ResourceName)).c_str(), BM_ExampleFrame,
                                     std::string(example.ResourceName))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
