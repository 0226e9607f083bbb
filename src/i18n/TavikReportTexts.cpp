// The numbered report sentences: the shared words, the joined table of all families and the lookup.
#include "TavikReportTexts.h"

#include "TavikReportTextParts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// clang-format off
constexpr std::array kTexts = std::to_array<tReportText>({
    // Words shared by every report.
    {1, "Keine Rechnung darstellbar."},
    {2, "mit"},
    {3, "und"},
    {4, "folgt"},
});
// clang-format on

} // namespace

std::span<const tReportText> ReportTextsShared() {
    return kTexts;
}

std::span<const tReportText> ReportTexts() {
    // Joined once; the parts are sorted and their blocks follow each other, so one stable sort keeps a
    // duplicate number visible to the table's tests instead of hiding it.
    static const std::vector<tReportText> joined = [] {
        std::vector<tReportText> all;
        for (const auto part : {ReportTextsShared(), ReportTextsConstructions(), ReportTextsMappings(),
                                ReportTextsIntersections(), ReportTextsDistances(), ReportTextsAngles()})
            all.insert(all.end(), part.begin(), part.end());
        std::stable_sort(all.begin(), all.end(),
                         [](const tReportText& a, const tReportText& b) { return a.number < b.number; });
        return all;
    }();
    return joined;
}

namespace {

constexpr std::size_t kMaxReportTextCharacters = 255;

// Cuts a UTF-8 text after its n-th character, so no character is split.
std::string CutAfterCharacters(const char* text, std::size_t n) {
    std::string s(text);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(s[i]) & 0xC0u) != 0x80u;
        if (startsCharacter && characters++ == n) {
            s.resize(i);
            break;
        }
    }
    return s;
}

} // namespace

std::string LookUpReportText(std::span<const tReportText> texts, int stringID) {
    const auto it = std::lower_bound(texts.begin(), texts.end(), stringID,
                                     [](const tReportText& entry, int id) { return entry.number < id; });
    if (it != texts.end() && it->number == stringID && it->text[0] != '\0')
        return CutAfterCharacters(it->text, kMaxReportTextCharacters);
    return "Error translating ID " + std::to_string(stringID);
}
