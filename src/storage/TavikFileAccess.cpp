// POSIX file access for project files: bounded whole-file reads and write-to-temporary-then-rename saves.
#include "TavikFileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
class tDescriptor {
  public:
    explicit tDescriptor(int fd) : Fd(fd) {}
    ~tDescriptor() {
        if (Fd >= 0) ::close(Fd);
    }
    tDescriptor(const tDescriptor&) = delete;
    tDescriptor& operator=(const tDescriptor&) = delete;
    int Get() const { return Fd; }
    // Closes now and reports the result, so a failure of the final flush is seen.
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

  private:
    int Fd;
};

bool WriteAll(int fd, std::span<const uint8_t> data, std::string& Reason) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Reason = ErrnoText(errno);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save must replace: a symbolic link is followed to its final target (which may not exist
// yet), so that the link itself stays. Relative targets are relative to the link's folder.
bool FollowSymbolicLinks(std::filesystem::path& path, std::string& Reason) {
    namespace fs = std::filesystem;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            Reason = error.message();
            return false;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    Reason = ErrnoText(ELOOP);
    return false;
}

// Marked read-only: the user may not write it, or (for the administrator, whom the system lets write
// anything) it carries no write permission at all.
bool IsWriteProtected(const std::filesystem::path& path, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}

} // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& FileName, std::string& Reason) {
    // Non-blocking open so that a FIFO without a writer cannot stall us before we see what it is.
    tDescriptor fd(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        Reason = ErrnoText(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        Reason = ErrnoText(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        Reason = "it is a directory";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Reason = "it is not a regular file";
        return std::nullopt;
    }
    if (static_cast<uint64_t>(info.st_size) > kMaxProjectFileSize) {
        Reason = "the file is larger than " + std::to_string(kMaxProjectFileSize >> 20) + " MiB";
        return std::nullopt;
    }
    std::vector<uint8_t> data(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd.Get(), data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            Reason = ErrnoText(errno);
            return std::nullopt;
        }
        if (n == 0) break; // the file shrank while we read it: take what is there
        done += static_cast<size_t>(n);
    }
    data.resize(done);
    return data;
}

bool ReplaceFileContents(const std::string& FileName, std::span<const uint8_t> Data, std::string& Reason) {
    namespace fs = std::filesystem;
    fs::path target(FileName);
    if (target.filename().empty()) {
        Reason = "the name names no file";
        return false;
    }
    if (!FollowSymbolicLinks(target, Reason)) return false;
    const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();

    // The replacement keeps what the file had: its permissions and, where the system allows, its owner
    // and group. A write-protected file or folder is left alone, although a rename would get past the
    // file's own protection.
    mode_t mode = NewFileMode();
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) {
            Reason = "it is a directory";
            return false;
        }
        if (IsWriteProtected(target, existing)) {
            Reason = "the file is write-protected";
            return false;
        }
        mode = existing.st_mode & 07777;
    }
    struct stat folder {};
    if (::stat(directory.c_str(), &folder) == 0 && IsWriteProtected(directory, folder)) {
        Reason = "the folder is write-protected";
        return false;
    }

    // A short fixed name: the target's own name may already use all 255 bytes a name can have.
    std::string tempName = (directory / ".kelvarion3d-XXXXXX").string();
    tDescriptor fd(::mkstemp(tempName.data()));
    if (fd.Get() < 0) {
        Reason = ErrnoText(errno);
        return false;
    }
    const auto fail = [&](const std::string& reason) {
        Reason = reason;
        ::unlink(tempName.c_str());
        return false;
    };
    if (exists && ::fchown(fd.Get(), existing.st_uid, existing.st_gid) != 0) {
        // Only the administrator may give a file away; an ordinary user at least keeps the group.
        [[maybe_unused]] const int ignored = ::fchown(fd.Get(), static_cast<uid_t>(-1), existing.st_gid);
    }
    if (::fchmod(fd.Get(), mode) != 0) return fail(ErrnoText(errno));
    std::string writeReason;
    if (!WriteAll(fd.Get(), Data, writeReason)) return fail(writeReason);
    if (::fsync(fd.Get()) != 0) return fail(ErrnoText(errno));
    if (fd.Close() != 0) return fail(ErrnoText(errno));
    if (::rename(tempName.c_str(), target.c_str()) != 0) return fail(ErrnoText(errno));

    // Make the rename itself durable; failing here no longer endangers either file.
    tDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    return true;
}
