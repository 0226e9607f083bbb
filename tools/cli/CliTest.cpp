// kelvarion3d-cli: exit statuses, the JSON document of dump, check on broken files, examples, and the
// report, forms and figure commands.
#include "StorageTestSupport.h"
#include "TavikCliCommands.h"
#include "TavikExampleProjects.h"
#include "TavikProjectJson.h"
#include "TavikProjectTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// Result of one in-process run: the exit status and everything the command wrote to the normal and
// the message stream.
struct tRun {
    int status;
    std::string out, err;
};

// Calls RunCli directly instead of starting a process, so a test sees both streams and the status
// without touching the real console.
tRun RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

// A strict JSON syntax check, enough to know the dump is one well-formed document.
class tJsonChecker {
  public:
    // Text is only referenced, so the checker must not outlive the string it checks; the
    // temporaries in the tests satisfy this.
    explicit tJsonChecker(const std::string& text) : Text(text) {}
    // A document is valid only when exactly one value is read and nothing but whitespace follows
    // it, so two documents back to back, or a stray trailing character, fail.
    bool Valid() {
        Pos = 0;
        if (!Value()) return false;
        Space();
        return Pos == Text.size();
    }

  private:
    void Space() {
        while (Pos < Text.size() && std::string(" \n\r\t").find(Text[Pos]) != std::string::npos) ++Pos;
    }
    // Skips leading whitespace before matching, so every token may be preceded by spaces or
    // newlines.
    bool Eat(char c) {
        Space();
        if (Pos < Text.size() && Text[Pos] == c) {
            ++Pos;
            return true;
        }
        return false;
    }
    // Does not skip whitespace itself; Value has already done so before dispatching on the first
    // letter.
    bool Literal(const std::string& word) {
        if (Text.compare(Pos, word.size(), word) != 0) return false;
        Pos += word.size();
        return true;
    }
    // Raw control characters below 0x20 inside a string are rejected, and a backslash consumes the
    // character after it, so an escaped quote does not end the string.
    bool String() {
        if (!Eat('"')) return false;
        while (Pos < Text.size() && Text[Pos] != '"') {
            if (static_cast<unsigned char>(Text[Pos]) < 0x20) return false;
            if (Text[Pos] == '\\') ++Pos;
            ++Pos;
        }
        return Eat('"');
    }
    // strtod does the actual reading; the extra test on the first character rejects a leading '+',
    // '.' or other start that strtod would otherwise accept.
    bool Number() {
        const char* start = Text.c_str() + Pos;
        char* end = nullptr;
        std::strtod(start, &end);
        if (end == start || *start == '+' || std::string("0123456789-").find(*start) == std::string::npos)
            return false;
        Pos += static_cast<size_t>(end - start);
        return true;
    }
    // Chooses the kind of value by its first non-space character; anything unrecognised falls
    // through to Number, which fails on it.
    bool Value() {
        Space();
        if (Pos >= Text.size()) return false;
        const char c = Text[Pos];
        if (c == '{') return Composite('}', true);
        if (c == '[') return Composite(']', false);
        if (c == '"') return String();
        if (c == 't') return Literal("true");
        if (c == 'f') return Literal("false");
        if (c == 'n') return Literal("null");
        return Number();
    }
    // Entered with Pos on the opening bracket. For objects each member must be a string key
    // followed by ':'. A trailing comma fails: after "[1," the loop runs again and Value finds ']'
    // instead of a value.
    bool Composite(char close, bool object) {
        ++Pos;
        if (Eat(close)) return true;
        do {
            if (object && !(String() && Eat(':'))) return false;
            if (!Value()) return false;
        } while (Eat(','));
        return Eat(close);
    }
    const std::string& Text;
    size_t Pos = 0;
};

TEST(CliJson, NumbersReadBackExactlyAndNonNumbersAreStrings) {
    // Nine significant digits are printed, which is enough for strtof to give back the same float,
    // so 0.1f shows its full stored value.
    EXPECT_EQ(JsonNumber(0.1f), "0.100000001");
    EXPECT_EQ(JsonNumber(20), "20");
    EXPECT_EQ(JsonNumber(-0.0f), "-0");
    EXPECT_EQ(JsonNumber(NegativeNaN()), "\"NaN\"");
    EXPECT_EQ(JsonNumber(std::numeric_limits<Single>::infinity()), "\"Infinity\"");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<Single>::infinity()), "\"-Infinity\"");
    tRandomGenerator rng(7);
    // Random bit patterns with magnitudes up to 0x7F7FFFFF and alternating sign, all finite, must
    // survive printing and reading back unchanged.
    for (int i = 0; i < 2000; ++i) {
        const Single v = std::bit_cast<Single>(static_cast<uint32_t>(rng.UniformInt(0, 0x7F7FFFFF)) |
                                               (i % 2 ? 0x80000000u : 0u));
        EXPECT_EQ(std::strtof(JsonNumber(v).c_str(), nullptr), v) << JsonNumber(v);
    }
}

TEST(CliJson, StringsEscapeQuotesBackslashesAndControls) {
    EXPECT_EQ(JsonString("Körper"), "\"Körper\"");
    EXPECT_EQ(JsonString("a\"b\\c\r\x01"), "\"a\\\"b\\\\c\\r\\u0001\"");
}

TEST(CliDump, PyramidWithTheShadowComputed) {
    // Without --passes the project is settled before dumping, so constructions such as the shadow
    // point are computed.
    const tRun run = RunTool({"dump", "example:EXAMPLE_PYRAMID"});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_TRUE(tJsonChecker(run.out).Valid()) << run.out;
    // The camera position is compared with the text of JsonNumber for the same floats rather than
    // with literals, so the test does not depend on how many digits are printed.
    EXPECT_NE(run.out.find("\"version\": \"4.0\""), std::string::npos);
    EXPECT_NE(run.out.find("\"camera\": {\"position\": [" + JsonNumber(-4.26607f) + ", " +
                           JsonNumber(108.989f) + ", " + JsonNumber(48.9048f) + "]"),
              std::string::npos)
        << run.out.substr(0, 800);
    const size_t shadow = run.out.find("{\"name\": \"Punkt (2)\"");
    ASSERT_NE(shadow, std::string::npos);
    // The record runs from the object's opening brace to the first closing brace after its "valid"
    // field, which keeps the search inside this one object.
    const std::string record =
        run.out.substr(shadow, run.out.find('}', run.out.find("\"valid\"", shadow)) - shadow);
    EXPECT_NE(record.find("\"description\": \"CONSTRUCTION:INTERSECTION_BY_LINE_PLANE\""), std::string::npos);
    EXPECT_NE(record.find("\"valid\": true"), std::string::npos);
    // Slot 1 holds the shadow of the apex on the xy plane: about (37.04, 14.82, 0).
    const size_t slots = record.find("\"slots\": [[");
    ASSERT_NE(slots, std::string::npos);
    // The offset 11 is the length of "\"slots\": [[", so p points at the first number; each
    // following strtod starts after the comma and skips the space itself.
    const char* p = record.c_str() + slots + 11;
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    const double y = std::strtod(end + 1, &end);
    const double z = std::strtod(end + 1, &end);
    EXPECT_NEAR(x, 37.0397, 1e-3);
    EXPECT_NEAR(y, 14.8159, 1e-3);
    EXPECT_NEAR(z, 0, 1e-4);
}

TEST(CliDump, PassesCountIsRespected) {
    // With zero passes nothing is updated after loading, which shows the stored state.
    const tRun none = RunTool({"dump", "--passes", "0", "example:EXAMPLE_BEAR"});
    ASSERT_EQ(none.status, kCliSuccess) << none.err;
    // Right after loading every object still sits at the origin and the camera where it was.
    EXPECT_NE(none.out.find("{\"name\": \"Körper\""), std::string::npos);
    EXPECT_NE(none.out.find("\"position\": [94, 40, 61]"), std::string::npos);
    EXPECT_TRUE(tJsonChecker(none.out).Valid());
    // Here --passes follows the file, showing that options may come before or after it.
    const tRun settled = RunTool({"dump", "example:EXAMPLE_BEAR", "--passes", "30"});
    EXPECT_NE(settled.out.find("\"slots\": [[0, 0, 15], [15, 0, 0]"), std::string::npos);
}

TEST(CliDump, NonNumbersAppearAsStrings) {
    tTempDirectory dir;
    tProjectSession session;
    // Slot 1 of "xy" receives a NaN and an infinity, which the project file keeps and the dump
    // must still express as valid JSON.
    session.Objects.SetVector("xy", 1, {NegativeNaN(), std::numeric_limits<Single>::infinity(), 0}, false);
    const auto file = (dir / "odd.kelvarion3d").string();
    WriteFileBytes(file, WriteProjectStream(session.Objects, session.Scene, session.Camera));
    const tRun run = RunTool({"dump", file});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_TRUE(tJsonChecker(run.out).Valid()) << run.out;
    EXPECT_NE(run.out.find("[\"NaN\", \"Infinity\", 0]"), std::string::npos);
    // An object holding non-numbers is reported as not valid.
    EXPECT_NE(run.out.find("\"valid\": false"), std::string::npos);
}

TEST(CliCheck, ReportsOkOrTheError) {
    tTempDirectory dir;
    const auto empty = (dir / "empty.kelvarion3d").string();
    WriteFileBytes(empty, {});
    // Success prints exactly "ok" and a newline to the normal stream.
    EXPECT_EQ(RunTool({"check", "example:EXAMPLE_LINE"}).out, "ok\n");
    EXPECT_EQ(RunTool({"check", "example:EXAMPLE_LINE"}).status, kCliSuccess);
    // An empty file, a path that does not exist, a directory and an unknown example name must each
    // fail.
    for (const std::string& file :
         {empty, (dir / "missing").string(), dir.Path.string(), std::string("example:X")}) {
        const tRun run = RunTool({"check", file});
        EXPECT_EQ(run.status, kCliFailure) << file;
        // The message names the failing source: for "example:X" the part after the colon, "X"; for
        // a path without a colon find gives npos, npos + 1 wraps to 0 and the whole path is
        // searched.
        EXPECT_NE(run.out.find(file.substr(file.find(':') + 1)), std::string::npos) << run.out;
        EXPECT_NE(run.out, "ok\n");
    }
}

TEST(CliCheck, RandomBytesNeverCrash) {
    tTempDirectory dir;
    tRandomGenerator rng(11);
    const auto seed = EmbeddedExampleStream("EXAMPLE_POINTS");
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> bytes(seed.begin(), seed.end());
        // Flip a few bytes and cut the stream somewhere.
        for (int k = 0; k < 1 + i % 5; ++k)
            bytes[static_cast<size_t>(rng.UniformInt(0, static_cast<int>(bytes.size()) - 1))] =
                static_cast<uint8_t>(rng.UniformInt(0, 255));
        // The truncated length may be zero or the whole stream.
        bytes.resize(static_cast<size_t>(rng.UniformInt(0, static_cast<int>(bytes.size()))));
        const auto file = (dir / "fuzzed").string();
        WriteFileBytes(file, bytes);
        const tRun run = RunTool({"check", file});
        // Any input must give one of the two regular statuses; a crash or a usage status fails the
        // test.
        EXPECT_TRUE(run.status == kCliSuccess || run.status == kCliFailure);
        if (run.status == kCliSuccess) {
            // A file that check accepts must also dump to well-formed JSON.
            EXPECT_TRUE(tJsonChecker(RunTool({"dump", file}).out).Valid());
        }
    }
}

TEST(CliUsage, WrongUsageExitsWithTwo) {
    // Cases include a missing FILE, a --passes without a number, with a negative or non-numeric
    // count, a second FILE, an empty OUT, too many arguments and examples without DIR.
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"frobnicate"},
                                                                  {"check"},
                                                                  {"check", "a", "b"},
                                                                  {"dump"},
                                                                  {"dump", "x", "--passes"},
                                                                  {"dump", "x", "--passes", "-1"},
                                                                  {"dump", "x", "--passes", "ten"},
                                                                  {"dump", "x", "y"},
                                                                  {"convert"},
                                                                  {"convert", "x"},
                                                                  {"convert", "x", ""},
                                                                  {"convert", "x", "y", "z"},
                                                                  {"examples"}}) {
        const tRun run = RunTool(args);
        EXPECT_EQ(run.status, kCliUsage) << (args.empty() ? "" : args[0]);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
        // Usage errors write only to the message stream.
        EXPECT_TRUE(run.out.empty());
    }
}

// A project with two lines meeting in (5, 0, 0), their intersection, a distance and a plane without normal.
class CliReports : public ::testing::Test {
  protected:
    // g runs from the origin along (2, 0, 0) and h is the vertical line x = 5, so S lies at (5, 0,
    // 0) with λ = 2.5 on g. The distance from a (1, 2, 2) to b (4, 6, 2) is |(3, 4, 0)| = 5. E has
    // only slot 4 set.
    void SetUp() override {
        tProjectSession session;
        tObjectControls& o = session.Objects;
        const std::string g = o.CreateNewObject("g", "LINE:POINT_VECTOR");
        o.SetVector(g, 1, {0, 0, 0}, false);
        o.SetVector(g, 2, {2, 0, 0}, false);
        const std::string h = o.CreateNewObject("h", "LINE:POINT_POINT");
        o.SetVector(h, 1, {5, -1, 0}, false);
        o.SetVector(h, 2, {5, 0, 0}, false);
        Construct(o, "S", "CONSTRUCTION:INTERSECTION_BY_LINE_LINE", "POINT", g, h);
        const std::string a = o.CreateNewObject("a", "POINT");
        o.SetVector(a, 1, {1, 2, 2}, false);
        const std::string b = o.CreateNewObject("b", "POINT");
        o.SetVector(b, 1, {4, 6, 2}, false);
        Construct(o, "d", "CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", a, b);
        const std::string e = o.CreateNewObject("E", "PLANE:COORDINATES");
        o.SetVector(e, 4, {4, 0, 0}, false);
        File = (Dir / "reports.kelvarion3d").string();
        // The fixture's project exists only as this file, so every test goes through loading as
        // the tool does.
        WriteFileBytes(File, WriteProjectStream(session.Objects, session.Scene, session.Camera));
    }
    // Creates the object under the given category, then turns it into a construction by setting
    // its description and its first two input names; the asserted return value confirms the
    // requested name was kept.
    static void Construct(tObjectControls& o, const std::string& name, const std::string& description,
                          const std::string& category, const std::string& first, const std::string& second) {
        ASSERT_EQ(o.CreateNewObject(name, category), name);
        o.SetConstructionDescription(name, description);
        // Value-initialised, so every input name after the first two is empty.
        tInvolvedObjectNames names{};
        names[0] = first;
        names[1] = second;
        o.SetConstructionNames(name, names);
    }
    tTempDirectory Dir;
    std::string File;
};

TEST_F(CliReports, ReportAsJsonFollowsTheSchema) {
    const tRun run = RunTool({"report", File, "S", "--json"});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_TRUE(tJsonChecker(run.out).Valid()) << run.out;
    // rfind with position 0 matches only at the start, so this checks that the output begins with
    // this exact header.
    EXPECT_EQ(run.out.rfind("{\n  \"object\": \"S\",\n  \"description\": "
                            "\"CONSTRUCTION:INTERSECTION_BY_LINE_LINE\",\n  \"texts\": [3400, 3401, 3402, "
                            "3403, 3404, 3405, 3406, 3410, 3411],\n  \"lines\": [\n",
                            0),
              0u)
        << run.out;
    EXPECT_NE(run.out.find("{\"kind\": \"text\", \"number\": 3400, \"text\": \"Es sollen zwei Geraden"),
              std::string::npos);
    EXPECT_NE(run.out.find("{\"kind\": \"formula\", \"text\": \"λ = 2.500\"}"), std::string::npos);
    // The report writes the intersection (5, 0, 0) back into slot 1, and the document ends with an
    // empty error list.
    EXPECT_NE(run.out.find("\"writeBack\": [{\"slot\": 1, \"value\": [5, 0, 0]}],\n  \"errors\": []\n}\n"),
              std::string::npos)
        << run.out;
}

TEST_F(CliReports, ReportAsLinesWithFractions) {
    const tRun plain = RunTool({"report", File, "d"});
    ASSERT_EQ(plain.status, kCliSuccess) << plain.err;
    EXPECT_EQ(plain.out.rfind("Es soll der Abstand zwischen zwei Punkten", 0), 0u);
    // 3, 4 and 0 are b minus a, giving the length 5.
    EXPECT_NE(plain.out.find("\nL = |(3.000 | 4.000 | 0.000)| = √(3.000² + 4.000² + 0.000²) = 5.000\n"),
              std::string::npos)
        << plain.out;
    const tRun fractions = RunTool({"report", File, "S", "--fractions"});
    // With --fractions λ = 2.5 is shown as the mixed fraction 2 1/2.
    EXPECT_NE(fractions.out.find("\nλ = 2 1/2\n"), std::string::npos) << fractions.out;
    const tRun json = RunTool({"report", File, "d", "--json", "--fractions"});
    EXPECT_NE(json.out.find("\"writeBack\": []"), std::string::npos)
        << "the distance between points writes nothing";
}

// Every construction has a report now; a free object (no construction) is what still has none.
TEST_F(CliReports, AnObjectWithoutRoutineGivesAnEmptyReport) {
    // Ebene has no construction, so its report has no texts and no lines, yet still succeeds.
    const tRun run = RunTool({"report", "example:EXAMPLE_LINE", "Ebene", "--json"});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_TRUE(tJsonChecker(run.out).Valid()) << run.out;
    EXPECT_NE(run.out.find("\"texts\": [],\n  \"lines\": []"), std::string::npos) << run.out;
    // As plain text the same report prints nothing at all.
    EXPECT_EQ(RunTool({"report", "example:EXAMPLE_LINE", "Ebene"}).out, "");
}

TEST_F(CliReports, TheIntersectionOfTwoPlanesPrintsItsLine) {
    const tRun run = RunTool({"report", "example:EXAMPLE_LINE", "Gerade"});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_EQ(run.out.rfind("Es sollen zwei Ebenen zum Schnitt gebracht werden", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("g: x⃗ = (9.453 | 7.163 | 7.872) + τ · (−5.284 | 1.173 | 2.630)\n"), std::string::npos)
        << run.out;
}

TEST_F(CliReports, FormsAsJson) {
    const tRun run = RunTool({"forms", File, "E"});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    EXPECT_TRUE(tJsonChecker(run.out).Valid()) << run.out;
    // The list starts with E's own category and its slots as stored, followed by the
    // point-and-two-vectors form, whose slots come out as NaN for this plane.
    EXPECT_EQ(run.out.rfind("[\n {\"label\": \"PLANE:COORDINATES\", \"category\": \"PLANE:COORDINATES\", "
                            "\"slots\": [[0, 0, 0], [0, 0, 0], [0, 0, 0], [4, 0, 0]]},\n {\"label\": "
                            "\"PLANE:POINT_VECTOR_VECTOR\", \"category\": \"PLANE:POINT_VECTOR_VECTOR\", "
                            "\"slots\": [[\"NaN\", \"NaN\", \"NaN\"]",
                            0),
              0u)
        << run.out;
    const tRun segment = RunTool({"forms", File, "g"});
    // g in point-point form: the second point is (0, 0, 0) + (2, 0, 0) = (2, 0, 0).
    EXPECT_NE(segment.out.find("{\"label\": \"LINE:POINT_POINT\", \"category\": \"LINE:POINT_POINT\", "
                               "\"slots\": [[0, 0, 0], [2, 0, 0]]}"),
              std::string::npos)
        << segment.out;
}

TEST_F(CliReports, ExitStatuses) {
    struct tCase {
        std::vector<std::string> Args;
        int Status;
    };
    const std::string missing = (Dir / "missing.kelvarion3d").string();
    // An unknown object name, a missing file or a point given to forms fail with 1; missing
    // OBJECT, an unknown option, an extra argument and any option to forms are usage errors.
    for (const tCase& c : std::vector<tCase>{{{"report", File, "S"}, kCliSuccess},
                                             {{"report", File, "nobody"}, kCliFailure},
                                             {{"report", missing, "S"}, kCliFailure},
                                             {{"report", File}, kCliUsage},
                                             {{"report", File, "S", "--pdf"}, kCliUsage},
                                             {{"report", File, "S", "T"}, kCliUsage},
                                             {{"report"}, kCliUsage},
                                             {{"forms", File, "E"}, kCliSuccess},
                                             {{"forms", File, "a"}, kCliFailure},
                                             {{"forms", File, "nobody"}, kCliFailure},
                                             {{"forms", missing, "E"}, kCliFailure},
                                             {{"forms", File}, kCliUsage},
                                             {{"forms", File, "E", "--json"}, kCliUsage}}) {
        const tRun run = RunTool(c.Args);
        EXPECT_EQ(run.status, c.Status) << testing::PrintToString(c.Args) << "\n" << run.err;
        // On any failure nothing goes to the normal stream and the message stream is not empty.
        if (c.Status != kCliSuccess) {
            EXPECT_TRUE(run.out.empty()) << testing::PrintToString(c.Args);
            EXPECT_FALSE(run.err.empty()) << testing::PrintToString(c.Args);
        }
        if (c.Status == kCliUsage) {
            EXPECT_NE(run.err.find("usage:"), std::string::npos);
        }
    }
}

TEST(CliExamples, WritesTheSixStreams) {
    tTempDirectory dir;
    // The target does not exist yet, nested two levels deep, so examples must create the whole
    // path.
    const auto target = dir.Path / "new" / "folder";
    const tRun run = RunTool({"examples", target.string()});
    ASSERT_EQ(run.status, kCliSuccess) << run.err;
    for (const auto& example : ExampleProjects()) {
        const auto bytes = ReadFileBytes(target / (std::string(example.ResourceName) + ".kelvarion3d"));
        // Each written file must hold exactly the embedded stream, byte for byte.
        EXPECT_EQ(bytes, std::vector<uint8_t>(example.Stream.begin(), example.Stream.end()))
            << example.ResourceName;
    }
    EXPECT_EQ(RunTool({"check", (target / "EXAMPLE_SOLARSYSTEM.kelvarion3d").string()}).out, "ok\n");
}

// The "dump" of a project without its version line, to compare what two files hold.
std::string DumpWithoutVersion(const std::string& file) {
    // The version line is removed from "\"version\"" up to its newline, leaving the rest of the
    // dump for comparison between a file and its conversion.
    std::string dump = RunTool({"dump", file}).out;
    const auto version = dump.find("\"version\"");
    if (version != std::string::npos) dump.erase(version, dump.find('\n', version) - version);
    return dump;
}

TEST(CliConvert, WritesACurrentProjectThatHoldsTheSame) {
    tTempDirectory dir;
    // An old project: the pyramid example in the "3.0" layout (no point width after the light attenuation).
    std::vector<uint8_t> old(EmbeddedExampleStream("EXAMPLE_PYRAMID").begin(),
                             EmbeddedExampleStream("EXAMPLE_PYRAMID").end());
    // Byte 4 holds the version digit of the stream; turning it to '3' and removing the four bytes
    // starting at offset 90 yields the older layout.
    ASSERT_EQ(old[4], '4');
    old[4] = '3';
    const size_t pointWidth = 4 + 6 + 4 * 16 + 4 + 12;
    old.erase(old.begin() + pointWidth, old.begin() + pointWidth + 4);
    const auto oldFile = (dir / "alt.kelvarion3d").string();
    WriteFileBytes(oldFile, old);

    for (const std::string& source : {std::string("example:EXAMPLE_PYRAMID"), oldFile}) {
        SCOPED_TRACE(source);
        // Both runs write the same target, so the second run also checks that convert overwrites
        // an existing file.
        const auto converted = (dir / "neu.kelvarion3d").string();
        const tRun run = RunTool({"convert", source, converted});
        ASSERT_EQ(run.status, kCliSuccess) << run.err;
        EXPECT_EQ(run.out, converted + "\n");
        // Whatever the source's version, the written file is current.
        EXPECT_NE(RunTool({"dump", converted}).out.find("\"version\": \"4.0\""), std::string::npos);
        // Everything as loaded, also the objects that were still gliding into place when it was written.
        EXPECT_EQ(DumpWithoutVersion(converted), DumpWithoutVersion(source));
    }
}

TEST(CliConvert, FailuresWriteNothing) {
    tTempDirectory dir;
    const auto out = (dir / "out.kelvarion3d").string();
    // A missing source fails before anything is saved, so no output file may appear.
    const tRun missing = RunTool({"convert", (dir / "fehlt.kelvarion3d").string(), out});
    EXPECT_EQ(missing.status, kCliFailure);
    EXPECT_NE(missing.err.find("fehlt.kelvarion3d"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    // Unlike examples, convert does not create folders, so a target in a folder that does not
    // exist must fail and be named in the message.
    const auto unreachable = (dir / "no" / "folder" / "out.kelvarion3d").string();
    const tRun unwritable = RunTool({"convert", "example:EXAMPLE_LINE", unreachable});
    EXPECT_EQ(unwritable.status, kCliFailure);
    EXPECT_NE(unwritable.err.find(unreachable), std::string::npos) << unwritable.err;
}

// figure: the pyramid as an SVG with its point names as text, in both views, and the failures.
TEST(CliFigure, WritesThePyramidWithItsPointNamesInBothViews) {
    tTempDirectory dir;
    for (const std::vector<std::string>& flags :
         {std::vector<std::string>{}, {"--schraegbild"}, {"--schraegbild", "--bw", "--paper"}, {"--no-axes"}}) {
        // Each flag set writes the same file again.
        const auto out = (dir / "pyramide.svg").string();
        std::vector<std::string> args{"figure", "example:EXAMPLE_PYRAMID", out};
        args.insert(args.end(), flags.begin(), flags.end());
        const tRun run = RunTool(args);
        ASSERT_EQ(run.status, kCliSuccess) << run.err;
        EXPECT_EQ(run.out, out + "\n");
        const std::vector<uint8_t> bytes = ReadFileBytes(out);
        const std::string svg(bytes.begin(), bytes.end());
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
        for (const char* name : {">Punkt (1)</text>", ">Punkt (2)</text>", "<title>Dreieck</title>"})
            EXPECT_NE(svg.find(name), std::string::npos) << name;
        // The paper group appears exactly when --paper is given, and the axes group exactly when
        // --no-axes is not.
        const bool paper = std::find(flags.begin(), flags.end(), "--paper") != flags.end();
        EXPECT_EQ(svg.find("id=\"k3d-paper\"") != std::string::npos, paper);
        const bool axes = std::find(flags.begin(), flags.end(), "--no-axes") == flags.end();
        EXPECT_EQ(svg.find("id=\"k3d-axes\"") != std::string::npos, axes);
    }
}

TEST(CliFigure, WrongUsageAndFailuresWriteNothing) {
    tTempDirectory dir;
    const auto out = (dir / "bild.svg").string();
    // A missing OUT, an extra positional argument and an unknown option are usage errors.
    for (const auto& args : std::vector<std::vector<std::string>>{{"figure"},
                                                                  {"figure", "example:EXAMPLE_LINE"},
                                                                  {"figure", "example:EXAMPLE_LINE", out, "x"},
                                                                  {"figure", "example:EXAMPLE_LINE", out, "--farbe"}}) {
        const tRun run = RunTool(args);
        EXPECT_EQ(run.status, kCliUsage) << args.size();
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
    }
    EXPECT_EQ(RunTool({"figure", (dir / "fehlt.kelvarion3d").string(), out}).status, kCliFailure);
    // The folder "no" does not exist, so saving fails and the message names the file.
    const tRun unwritable = RunTool({"figure", "example:EXAMPLE_LINE", (dir / "no" / "bild.svg").string()});
    EXPECT_EQ(unwritable.status, kCliFailure);
    EXPECT_NE(unwritable.err.find("bild.svg"), std::string::npos);
    // None of the failed runs may have left the output file behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
