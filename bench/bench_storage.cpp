// Project load and save speed: time per object should stay flat from 1k to 10k objects.
#include "TavikDiskProcedures.h"
#include "TavikProjectSession.h"
#include "TavikProjectTransfer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Free points and planes with a line construction through every pair of points, like a busy lesson scene.
std::vector<uint8_t> ProjectWithObjects(int count) {
    // A fresh session is emptied first, so that the written project holds only the objects made in
    // this loop.
    tProjectSession session;
    auto& o = session.Objects;
    o.DeleteAllObjects();
    std::string previous;
    for (int i = 0; i < count; ++i) {
        std::string name;
        // The loop repeats a three-step pattern where every third object (i = 2, 5, 8, …) is a
        // line construction whose two involved names are filled in. The others are points at (i, i
        // mod 17, 3), so 1000 objects give 333 lines and 667 points.
        if (i % 3 == 2 && !previous.empty()) {
            name = o.CreateNewObject("Gerade", "LINE:POINT_POINT");
            o.SetConstructionDescription(name, "CONSTRUCTION:LINE_BY_POINT_&_POINT");
            tInvolvedObjectNames names{};
            names[0] = previous;
            names[1] = o.GetObjects()[static_cast<size_t>(i - 1)].Name;
            o.SetConstructionNames(name, names);
        } else {
            name = o.CreateNewObject("Punkt", "POINT");
            o.SetVector(name, 1, {static_cast<Single>(i), static_cast<Single>(i % 17), 3}, false);
            previous = name;
        }
        // Each object gets a texture, so the stream also carries texture settings for load and
        // save to handle.
        o.SetTextureAllowed(name, true);
        o.SetTexture(name, "TEXTURE_STONE_STONE1");
    }
    // Constructions are updated before writing, so the lines are saved with computed results and
    // not just their descriptions.
    o.UpdateConstructions();
    return WriteProjectStream(session.Objects, session.Scene, session.Camera);
}

void BM_LoadProject(benchmark::State& state) {
    // The byte stream is built once, outside the timed loop. Each iteration loads the same data
    // into the same session, replacing what the previous load put there.
    const auto bytes = ProjectWithObjects(static_cast<int>(state.range(0)));
    tProjectSession session;
    tDiskProcedures disk(session.Objects, session.Scene, session.Camera);
    for (auto _ : state) {
        if (!disk.LoadProjectFromData(bytes, "bench")) state.SkipWithError(disk.GetErrorMessage().c_str());
        benchmark::DoNotOptimize(session.Objects.GetObjectsCount());
    }
    // Items are counted as iterations × objects, so the report gives a rate per object that can be
    // compared between 1k and 10k.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    const auto bytes = ProjectWithObjects(static_cast<int>(state.range(0)));
    tProjectSession session;
    tDiskProcedures disk(session.Objects, session.Scene, session.Camera);
    // The project is loaded once before timing, so every save writes the same objects; the result
    // of this load is not checked.
    disk.LoadProjectFromData(bytes, "bench");
    // The same temporary file is overwritten on every iteration and removed after the loop.
    const std::string file = (std::filesystem::temp_directory_path() / "k3d-bench-save.kelvarion3d").string();
    for (auto _ : state) {
        if (!disk.SaveProject(file)) state.SkipWithError(disk.GetErrorMessage().c_str());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
