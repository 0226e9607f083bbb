// Command-line parsing and the commands, on a window-less project session and its document.
#include "TavikCliCommands.h"

#include "TavikCliFigure.h"
#include "TavikCliReports.h"
#include "TavikExampleProjects.h"
#include "TavikFileAccess.h"
#include "TavikProjectDocument.h"
#include "TavikProjectJson.h"
#include "TavikProjectSession.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace {

// Printed to the message stream after every usage error, and to the normal stream for help.
constexpr char kUsage[] = "usage: kelvarion3d-cli dump FILE [--passes N]\n"
                          "       kelvarion3d-cli check FILE\n"
                          "       kelvarion3d-cli convert FILE OUT\n"
                          "       kelvarion3d-cli examples DIR\n"
                          "       kelvarion3d-cli report FILE OBJECT [--fractions] [--json]\n"
                          "       kelvarion3d-cli forms FILE OBJECT\n"
                          "       kelvarion3d-cli figure FILE OUT.svg [--schraegbild] [--bw] [--paper] [--no-axes]\n"
                          "FILE is a project file or example:NAME (for example example:EXAMPLE_PYRAMID).\n";

constexpr char kExamplePrefix[] = "example:";

// With an empty problem only the usage text is printed, as for a command line without any
// argument.
int Usage(std::ostream& err, const std::string& problem) {
    if (!problem.empty()) err << "kelvarion3d-cli: " << problem << "\n";
    err << kUsage;
    return kCliUsage;
}

// from_chars must consume the whole text: "5x" fails the end test, "ten" the error test, "-1" the
// lower bound; a leading '+' or space is not accepted.
std::optional<long> ParsePasses(const std::string& text) {
    long value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kCliMaxPasses)
        return std::nullopt;
    return value;
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<long> passes;
    std::string file;
    // Options and the FILE may come in any order; the first non-empty non-option is FILE, and a
    // second one, or an empty argument, is a usage error.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--passes") {
            if (i + 1 >= args.size()) return Usage(err, "--passes needs a number");
            passes = ParsePasses(args[++i]);
            if (!passes)
                return Usage(err, "--passes needs a whole number from 0 to " + std::to_string(kCliMaxPasses));
        } else if (file.empty() && !args[i].empty()) {
            file = args[i];
        } else {
            return Usage(err, "unexpected argument \"" + args[i] + "\"");
        }
    }
    if (file.empty()) return Usage(err, "dump needs a FILE");

    tProjectSession session;
    tProjectDocument document(session.Objects, session.Scene, session.Camera);
    if (!LoadCliProject(document, file)) {
        err << document.GetErrorMessage() << "\n";
        return kCliFailure;
    }
    // An explicit count runs exactly that many passes, zero included; without it the project is
    // settled as for every other command.
    if (passes) {
        for (long pass = 0; pass < *passes; ++pass) session.UpdatePass();
    } else {
        SettleCliProject(session);
    }
    WriteProjectJson(out, document.GetVersionNumber(), session);
    return kCliSuccess;
}

int Check(const std::vector<std::string>& args, std::ostream& out) {
    tProjectSession session;
    tProjectDocument document(session.Objects, session.Scene, session.Camera);
    // Argument counts were checked by RunCli; the load error goes to the normal stream, where
    // callers of check read the result.
    if (!LoadCliProject(document, args[1])) {
        out << document.GetErrorMessage() << "\n";
        return kCliFailure;
    }
    out << "ok\n";
    return kCliSuccess;
}

// Loads a project (an older "3.0" one too) and writes it as a current project file.
int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    tProjectSession session;
    tProjectDocument document(session.Objects, session.Scene, session.Camera);
    // SaveAs is attempted only after a successful load; either failure reports the document's own
    // message and leaves status 1.
    if (!LoadCliProject(document, args[1]) || document.SaveAs(args[2]) != tDocumentResult::Done) {
        err << document.GetErrorMessage() << "\n";
        return kCliFailure;
    }
    out << args[2] << "\n";
    return kCliSuccess;
}

int Examples(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::filesystem::path directory = args[1];
    std::error_code error;
    // Creates all missing parent folders; an already existing folder is not an error.
    std::filesystem::create_directories(directory, error);
    if (error) {
        err << "Cannot create \"" << directory.string() << "\": " << error.message() << "\n";
        return kCliFailure;
    }
    for (const auto& example : ExampleProjects()) {
        const std::string file = (directory / (std::string(example.ResourceName) + ".kelvarion3d")).string();
        std::string reason;
        // Stops at the first file that cannot be written, leaving the earlier ones in place.
        if (!ReplaceFileContents(file, example.Stream, reason)) {
            err << "Cannot save \"" << file << "\": " << reason << "\n";
            return kCliFailure;
        }
        out << file << "\n";
    }
    return kCliSuccess;
}

} // namespace

int CliUsage(std::ostream& err, const std::string& problem) {
    return Usage(err, problem);
}

bool LoadCliProject(tProjectDocument& document, const std::string& source) {
    const std::string prefix = kExamplePrefix;
    // Only a source that starts with "example:" is taken as a built-in name:
    // "example:EXAMPLE_LINE" opens EXAMPLE_LINE; everything else is a file path.
    if (source.rfind(prefix, 0) == 0)
        return document.OpenExample(source.substr(prefix.size())) == tDocumentResult::Done;
    return document.Open(source) == tDocumentResult::Done;
}

void SettleCliProject(tProjectSession& session) {
    // Passes continue while a glide is pending, at most kCliMaxPassesWhileGliding of them; the one
    // after the loop always runs, so a project without glides gets exactly one pass.
    for (int pass = 0; pass < kCliMaxPassesWhileGliding && session.GlidePending(); ++pass)
        session.UpdatePass();
    session.UpdatePass();
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // dump, report, forms and figure check their own arguments; the fixed argument counts of
    // check, convert and examples are checked here before those commands run.
    if (args.empty()) return Usage(err, "");
    const std::string& command = args[0];
    if (command == "dump") return Dump(args, out, err);
    if (command == "check") {
        if (args.size() != 2 || args[1].empty()) return Usage(err, "check needs exactly one FILE");
        return Check(args, out);
    }
    if (command == "convert") {
        if (args.size() != 3 || args[1].empty() || args[2].empty())
            return Usage(err, "convert needs a FILE and the OUT file to write");
        return Convert(args, out, err);
    }
    if (command == "examples") {
        if (args.size() != 2 || args[1].empty()) return Usage(err, "examples needs exactly one DIR");
        return Examples(args, out, err);
    }
    if (command == "report") return ReportCommand(args, out, err);
    if (command == "forms") return FormsCommand(args, out, err);
    if (command == "figure") return FigureCommand(args, out, err);
    // Help is regular output and succeeds, unlike a usage error.
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kCliSuccess;
    }
    return Usage(err, "unknown command \"" + command + "\"");
}
