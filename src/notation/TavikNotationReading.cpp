// The linear reading of a notation layout.
#include "TavikNotationReading.h"

#include "TavikNotationSymbols.h"
#include "TavikUtf8.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Only blanks are removed; tabs and newlines stay.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void TrimTrailingBlanks(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Sub- or superscript form of a short text, empty when Unicode lacks one of its characters.
std::string ScriptForm(std::string_view text, bool super) {
    std::string out;
    for (const char c : text) {
        char32_t mapped = 0;
        // The superscript digits 1, 2 and 3 sit in the Latin-1 block, the others in the
        // superscript block; subscripts are all contiguous. So "12" as a power gives "¹²".
        if (c >= '0' && c <= '9') {
            if (!super)
                mapped = U'\u2080' + static_cast<char32_t>(c - '0');
            else if (c == '1')
                mapped = U'\u00B9';
            else if (c == '2' || c == '3')
                mapped = U'\u00B2' + static_cast<char32_t>(c - '2');
            else
                mapped = U'\u2070' + static_cast<char32_t>(c - '0');
        } else if (c == '+') {
            mapped = super ? U'\u207A' : U'\u208A';
        } else if (c == '-') {
            mapped = super ? U'\u207B' : U'\u208B';
        } else {
            // Any other character, a letter or an inner blank, makes the whole text unmappable,
            // and Script falls back to a mark.
            return {};
        }
        AppendUtf8(out, mapped);
    }
    return out;
}

std::string Script(std::string_view text, bool super) {
    text = Trim(text);
    if (text.empty()) return {};
    std::string mapped = ScriptForm(text, super);
    if (!mapped.empty()) return mapped;
    const std::string mark = super ? "^" : "_";
    // One character (not one byte) goes without brackets.
    int count = 0;
    ForEachCodePoint(text, [&](char32_t) { ++count; });
    // So "n" as an index gives "_n" and "n+1" gives "_(n+1)".
    if (count == 1) return mark + std::string(text);
    return mark + "(" + std::string(text) + ")";
}

std::string FormulaText(std::string_view text) {
    std::string out;
    // Only the ASCII hyphen is replaced, byte by byte; the bytes of multibyte UTF-8 characters
    // never equal '-', so those characters pass through.
    for (const char c : text) {
        if (c == '-')
            out += notation::kMinus;
        else
            out += c;
    }
    return out;
}

// Blanks collapsed, none just inside brackets, none at either end.
std::string Normalised(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A run of blanks, tabs and newlines becomes one blank, and leading blanks are dropped
        // because out is still empty.
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // "( a ; b )" becomes "( a; b)" in this pass and "(a; b)" after the second pass.
        if ((c == ')' || c == ']' || c == '}' || c == ';') && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    // Remove blanks directly after opening brackets.
    std::string result;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && !result.empty() &&
            (result.back() == '(' || result.back() == '[' || result.back() == '{'))
            continue;
        result += out[i];
    }
    // The first pass can leave a single trailing blank, which the trim removes.
    return std::string(Trim(result));
}

class tReader {
  public:
    explicit tReader(const tNotationLayout& layout) : Layout(layout) {
        const auto nodes = Layout.Nodes();
        Children.resize(nodes.size());
        // Children are listed in node index order, which is the order Range walks through them
        // alongside the items.
        for (size_t i = 0; i < nodes.size(); ++i) {
            const int parent = nodes[i].Parent;
            if (parent < 0)
                TopLevel.push_back(static_cast<int>(i));
            else
                Children[static_cast<size_t>(parent)].push_back(static_cast<int>(i));
        }
    }

    std::string Node(int index, bool formula) const {
        const tLayoutNode& node = Layout.Nodes()[static_cast<size_t>(index)];
        const std::vector<int>& kids = Children[static_cast<size_t>(index)];
        // ItemEndOf clamps the end, so a node still open reaches to the last recorded item.
        const uint32_t begin = node.ItemBegin, end = Layout.ItemEndOf(node);
        switch (node.Kind) {
        case tNodeKind::Paragraph: {
            std::string out;
            // Every text is joined with one blank and roles are ignored, so wrapped lines rejoin
            // as one sentence.
            for (uint32_t i = begin; i < end; ++i) {
                const tLayoutItem& item = Layout.Items()[i];
                if (item.Kind != tItemKind::Text) continue;
                if (!out.empty()) out += ' ';
                out += Layout.TextOf(item);
            }
            return out;
        }
        case tNodeKind::Line: {
            std::string margin;
            // Margin signs are put in front once; Range skips Margin items, so they are not read
            // twice.
            for (uint32_t i = begin; i < end; ++i) {
                const tLayoutItem& item = Layout.Items()[i];
                if (item.Kind == tItemKind::Text && item.Role == tTextRole::Margin)
                    margin += std::string(Layout.TextOf(item)) + " ";
            }
            return margin + Range(begin, end, kids, formula, node.Kind);
        }
        case tNodeKind::Fraction: {
            const int numerator = FindChild(kids, tNodeKind::Numerator);
            const int denominator = FindChild(kids, tNodeKind::Denominator);
            // When either part is missing, the break leads to the generic Range reading below.
            if (numerator < 0 || denominator < 0) break;
            return "(" + Normalised(Node(numerator, formula)) + ")/(" +
                   Normalised(Node(denominator, formula)) + ")";
        }
        case tNodeKind::NumberFraction: {
            std::vector<std::string_view> parts;
            for (uint32_t i = begin; i < end; ++i)
                if (Layout.Items()[i].Kind == tItemKind::Text)
                    parts.push_back(Trim(Layout.TextOf(Layout.Items()[i])));
            // Exactly two texts are expected, as StackedFraction records them; Trim drops their
            // trailing blanks, so -3 over 4 reads "−3/4".
            if (parts.size() != 2) break;
            return FormulaText(parts[0]) + "/" + FormulaText(parts[1]);
        }
        case tNodeKind::Root:
            return std::string(notation::kSquareRoot) + "(" +
                   Normalised(Range(begin, end, kids, formula, node.Kind)) + ")";
        case tNodeKind::Matrix:
        case tNodeKind::LinearSystem:
        case tNodeKind::ColumnVector:
            // A matrix made of Row children has no Cell, so it is read by Range with " | " between
            // rows.
            if (FindChild(kids, tNodeKind::Cell) >= 0) return Cells(node, kids, formula);
            break;
        default:
            break;
        }
        return Range(begin, end, kids, formula, node.Kind);
    }

    std::string Range(uint32_t begin, uint32_t end, const std::vector<int>& kids, bool formula,
                      tNodeKind parentKind) const {
        std::string out;
        size_t k = 0;
        bool lastWasRow = false;
        uint32_t i = begin;
        while (true) {
            // Before item i is read, every child starting at or before it is read whole and i
            // jumps past its items, so nested items are not read a second time.
            while (k < kids.size() && Layout.Nodes()[static_cast<size_t>(kids[k])].ItemBegin <= i) {
                const int child = kids[k++];
                const tLayoutNode& node = Layout.Nodes()[static_cast<size_t>(child)];
                const bool isRow = node.Kind == tNodeKind::Row;
                // Only adjacent rows get a separator, "; " inside a Stack and " | " elsewhere; any
                // other child between them resets this.
                if (isRow && lastWasRow) out += parentKind == tNodeKind::Stack ? "; " : " | ";
                // Paragraphs are read outside formula mode, so hyphens in prose stay hyphens.
                std::string text = Node(child, formula && node.Kind != tNodeKind::Paragraph);
                // A blank keeps a whole part apart from the fraction that follows it: "2" then 3/4
                // reads "2 3/4", not "23/4".
                if (node.Kind == tNodeKind::NumberFraction && !out.empty() && out.back() >= '0' &&
                    out.back() <= '9')
                    out += ' ';
                out += isRow ? Normalised(text) : text;
                lastWasRow = isRow;
                // max keeps i from moving back when a child ends before the current position.
                i = std::max(i, Layout.ItemEndOf(node));
            }
            if (i >= end) break;
            const tLayoutItem& item = Layout.Items()[i++];
            // Lines, boxes and number boxes add nothing to the reading, and Margin texts were
            // already placed by the Line case.
            if (item.Kind != tItemKind::Text || item.Role == tTextRole::Margin) continue;
            Item(item, formula, out);
        }
        return out;
    }

    std::vector<int> TopLevel;

  private:
    int FindChild(const std::vector<int>& kids, tNodeKind kind) const {
        for (const int k : kids)
            if (Layout.Nodes()[static_cast<size_t>(k)].Kind == kind) return k;
        return -1;
    }

    void Item(const tLayoutItem& item, bool formula, std::string& out) const {
        const std::string_view text = Layout.TextOf(item);
        switch (item.Role) {
        case tTextRole::Index:
        case tTextRole::Power:
            // Trailing blanks are cut so the script attaches to its base: "x " followed by the
            // index "1" gives "x₁".
            TrimTrailingBlanks(out);
            out += Script(text, item.Role == tTextRole::Power);
            return;
        case tTextRole::VectorLetter:
            out += text;
            out += notation::kVectorArrow;
            return;
        case tTextRole::Operator:
            // The padding may double blanks; the callers' Normalised collapses them.
            out += " " + std::string(Trim(text)) + " ";
            return;
        case tTextRole::SignedNumber: {
            const std::string_view t = Trim(text);
            // A leading sign is set apart like an operator: "+2.000" gives " + 2.000".
            if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
                out += " ";
                out += formula ? FormulaText(t.substr(0, 1)) : std::string(t.substr(0, 1));
                out += " ";
                out += formula ? FormulaText(t.substr(1)) : std::string(t.substr(1));
                return;
            }
            out += formula ? FormulaText(t) : std::string(t);
            return;
        }
        default: {
            // A lone sign between two elements reads like an operator.
            const std::string_view t = Trim(text);
            // Only a Plain text that is nothing but a sign is treated this way; the same sign with
            // other characters falls through to the loop below.
            if (formula && item.Role == tTextRole::Plain && (t == "-" || t == "+" || t == "=")) {
                out += " " + FormulaText(t) + " ";
                return;
            }
            if (!formula) {
                out += text;
                return;
            }
            // Equals signs stand between blanks however the text was spaced ("= 0", "²= ").
            for (const char c : FormulaText(text)) {
                if (c == '=')
                    out += " = ";
                else
                    out += c;
            }
            return;
        }
        }
    }

    // Cells by row and column: a matrix "(a; b | c; d)", a system "{… = …; … = …}", a column "(… | …)".
    std::string Cells(const tLayoutNode& node, const std::vector<int>& kids, bool formula) const {
        // The map orders cells by row, then column, so they come out row by row whatever order
        // they were recorded in; a repeated position keeps the later cell.
        std::map<std::pair<int, int>, std::string> cells;
        for (const int k : kids) {
            const tLayoutNode& cell = Layout.Nodes()[static_cast<size_t>(k)];
            if (cell.Kind == tNodeKind::Cell) cells[{cell.Row, cell.Column}] = Normalised(Node(k, formula));
        }
        const bool matrix = node.Kind == tNodeKind::Matrix, system = node.Kind == tNodeKind::LinearSystem;
        // A 2×2 matrix a b / c d reads "(a; b | c; d)", a system "{x = 1; y = 2}", and a column
        // vector "(a | b)".
        const std::string cellGap = matrix ? "; " : " ", rowGap = system ? "; " : " | ";
        std::string out = system ? "{" : "(";
        int row = -1;
        for (const auto& [position, text] : cells) {
            if (position.first != row) {
                if (row != -1) out += rowGap;
                row = position.first;
            } else {
                out += cellGap;
            }
            out += text;
        }
        return out + (system ? "}" : ")");
    }

    const tNotationLayout& Layout;
    std::vector<std::vector<int>> Children;
};

} // namespace

std::string LinearText(const tNotationLayout& layout, int node) {
    // An index outside the nodes gives an empty text.
    if (node < 0 || node >= static_cast<int>(layout.Nodes().size())) return {};
    const tReader reader(layout);
    // Every node except a paragraph is read in formula mode.
    return Normalised(
        reader.Node(node, layout.Nodes()[static_cast<size_t>(node)].Kind != tNodeKind::Paragraph));
}

std::string LinearText(const tNotationLayout& layout) {
    const tReader reader(layout);
    const bool hasLines = std::any_of(reader.TopLevel.begin(), reader.TopLevel.end(), [&](int n) {
        return layout.Nodes()[static_cast<size_t>(n)].Kind == tNodeKind::Line;
    });
    // Without report lines, the whole layout is read as one range. With lines, only the items
    // inside Line nodes are read, one line per row of text.
    if (!hasLines)
        return Normalised(reader.Range(0, static_cast<uint32_t>(layout.Items().size()), reader.TopLevel, true,
                                       tNodeKind::Group));
    std::string out;
    for (const tReportLine& line : ReportLines(layout)) {
        if (!out.empty()) out += '\n';
        out += line.Text;
    }
    return out;
}

std::vector<tReportLine> ReportLines(const tNotationLayout& layout) {
    const tReader reader(layout);
    std::vector<tReportLine> lines;
    const auto nodes = layout.Nodes();
    for (const int n : reader.TopLevel) {
        const tLayoutNode& node = nodes[static_cast<size_t>(n)];
        if (node.Kind != tNodeKind::Line) continue;
        const uint32_t end = layout.ItemEndOf(node);
        // A line that holds no item is left out.
        if (node.ItemBegin >= end) continue;
        tReportLine line;
        line.Kind = node.LineKind;
        line.Text = Normalised(reader.Node(n, true));
        line.Top = layout.Items()[node.ItemBegin].Top;
        line.Bottom = layout.Items()[node.ItemBegin].Bottom;
        for (uint32_t i = node.ItemBegin; i < end; ++i) {
            const tLayoutItem& item = layout.Items()[i];
            // Both Top and Bottom take part in min and max, because a line item may run upward,
            // with Bottom above Top.
            line.Top = std::min({line.Top, item.Top, item.Bottom});
            line.Bottom = std::max({line.Bottom, item.Top, item.Bottom});
        }
        // Nodes after the line that start before its end were opened inside it; each paragraph
        // among them with a non-zero Number adds that report text.
        for (size_t m = static_cast<size_t>(n) + 1; m < nodes.size() && nodes[m].ItemBegin < end; ++m)
            if (nodes[m].Kind == tNodeKind::Paragraph && nodes[m].Number != 0)
                line.TextNumbers.push_back(nodes[m].Number);
        lines.push_back(std::move(line));
    }
    return lines;
}

const char* LineKindName(tLineKind kind) {
    switch (kind) {
    case tLineKind::Text:
        return "Text";
    case tLineKind::EQNSingle:
        return "EQNSingle";
    case tLineKind::EQN:
        return "EQN";
    case tLineKind::None:
        break;
    }
    // Any other value also reads "None".
    return "None";
}
