// Shared set-up of the report window and conversion panel tests: the started main window with two lines
// that cross, and helpers to build constructions by description and to read the printed lines.
#pragma once

#include "EditingDialogsTestSupport.h"

#include "TavikNotationReading.h"
#include "uPopupDialogEQNConversion.h"
#include "uPopupDialogShowCalculation.h"

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

class ReportWindowsTest : public EditingDialogsTest {
  protected:
    TPopupDialogShowCalculation& Report() { return *window->PopupDialogShowCalculation; }
    TPopupDialogEQNConversion& Conversion() { return *window->PopupDialogEQNConversion; }

    // A construction object by its description and inputs, without running a command.
    std::string ConstructAs(const std::string& description, const std::string& category,
                            std::initializer_list<std::string> inputs) {
        const std::string name = Objects().CreateNewObject("S", category);
        Objects().SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        size_t i = 0;
        for (const std::string& input : inputs) names[i++] = input;
        Objects().SetConstructionNames(name, names);
        return name;
    }
    // The x-axis and a line through (1, 1, 0) along y: they cross in (1, 0, 0).
    std::string CrossingLines() {
        g = Make("g", kCategoryLinePointVector, {{0, 0, 0}, {2, 0, 0}});
        h = Make("h", kCategoryLinePointVector, {{1, 1, 0}, {0, 3, 0}});
        return ConstructAs("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", kCategoryPoint, {g, h});
    }
    void OpenReport(const std::string& name) {
        SelectOnly({name});
        window->SpeedButtonShowCalculation->click();
    }
    void OpenConversion(const std::string& name) {
        SelectOnly({name});
        window->SpeedButtonConvertEquation->click();
    }
    std::vector<int> ReportTexts() {
        std::vector<int> numbers;
        for (const tReportLine& line : ReportLines(Report().ReportImage()))
            numbers.insert(numbers.end(), line.TextNumbers.begin(), line.TextNumbers.end());
        return numbers;
    }
    std::vector<std::string> ReportLineTexts() {
        std::vector<std::string> texts;
        for (const tReportLine& line : ReportLines(Report().ReportImage())) texts.push_back(line.Text);
        return texts;
    }
    // Clicks the fraction toggle as the user does.
    void ToggleFractions() { window->SpeedButtonFraction->click(); }

    std::string g, h;
};
