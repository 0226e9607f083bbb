// The commands of kelvarion3d-cli: dump, check, examples, report, forms and figure.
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

class tProjectDocument;
class tProjectSession;

// Prints the problem and the usage to err; returns kCliUsage.
int CliUsage(std::ostream& err, const std::string& problem);
// Loads a project file or, with the prefix "example:", a built-in example.
bool LoadCliProject(tProjectDocument& document, const std::string& source);
// The update passes before output: until every glide has ended, then one more pass so constructions see
// the final inputs.
void SettleCliProject(tProjectSession& session);

// Runs one command line (without the program name); normal output goes to out, messages to err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
