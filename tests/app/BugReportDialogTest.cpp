// The error-report dialog: one memo line per report line, "Clear", and closing discards the report.
#include "MainWindowTestSupport.h"

#include "TavikBugReport.h"
#include "uDialogAbout.h"
#include "uPopupDialogBugReport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The fixture calls MainWindowTestApplication before each test, so every dialog is built after it.
// GoogleTest builds a new fixture for each test, so each test starts with its own fresh report.
class BugReportDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { MainWindowTestApplication(); }
    tBugReport report;
};

TEST_F(BugReportDialogTest, ShowsEveryLineOfTheReportAndItsModule) {
    // Carriage returns split the message into separate memo lines. The memo gets one line before
    // the message, then "Error: Unable to solve", "1 2 3" and "4 5 6", which makes four lines when
    // split on newlines.
    report.SetErrorMessage("Error: Unable to solve\r1 2 3\r4 5 6", "ERROR");
    TDialogBugReport dialog(report);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("BugReport"));
    const QStringList lines = dialog.MemoErrorMessage->toPlainText().split(QChar('\n'));
    ASSERT_EQ(lines.size(), 4); // date and time, the message, two rows of the matrix
    EXPECT_EQ(lines[1], QStringLiteral("Error: Unable to solve"));
    EXPECT_EQ(lines[3], QStringLiteral("4 5 6"));
    // The status label shows the module name passed as the second argument, not the message.
    EXPECT_EQ(dialog.LabelStatus->text(), QStringLiteral("ERROR"));
    EXPECT_TRUE(dialog.MemoErrorMessage->isReadOnly());
    dialog.hide();
}

TEST_F(BugReportDialogTest, ClearEmptiesTheReportButKeepsTheModule) {
    report.SetErrorMessage("Solving Gauss-System failed", "CalculateAngle");
    TDialogBugReport dialog(report);
    dialog.show();
    // Clicking Clear replaces the memo text with "No error occurred." and clears the report
    // itself. The module label is left showing "CalculateAngle".
    dialog.ButtonClearError->click();
    EXPECT_EQ(dialog.MemoErrorMessage->toPlainText(), QStringLiteral("No error occurred."));
    EXPECT_EQ(dialog.LabelStatus->text(), QStringLiteral("CalculateAngle"));
    EXPECT_FALSE(report.HasError());
    dialog.hide();
}

TEST_F(BugReportDialogTest, ClosingDiscardsTheReport) {
    // Two reports in a row: the memo must end with the later text "second", and the label later
    // shows the later module "B".
    report.SetErrorMessage("first", "A");
    report.SetErrorMessage("second", "B");
    TDialogBugReport dialog(report);
    dialog.show();
    EXPECT_TRUE(dialog.MemoErrorMessage->toPlainText().endsWith(QStringLiteral("second")));
    // Closing the dialog resets the shared report, so showing the same dialog again prints the
    // cleared text. The label still shows "B".
    dialog.close();
    EXPECT_EQ(report.GetErrorMessage(), "No error occurred.");
    dialog.show();
    EXPECT_EQ(dialog.MemoErrorMessage->toPlainText(), QStringLiteral("No error occurred."));
    EXPECT_EQ(dialog.LabelStatus->text(), QStringLiteral("B"));
    dialog.hide();
}

TEST_F(MainWindowTest, TheErrorReportIsReachableFromTheAboutBox) {
    Start();
    application->BugReport().SetErrorMessage("SolutionError in Modul X", "X");
    // The about box gets a callback that runs the main window's bug-report handler. Clicking its
    // button must hide the about box and show window->DialogBugReport with the application's
    // report.
    TDialogAbout about(
        false, {}, [this] { window->SpeedButtonBugReportClick(); }, window.get());
    about.show();
    about.ButtonBugReport->click();
    EXPECT_FALSE(about.isVisible());
    ASSERT_NE(window->DialogBugReport, nullptr);
    EXPECT_TRUE(window->DialogBugReport->isVisible());
    EXPECT_TRUE(window->DialogBugReport->MemoErrorMessage->toPlainText().contains(QStringLiteral("Modul X")));
    window->DialogBugReport->close();
    // Closing the window's dialog discards the application-wide report, just as closing a
    // standalone dialog does.
    EXPECT_FALSE(application->BugReport().HasError());
}

} // namespace
