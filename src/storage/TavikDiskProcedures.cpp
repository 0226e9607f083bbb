// Project loads (files, examples, memory) that validate the whole stream before touching anything, and saves.
#include "TavikDiskProcedures.h"

#include "TavikExampleProjects.h"
#include "TavikFileAccess.h"
#include "TavikProjectStream.h"
#include "TavikProjectTransfer.h"

#include <exception>

// Builds the text GetErrorMessage returns, for example Fail("Cannot save", "a", "disk full")
// stores Cannot save "a": disk full; returning false lets every caller end with return Fail(...).
bool tDiskProcedures::Fail(const std::string& what, const std::string& source, const std::string& reason) {
    ErrorMessage = what + " \"" + source + "\": " + reason;
    return false;
}

bool tDiskProcedures::SaveProject(const std::string& FileName) {
    ErrorMessage.clear();
    std::vector<uint8_t> data;
    // The whole stream is built in memory before the file is touched, so an exception while
    // encoding (such as the std::length_error WriteString throws for an overlong text) leaves the
    // existing file unchanged.
    try {
        data = WriteProjectStream(Objects, Scene, Camera);
    } catch (const std::exception& e) {
        return Fail("Cannot save", FileName, e.what());
    }
    std::string reason;
    // ReplaceFileContents sets its own reason and removes its temporary file on failure, so only
    // the message needs building here.
    if (!ReplaceFileContents(FileName, data, reason)) return Fail("Cannot save", FileName, reason);
    return true;
}

bool tDiskProcedures::LoadProject(const std::string& FileName) {
    ErrorMessage.clear();
    // An empty name succeeds at once with ErrorMessage empty, and CurrentSource keeps its previous
    // value.
    if (FileName.empty()) return true;
    // Set before the read, so it names the kind of source tried even when the read or parse then
    // fails.
    CurrentSource = SourceFile;
    std::string reason;
    const auto data = ReadWholeFile(FileName, reason);
    if (!data) return Fail("Cannot open", FileName, reason);
    return LoadStream(*data, FileName);
}

bool tDiskProcedures::LoadExampleProject(const std::string& Name) {
    ErrorMessage.clear();
    if (Name.empty()) return true;
    CurrentSource = SourceResource;
    // Exact match against the resource names; lower-case or partial names are not found.
    const tExampleProject* example = FindExampleProject(Name);
    if (example == nullptr) return Fail("Cannot load", Name, "there is no built-in example of that name");
    return LoadStream(example->Stream, Name);
}

bool tDiskProcedures::LoadProjectFromData(std::span<const uint8_t> Data, const std::string& SourceName) {
    ErrorMessage.clear();
    // Leaves CurrentSource as the previous load set it.
    return LoadStream(Data, SourceName);
}

bool tDiskProcedures::LoadStream(std::span<const uint8_t> Data, const std::string& SourceName) {
    tProjectData project;
    // The stream is parsed into a local project first; VersionNumber and the live store change
    // only after ReadProjectStream returned without throwing, so a truncated stream leaves
    // everything as it was.
    try {
        project = ReadProjectStream(Data);
    } catch (const tProjectReadError& e) {
        return Fail("Cannot load", SourceName, e.what());
    } catch (const std::bad_alloc&) {
        return Fail("Cannot load", SourceName, "not enough memory");
    }
    VersionNumber = project.Version;
    // ApplyProject deletes all existing objects before rebuilding them from the parsed records.
    ApplyProject(project, Objects, Scene, Camera);
    return true;
}
