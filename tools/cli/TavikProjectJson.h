// The JSON picture of a loaded project that kelvarion3d-cli dump prints.
#pragma once

#include "TavikProjectSession.h"

#include <ostream>
#include <string>

// A Single with 9 significant digits (reads back to the same float); NaN and the infinities as the strings
// "NaN", "Infinity" and "-Infinity".
std::string JsonNumber(Single value);
// A JSON string literal with quotes; control characters escaped.
std::string JsonString(const std::string& text);

// The whole project: version, scene, camera and the objects in store order.
void WriteProjectJson(std::ostream& out, const std::string& Version, const tProjectSession& Session);
