// Shared set-up of the OpenGL tests: the Qt application, a complete little world (store, scene, camera,
// constructions, project loader) rendered offscreen, and comparison with golden pictures.
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikDiskProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikOffscreenDisplay.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Creates the QApplication once (on a machine without a display the offscreen platform is chosen, and
// the OpenGL tests then skip themselves).
void EnsureGuiApplication();

// Everything a frame reads, with an offscreen display of a fixed size.
class tGLWorld {
  public:
    tGLWorld(int Width = 320, int Height = 200);

    tLanguage Language;
    tBugReport BugReport;
    tCamera Camera;
    tRandomGenerator Rng{20240611};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tScene Scene{Language};
    tConstructionProcedures Constructions{Objects, Selection, Language, BugReport};
    tDiskProcedures Disk{Objects, Scene, Camera};
    std::unique_ptr<tOffscreenDisplay> Offscreen;

    bool Ready() const { return Offscreen && Offscreen->IsValid(); }
    std::string Problem() const { return Offscreen ? Offscreen->GetError() : "no display"; }
    tDirect3DDisplay& Display() { return Offscreen->Display(); }
    // Renders one frame and returns it.
    QImage Frame();
    // A free object with the given slots and an opaque material of the given diffuse colour.
    std::string Add(const std::string& Category, std::initializer_list<tVector3f> Slots,
                    tVector4f Color = {0.8f, 0.2f, 0.2f, 1});
    // No objects, a black background, the eye 100 units in front of the origin looking at it.
    void EmptyOnBlack();
    // Loads a built-in example and lets its glides finish.
    bool LoadExample(const std::string& Name);
};

// Skips the test when no OpenGL 3.3 context can be had here.
#define K3D_REQUIRE_GL(world)                                                                                \
    do {                                                                                                     \
        if (!(world).Ready()) GTEST_SKIP() << "no OpenGL 3.3 context: " << (world).Problem();                \
    } while (0)

// Compares with tests/view3d/gl/golden/<Name>.png through the shared golden comparison (TavikGoldenImage.h).
::testing::AssertionResult MatchesGolden(const QImage& Actual, const std::string& Name);

struct tRgb {
    int r, g, b;
};
tRgb PixelAt(const QImage& Image, int X, int Y);
