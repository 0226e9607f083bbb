// Loading and saving project files, and loading the built-in example projects.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"

#include <cstdint>
#include <span>
#include <string>

// Loads replace the store's objects, the scene settings and the camera view, but only once the whole stream
// has been read and found complete; a failed load leaves everything as it was. Saves go to a temporary file
// in the target's directory that replaces the target only after everything was written and flushed.
// A failed operation returns false and GetErrorMessage names the file and the reason.
class tDiskProcedures {
  public:
    enum TSource { SourceFile = 0, SourceResource = 1 };

    tDiskProcedures(tObjectControls& Objects, tScene& Scene, tCamera& Camera)
        : Objects(Objects), Scene(Scene), Camera(Camera) {}

    TSource CurrentSource = SourceFile;
    // The version string of the last stream read completely.
    std::string VersionNumber;

    bool SaveProject(const std::string& FileName);
    // An empty file name does nothing and succeeds.
    bool LoadProject(const std::string& FileName);
    // Loads a built-in example by its resource name ("EXAMPLE_PYRAMID" …); an empty name does nothing.
    bool LoadExampleProject(const std::string& Name);
    // Loads a stream held in memory; SourceName only appears in error messages.
    bool LoadProjectFromData(std::span<const uint8_t> Data, const std::string& SourceName);

    const std::string& GetErrorMessage() const { return ErrorMessage; }

  private:
    bool LoadStream(std::span<const uint8_t> Data, const std::string& SourceName);
    bool Fail(const std::string& what, const std::string& source, const std::string& reason);

    tObjectControls& Objects;
    tScene& Scene;
    tCamera& Camera;
    std::string ErrorMessage;
};
