// Test scene for the measurements (distances, angles, dot product): the builders of every input form from
// the intersection scene, checks of a distance's three slots and the latest error report.
#pragma once

#include "IntersectionFixture.h"

#include <cmath>
#include <limits>
#include <string>

constexpr Single kMeasureNaN = std::numeric_limits<Single>::quiet_NaN();

class MeasurementFixture : public IntersectionFixture {
  protected:
    // Value and end points of a computed distance.
    ::testing::AssertionResult IsDistance(const std::string& name, tVector3f E1, tVector3f E2, double d,
                                          double tolerance = 1e-5) const {
        const tVector3f value = Slot(name, 1), first = Slot(name, 2), second = Slot(name, 3);
        if (std::fabs(value.x - d) > tolerance || value.y != 0 || value.z != 0)
            return ::testing::AssertionFailure()
                   << "value (" << value.x << ", " << value.y << ", " << value.z << ") is not " << d;
        if (auto r = Near(first, E1, tolerance); !r) return r << " (E1)";
        if (auto r = Near(second, E2, tolerance); !r) return r << " (E2)";
        return ::testing::AssertionSuccess();
    }
    // The objects meet: value 0 and both end points NaN.
    ::testing::AssertionResult IsNoConnection(const std::string& name) const {
        const tVector3f value = Slot(name, 1);
        if (!(value.x == 0 && value.y == 0 && value.z == 0))
            return ::testing::AssertionFailure() << "value " << value.x << " is not 0";
        if (!AllNaN(Slot(name, 2)) || !AllNaN(Slot(name, 3)))
            return ::testing::AssertionFailure() << "end points are not NaN";
        return ::testing::AssertionSuccess();
    }
    // The message of the latest report (after its date line) and its source.
    std::string ReportedMessage() const {
        const std::string& text = BugReport.GetErrorMessage();
        const std::size_t cr = text.find('\r');
        return cr == std::string::npos ? text : text.substr(cr + 1);
    }
    std::string ReportedSource() const { return BugReport.GetErrorType(); }
};
