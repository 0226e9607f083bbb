// The expected catalog rows other than translations and reflections, in catalog order.
#pragma once

#include <string>
#include <vector>

// Inputs: a category, "*SHORT" for every category of that short category, "#" for a variable or distance,
// "?" for any object (the text label, which the selection offers for figures only).
struct tExpectedEntry {
    std::string Description;
    std::string Type;
    std::vector<std::string> Inputs;
    std::string Result;
};

std::vector<tExpectedEntry> ListedEntries();
