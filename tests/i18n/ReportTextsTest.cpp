// The numbered report texts: present and missing numbers, the 255-character cut, the table's shape.
#include "TavikLanguages.h"
#include "TavikReportTextParts.h"
#include "TavikReportTexts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Unlike the group lookups, GetString answers the same German sentences whatever language is set,
// French included.
TEST(ReportTexts, QuotedTextsArePresentInEveryLanguage) {
    tLanguage language;
    for (const char* lang : {"GERMAN", "ENGLISH", "FRENCH"}) {
        language.SetLanguage(lang);
        EXPECT_EQ(language.GetString(1), "Keine Rechnung darstellbar.") << lang;
        EXPECT_EQ(language.GetString(4), "folgt");
        EXPECT_EQ(
            language.GetString(3410),
            "Die Umformung zeigt, dass das LGS eine eindeutige Lösung besitzt. Das bedeutet, dass sich die "
            "Geraden in einem gemeinsamen Punkt schneiden. Es ergibt sich somit für die Skalare:");
        EXPECT_EQ(language.GetString(5001),
                  "Den gesuchten Abstand erhält man durch die nachstehende Rechnung:");
        EXPECT_EQ(language.GetString(7202),
                  "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:");
        EXPECT_EQ(language.GetString(4501), "Bzw. in der Koordinatendarstellung:");
    }
}

// The cases cover a number below the first block (999), zero, a negative number, gaps inside a
// block (1001, 1006), a number past the last block (8603) and unused hundreds (6100, 9000). The
// number is embedded with to_string, so -1 gives "Error translating ID -1".
TEST(ReportTexts, NumbersWithoutTextAnswerTheErrorText) {
    tLanguage language;
    for (const int id : {999, 0, -1, 1001, 1006, 8603, 9000, 6100}) {
        EXPECT_EQ(language.GetString(id), "Error translating ID " + std::to_string(id));
    }
}

// The numbers the report string table may hold; a typo in a number lands outside them.
const std::vector<std::pair<int, int>> kValidRanges = {
    {1, 4},       {1000, 1000}, {1002, 1005}, {1007, 1019}, {1100, 1101}, {1200, 1202}, {1300, 1302},
    {1400, 1413}, {1500, 1506}, {1600, 1609}, {1700, 1711}, {1800, 1801}, {1900, 1903}, {2100, 2113},
    {2200, 2201}, {2300, 2301}, {2400, 2401}, {2500, 2501}, {2600, 2601}, {2700, 2714}, {2800, 2816},
    {2900, 2908}, {3000, 3043}, {3100, 3157}, {3200, 3272}, {3300, 3377}, {3400, 3411}, {3500, 3513},
    {3600, 3616}, {3700, 3708}, {3800, 3808}, {4000, 4013}, {4100, 4120}, {4200, 4210}, {4300, 4310},
    {4500, 4523}, {4600, 4609}, {4700, 4715}, {4800, 4801}, {4900, 4901}, {5000, 5001}, {5100, 5103},
    {5200, 5205}, {5300, 5305}, {5400, 5401}, {5500, 5504}, {5600, 5618}, {5700, 5730}, {5800, 5809},
    {5900, 5903}, {6000, 6019}, {6200, 6218}, {6300, 6305}, {6400, 6429}, {6500, 6509}, {6600, 6605},
    {6700, 6709}, {6800, 6801}, {6900, 6903}, {7000, 7019}, {7100, 7100}, {7200, 7202}, {7300, 7302},
    {7400, 7402}, {7500, 7503}, {7600, 7602}, {7700, 7702}, {7800, 7802}, {7900, 7903}, {8000, 8002},
    {8100, 8102}, {8200, 8203}, {8300, 8302}, {8400, 8403}, {8500, 8503}, {8600, 8602}};

// The count skips UTF-8 continuation bytes, the ones whose top two bits are 10, so a character
// stored in two bytes counts once. This matches the 255-character limit, which is measured in
// characters and not bytes.
std::size_t Utf8Characters(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return n;
}

// The range table is checked first, since a slip in it would silently widen or narrow the allowed
// numbers. {1, 4} adds 4 and {1000, 1000} adds 1, and all blocks together must add up to 836.
TEST(ReportTexts, TableIsSortedWithinTheValidNumbersAndShortEnough) {
    int valid = 0;
    for (const auto& [lo, hi] : kValidRanges) valid += hi - lo + 1;
    ASSERT_EQ(valid, 836);
    // previous starts at 0, so an entry numbered 0 or below fails the strictly increasing check as
    // well.
    int previous = 0;
    for (const tReportText& entry : ReportTexts()) {
        EXPECT_GT(entry.number, previous) << "sorted, each number once";
        previous = entry.number;
        bool inRange = false;
        for (const auto& [lo, hi] : kValidRanges) inRange |= lo <= entry.number && entry.number <= hi;
        EXPECT_TRUE(inRange) << entry.number;
        EXPECT_FALSE(std::string(entry.text).empty()) << entry.number;
        EXPECT_LE(Utf8Characters(entry.text), 255u) << entry.number;
    }
}

// Each family's span must be sorted and lie within its own block of numbers. previous starts at
// First minus 1, so an entry below the block fails the greater-than check, and one above it fails
// the Last check.
TEST(ReportTexts, EachFamilyKeepsItsSentencesInItsOwnBlocks) {
    struct tPart {
        const char* Family;
        std::span<const tReportText> Texts;
        int First, Last;
    };
    size_t total = 0;
    for (const tPart& part : {tPart{"shared", ReportTextsShared(), 1, 4},
                              tPart{"constructions", ReportTextsConstructions(), 1000, 2699},
                              tPart{"mappings", ReportTextsMappings(), 2700, 3399},
                              tPart{"intersections", ReportTextsIntersections(), 3400, 4799},
                              tPart{"distances", ReportTextsDistances(), 4800, 7099},
                              tPart{"angles", ReportTextsAngles(), 7100, 8699}}) {
        int previous = part.First - 1;
        for (const tReportText& entry : part.Texts) {
            EXPECT_GT(entry.number, previous) << part.Family << ": sorted, each number once";
            EXPECT_LE(entry.number, part.Last) << part.Family;
            previous = entry.number;
        }
        total += part.Texts.size();
    }
    // Only the sizes are compared, so the joined table must hold as many entries as all six parts
    // together, with none dropped or added.
    EXPECT_EQ(ReportTexts().size(), total) << "the joined table holds every part's sentences";
}

// LookUpReportText counts characters, not bytes. 254 letters plus one two-byte character make
// exactly 255, so that character is kept and the two after it are dropped. The 255-letter text
// comes back whole, so the limit is inclusive.
TEST(ReportTexts, LookUpCutsAfterTheTwoHundredFiftyFifthCharacter) {
    // 254 plain letters, then multi-byte characters across the cut: the cut falls between characters.
    const std::string longText = std::string(254, 'a') + "äöü";
    const std::string exact = std::string(255, 'b');
    // The table holds pointers into longText and exact, which stay alive until the end of the
    // test.
    const tReportText table[] = {{5, ""}, {7, longText.c_str()}, {9, exact.c_str()}, {11, "kurz"}};
    EXPECT_EQ(LookUpReportText(table, 7), std::string(254, 'a') + "ä");
    EXPECT_EQ(LookUpReportText(table, 9), exact);
    EXPECT_EQ(LookUpReportText(table, 11), "kurz");
    EXPECT_EQ(LookUpReportText(table, 5), "Error translating ID 5") << "an empty entry counts as missing";
    // A number between two entries, a number past the last one and an empty table all give the
    // same error text.
    EXPECT_EQ(LookUpReportText(table, 8), "Error translating ID 8");
    EXPECT_EQ(LookUpReportText(table, 12), "Error translating ID 12");
    EXPECT_EQ(LookUpReportText({}, 1), "Error translating ID 1");
}

} // namespace
