// Program entry: starts the Qt application and opens the main window, or, with "--screenshot" or "--report",
// renders a project's picture or an object's report into a file without showing a window.
#include "TavikApplication.h"
#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikCommandLineHelp.h"
#include "TavikConstructionProcedures.h"
#include "TavikDiskProcedures.h"
#include "TavikLanguages.h"
#include "TavikObjectsProcedures.h"
#include "TavikRandom.h"
#include "TavikReportCommand.h"
#include "TavikSceneProcedures.h"
#include "TavikScreenshotCommand.h"
#include "TavikSelectionProcedures.h"
#include "uKelvarion3D.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// kelvarion3d --screenshot OUT.png [--size WxH] [--schraegbild] [FILE | --example NAME]
int RunScreenshotCommand(const tScreenshotRequest& request) {
    // Builds its own set of program objects, apart from any main window, each constructed after
    // the objects its constructor takes, so the random generator comes before the object store and
    // the store before the selection and the procedures.
    tLanguage language;
    tBugReport bugReport;
    tCamera camera;
    tRandomGenerator rng;
    tObjectControls objects(rng);
    tSelection selection(objects);
    tScene scene(language);
    tConstructionProcedures constructions(objects, selection, language, bugReport);
    tDiskProcedures disk(objects, scene, camera);
    bool loaded = true;
    // An example name wins over a project file. With neither, nothing is loaded, `loaded` stays
    // true, and the freshly constructed objects are rendered.
    if (!request.Example.empty())
        loaded = disk.LoadExampleProject(request.Example);
    else if (!request.ProjectFile.empty())
        loaded = disk.LoadProject(request.ProjectFile);
    // A load failure exits with 1, unlike the usage errors in `main`, which exit with 2.
    if (!loaded) {
        std::fprintf(stderr, "kelvarion3d: %s\n", disk.GetErrorMessage().c_str());
        return 1;
    }
    std::string error;
    // The renderer's return value becomes the process exit code; only a non-zero result has its
    // `error` text printed.
    const int result = RenderScreenshot(objects, scene, camera, bugReport, request, error);
    if (result != 0) std::fprintf(stderr, "kelvarion3d: %s\n", error.c_str());
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // `argv[0]`, the program path, is left out, so `arguments` holds only what the user typed.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help and version are answered before any Qt object exists, so they print without needing a
    // display.
    switch (InfoRequestOf(arguments)) {
    case tInfoRequest::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    case tInfoRequest::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case tInfoRequest::None:
        break;
    }
    tScreenshotRequest request;
    tReportRequest reportRequest;
    std::string error;
    // The report arguments are parsed first. Screenshot parsing runs only when no report was asked
    // for, so `request.Requested` stays false whenever a report runs.
    if (!ParseReportRequest(arguments, reportRequest, error)) {
        std::fprintf(stderr,
                     "kelvarion3d: %s\nusage: kelvarion3d --report OBJECT OUT.pdf|OUT.png [FILE | --example NAME]\n",
                     error.c_str());
        return 2;
    }
    if (!reportRequest.Requested && !ParseScreenshotRequest(arguments, request, error)) {
        std::fprintf(
            stderr,
            "kelvarion3d: %s\nusage: kelvarion3d --screenshot OUT.png [--size WxH] [--schraegbild] [FILE | --example NAME]\n",
            error.c_str());
        return 2;
    }
    // The Qt application is created only after both parsers accept the arguments, and before
    // either command runs, so both batch commands run with it in place.
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Morvane");
    QApplication::setApplicationName("Kelvarion3D");
    // Ties the window to the installed desktop entry (task bar icon, file associations).
    QGuiApplication::setDesktopFileName(QStringLiteral(K3D_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(K3D_APP_ID)));
    // Both batch commands return here, without creating the main window or entering the event
    // loop.
    if (request.Requested) return RunScreenshotCommand(request);
    if (reportRequest.Requested) {
        const int result = RunReportCommand(reportRequest, error);
        if (result != 0) std::fprintf(stderr, "kelvarion3d: %s\n", error.c_str());
        return result;
    }

    tApplication application;
    tMainWindowOptions options;
    // The first argument is taken as the project to open. This is reached only when neither
    // `--screenshot` nor `--report` was requested.
    if (argc > 1) options.CommandLineFile = QString::fromLocal8Bit(argv[1]);
    TFormKelvarion3D window(application, options);
    window.showMaximized();
    // `showMaximized` fires `showEvent`, which runs the start-up. If the 3D view failed there, the
    // program exits with 1 instead of entering the event loop.
    if (window.HasFatalError()) return 1;
    return QApplication::exec();
}
