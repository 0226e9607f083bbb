// Greedy word wrapping at blanks.
#include "TavikTextWrap.h"

#include "TavikUtf8.h"

namespace {

std::string ExpandTabs(std::string_view line) {
    std::string out;
    int column = 0;
    ForEachCodePoint(line, [&](char32_t c) {
        if (c == U'\t') {
            do {
                out += ' ';
                ++column;
            } while (column % 8 != 0);
            return;
        }
        AppendUtf8(out, c);
        ++column;
    });
    return out;
}

void WrapHardLine(const tFontMetrics& metrics, const tNotationFont& font, const std::string& text,
                  int boxWidth, std::vector<tWrappedLine>& lines) {
    std::string line;
    bool first = true; // the first line of the paragraph keeps its leading blanks
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t blanksStart = pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        const size_t wordStart = pos;
        while (pos < text.size() && text[pos] != ' ') ++pos;
        const std::string_view blanks(text.data() + blanksStart, wordStart - blanksStart);
        const std::string_view word(text.data() + wordStart, pos - wordStart);
        if (line.empty()) {
            if (first) line.append(blanks);
            line.append(word);
            first = false;
            continue;
        }
        std::string candidate = line;
        candidate.append(blanks);
        candidate.append(word);
        if (!word.empty() && metrics.TextWidth(font, candidate) > boxWidth) {
            lines.push_back({line, metrics.TextWidth(font, line)});
            line.assign(word);
        } else {
            line = std::move(candidate);
        }
    }
    lines.push_back({line, metrics.TextWidth(font, line)});
}

} // namespace

std::vector<tWrappedLine> WrapText(const tFontMetrics& metrics, const tNotationFont& font,
                                   std::string_view text, int boxWidth) {
    std::vector<tWrappedLine> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        const std::string_view hard =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        WrapHardLine(metrics, font, ExpandTabs(hard), boxWidth, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}
