// Shared test scene for the construction engine: a store, selection, translations and the engine with
// recording callbacks, plus helpers to make objects, select them and read slots.
#pragma once

#include "TavikConstructionProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

class ConstructionFixture : public ::testing::Test {
  protected:
    tRandomGenerator Rng{12345};
    tObjectControls Objects{Rng};
    tSelection Selection{Objects};
    tLanguage Language;
    tBugReport BugReport;
    std::vector<std::string> SelectedByDialog;
    std::vector<std::string> ErrorBoxes;
    tConstructionProcedures Engine{Objects, Selection, Language, BugReport,
                                   tConstructionProceduresCallbacks{
                                       [this](const std::string& name) { SelectedByDialog.push_back(name); },
                                       [this](const std::string& text) { ErrorBoxes.push_back(text); }}};

    // A free object of the category with the given slots 1, 2, … (named from the suggestion).
    std::string Make(const std::string& suggestion, const std::string& category,
                     std::initializer_list<tVector3f> slots = {}) {
        const std::string name = Objects.CreateNewObject(suggestion, category);
        int slot = 1;
        for (const tVector3f& v : slots) Objects.SetVector(name, slot++, v, false);
        return name;
    }
    std::string Point(const std::string& name, tVector3f p) { return Make(name, "POINT", {p}); }
    std::string Vector(const std::string& name, tVector3f v, tVector3f start = {0, 0, 0}) {
        return Make(name, "VECTOR", {v, start});
    }
    std::string Number(const std::string& name, Single value, const std::string& category = "VARIABLE") {
        return Make(name, category, {{value, 0, 0}});
    }

    void Select(std::initializer_list<std::string> names) { Select(std::vector<std::string>(names)); }
    void Select(const std::vector<std::string>& names) {
        Selection.Clear();
        for (const std::string& name : names) Selection.ToggleObjectNameSelected(name);
    }

    // Runs the command on the given selection; returns the object the dialog was asked to select ("" when
    // nothing was created).
    std::string Create(const std::string& type, std::initializer_list<std::string> names) {
        Select(names);
        const std::size_t before = SelectedByDialog.size();
        Engine.CreateConstruction(type);
        return SelectedByDialog.size() > before ? SelectedByDialog.back() : std::string{};
    }

    // A construction bound to the given inputs, made directly (without the selection).
    std::string Construct(const std::string& description, const std::string& category,
                          std::initializer_list<std::string> inputs) {
        const std::string name = Objects.CreateNewObject("c" + std::to_string(++ConstructedCount), category);
        Objects.SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        std::size_t i = 0;
        for (const std::string& input : inputs) names[i++] = input;
        Objects.SetConstructionNames(name, names);
        return name;
    }

    int ConstructedCount = 0;

    tVector3f Slot(const std::string& name, int slot) const { return Objects.GetVector(name, slot); }
    void Pass() { Objects.UpdateConstructions(); }
};

inline bool AllNaN(const tVector3f& v) {
    return std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z);
}
inline bool AnyNaN(const tVector3f& v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

// Component-wise comparison with an absolute tolerance, printing both vectors on failure.
inline ::testing::AssertionResult Near(const tVector3f& actual, const tVector3f& expected,
                                       double tolerance = 1e-5) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}
