// Object store speed: name lookups and the per-frame construction pass must cost the same per object at
// any scene size. The pass resolves every construction's names once per change of the list and then walks
// compact steps, so a pass does no lookups; what can still rise with the scene is memory traffic, as the
// ~80 MB of records at 100k objects no longer fit in the caches.
#include "TavikObjectsProcedures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A scene of n objects: every third a free point, the others constructions reading the previous object.
std::unique_ptr<tObjectControls> MakeScene(tRandomGenerator& rng, int n) {
    auto store = std::make_unique<tObjectControls>(rng);
    std::string previous = "xy";
    for (int i = 0; i < n; ++i) {
        const std::string name = store->CreateNewObject("Object " + std::to_string(i), "POINT");
        if (i % 3 != 0) {
            store->SetConstructionDescription(name, "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)");
            tInvolvedObjectNames names{};
            names[0] = previous;
            store->SetConstructionNames(name, names);
        }
        previous = name;
    }
    return store;
}

void CountPerObject(benchmark::State& state, int n) {
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Looks up `count` names of the scene, spread over it, over and over; every one must be found.
void LookUpNames(benchmark::State& state, int count) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) names.push_back("Object " + std::to_string((int64_t{i} * 7919) % n));
    std::size_t k = 0;
    long found = 0;
    for (auto _ : state) {
        found += store->FindObject(names[k]) != nullptr;
        if (++k == names.size()) k = 0;
    }
    if (found != state.iterations()) state.SkipWithError("a name of the scene was not found");
    state.SetItemsProcessed(state.iterations());
}

// The usual case: the same few names again and again (the selection, the object under the mouse). The
// work per lookup stays the same at any scene size.
void BM_NameLookup(benchmark::State& state) {
    LookUpNames(state, 1024);
}

// Every name of the scene in a scattered order: in large scenes each lookup waits for memory twice (the
// index slot, then the record's name), so this one grows with the scene although the work does not.
void BM_NameLookupAcrossScene(benchmark::State& state) {
    LookUpNames(state, static_cast<int>(state.range(0)));
}

// Stands in for the construction engine the way it works: the store hands over the record and the
// positions of its inputs; read the input, write the result.
void BM_UpdateConstructions(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    const std::vector<tObjectData>& records = store->GetObjects();
    long missing = 0;
    store->SetConstructionStepUpdater([&records, &missing](tObjectData& self, tConstructionStep& step) {
        if (step.Inputs[0] < 0) {
            ++missing;
            return;
        }
        tVector3f v = records[static_cast<std::size_t>(step.Inputs[0])].Vectors[0];
        v.x += 1;
        self.Vectors[0] = v;
    });
    for (auto _ : state) {
        store->UpdateConstructions();
        benchmark::ClobberMemory();
    }
    if (missing != 0) state.SkipWithError("a construction lost its input");
    CountPerObject(state, n);
}

// The same through the name-based updater, which looks the construction and its input up by name.
void BM_UpdateConstructionsByName(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    tObjectControls& s = *store;
    long missing = 0;
    s.SetConstructionUpdater([&s, &missing](const std::string& name, const std::string&) {
        tObjectData* self = s.FindObject(name);
        const tObjectData* input = self == nullptr ? nullptr : s.FindObject(self->InvolvedObjectNames[0]);
        if (input == nullptr) {
            ++missing;
            return;
        }
        tVector3f v = input->Vectors[0];
        v.x += 1;
        self->Vectors[0] = v;
    });
    for (auto _ : state) {
        s.UpdateConstructions();
        benchmark::ClobberMemory();
    }
    if (missing != 0) state.SkipWithError("a construction or its input was not found");
    CountPerObject(state, n);
}

// The walk alone: an updater that does nothing.
void BM_UpdatePassOnly(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    long calls = 0;
    store->SetConstructionStepUpdater([&calls](tObjectData&, tConstructionStep&) { ++calls; });
    for (auto _ : state) store->UpdateConstructions();
    benchmark::DoNotOptimize(calls);
    CountPerObject(state, n);
}

} // namespace

BENCHMARK(BM_NameLookup)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_NameLookupAcrossScene)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_UpdateConstructions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateConstructionsByName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdatePassOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
