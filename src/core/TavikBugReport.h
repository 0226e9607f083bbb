// The record of the most recent internal calculation error, with its time and reporting routine.
#pragma once

#include <string>

class tBugReport {
  public:
    // Replaces the report with "<local date and time>\r<message>" and the reporting routine's name.
    void SetErrorMessage(const std::string& newErrorMessage, const std::string& modul);
    const std::string& GetErrorMessage() const { return ErrorMessage; }
    const std::string& GetErrorType() const { return ErrorModul; }
    // Empties the report; the module of the last report stays.
    void DeleteErrorMessage();
    bool HasError() const { return ErrorOccurred; }

  private:
    bool ErrorOccurred = false;
    std::string ErrorMessage;
    std::string ErrorModul;
};
