// The error report: one date-time formatting and two string assignments per report.
#include "TavikBugReport.h"

#include <ctime>

namespace {
std::string LocalDateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[128];
    // %x and %X follow the user's locale (LC_TIME) for the date and the time.
    const size_t n = std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return std::string(buffer, n);
}
} // namespace

void tBugReport::SetErrorMessage(const std::string& newErrorMessage, const std::string& modul) {
    ErrorMessage = LocalDateTimeText() + '\r' + newErrorMessage;
    ErrorModul = modul;
    ErrorOccurred = true;
}

void tBugReport::DeleteErrorMessage() {
    ErrorMessage = "No error occurred.";
    ErrorOccurred = false;
}
