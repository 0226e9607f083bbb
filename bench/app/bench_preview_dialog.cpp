// The preview dialog refreshes every 20 ms while open: a refresh that redraws both views (the object moved)
// and one that finds nothing changed must each stay far below that interval, so the 3D view keeps its frame
// rate while the user drags.
#include "TavikBugReport.h"
#include "TavikCategories.h"
#include "uPopupDialogVirtualCOSY.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

struct tDialogScene {
    tRandomGenerator Rng{1};
    tLanguage Language;
    tObjectControls Objects{Rng};
    tCamera Camera;
    tScene Scene{Language};
    TPopupDialogVirtualCOSY Dialog{Objects, Camera, Scene, Language};
    std::string Name;

    explicit tDialogScene(const char* category) {
        Name = Objects.CreateNewObject("edited", category);
        Objects.SetVector(Name, 1, {10, -20, 5}, false);
        Objects.SetVector(Name, 2, {20, 15, 10}, false);
        Objects.SetVector(Name, 3, {12, 0, 0}, false);
        Dialog.SelectedObjectNames = [this] { return std::vector<std::string>{Name}; };
        Dialog.ShowDialog();
    }
};

// The object moves between refreshes: both views are drawn again.
void Refresh(benchmark::State& state, const char* category, bool moving) {
    tDialogScene s(category);
    float x = 0;
    for (auto _ : state) {
        if (moving) {
            x = x > 40 ? -40 : x + 1;
            s.Objects.SetVector(s.Name, 1, {x, -20, 5}, false);
        }
        s.Dialog.TimerVirtCOSYUpdaterTimer();
    }
    s.Dialog.CloseDialog();
}

void BM_PreviewDialogRefreshMovingLine(benchmark::State& state) {
    Refresh(state, kCategoryLinePointVector, true);
}
void BM_PreviewDialogRefreshMovingCylinder(benchmark::State& state) {
    Refresh(state, kCategoryCylinderPointVectorRadius, true);
}
void BM_PreviewDialogRefreshStillCylinder(benchmark::State& state) {
    Refresh(state, kCategoryCylinderPointVectorRadius, false);
}

} // namespace

BENCHMARK(BM_PreviewDialogRefreshMovingLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewDialogRefreshMovingCylinder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewDialogRefreshStillCylinder)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
