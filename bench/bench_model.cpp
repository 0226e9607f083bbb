// Object store speed: name lookups and the per-frame construction pass must cost the same per object at
// any scene size. The work per object is constant (about 300 instructions per object and pass at 1k, 10k
// and 100k objects under cachegrind); what still rises at 100k objects is memory traffic, as the ~80 MB of
// records no longer fit in the caches.
#include "TavikObjectsProcedures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

void BM_NameLookup(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    std::vector<std::string> names;
    for (int i = 0; i < 1024; ++i) names.push_back("Object " + std::to_string((i * 7919) % n));
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->FindObject(names[k++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_UpdateConstructions(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    tObjectControls& s = *store;
    // Stands in for the construction engine: look the object up, read its input, write its result.
    s.SetConstructionUpdater([&s](const std::string& name, const std::string&) {
        tObjectData* self = s.FindObject(name);
        const tObjectData* input = s.FindObject(self->InvolvedObjectNames[0]);
        tVector3f v = input->Vectors[0];
        v.x += 1;
        self->Vectors[0] = v;
    });
    for (auto _ : state) {
        s.UpdateConstructions();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_NameLookup)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_UpdateConstructions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

namespace {
void BM_UpdatePassOnly(benchmark::State& state) {
    tRandomGenerator rng(1);
    const int n = static_cast<int>(state.range(0));
    auto store = MakeScene(rng, n);
    int calls = 0;
    store->SetConstructionUpdater([&calls](const std::string&, const std::string&) { ++calls; });
    for (auto _ : state) store->UpdateConstructions();
    benchmark::DoNotOptimize(calls);
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
} // namespace
BENCHMARK(BM_UpdatePassOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
