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
    EXPECT_EQ(Disk.GetErrorMessage(), "");
    EXPECT_EQ(ReadFileBytes(file), WriteProjectStream(Session.Objects, Session.Scene, Session.Camera));
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"scene.kelvarion3d"});
}

TEST_F(ProjectSave, OverwritingKeepsTheFilesPermissions) {
    const auto file = Dir / "scene.kelvarion3d";
    WriteFileBytes(file, {1, 2, 3});
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(Disk.SaveProject(file.string())) << Disk.GetErrorMessage();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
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
    for (int i = 0; i < 40; ++i) Session.Objects.CreateNewObject("Punkt", "POINT");
    ASSERT_GT(WriteProjectStream(Session.Objects, Session.Scene, Session.Camera).size(), 4096u);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = Disk.SaveProject(file.string());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_NE(Disk.GetErrorMessage().find(file.string()), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_NE(Disk.GetErrorMessage().find("too large"), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_EQ(ReadFileBytes(file), old);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"scene.kelvarion3d"});
}

TEST_F(ProjectSave, AFileNameWithoutAFileFails) {
    EXPECT_FALSE(Disk.SaveProject(""));
    EXPECT_FALSE(Disk.SaveProject((Dir.Path / "").string()));
    EXPECT_TRUE(DirectoryEntries().empty());
}

} // namespace
