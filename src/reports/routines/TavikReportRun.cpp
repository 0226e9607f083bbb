// Running one report: the row's routine between ClearCanvas and TrimImage, with the error report watched.
#include "TavikReportRun.h"

namespace {

// The error report's message without its first line (the local date and time).
std::string WithoutTime(const std::string& message) {
    const size_t end = message.find('\r');
    return end == std::string::npos ? message : message.substr(end + 1);
}

void RunRow(const tReportRow& row, tReportContext& report) {
    switch (row.State) {
    case tReportState::Routine:
        if (row.Routine) row.Routine(report);
        break;
    case tReportState::NoReport:
        if (row.WritesBack) report.WriteBack();
        report.Text(1);
        break;
    case tReportState::NotYet:
        break;
    }
}

} // namespace

tReportOutcome PrintReport(const tReportEnvironment& environment, tCanvasReportProcedures& canvas,
                           tNotationLayout& image, const std::string& objectName, tCanvasColor background) {
    tReportOutcome outcome;
    image.Width = kReportImageWidth;
    image.Height = kReportImageHeight;
    canvas.SetActiveImage(image);
    canvas.ClearCanvas(background);
    canvas.SetFontColor(canvas.DefaultFontColor);

    outcome.ObjectFound = environment.Objects.ObjectExists(objectName);
    if (outcome.ObjectFound) {
        tReportContext report(environment, canvas, objectName);
        outcome.Description = report.Description();
        outcome.Row = FindReportRow(outcome.Description);
        // Watch the error report on its own, so an entry of this report is told apart from an older one.
        const tBugReport before = environment.BugReport;
        environment.BugReport.DeleteErrorMessage();
        if (outcome.Row) RunRow(*outcome.Row, report);
        if (environment.BugReport.HasError())
            outcome.Errors.push_back(WithoutTime(environment.BugReport.GetErrorMessage()));
        else
            environment.BugReport = before;
        outcome.WriteBack = report.Written();
    }
    canvas.TrimImage();
    return outcome;
}
