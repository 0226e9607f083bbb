// kelvarion3d-cli report and forms: the loaded project is settled as for dump, then the object's report is
// printed with fixed font metrics (plain lines or one JSON document), or its conversion-panel rows.
#include "TavikCliReports.h"

#include "TavikCliCommands.h"
#include "TavikConversionForms.h"
#include "TavikProjectDocument.h"
#include "TavikNotationReading.h"
#include "TavikProjectJson.h"
#include "TavikProjectSession.h"
#include "TavikReportRun.h"

#include <memory>

namespace {

// Document is built from Session's Objects, Scene and Camera, so Session must be declared first:
// members are initialized in declaration order, and a Document made before Session would be built
// from a null pointer.
struct tLoaded {
    std::unique_ptr<tProjectSession> Session = std::make_unique<tProjectSession>();
    std::unique_ptr<tProjectDocument> Document =
        std::make_unique<tProjectDocument>(Session->Objects, Session->Scene, Session->Camera);
};

// Loads and settles FILE; prints the reason and returns false when it does not load.
bool LoadSettled(tLoaded& loaded, const std::string& file, std::ostream& err) {
    // On a failed load, the document's own message is the only output and SettleCliProject is
    // skipped, so callers must not use the session after a false return.
    if (!LoadCliProject(*loaded.Document, file)) {
        err << loaded.Document->GetErrorMessage() << "\n";
        return false;
    }
    // Settling runs only after a successful load, on the session the document was loaded into.
    SettleCliProject(*loaded.Session);
    return true;
}

// Every component goes through JsonNumber, so a NaN or an infinity becomes a quoted string, e.g.
// {1, 0.5, NaN} gives [1, 0.5, "NaN"].
std::string Vector(const tVector3f& v) {
    return "[" + JsonNumber(v.x) + ", " + JsonNumber(v.y) + ", " + JsonNumber(v.z) + "]";
}

void WriteReportJson(std::ostream& out, const std::string& object, const tReportOutcome& outcome,
                     const std::vector<tReportLine>& lines) {
    out << "{\n  \"object\": " << JsonString(object)
        << ",\n  \"description\": " << JsonString(outcome.Description) << ",\n  \"texts\": [";
    // "texts" flattens the TextNumbers of every line in line order, e.g. lines carrying {3} and
    // {4, 5} give [3, 4, 5].
    bool first = true;
    for (const tReportLine& line : lines)
        for (const int number : line.TextNumbers) {
            out << (first ? "" : ", ") << number;
            first = false;
        }
    out << "],\n  \"lines\": [";
    for (size_t i = 0; i < lines.size(); ++i) {
        const tReportLine& line = lines[i];
        out << (i ? ",\n" : "\n") << "    {\"kind\": ";
        if (line.Kind == tLineKind::Text) {
            out << "\"text\"";
            // Only the first number of a text line is shown per line, while "texts" above keeps
            // all of them; formula lines carry no number.
            if (!line.TextNumbers.empty()) out << ", \"number\": " << line.TextNumbers.front();
        } else {
            out << "\"formula\"";
        }
        out << ", \"text\": " << JsonString(line.Text) << "}";
    }
    // The closing bracket goes on its own indented line only when a line was written, so an empty
    // report gives "lines": [].
    out << (lines.empty() ? "]" : "\n  ]") << ",\n  \"writeBack\": [";
    for (size_t i = 0; i < outcome.WriteBack.size(); ++i)
        out << (i ? ", " : "") << "{\"slot\": " << outcome.WriteBack[i].Slot
            << ", \"value\": " << Vector(outcome.WriteBack[i].Value) << "}";
    out << "],\n  \"errors\": [";
    for (size_t i = 0; i < outcome.Errors.size(); ++i)
        out << (i ? ", " : "") << JsonString(outcome.Errors[i]);
    out << "]\n}\n";
}

} // namespace

// args[0] is the command name and is skipped; options may stand anywhere among the positionals,
// and any other argument starting with "--" ends the command with a usage message.
int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool fractions = false, json = false;
    std::vector<std::string> positional;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--fractions")
            fractions = true;
        else if (args[i] == "--json")
            json = true;
        else if (args[i].starts_with("--"))
            return CliUsage(err, "unknown option \"" + args[i] + "\"");
        else
            positional.push_back(args[i]);
    }
    // Exactly two non-empty positionals are needed, read as FILE then OBJECT.
    if (positional.size() != 2 || positional[0].empty() || positional[1].empty())
        return CliUsage(err, "report needs a FILE and an OBJECT");

    tLoaded loaded;
    if (!LoadSettled(loaded, positional[0], err)) return kCliFailure;
    tProjectSession& session = *loaded.Session;
    const std::string& object = positional[1];
    if (!session.Objects.ObjectExists(object)) {
        err << "No object named \"" << object << "\".\n";
        return kCliFailure;
    }

    // The canvas lays the report out into image, and ReportLines reads the lines back from that
    // layout; PlotNumbersAsFraction must be set before PrintReport runs.
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = fractions;
    tNotationLayout image;
    const tReportEnvironment environment{session.Objects, session.Language, session.BugReport,
                                         session.Constructions};
    // The outcome's write-back and errors appear only in the JSON form; plain output prints just
    // the line texts and still returns success.
    const tReportOutcome outcome = PrintReport(environment, canvas, image, object);
    const std::vector<tReportLine> lines = ReportLines(image);
    if (json) {
        WriteReportJson(out, object, outcome, lines);
    } else {
        for (const tReportLine& line : lines) out << line.Text << "\n";
    }
    return kCliSuccess;
}

// Unlike report, forms takes no options: args must be exactly the command name, FILE and OBJECT.
int FormsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3 || args[1].empty() || args[2].empty())
        return CliUsage(err, "forms needs exactly one FILE and one OBJECT");
    tLoaded loaded;
    if (!LoadSettled(loaded, args[1], err)) return kCliFailure;
    const tObjectData* object = loaded.Session->Objects.FindObject(args[2]);
    if (object == nullptr) {
        err << "No object named \"" << args[2] << "\".\n";
        return kCliFailure;
    }
    // The forms are derived from the object's category and its current slot vectors; an empty list
    // is treated as a failure, with the category named.
    const std::vector<tConversionForm> forms = ConversionForms(object->Category, object->Vectors);
    if (forms.empty()) {
        err << "The object \"" << args[2] << "\" (" << object->Category << ") has no forms to convert.\n";
        return kCliFailure;
    }
    // The output is one JSON array, one object per form, holding its label, category and slot
    // vectors.
    out << "[";
    for (size_t i = 0; i < forms.size(); ++i) {
        out << (i ? ",\n " : "\n ") << "{\"label\": " << JsonString(std::string(forms[i].Label))
            << ", \"category\": " << JsonString(std::string(forms[i].Category)) << ", \"slots\": [";
        for (size_t k = 0; k < forms[i].Slots.size(); ++k)
            out << (k ? ", " : "") << Vector(forms[i].Slots[k]);
        out << "]}";
    }
    out << "\n]\n";
    return kCliSuccess;
}
