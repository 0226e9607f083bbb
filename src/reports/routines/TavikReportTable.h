// The table that chooses a report: every construction description with its routine, "no report" on purpose
// (the single sentence "Keine Rechnung darstellbar."), or "not yet" (a routine still to be written, which
// prints nothing). Each family keeps its rows in its own part.
#pragma once

#include "TavikReportRoutine.h"

#include <span>
#include <string_view>

enum class tReportState : uint8_t {
    Routine,  // the row's routine prints the report
    NoReport, // text 1 only; the result is still written back where the row says so
    NotYet,   // no routine yet: an empty report
};

struct tReportRow {
    std::string_view Description;
    tReportState State = tReportState::NotYet;
    tReportRoutine Routine = nullptr; // Routine rows only
    bool WritesBack = false;          // NoReport rows: the result is recomputed and written back
};

// Row constructors for the family parts.
constexpr tReportRow ReportRoutine(std::string_view description, tReportRoutine routine) {
    return {description, tReportState::Routine, routine, false};
}
constexpr tReportRow NoReport(std::string_view description, bool writesBack) {
    return {description, tReportState::NoReport, nullptr, writesBack};
}
constexpr tReportRow NotYet(std::string_view description) {
    return {description, tReportState::NotYet, nullptr, false};
}

// The family parts, each in its own file.
std::span<const tReportRow> ReportRowsConstructions();
std::span<const tReportRow> ReportRowsMappings();
std::span<const tReportRow> ReportRowsIntersections();
std::span<const tReportRow> ReportRowsDistances();
std::span<const tReportRow> ReportRowsAngles();

// Every row of every family, in family order.
std::span<const tReportRow> AllReportRows();
// The row of a description (exact, whole string); nullptr when no row serves it.
const tReportRow* FindReportRow(std::string_view description);
// "routine", "no report" or "not yet".
const char* ReportStateName(tReportState state);
