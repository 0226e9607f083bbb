// The installed program as a desktop sees it: `cmake --install` into a temporary prefix, then the files
// there, the validators of the desktop entry and the AppStream data, the icon in every size, and the MIME
// type of projects recognised by name and by content, with the program registered to open them.
#include "DesktopTestSupport.h"

#include <QColor>
#include <QImage>
#include <QMimeDatabase>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kAppId = K3D_APP_ID;
const std::string kMimeType = "application/x-kelvarion3d";

class DesktopInstallTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "k3d-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Root = pattern;
        Prefix = Root / "prefix";
        Install = RunCommand(Quoted(K3D_CMAKE_COMMAND) + " --install " + Quoted(K3D_BINARY_DIR) + " --prefix " +
                             Quoted(Prefix.string()));
        // The desktop's view of installed data: our prefix before the system's.
        DataDirs = (Prefix / "share").string() + ":/usr/local/share:/usr/share";
        setenv("XDG_DATA_DIRS", DataDirs.c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(Root, ignored);
    }
    void SetUp() override { ASSERT_EQ(Install.ExitCode, 0) << Install.Output; }

    static fs::path Share() { return Prefix / "share"; }
    // The command as the desktop runs it: the prefix's programs on the path, its data before the system's.
    static std::string WithDataDirs(const std::string& CommandLine) {
        const char* path = std::getenv("PATH");
        return "env XDG_DATA_DIRS=" + Quoted(DataDirs) + " XDG_DATA_HOME=" + Quoted((Root / "home").string()) +
               " PATH=" + Quoted((Prefix / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")) + " " +
               CommandLine;
    }
    // The content type a GNOME file manager gives the file.
    static std::string GioContentType(const fs::path& File) {
        const tCommandResult r =
            RunCommand(WithDataDirs("gio info --attributes=standard::content-type " + Quoted(File.string())));
        const std::string key = "standard::content-type: ";
        const auto at = r.Output.find(key);
        if (r.ExitCode != 0 || at == std::string::npos) return "(gio failed: " + r.Output + ")";
        return r.Output.substr(at + key.size(), r.Output.find('\n', at) - at - key.size());
    }

    static inline fs::path Root, Prefix;
    static inline std::string DataDirs;
    static inline tCommandResult Install;
};

TEST_F(DesktopInstallTest, EverythingGoesBelowThePrefix) {
    const std::vector<fs::path> expected = {
        "bin/kelvarion3d",
        "bin/kelvarion3d-cli",
        "share/applications/" + kAppId + ".desktop",
        "share/metainfo/" + kAppId + ".metainfo.xml",
        "share/mime/packages/" + kAppId + ".xml",
        "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
    };
    for (const fs::path& file : expected) EXPECT_TRUE(fs::is_regular_file(Prefix / file)) << file;
    for (const char* program : {"bin/kelvarion3d", "bin/kelvarion3d-cli"})
        EXPECT_NE(fs::status(Prefix / program).permissions() & fs::perms::owner_exec, fs::perms::none);
    const std::string manifest = ReadText(fs::path(K3D_BINARY_DIR) / "install_manifest.txt");
    std::istringstream lines(manifest);
    std::string line;
    int files = 0;
    while (std::getline(lines, line)) {
        ++files;
        EXPECT_EQ(line.rfind(Prefix.string() + "/", 0), 0u) << line;
    }
    EXPECT_GE(files, 14);
}

TEST_F(DesktopInstallTest, TheInstalledToolRuns) {
    const fs::path out = Root / "examples";
    const tCommandResult r = RunCommand(Quoted((Prefix / "bin/kelvarion3d-cli").string()) + " examples " +
                                        Quoted(out.string()));
    ASSERT_EQ(r.ExitCode, 0) << r.Output;
    EXPECT_TRUE(fs::is_regular_file(out / "EXAMPLE_LINE.kelvarion3d"));
    const tCommandResult check = RunCommand(Quoted((Prefix / "bin/kelvarion3d-cli").string()) + " check " +
                                            Quoted((out / "EXAMPLE_LINE.kelvarion3d").string()));
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
}

TEST_F(DesktopInstallTest, TheDesktopEntryIsValidAndOpensProjectFiles) {
    const fs::path entry = Share() / "applications" / (kAppId + ".desktop");
    const tCommandResult validate = RunCommand("desktop-file-validate " + Quoted(entry.string()));
    EXPECT_EQ(validate.ExitCode, 0) << validate.Output;
    EXPECT_EQ(validate.Output, "") << "desktop-file-validate has remarks";

    const auto keys = ReadDesktopEntry(entry);
    for (const char* key : {"Name", "Name[de]", "Comment", "Comment[de]", "GenericName", "GenericName[de]"})
        EXPECT_FALSE(keys.count(key) == 0 || keys.at(key).empty()) << key;
    EXPECT_EQ(keys.at("Exec"), "kelvarion3d %f");
    EXPECT_EQ(keys.at("Icon"), kAppId);
    EXPECT_EQ(keys.at("MimeType"), kMimeType + ";");
    EXPECT_EQ(keys.at("Categories").rfind("Education;Math;", 0), 0u) << keys.at("Categories");

    // The desktop offers the program for the type (it checks TryExec against the path).
    const tCommandResult apps = RunCommand(WithDataDirs("gio mime " + kMimeType));
    EXPECT_NE(apps.Output.find(kAppId + ".desktop"), std::string::npos) << apps.Output;
}

TEST_F(DesktopInstallTest, TheAppStreamDataIsValid) {
    const fs::path metainfo = Share() / "metainfo" / (kAppId + ".metainfo.xml");
    const tCommandResult r = RunCommand("appstreamcli validate --no-net --pedantic " + Quoted(metainfo.string()));
    EXPECT_EQ(r.ExitCode, 0) << r.Output;
    // Warnings and errors both count; remarks of the pedantic and info levels do not.
    EXPECT_EQ(r.Output.find("\nW:"), std::string::npos) << r.Output;
    EXPECT_EQ(r.Output.find("\nE:"), std::string::npos) << r.Output;
    EXPECT_NE(r.Output.rfind("W:", 0), 0u) << r.Output;
    EXPECT_NE(r.Output.rfind("E:", 0), 0u) << r.Output;
    const std::string text = ReadText(metainfo);
    EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(text.find("<mediatype>" + kMimeType + "</mediatype>"), std::string::npos);
}

TEST_F(DesktopInstallTest, TheIconLooksTheSameInEverySize) {
    const QString hicolor = QString::fromStdString((Share() / "icons/hicolor").string());
    const QImage largest(hicolor + QStringLiteral("/512x512/apps/%1.png").arg(QString::fromStdString(kAppId)));
    ASSERT_FALSE(largest.isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon =
            QImage(hicolor + QStringLiteral("/%1x%1/apps/%2.png").arg(size).arg(QString::fromStdString(kAppId)))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        // A rounded tile: transparent corners, an opaque middle, blue at the lower left.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        const QColor tile = icon.pixelColor(size * 12 / 100, size * 40 / 100);
        EXPECT_GT(tile.blue(), tile.red() + 60) << tile.name().toStdString();
        // The same picture as the largest size scaled down: the sizes are rendered from one drawing.
        const QImage scaled = largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        long difference = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = icon.pixel(x, y), b = scaled.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        EXPECT_LT(double(difference) / (size * size * 4), 12.0);
    }
    // The sphere: orange in the upper right quarter of the largest size.
    const QColor sphere = largest.pixelColor(512 * 176 / 256, 512 * 110 / 256);
    EXPECT_GT(sphere.red(), 200);
    EXPECT_LT(sphere.blue(), 100);
}

TEST_F(DesktopInstallTest, ProjectFilesAreRecognisedByNameAndByContent) {
    const fs::path examples = Root / "mime";
    ASSERT_EQ(RunCommand(Quoted((Prefix / "bin/kelvarion3d-cli").string()) + " examples " +
                         Quoted(examples.string()))
                  .ExitCode,
              0);
    const fs::path named = examples / "EXAMPLE_PYRAMID.kelvarion3d";
    // Without the extension only the first bytes tell: the version string "4.0", or "3.0" in old projects.
    const fs::path current = examples / "projekt";
    fs::copy_file(named, current);
    const fs::path old = examples / "altes-projekt";
    fs::copy_file(named, old);
    {
        std::fstream file(old, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4);
        file.put('3');
    }
    const fs::path text = examples / "notiz";
    std::ofstream(text) << "Ebene E: x + y = 3\n";

    struct tCase {
        fs::path File;
        bool IsProject;
    };
    const tCase cases[] = {{named, true}, {current, true}, {old, true}, {text, false}};
    QMimeDatabase qtMime; // what KDE's file manager asks
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.File.filename().string());
        const std::string gio = GioContentType(c.File);
        const std::string qt =
            qtMime.mimeTypeForFile(QString::fromStdString(c.File.string())).name().toStdString();
        if (c.IsProject) {
            EXPECT_EQ(gio, kMimeType);
            EXPECT_EQ(qt, kMimeType);
        } else {
            EXPECT_NE(gio, kMimeType);
            EXPECT_NE(qt, kMimeType);
        }
    }
    EXPECT_EQ(qtMime.mimeTypeForName(QString::fromStdString(kMimeType)).comment().isEmpty(), false);
}

} // namespace
