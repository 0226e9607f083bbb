// The objects whose equations the drag benchmarks reprint: the widest equations of the panel (a plane
// through three points, a point on a sphere, a quadrangle of four corners) and a simple line.
#pragma once

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

#include <string>
#include <vector>

struct tDragScene {
    tRandomGenerator Rng{17};
    tObjectControls Store{Rng};
    std::vector<std::string> Names;

    tDragScene() {
        const auto add = [&](const char* category, const char* description) {
            const std::string name = Store.CreateNewObject("Objekt", category);
            if (*description) Store.SetConstructionDescription(name, description);
            for (int k = 1; k <= 6; ++k) Store.SetVector(name, k, {1.25f * k, -2.5f + k, 10.0f / k}, false);
            Names.push_back(name);
        };
        add(kCategoryPlanePointPointPoint, "");
        add(kCategoryPoint, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)");
        add(kCategoryQuadranglePointPointPointPoint, "");
        add(kCategoryLinePointVector, "");
    }
    // A dragged number: slot 1's x moves a little every step.
    void Step(const std::string& name, float& x) {
        x += 0.001f;
        Store.SetVector(name, 1, {x, -2, 3}, false);
    }
};
