// Frame time of the 3D view at 1280 × 720, rendered offscreen (needs an X display, e.g. xvfb-run): every
// built-in example, the project files named on the command line, and two generated large projects (a
// level-4 Sierpinski tetrahedron of triangles and segments, and a mixed scene of every category with chains
// of constructions). The large projects are measured still, with one free object moving every frame, and with
// one selected object whose pulse is all that changes.
// Each run reports the median and 90th-percentile frame time, draw calls and GL calls of a frame and the
// peak resident memory of the run; K3D_BENCH_FRAMES sets the frames per run (default 300), K3D_BENCH_SIZE
// the frame size (WxH).
//
//   bench_frame [benchmark options] [PROJECT.kelvarion3d …]
//   bench_frame --write-projects DIR      writes the two generated projects (and a one-sphere project for
//                                         idle_cpu.sh) as project files into DIR
#include "TavikBenchProjects.h"
#include "TavikBugReport.h"
#include "TavikCategories.h"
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
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The frame size, 1280 × 720 unless K3D_BENCH_SIZE gives WxH (a small size shows the work before the pixels).
void FrameSize(int& Width, int& Height) {
    Width = 1280;
    Height = 720;
    const char* text = std::getenv("K3D_BENCH_SIZE");
    int w = 0, h = 0;
    if (text && std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) Width = w, Height = h;
}

int FramesPerRun() {
    const char* text = std::getenv("K3D_BENCH_FRAMES");
    const int frames = text ? std::atoi(text) : 300;
    return std::max(frames, 1);
}

// Peak resident memory since the last reset, in MB (Linux).
double PeakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Everything a frame reads.
struct tWorld {
    tLanguage Language;
    tBugReport BugReport;
    tCamera Camera;
    tRandomGenerator Rng{1};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tScene Scene{Language};
    tConstructionProcedures Constructions{Objects, Selection, Language, BugReport};
    tDiskProcedures Disk{Objects, Scene, Camera};
};

using tLoader = std::function<bool(tWorld&, std::string& error, std::vector<std::string>& movable)>;

// What changes from frame to frame.
enum class tMotion {
    Still,  // nothing
    Moving, // one free object of the project
    Pulse,  // nothing but the selection pulse of one selected object (what an idle window with a selection draws)
};

// One project as the idle loop drives it: camera step, store step with constructions, frame.
void BM_Frame(benchmark::State& state, tLoader load, tMotion motion) {
    const bool move = motion == tMotion::Moving;
    ResetPeakResident();
    tWorld world;
    std::string error;
    std::vector<std::string> movable;
    if (!load(world, error, movable)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SettleScene(world.Objects, world.Camera);
    int width = 0, height = 0;
    FrameSize(width, height);
    tOffscreenDisplay offscreen(world.Objects, world.Scene, world.Camera, world.BugReport, width, height);
    if (!offscreen.IsValid()) {
        state.SkipWithError(offscreen.GetError().c_str());
        return;
    }
    if (motion != tMotion::Still && movable.empty()) movable.push_back(world.Objects.GetObjects().back().Name);
    if (motion == tMotion::Pulse) world.Selection.ToggleObjectNameSelected(movable.front());
    // A frame that shows what the last one showed is not painted again; still projects are measured as if
    // each frame had something to paint. K3D_BENCH_WHOLE=1 paints the pulse frames whole as well, for
    // comparison with the part they paint.
    const char* wholeText = std::getenv("K3D_BENCH_WHOLE");
    const bool whole = motion == tMotion::Still || (wholeText && *wholeText && *wholeText != '0');
    int step = 0;
    auto frame = [&] {
        if (whole) offscreen.Display().RepaintWholeViewNext();
        if (motion == tMotion::Pulse) {
            // The pulse draws a flash at mid-fade and then the rest level, by turns.
            offscreen.Display().HighlightLevel = step++ % 2 == 0 ? 0.26f : 0.2f;
        }
        if (move) {
            const std::string& name = movable[size_t(step) % movable.size()];
            tVector3f p = world.Objects.GetVector(name, 1);
            p.z += (step / int(movable.size())) % 2 == 0 ? 0.25f : -0.25f;
            world.Objects.SetVector(name, 1, p, false);
            ++step;
        }
        world.Camera.Update();
        world.Objects.UpdateConstructions();
        offscreen.Render();
        QOpenGLContext::currentContext()->functions()->glFinish(); // the frame is done, not just queued
    };
    for (int i = 0; i < 3; ++i) frame(); // first use paints the textures
    const int frames = FramesPerRun();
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
    const tPixelRect& r = offscreen.Display().LastFrameRect();
    state.counters["objects"] = world.Objects.GetObjectsCount();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["draw_calls"] = offscreen.Display().LastFrameDrawCalls();
    state.counters["gl_calls"] = offscreen.Display().LastFrameGLCalls();
    state.counters["vertices"] = double(offscreen.Display().LastFrameVertices());
    state.counters["peak_MB"] = PeakResidentMB();
    state.counters["frames"] = double(frames);
    state.counters["painted_share"] = offscreen.Display().LastFrameWasPartial()
                                          ? double(std::max(0, r.Right - r.Left)) * std::max(0, r.Bottom - r.Top) /
                                                (double(width) * height)
                                          : 1.0;
    state.counters["first_set_share"] = offscreen.Display().LastFrameFirstSetShare();
}

bool LoadSierpinski(tWorld& w, std::string&, std::vector<std::string>& movable) {
    BuildSierpinskiProject(w.Objects, w.Scene, w.Camera);
    // A triangle in the middle of the list.
    movable.push_back(w.Objects.GetObjects()[size_t(w.Objects.GetObjectsCount() / 2)].Name);
    return true;
}

bool LoadMixed(tWorld& w, std::string&, std::vector<std::string>& movable) {
    const std::vector<std::string> starts =
        BuildMixedProject(w.Objects, w.Selection, w.Constructions, w.Scene, w.Camera);
    movable.push_back(starts[starts.size() / 2]); // one cell's chains follow it
    return true;
}

// One sphere at the look point and nothing else: what the idle measurement (idle_cpu.sh) clicks and selects.
bool LoadOneSphere(tWorld& w, std::string&, std::vector<std::string>& movable) {
    w.Objects.DeleteAllObjects();
    const std::string name = w.Objects.CreateNewObject("Kugel", kCategorySpherePointRadius);
    w.Objects.SetVector(name, 1, {0, 0, 0}, false);
    w.Objects.SetVector(name, 2, {30, 0, 0}, false); // large enough to lie under the middle of the window
    w.Camera.SetLookPosition({0, 0, 0}, false);
    movable.push_back(name);
    return true;
}

int WriteProjects(const std::string& directory) {
    struct tGenerated {
        const char* File;
        bool (*Load)(tWorld&, std::string&, std::vector<std::string>&);
    };
    for (const tGenerated& g : {tGenerated{"sierpinski.kelvarion3d", LoadSierpinski},
                                tGenerated{"mixed.kelvarion3d", LoadMixed},
                                tGenerated{"sphere.kelvarion3d", LoadOneSphere}}) {
        tWorld world;
        std::string error;
        std::vector<std::string> movable;
        g.Load(world, error, movable);
        const std::string path = directory + "/" + g.File;
        if (!world.Disk.SaveProject(path)) {
            std::fprintf(stderr, "bench_frame: %s\n", world.Disk.GetErrorMessage().c_str());
            return 1;
        }
        std::printf("%s: %d objects\n", path.c_str(), world.Objects.GetObjectsCount());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-projects") return WriteProjects(argv[2]);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv); // takes its own options out of argv
    auto add = [](const std::string& name, tLoader load, tMotion motion) {
        benchmark::RegisterBenchmark(name.c_str(), BM_Frame, load, motion)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    for (const tExampleProject& example : ExampleProjects()) {
        const std::string resource(example.ResourceName);
        add("Frame/" + resource,
            [resource](tWorld& w, std::string& error, std::vector<std::string>&) {
                if (w.Disk.LoadExampleProject(resource)) return true;
                error = w.Disk.GetErrorMessage();
                return false;
            },
            tMotion::Still);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        add("Frame/file:" + file,
            [file](tWorld& w, std::string& error, std::vector<std::string>&) {
                if (w.Disk.LoadProject(file)) return true;
                error = w.Disk.GetErrorMessage();
                return false;
            },
            tMotion::Still);
    }
    add("Frame/Sierpinski", LoadSierpinski, tMotion::Still);
    add("Frame/SierpinskiOneMoving", LoadSierpinski, tMotion::Moving);
    add("Frame/SierpinskiPulse", LoadSierpinski, tMotion::Pulse);
    add("Frame/Mixed", LoadMixed, tMotion::Still);
    add("Frame/MixedOneMoving", LoadMixed, tMotion::Moving);
    add("Frame/MixedPulse", LoadMixed, tMotion::Pulse);
    add("Frame/EXAMPLE_POINTS_Pulse",
        [](tWorld& w, std::string& error, std::vector<std::string>&) {
            if (w.Disk.LoadExampleProject("EXAMPLE_POINTS")) return true;
            error = w.Disk.GetErrorMessage();
            return false;
        },
        tMotion::Pulse);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
