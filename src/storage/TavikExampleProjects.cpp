// The examples menu table: resource names, captions and the embedded streams.
#include "TavikExampleProjects.h"

#include <array>

std::span<const tExampleProject> ExampleProjects() {
    // A function-local static, built once on the first call; the returned span points at this
    // static storage, so it stays valid for the rest of the program, and the array order is the
    // menu order.
    static const std::array<tExampleProject, 6> examples = {{
        {"EXAMPLE_SPHERES", "Schnitt zweier Kugeln", EmbeddedExampleStream("EXAMPLE_SPHERES")},
        {"EXAMPLE_LINE", "Schnittgerade", EmbeddedExampleStream("EXAMPLE_LINE")},
        {"EXAMPLE_POINTS", "Spurpunkte", EmbeddedExampleStream("EXAMPLE_POINTS")},
        {"EXAMPLE_BEAR", "Teddybär", EmbeddedExampleStream("EXAMPLE_BEAR")},
        {"EXAMPLE_PYRAMID", "Schattenkonstruktion", EmbeddedExampleStream("EXAMPLE_PYRAMID")},
        {"EXAMPLE_SOLARSYSTEM", "Sonnensystem", EmbeddedExampleStream("EXAMPLE_SOLARSYSTEM")},
    }};
    return examples;
}

// Linear scan over the six entries that returns the first exact match, or nullptr when none
// matches.
const tExampleProject* FindExampleProject(std::string_view ResourceName) {
    for (const auto& example : ExampleProjects())
        if (ResourceName == example.ResourceName) return &example;
    return nullptr;
}
