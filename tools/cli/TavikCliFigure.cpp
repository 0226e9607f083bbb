// figure FILE OUT.svg: loads a project, settles it and writes the figure of its view.
#include "TavikCliFigure.h"

#include "TavikCliCommands.h"
#include "TavikFigureBuilder.h"
#include "TavikFigureSvg.h"
#include "TavikFileAccess.h"
#include "TavikObliqueView.h"
#include "TavikProjectDocument.h"
#include "TavikProjectSession.h"

// Options may appear anywhere; any other argument starting with "--", or an empty one, is a usage
// error, and exactly two plain arguments must remain: the source and the SVG target.
int FigureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    bool schraegbild = false;
    tFigureOptions options;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--schraegbild") {
            schraegbild = true;
        } else if (args[i] == "--bw") {
            options.BlackAndWhite = true;
        } else if (args[i] == "--paper") {
            options.Paper = true;
        } else if (args[i] == "--no-axes") {
            options.Axes = false;
        } else if (args[i].rfind("--", 0) == 0 || args[i].empty()) {
            return CliUsage(err, "unexpected argument \"" + args[i] + "\"");
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return CliUsage(err, "figure needs a FILE and the OUT.svg file to write");

    tProjectSession session;
    tProjectDocument document(session.Objects, session.Scene, session.Camera);
    if (!LoadCliProject(document, files[0])) {
        err << document.GetErrorMessage() << "\n";
        return kCliFailure;
    }
    // Settling first makes constructions and glides final before anything is drawn.
    SettleCliProject(session);
    // The oblique view is fitted to the objects within a fixed frame; otherwise the figure uses
    // the project's own camera.
    const tFigureView view = schraegbild
                                 ? tFigureView::Schraegbild(FitSchraegbild(session.Objects, kCliSchraegbildWidth,
                                                                           kCliSchraegbildHeight),
                                                            kCliSchraegbildWidth,
                                                            kCliSchraegbildHeight)
                                 : tFigureView::Perspective(session.Camera, kCliFigureWidth, kCliFigureHeight);
    const std::string svg = FigureToSvg(BuildFigure(session.Objects, session.Scene, view, options));
    std::string reason;
    // Only reached after a successful load, so a failing source never creates the output file; the
    // SVG text is passed as raw bytes.
    if (!ReplaceFileContents(files[1], {reinterpret_cast<const uint8_t*>(svg.data()), svg.size()}, reason)) {
        err << "Cannot save \"" << files[1] << "\": " << reason << "\n";
        return kCliFailure;
    }
    out << files[1] << "\n";
    return kCliSuccess;
}
