// A store with a few objects and the views a figure is built for.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikFigureBuilder.h"
#include "TavikObjectsProcedures.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// The store is emptied on construction and the camera sits at (30, 12, 18) looking at (0, 0, 1).
// `Add` fills the store, and `Build` turns the store and scene into a figure for a given view and
// options.
class FigureFixture : public ::testing::Test {
  protected:
    // At 96 pixels to the inch: 756 / 96 = 7.875 in = 200.025 mm, and 567 / 96 = 5.90625 in ≈
    // 150.02 mm.
    static constexpr int kWidth = 756, kHeight = 567; // 20 cm × 15 cm

    // `rng` is declared before `store`, so it exists when passed in. The store is emptied so each
    // test starts with only the objects it adds.
    FigureFixture() : store(rng) {
        store.DeleteAllObjects();
        camera.SetPosition({30, 12, 18}, false);
        camera.SetLookPosition({0, 0, 1}, false);
    }

    // Slots are filled from 1 in list order, and slots past the list are left as the store made
    // them. Every object gets the same opaque red diffuse material. `solid` only sets the
    // material's solid flag. Returns the name the store gives back.
    std::string Add(const std::string& name, const char* category, std::initializer_list<tVector3f> slots,
                    bool solid = true) {
        const std::string made = store.CreateNewObject(name, category);
        int k = 1;
        for (const auto& v : slots) store.SetVector(made, k++, v, false);
        tMaterial m;
        m.diffuseR = 0.8f;
        m.diffuseG = 0.1f;
        m.diffuseB = 0.1f;
        m.diffuseA = 1;
        m.solid = solid;
        store.SetMaterial(made, m);
        return made;
    }

    // A point, a second point, a vector, a segment, a triangle, a circle and a sphere, all in view.
    void SmallScene() {
        Add("A", "POINT", {{0, 2, 1}});
        Add("B", "POINT", {{2, 3, 4}});
        Add("v", "VECTOR", {{0, 2, 2}, {1, 0, 0}});
        Add("s", "SEGMENT:POINT_POINT", {{0, 2, 1}, {2, 3, 4}});
        Add("D", "TRIANGLE:POINT_POINT_POINT", {{0, 0, 0}, {0, 4, 0}, {0, 0, 3}});
        Add("k", "CIRCLE:POINT_VECTOR_RADIUS", {{0, -3, 0}, {0, 0, 1}, {1.5f, 0, 0}});
        Add("K", "SPHERE:POINT_RADIUS", {{0, -4, 3}, {1, 0, 0}});
    }

    tFigureView Oblique() const { return tFigureView::Schraegbild(tObliqueCamera{}, kWidth, kHeight); }
    tFigureView Perspective() const { return tFigureView::Perspective(camera, kWidth, kHeight); }
    tFigure Build(const tFigureView& view, const tFigureOptions& options) const {
        return BuildFigure(store, scene, view, options);
    }
    const tFigureObject* Find(const tFigure& figure, const std::string& name) const {
        for (const auto& o : figure.Objects)
            if (o.Name == name) return &o;
        return nullptr;
    }

    tRandomGenerator rng;
    tObjectControls store;
    tScene scene;
    tCamera camera;
};
