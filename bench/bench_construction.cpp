// Full construction update passes over chains of 1k, 10k and 100k mixed constructions: time per construction
// and heap allocations per pass (the per-frame path must not allocate).
#include "TavikConstructionProcedures.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> gAllocations{0};
// Out of line so that the compiler does not pair the replaced operator new with free() itself.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

// One link of the chain: ten constructions of several families, fed by the previous link's point.
constexpr int kConstructionsPerLink = 10;

class tChainScene {
  public:
    explicit tChainScene(int constructions) {
        const std::string q = Free("Q", "POINT", {3, -2, 5});
        const std::string v = Free("V", "VECTOR", {1, 2, 2});
        std::string a = Free("A", "POINT", {1, 1, 0});
        for (int link = 0; link < constructions / kConstructionsPerLink; ++link) {
            const std::string segment =
                Bound("CONSTRUCTION:SEGMENT_BY_POINT_&_VECTOR", "SEGMENT:POINT_VECTOR", {a, v});
            const std::string m = Bound("CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", "POINT", {segment});
            const std::string line =
                Bound("CONSTRUCTION:LINE_BY_POINT_&_VECTOR", "LINE:POINT_VECTOR", {m, v});
            Bound("CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)", "LINE:POINT_VECTOR",
                  {q, line});
            Bound("CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", "PLANE:POINT_VECTOR",
                  {q, line});
            const std::string w = Bound("CONSTRUCTION:VECTOR_BY_POINT_&_POINT", "VECTOR", {q, m});
            const std::string n = Bound("CONSTRUCTION:NORMVECTOR", "VECTOR", {w});
            const std::string c = Bound("CONSTRUCTION:CROSSPRODUCT", "VECTOR", {n, v});
            Bound("CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", "SPHERE:POINT_RADIUS",
                  {a, m, q, Apex(c)});
            a = Apex(n); // bounded values: the next link starts on the unit sphere
        }
        Objects.UpdateConstructions();
    }

    tObjectControls& Store() { return Objects; }

  private:
    std::string Next(const char* base) { return base + std::to_string(++Counter); }
    std::string Free(const char* base, const char* category, tVector3f slot1) {
        const std::string name = Objects.CreateNewObject(Next(base), category);
        Objects.SetVector(name, 1, slot1, false);
        return name;
    }
    std::string Bound(const char* description, const char* category,
                      std::initializer_list<std::string> inputs) {
        const std::string name = Objects.CreateNewObject(Next("c"), category);
        Objects.SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        std::size_t i = 0;
        for (const std::string& input : inputs) names[i++] = input;
        Objects.SetConstructionNames(name, names);
        return name;
    }
    std::string Apex(const std::string& vector) { return Bound("CONSTRUCTION:ARROWAPEX", "POINT", {vector}); }

    tRandomGenerator Rng{42};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tLanguage Language;
    tBugReport BugReport;
    tConstructionProcedures Engine{Objects, Selection, Language, BugReport};
    int Counter = 0;
};

void BM_UpdateConstructionsPass(benchmark::State& state) {
    const int constructions = static_cast<int>(state.range(0));
    tChainScene scene(constructions);
    const long before = gAllocations.load();
    for (auto _ : state) scene.Store().UpdateConstructions();
    const long allocations = gAllocations.load() - before;
    state.SetItemsProcessed(state.iterations() * constructions);
    state.counters["ns_per_construction"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * constructions,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_pass"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_UpdateConstructionsPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The floor under the pass: the same scene walked by the store with an updater that reads every input's
// first slot and writes the construction's, computing nothing. What the pass costs beyond this is the
// routines' arithmetic; how this grows with the scene is the memory traffic of the records.
void BM_MemoryFloor(benchmark::State& state) {
    const int constructions = static_cast<int>(state.range(0));
    tChainScene scene(constructions);
    tObjectControls& store = scene.Store();
    const std::vector<tObjectData>& records = store.GetObjects();
    store.SetConstructionStepUpdater([&records](tObjectData& self, tConstructionStep& step) {
        tVector3f sum{0, 0, 0};
        for (const int32_t input : step.Inputs)
            if (input >= 0) sum.x += records[static_cast<std::size_t>(input)].Vectors[0].x;
        self.Vectors[9] = sum; // an unused slot, so that the scene stays as it is
    });
    for (auto _ : state) store.UpdateConstructions();
    state.counters["ns_per_construction"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * constructions,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MemoryFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
