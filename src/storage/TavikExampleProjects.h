// The six example projects built into the program, looked up by resource name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct tExampleProject {
    const char* ResourceName; // "EXAMPLE_SPHERES" …
    const char* MenuCaption;  // the fixed German caption of the examples menu
    std::span<const uint8_t> Stream;
};

// The examples in menu order.
std::span<const tExampleProject> ExampleProjects();
// nullptr when no example has that resource name (exact comparison).
const tExampleProject* FindExampleProject(std::string_view ResourceName);

// The embedded stream of an example (generated at build time); empty for an unknown name.
std::span<const uint8_t> EmbeddedExampleStream(std::string_view ResourceName);
