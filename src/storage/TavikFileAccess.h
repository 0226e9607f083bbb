// Whole-file reading with a size limit, and crash-safe whole-file replacement.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Files larger than this are refused rather than read into memory.
constexpr uint64_t kMaxProjectFileSize = uint64_t{256} << 20;

// The file's bytes, or nothing with Reason set (missing, unreadable, a directory, not a regular file, too
// large).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& FileName, std::string& Reason);

// Writes Data to a temporary file beside FileName, flushes it to disk and renames it over FileName.
// A symbolic link is followed (its target is replaced, the link stays); an existing file keeps its
// permissions. A write-protected file or folder is refused ("the file is write-protected", "the folder
// is write-protected"). On failure the temporary file is removed, any previous FileName is left
// untouched and Reason is set.
bool ReplaceFileContents(const std::string& FileName, std::span<const uint8_t> Data, std::string& Reason);
