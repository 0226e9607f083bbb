// The recently used project files for the "Zuletzt geöffnet" menu: newest first, each file once, at most
// eight. Paths compare exactly; callers pass them in one form (absolute).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class tRecentFiles {
  public:
    static constexpr std::size_t kMaxEntries = 8;

    tRecentFiles() = default;
    // A stored list, cleaned up: empty names and repeats dropped, cut to kMaxEntries.
    explicit tRecentFiles(const std::vector<std::string>& Stored);

    // Puts the file in front (moving it there when it is listed already); the oldest falls off.
    void Add(const std::string& File);
    // False when the file was not listed.
    bool Remove(const std::string& File);
    void Clear() { Files.clear(); }
    const std::vector<std::string>& Entries() const { return Files; }

  private:
    std::vector<std::string> Files;
};
