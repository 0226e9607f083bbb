// What one step of a scene panel slider costs while the user drags it: the setting changes, the textures
// it names are repainted, and the next frame of the default scene (the "xy" grid plane) is drawn at
// 1280 × 720. A drag must keep the view fluid, so a step should stay near the frame time of an unchanged
// scene (the "none" case). Reports the median and the 90th percentile over K3D_BENCH_FRAMES steps.
#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikOffscreenDisplay.h"
#include "TavikRandom.h"
#include "TavikSceneControls.h"
#include "TavikSceneProcedures.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

int Steps() {
    const char* text = std::getenv("K3D_BENCH_FRAMES");
    return std::max(text ? std::atoi(text) : 60, 2);
}

void BM_SliderStep(benchmark::State& state, std::optional<tSceneControl> control) {
    tLanguage language;
    tBugReport bugReport;
    tCamera camera;
    tRandomGenerator rng(1);
    tObjectControls objects(rng);
    tScene scene(language);
    tOffscreenDisplay offscreen(objects, scene, camera, bugReport, 1280, 720);
    if (!offscreen.IsValid()) {
        state.SkipWithError(offscreen.GetError().c_str());
        return;
    }
    auto frame = [&] {
        offscreen.Render();
        QOpenGLContext::currentContext()->functions()->glFinish();
    };
    for (int i = 0; i < 3; ++i) frame();
    const tSceneControlRange range = control ? SceneControlRange(*control) : tSceneControlRange{0, 1};
    std::vector<double> times;
    int position = range.Min;
    for (auto _ : state) {
        times.clear();
        for (int i = 0; i < Steps(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (control) {
                // A drag moves by a few positions per mouse event.
                position = position + 3 > range.Max ? range.Min : position + 3;
                const tSceneControlEffect effect = ApplySceneControl(*control, position, scene, camera);
                if (effect.PlaneGridTextures) offscreen.Display().GeneratePlaneGridTexture(scene.AxesDescription);
                if (effect.AxesTexture) offscreen.Display().GenerateAxesGridTexture();
            }
            frame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::pair<const char*, std::optional<tSceneControl>> cases[] = {
        {"none", std::nullopt},
        {"point_width", tSceneControl::PointWidth},
        {"line_length", tSceneControl::LineLength},
        {"plane_width", tSceneControl::PlaneWidth},
    };
    for (const auto& [name, control] : cases)
        benchmark::RegisterBenchmark((std::string("SliderStep/") + name).c_str(), BM_SliderStep, control)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
