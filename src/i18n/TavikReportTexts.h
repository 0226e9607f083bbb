// The numbered German sentences of the calculation reports.
#pragma once

#include <span>
#include <string>

struct tReportText {
    int number;
    const char* text;
};

// The entries sorted by number, each number once; texts are UTF-8.
std::span<const tReportText> ReportTexts();

// Entry stringID of a table sorted by number, cut after its 255th character (UTF-8 characters, never
// bytes); "Error translating ID <n>" when the number has no entry or an empty one.
std::string LookUpReportText(std::span<const tReportText> texts, int stringID);
