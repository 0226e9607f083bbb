// The window-less report export: the same update passes as the command-line tool, then the report printed
// with the pinned fonts' metrics and exported.
#include "TavikReportCommand.h"

#include "TavikDiskProcedures.h"
#include "TavikProjectSession.h"
#include "TavikQtFontMetrics.h"
#include "TavikReportExport.h"
#include "TavikReportRun.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Caps the glide passes, so a glide that never ends cannot keep the export from finishing.
constexpr int kMaxPassesWhileGliding = 1000;

} // namespace

bool ParseReportRequest(const std::vector<std::string>& arguments, tReportRequest& request, std::string& error) {
    // The request is cleared first, so a command line without "--report" returns true with
    // Requested false and nothing else set.
    request = {};
    if (arguments.empty() || arguments[0] != "--report") return true;
    request.Requested = true;
    if (arguments.size() < 3) {
        error = "--report needs an object name and an output file";
        return false;
    }
    request.ObjectName = arguments[1];
    request.OutputFile = arguments[2];
    // The suffix is compared in lower case, so "OUT.PDF" is accepted as well.
    const QString suffix = QFileInfo(QString::fromStdString(request.OutputFile)).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) {
        error = "the output file must end in .pdf or .png: " + request.OutputFile;
        return false;
    }
    // Three arguments load no project, four name a project file, and five give "--example NAME". A
    // "--example" as the fourth and last argument falls through to the error below.
    if (arguments.size() == 4 && arguments[3] != "--example") {
        request.ProjectFile = arguments[3];
        return true;
    }
    if (arguments.size() == 5 && arguments[3] == "--example") {
        request.Example = arguments[4];
        return true;
    }
    if (arguments.size() == 3) return true;
    error = "unexpected arguments after the output file";
    return false;
}

int RunReportCommand(const tReportRequest& request, std::string& error) {
    tProjectSession session;
    tDiskProcedures disk(session.Objects, session.Scene, session.Camera);
    bool loaded = true;
    // An example wins over a project file; with neither, the session is used as it starts.
    if (!request.Example.empty())
        loaded = disk.LoadExampleProject(request.Example);
    else if (!request.ProjectFile.empty())
        loaded = disk.LoadProject(request.ProjectFile);
    if (!loaded) {
        error = disk.GetErrorMessage();
        return 1;
    }
    // Until every glide has ended, then one more pass so constructions see the final inputs.
    for (int pass = 0; pass < kMaxPassesWhileGliding && session.GlidePending(); ++pass) session.UpdatePass();
    session.UpdatePass();
    if (!session.Objects.ObjectExists(request.ObjectName)) {
        error = "no object named " + request.ObjectName;
        return 1;
    }
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    // Numbers are printed as decimals, and report texts come from the session's language tables.
    // The lambda holds session by reference, which lives until this function returns.
    canvas.PlotNumbersAsFraction = false;
    canvas.SetReportTextSource([&session](int number) { return session.Language.GetString(number); });
    tNotationLayout image;
    const tReportEnvironment environment{session.Objects, session.Language, session.BugReport,
                                         session.Constructions};
    PrintReport(environment, canvas, image, request.ObjectName);
    QString message;
    // The footer is stamped with the current local date and time; on failure the exporter's
    // message becomes the error and the exit code is 1.
    if (!ExportReport(image, QString::fromStdString(request.OutputFile),
                      ReportFooter(session.Language, QDateTime::currentDateTime()), message)) {
        error = message.toStdString();
        return 1;
    }
    return 0;
}
