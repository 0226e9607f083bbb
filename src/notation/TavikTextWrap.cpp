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

// Greedy: a word joins the line while the line stays inside the box. The line's width is estimated as the
// sum of its pieces' widths (each measured once); only near the edge of the box, where rounding and
// shaping could tip the decision, is the joined text measured as a whole.
void WrapHardLine(const tFontMetrics& metrics, const tNotationFont& font, const std::string& text,
                  int boxWidth, std::vector<tWrappedLine>& lines) {
    std::string line;
    int estimate = 0, pieces = 0;
    bool first = true; // the first line of the paragraph keeps its leading blanks
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t blanksStart = pos;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        const size_t wordStart = pos;
        while (pos < text.size() && text[pos] != ' ') ++pos;
        const std::string_view blanks(text.data() + blanksStart, wordStart - blanksStart);
        const std::string_view word(text.data() + wordStart, pos - wordStart);
        const int blanksWidth = blanks.empty() ? 0 : metrics.TextWidth(font, blanks);
        const int wordWidth = word.empty() ? 0 : metrics.TextWidth(font, word);
        if (line.empty()) {
            if (first) line.append(blanks);
            line.append(word);
            estimate = (first ? blanksWidth : 0) + wordWidth;
            pieces = 2;
            first = false;
            continue;
        }
        const int joined = estimate + blanksWidth + wordWidth;
        const int slack = 2 + pieces; // each piece may round by up to a pixel
        bool fits = word.empty() || joined <= boxWidth - slack;
        if (!fits && !word.empty() && joined <= boxWidth + slack) {
            std::string candidate = line;
            candidate.append(blanks);
            candidate.append(word);
            fits = metrics.TextWidth(font, candidate) <= boxWidth;
        }
        if (fits) {
            line.append(blanks);
            line.append(word);
            estimate = joined;
            pieces += 2;
        } else {
            lines.push_back({line, metrics.TextWidth(font, line)});
            line.assign(word);
            estimate = wordWidth;
            pieces = 1;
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
