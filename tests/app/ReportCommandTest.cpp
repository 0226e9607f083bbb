// The window-less report export: its command line, and writing a report of an example and of a project.
#include "PopupTestSupport.h"
#include "TavikCommandLineHelp.h"
#include "TavikReportCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReportCommand, CommandLinesAreReadOrRefused) {
    struct tCase {
        std::vector<std::string> Arguments;
        bool Valid;
        bool Requested;
        std::string Project, Example;
    };
    // Without "--report" the command line is valid and nothing is requested; with it, an object
    // name and an output file are needed, ".PNG" is accepted but ".bmp" is not, "--example" needs
    // a name, and a second project file is refused.
    const std::vector<tCase> cases = {
        {{}, true, false, "", ""},
        {{"project.kelvarion3d"}, true, false, "", ""},
        {{"--report", "S", "out.pdf", "p.kelvarion3d"}, true, true, "p.kelvarion3d", ""},
        {{"--report", "S", "out.PNG", "--example", "EXAMPLE_LINE"}, true, true, "", "EXAMPLE_LINE"},
        {{"--report", "S", "out.pdf"}, true, true, "", ""},
        {{"--report", "S"}, false, true, "", ""},
        {{"--report", "S", "out.bmp", "p.kelvarion3d"}, false, true, "", ""},
        {{"--report", "S", "out.pdf", "--example"}, false, true, "", ""},
        {{"--report", "S", "out.pdf", "a", "b"}, false, true, "", ""},
    };
    for (const tCase& c : cases) {
        tReportRequest request;
        std::string error;
        // The argument count is printed to tell apart the rows that fail.
        EXPECT_EQ(ParseReportRequest(c.Arguments, request, error), c.Valid) << c.Arguments.size();
        EXPECT_EQ(request.Requested, c.Requested);
        // Only valid requests have their fields checked; an invalid one must leave a non-empty
        // error text.
        if (c.Valid && c.Requested) {
            EXPECT_EQ(request.ObjectName, "S");
            EXPECT_EQ(request.ProjectFile, c.Project);
            EXPECT_EQ(request.Example, c.Example);
        } else if (!c.Valid) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ReportCommand, WritesTheReportOfAnExampleObjectAndFailsCleanly) {
    PopupTestApplication(); // the report is laid out with the application's fonts, also when run alone
    QTemporaryDir dir;
    tReportRequest request;
    request.Requested = true;
    request.Example = "EXAMPLE_LINE";
    request.ObjectName = "Gerade";
    request.OutputFile = dir.filePath(QStringLiteral("gerade.pdf")).toStdString();
    std::string error;
    // Zero means success; a PDF is recognised by its first five bytes, "%PDF-".
    ASSERT_EQ(RunReportCommand(request, error), 0) << error;
    QFile pdf(QString::fromStdString(request.OutputFile));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    request.OutputFile = dir.filePath(QStringLiteral("gerade.png")).toStdString();
    // The same request is sent again with a ".png" name and must create that file too.
    EXPECT_EQ(RunReportCommand(request, error), 0) << error;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(request.OutputFile)));

    request.ObjectName = "niemand";
    request.OutputFile = dir.filePath(QStringLiteral("niemand.pdf")).toStdString();
    // An unknown object name returns 1, and the error text names the object.
    EXPECT_EQ(RunReportCommand(request, error), 1);
    EXPECT_NE(error.find("niemand"), std::string::npos);

    request.ObjectName = "Gerade";
    // The folder "fehlt" does not exist, so the export fails; an unknown example fails as well.
    request.OutputFile = dir.filePath(QStringLiteral("fehlt/gerade.pdf")).toStdString();
    EXPECT_EQ(RunReportCommand(request, error), 1);
    request.Example = "NO_SUCH_EXAMPLE";
    request.OutputFile = dir.filePath(QStringLiteral("x.pdf")).toStdString();
    EXPECT_EQ(RunReportCommand(request, error), 1);
    // Only the two successful outputs are left: the failed runs create no file and no folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("gerade.pdf"), QStringLiteral("gerade.png")}));
}

// "--help" and "--version" are answered on the terminal wherever they stand; anything else opens the program.
TEST(CommandLineHelp, HelpAndVersionAreRecognisedAnywhere) {
    struct tCase {
        std::vector<std::string> Arguments;
        tInfoRequest Expected;
    } cases[] = {
        {{}, tInfoRequest::None},
        {{"project.kelvarion3d"}, tInfoRequest::None},
        {{"--help"}, tInfoRequest::Help},
        {{"-h"}, tInfoRequest::Help},
        {{"--screenshot", "out.png", "--help"}, tInfoRequest::Help},
        {{"--version"}, tInfoRequest::Version},
        {{"--version", "--help"}, tInfoRequest::Help},
        {{"--helpful.kelvarion3d"}, tInfoRequest::None},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Arguments.empty() ? std::string("(none)") : c.Arguments.front());
        // "--help" wins wherever it stands, even after "--version"; an argument that merely begins
        // with "--help" is taken as a file name.
        EXPECT_EQ(InfoRequestOf(c.Arguments), c.Expected);
    }
    // The usage text has to name each command-line form it accepts.
    for (const char* form : {"--screenshot OUT.png", "--report OBJECT", "--help", "[FILE.kelvarion3d]"})
        EXPECT_NE(UsageText().find(form), std::string::npos) << form;
    // rfind with position 0 checks the version text for a prefix only.
    EXPECT_EQ(VersionText().rfind("Kelvarion3D ", 0), 0u);
}
