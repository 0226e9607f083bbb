// The list of recently used project files.
#include "TavikRecentFiles.h"

#include <algorithm>

// Keeps the first occurrence of each name in the stored order, skips empty names, and stops taking
// names once kMaxEntries are listed.
tRecentFiles::tRecentFiles(const std::vector<std::string>& Stored) {
    for (const std::string& file : Stored) {
        if (Files.size() == kMaxEntries) break;
        if (file.empty() || std::find(Files.begin(), Files.end(), file) != Files.end()) continue;
        Files.push_back(file);
    }
}

void tRecentFiles::Add(const std::string& File) {
    if (File.empty()) return;
    // Removing first moves an already listed file to the front instead of listing it twice; the
    // resize then drops only the entry at the back, the oldest.
    Remove(File);
    Files.insert(Files.begin(), File);
    if (Files.size() > kMaxEntries) Files.resize(kMaxEntries);
}

bool tRecentFiles::Remove(const std::string& File) {
    const auto found = std::find(Files.begin(), Files.end(), File);
    if (found == Files.end()) return false;
    Files.erase(found);
    return true;
}
