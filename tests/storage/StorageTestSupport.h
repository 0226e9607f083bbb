// Helpers of the storage tests: temporary directories, file bytes, and sessions brought to rest.
#pragma once

#include "TavikProjectSession.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with everything in it.
class tTempDirectory {
  public:
    tTempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "k3d-storage-XXXXXX").string();
        Path = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~tTempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    tTempDirectory(const tTempDirectory&) = delete;
    tTempDirectory& operator=(const tTempDirectory&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return Path / name; }
    std::filesystem::path Path;
};

inline std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs update passes until nothing glides any more (at most Limit passes); returns the passes run.
inline int RunUntilAtRest(tProjectSession& session, int Limit = 200) {
    int passes = 0;
    while (session.GlidePending() && passes < Limit) {
        session.UpdatePass();
        ++passes;
    }
    return passes;
}

// Object names in list order.
inline std::vector<std::string> ObjectNames(const tObjectControls& objects) {
    std::vector<std::string> names;
    for (const auto& o : objects.GetObjects()) names.push_back(o.Name);
    return names;
}
