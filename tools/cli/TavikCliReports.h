// The report commands of kelvarion3d-cli: an object's calculation report and its conversion-panel forms.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// report FILE OBJECT [--fractions] [--json]
int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// forms FILE OBJECT
int FormsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
