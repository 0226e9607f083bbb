// The six example projects, built with the program's own store, scene, camera and construction engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Resource names in menu order: EXAMPLE_SPHERES, EXAMPLE_LINE, EXAMPLE_POINTS, EXAMPLE_BEAR,
// EXAMPLE_PYRAMID, EXAMPLE_SOLARSYSTEM.
const std::vector<std::string>& ExampleSceneNames();

// The version "4.0" stream of the named example, constructions computed once; empty for an unknown name.
std::vector<uint8_t> BuildExampleProjectStream(const std::string& ResourceName);
