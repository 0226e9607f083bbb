// The error report keeps only the latest message, with its time line and module.
#include "TavikBugReport.h"

#include <gtest/gtest.h>

// A second SetErrorMessage replaces the first one completely, so the text "first" must not appear
// anywhere in the stored message. A fresh report reads back an empty message and reports no error.
TEST(BugReport, StartsEmptyAndKeepsOnlyTheLatestReport) {
    tBugReport report;
    EXPECT_EQ(report.GetErrorMessage(), "");
    EXPECT_FALSE(report.HasError());
    report.SetErrorMessage("first", "ModulA");
    report.SetErrorMessage("Error: Unable to solve 3x3-matrix\r\rline", "ERROR");
    EXPECT_TRUE(report.HasError());
    // The stored message is a prefix, then one carriage return, then the text exactly as it was
    // passed, including its own carriage returns. Because the test takes the first '\r' found, it
    // relies on the prefix holding none.
    const std::string& m = report.GetErrorMessage();
    const auto cr = m.find('\r');
    ASSERT_NE(cr, std::string::npos);
    EXPECT_GT(cr, 0u) << "a date and time stand before the first carriage return";
    EXPECT_EQ(m.substr(cr + 1), "Error: Unable to solve 3x3-matrix\r\rline");
    EXPECT_EQ(m.find("first"), std::string::npos);
    // The error type is the second argument of the latest SetErrorMessage call, here "ERROR", not
    // the earlier "ModulA".
    EXPECT_EQ(report.GetErrorType(), "ERROR");
}

// DeleteErrorMessage puts a fixed sentence in place of the text instead of an empty string, yet
// HasError turns false. The module name from the last set call survives the delete.
TEST(BugReport, DeleteKeepsTheModule) {
    tBugReport report;
    report.SetErrorMessage("x", "UpdateConstruction_AngleLineLine");
    report.DeleteErrorMessage();
    EXPECT_EQ(report.GetErrorMessage(), "No error occurred.");
    EXPECT_EQ(report.GetErrorType(), "UpdateConstruction_AngleLineLine");
    EXPECT_FALSE(report.HasError());
}
