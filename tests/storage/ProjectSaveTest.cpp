// Saving replaces the target only after everything was written; failures keep the old file and say why.
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"
#include "TavikProjectTransfer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class ProjectSave : public ::testing::Test {
  protected:
    tTempDirectory Dir;
    tProjectSession Session;
    tDiskProcedures Disk{Session.Objects, Session.Scene, Session.Camera};

    // DirectoryEntries sorts the names so comparisons do not depend on iteration order. The tests
    // use it to show that no temporary file is left beside the target.
    std::vector<std::string> DirectoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir.Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ProjectSave, WritesTheCurrentProject) {
    const auto file = Dir / "scene.kelvarion3d";
    ASSERT_TRUE(Disk.SaveProject(file.string())) << Disk.GetErrorMessage();
    // A successful save leaves the error message empty.
    EXPECT_EQ(Disk.GetErrorMessage(), "");
    EXPECT_EQ(ReadFileBytes(file), WriteProjectStream(Session.Objects, Session.Scene, Session.Camera));
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"scene.kelvarion3d"});
}

TEST_F(ProjectSave, OverwritingKeepsTheFilesPermissions) {
    const auto file = Dir / "scene.kelvarion3d";
    WriteFileBytes(file, {1, 2, 3});
    // Mode 0640 is set before saving; the check after the save shows the replaced file keeps it.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(Disk.SaveProject(file.string())) << Disk.GetErrorMessage();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The 07777 mask keeps the permission bits and the setuid, setgid and sticky bits, and drops
    // the file type.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_GT(ReadFileBytes(file).size(), 3u);
}

TEST_F(ProjectSave, MissingDirectoryFailsWithTheReason) {
    const auto file = (Dir / "no such folder" / "scene.kelvarion3d").string();
    EXPECT_FALSE(Disk.SaveProject(file));
    EXPECT_NE(Disk.GetErrorMessage().find(file), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_NE(Disk.GetErrorMessage().find("No such file or directory"), std::string::npos)
        << Disk.GetErrorMessage();
}

TEST_F(ProjectSave, ADirectoryInTheWayIsLeftAloneAndNoTemporaryFileRemains) {
    const auto folder = Dir / "scene.kelvarion3d";
    std::filesystem::create_directory(folder);
    WriteFileBytes(folder / "inside", {9});
    // The save must fail without removing or emptying the directory in its way.
    EXPECT_FALSE(Disk.SaveProject(folder.string()));
    EXPECT_NE(Disk.GetErrorMessage().find(folder.string()), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(ReadFileBytes(folder / "inside"), std::vector<uint8_t>{9});
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"scene.kelvarion3d"});
}

// The tests run as root, who may write anywhere; a file-size limit makes the write itself fail instead.
TEST_F(ProjectSave, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const auto file = Dir / "scene.kelvarion3d";
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    WriteFileBytes(file, old);
    // Forty extra points push the stream past 4096 bytes, so the size limit is hit partway through
    // the write.
    for (int i = 0; i < 40; ++i) Session.Objects.CreateNewObject("Punkt", "POINT");
    ASSERT_GT(WriteProjectStream(Session.Objects, Session.Scene, Session.Camera).size(), 4096u);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going past the limit makes the write return an error instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = Disk.SaveProject(file.string());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_NE(Disk.GetErrorMessage().find(file.string()), std::string::npos) << Disk.GetErrorMessage();
    // "too large" is part of the system's text for a write past the file-size limit.
    EXPECT_NE(Disk.GetErrorMessage().find("too large"), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"scene.kelvarion3d"});
}

// The file system takes names of up to 255 bytes; the temporary file beside the target must not need
// more than the target's own name.
TEST_F(ProjectSave, NamesUpToTheLongestTheFileSystemTakes) {
    // The lengths reach the 255-byte name limit. 241 and 250 are probably chosen to sit just under
    // and over what a longer temporary name would allow, but the test does not say this.
    for (const size_t length : {size_t{200}, size_t{241}, size_t{250}, size_t{255}}) {
        // ".kelvarion3d" is 12 bytes long, so each name is exactly the chosen length.
        const std::string name = std::string(length - 12, 'a') + ".kelvarion3d";
        ASSERT_EQ(name.size(), length);
        const auto file = Dir / name;
        EXPECT_TRUE(Disk.SaveProject(file.string())) << length << ": " << Disk.GetErrorMessage();
        EXPECT_EQ(ReadFileBytes(file), WriteProjectStream(Session.Objects, Session.Scene, Session.Camera));
        EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{name}) << length;
        std::filesystem::remove(file);
    }
}

// Saving through a symbolic link replaces the file it points to; the link stays a link.
TEST_F(ProjectSave, SymbolicLinksAreFollowedAndKept) {
    namespace fs = std::filesystem;
    fs::create_directory(Dir / "projects");
    const auto target = Dir / "projects" / "scene.kelvarion3d";
    WriteFileBytes(target, {'o', 'l', 'd'});
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const std::vector<uint8_t> project = WriteProjectStream(Session.Objects, Session.Scene, Session.Camera);

    struct tCase {
        const char* name;
        fs::path link;
        fs::path pointsTo; // as written into the link
    };
    const tCase cases[] = {
        {"an absolute link", Dir / "absolute.kelvarion3d", target},
        {"a relative link", Dir / "relative.kelvarion3d", fs::path("projects") / "scene.kelvarion3d"},
        {"a link to a link", Dir / "chained.kelvarion3d", "absolute.kelvarion3d"},
    };
    // All links are created first, because the chained link points at absolute.kelvarion3d.
    for (const tCase& c : cases) fs::create_symlink(c.pointsTo, c.link);
    for (const tCase& c : cases) {
        // The target is reset to "old" before each case, so each save has to replace it again.
        WriteFileBytes(target, {'o', 'l', 'd'});
        ASSERT_TRUE(Disk.SaveProject(c.link.string())) << c.name << ": " << Disk.GetErrorMessage();
        EXPECT_TRUE(fs::is_symlink(c.link)) << c.name;
        // The link keeps its own text, so it was not replaced by a regular file.
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo) << c.name;
        EXPECT_EQ(ReadFileBytes(target), project) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // The target keeps its 0600 mode through the replacement.
        EXPECT_EQ(info.st_mode & 07777, 0600u) << c.name;
    }
    // A link whose target does not exist yet creates it there.
    fs::create_symlink(fs::path("projects") / "new.kelvarion3d", Dir / "dangling.kelvarion3d");
    ASSERT_TRUE(Disk.SaveProject((Dir / "dangling.kelvarion3d").string())) << Disk.GetErrorMessage();
    EXPECT_TRUE(fs::is_symlink(Dir / "dangling.kelvarion3d"));
    EXPECT_EQ(ReadFileBytes(Dir / "projects" / "new.kelvarion3d"), project);
    // Links in a circle name no file.
    fs::create_symlink("loop-b", Dir / "loop-a");
    fs::create_symlink("loop-a", Dir / "loop-b");
    // The two links point at each other, so the path resolves to no file. The message takes its
    // wording from the system's error for too many levels of symbolic links.
    EXPECT_FALSE(Disk.SaveProject((Dir / "loop-a").string()));
    EXPECT_NE(Disk.GetErrorMessage().find("symbolic links"), std::string::npos) << Disk.GetErrorMessage();
}

// Write protection of the file or its folder is respected, also by an administrator whom the system
// would let write: nothing changes and the message says why.
TEST_F(ProjectSave, WriteProtectedFilesAndFoldersAreLeftAlone) {
    const auto file = Dir / "scene.kelvarion3d";
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    WriteFileBytes(file, old);
    // The file is made read-only. The tests run as root, so the system would still allow the
    // write; the save itself must refuse.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(Disk.SaveProject(file.string()));
    EXPECT_EQ(Disk.GetErrorMessage(), "Cannot save \"" + file.string() + "\": the file is write-protected");
    EXPECT_EQ(ReadFileBytes(file), old);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    // Write access is restored before the folder part starts.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    const auto folder = Dir / "locked";
    std::filesystem::create_directory(folder);
    WriteFileBytes(folder / "scene.kelvarion3d", old);
    // A read-only folder must refuse both replacing an existing file and creating a new one.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    for (const char* name : {"scene.kelvarion3d", "new.kelvarion3d"}) {
        const auto inside = folder / name;
        EXPECT_FALSE(Disk.SaveProject(inside.string())) << name;
        EXPECT_EQ(Disk.GetErrorMessage(),
                  "Cannot save \"" + inside.string() + "\": the folder is write-protected");
    }
    // Write access comes back before the folder is read and checked for leftover files.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(ReadFileBytes(folder / "scene.kelvarion3d"), old);
    std::vector<std::string> inFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        inFolder.push_back(entry.path().filename().string());
    EXPECT_EQ(inFolder, std::vector<std::string>{"scene.kelvarion3d"});
}

TEST_F(ProjectSave, AFileNameWithoutAFileFails) {
    EXPECT_FALSE(Disk.SaveProject(""));
    // Appending an empty part yields a path ending in a separator, which names a folder and not a
    // file.
    EXPECT_FALSE(Disk.SaveProject((Dir.Path / "").string()));
    EXPECT_TRUE(DirectoryEntries().empty());
}

} // namespace
