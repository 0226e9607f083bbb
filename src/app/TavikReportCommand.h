// "kelvarion3d --report OBJECT OUT.pdf|OUT.png [FILE | --example NAME]": writes an object's calculation
// report as a PDF or PNG without showing a window.
#pragma once

#include <string>
#include <vector>

struct tReportRequest {
    bool Requested = false; // "--report" was given
    std::string ObjectName;
    std::string OutputFile;
    std::string ProjectFile;
    std::string Example;
};

// False with a reason for a malformed "--report" command line; true (Requested false) without "--report".
bool ParseReportRequest(const std::vector<std::string>& Arguments, tReportRequest& Request, std::string& Error);
// Loads the project, lets every glide end, prints the report and exports it: 0 when written, 1 when the
// project does not load, no object has the name or the file cannot be written.
int RunReportCommand(const tReportRequest& Request, std::string& Error);
