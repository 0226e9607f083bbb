// A project session with helpers to make objects and constructions and to run their reports with fixed
// font metrics.
#pragma once

#include "TavikNotationReading.h"
#include "TavikProjectSession.h"
#include "TavikReportRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

// Test fixture giving each test its own project session, with report output laid out by fixed font
// metrics so that the printed lines are the same on every run. Members are built in declaration
// order, so the session and metrics exist before the canvas and the environment that refer to
// them.
class ReportFixture : public ::testing::Test {
  protected:
    tProjectSession Session;
    tFixedFontMetrics Metrics;
    tCanvasReportProcedures Canvas{Metrics};
    tNotationLayout Image;
    tReportEnvironment Environment{Session.Objects, Session.Language, Session.BugReport,
                                   Session.Constructions};

    // Creates an object and fills its slots from slot 1 in the order given, so {{a}, {b}} sets
    // slots 1 and 2. It returns the name the session chose, which tests must use instead of the
    // suggestion.
    std::string Make(const std::string& suggestion, const std::string& category,
                     std::initializer_list<tVector3f> slots) {
        const std::string name = Session.Objects.CreateNewObject(suggestion, category);
        int slot = 1;
        for (const tVector3f& v : slots) Session.Objects.SetVector(name, slot++, v, false);
        return name;
    }
    // Every construction is suggested under the name "c" and the returned name is what identifies
    // it. Inputs fill the involved names from index 0, and unused entries stay value-initialised.
    std::string Construct(const std::string& description, const std::string& category,
                          std::initializer_list<std::string> inputs) {
        const std::string name = Session.Objects.CreateNewObject("c", category);
        Session.Objects.SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        size_t i = 0;
        for (const std::string& input : inputs) names[i++] = input;
        Session.Objects.SetConstructionNames(name, names);
        return name;
    }

    // The canvas lives for the whole test, so the fraction flag is set again on every run. Texts
    // and Lines then read the layout this run left in Image.
    tReportOutcome Report(const std::string& name, bool fractions = false) {
        Canvas.PlotNumbersAsFraction = fractions;
        return PrintReport(Environment, Canvas, Image, name);
    }
    // Text numbers of all report lines joined in line order, e.g. two lines holding {5000} and
    // {5001} give {5000, 5001}.
    std::vector<int> Texts() const {
        std::vector<int> numbers;
        for (const tReportLine& line : ReportLines(Image))
            numbers.insert(numbers.end(), line.TextNumbers.begin(), line.TextNumbers.end());
        return numbers;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const tReportLine& line : ReportLines(Image)) texts.push_back(line.Text);
        return texts;
    }
    bool AnyLineContains(const std::string& piece) const {
        for (const std::string& line : Lines())
            if (line.find(piece) != std::string::npos) return true;
        return false;
    }
    tVector3f Slot(const std::string& name, int slot) const { return Session.Objects.GetVector(name, slot); }
};

// Compares bytes rather than values, so a NaN matches a NaN with the same bits, and a result that
// moved from 0 to -0 counts as changed.
inline bool SameBits(const tVector3f& a, const tVector3f& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool AllNaN(const tVector3f& v) {
    return std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z);
}
