// The commands of kelvarion3d-cli: dump, check and examples.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit statuses: 0 success, 1 the project could not be loaded (or the files not written), 2 wrong usage.
constexpr int kCliSuccess = 0;
constexpr int kCliFailure = 1;
constexpr int kCliUsage = 2;

// Upper bound of update passes, also when waiting for glides to end.
constexpr long kCliMaxPasses = 1000000;
constexpr int kCliMaxPassesWhileGliding = 1000;

// Runs one command line (without the program name); normal output goes to out, messages to err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
