// The answers to "--help" and "--version", given on the terminal before any window or display is opened.
#pragma once

#include <string>
#include <vector>

enum class tInfoRequest { None, Help, Version };

// Help when any argument is "--help" or "-h", the version when one is "--version" (help wins).
tInfoRequest InfoRequestOf(const std::vector<std::string>& Arguments);

// Every way the program can be started, one per line.
std::string UsageText();

// "Kelvarion3D" and the version number.
std::string VersionText();
