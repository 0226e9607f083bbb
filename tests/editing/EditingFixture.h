// A small scene for the editing tests: store, selection, camera, scene settings and the construction
// engine, with helpers to make objects and let the camera's glides finish.
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

// Each test gets a fresh fixture, and members are built in declaration order: Objects needs Rng,
// Selection's callback uses Camera, and Engine needs Objects, Selection, Language and BugReport,
// so moving a member above what it uses breaks construction.
class EditingFixture : public ::testing::Test {
  protected:
    // A fixed seed, so the generator handed to Objects starts from the same state in every run.
    tRandomGenerator Rng{4711};
    tLanguage Language;
    tBugReport BugReport;
    tObjectControls Objects{Rng};
    tCamera Camera;
    // Camera must stay declared above Selection, because this callback reaches Camera through the
    // captured this.
    tSelection Selection{Objects, [this](const tVector3f& focus) { Camera.SetLookPosition(focus, true); }};
    tScene Scene{Language};
    // Written only by the Engine's creation callback, and cleared by Create before each command,
    // so an empty value afterwards means the command built nothing.
    std::string LastCreated;
    tConstructionProcedures Engine{
        Objects, Selection, Language, BugReport,
        tConstructionProceduresCallbacks{[this](const std::string& name) { LastCreated = name; }, {}}};

    // Vectors fill slots from 1 upward in list order. For example, two vectors land in slots 1 and
    // 2. Tests must use the returned name, not the suggestion.
    std::string Make(const std::string& suggestion, const std::string& category,
                     std::initializer_list<tVector3f> slots = {}) {
        const std::string name = Objects.CreateNewObject(suggestion, category);
        int slot = 1;
        for (const tVector3f& v : slots) Objects.SetVector(name, slot++, v, false);
        return name;
    }
    void Select(std::initializer_list<std::string> names) {
        // Cleared first so that the previous test step's selection does not carry over into the
        // command.
        Selection.Clear();
        for (const std::string& name : names) Selection.ToggleObjectNameSelected(name);
    }
    // Runs a construction command on the selection of names; returns the object it created ("" for none).
    std::string Create(const std::string& type, std::initializer_list<std::string> names) {
        Select(names);
        LastCreated.clear();
        Engine.CreateConstruction(type);
        return LastCreated;
    }
    // One update pass of the store, after which constructions reflect their changed inputs.
    void Pass() { Objects.UpdateConstructions(); }
    // Lets the camera's glides arrive.
    void SettleCamera() {
        // Capped at 100 updates so a glide that never reports arrival cannot hang the test. It
        // stops early once neither move is in progress.
        for (int i = 0; i < 100 && (Camera.IsPositionMoveInProgress() || Camera.IsLookPositionMoveInProgress()); ++i)
            Camera.Update();
    }
    tVector3f Slot(const std::string& name, int k) const { return Objects.GetVector(name, k); }
};

// False if any component is NaN or infinite.
inline bool IsFiniteVector(const tVector3f& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Evaluates actual only once into v_. The do/while(false) makes the macro a single statement, so
// it works after an unbraced if.
#define EXPECT_VECTOR_NEAR(actual, ex, ey, ez, tolerance)                                                     \
    do {                                                                                                         \
        const tVector3f v_ = (actual);                                                                           \
        EXPECT_NEAR(v_.x, (ex), (tolerance));                                                                    \
        EXPECT_NEAR(v_.y, (ey), (tolerance));                                                                    \
        EXPECT_NEAR(v_.z, (ez), (tolerance));                                                                    \
    } while (false)
