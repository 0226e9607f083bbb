// Reading a notation layout as linear text, and the list of a report's lines.
//
// The linear text writes what the layout shows on one line: column vectors as "(2 | −1 | 3)", roots as
// "√(…)", stacked fractions as "(a)/(b)", numbers as fractions as "3/4" (mixed: "2 3/4"), matrices as
// "(a; b | c; d)" (cells of a row joined by "; ", rows by " | "), linear systems as "{row; row}", stacked
// rows that are no vector (corners of a triangle) joined by "; ", vector letters with the combining arrow
// (x⃗), indices and powers as sub- and superscripts where Unicode has them ("p⃗₁", "4²", otherwise "_(1,y)",
// "^(n)"), and the minus signs of formulas as "−". Paragraph text stays as written. Blanks are collapsed.
#pragma once

#include "TavikNotationLayout.h"

#include <string>
#include <vector>

// The whole layout: one report line per text line; a layout without report lines as one line.
std::string LinearText(const tNotationLayout& layout);
// One node of the layout and everything in it.
std::string LinearText(const tNotationLayout& layout, int node);

struct tReportLine {
    tLineKind Kind = tLineKind::None;
    std::vector<int> TextNumbers; // the report texts its paragraphs came from, in order
    std::string Text;             // its linear text
    int Top = 0, Bottom = 0;      // extent of what it draws
};
// The report's lines in order (lines without anything drawn are left out).
std::vector<tReportLine> ReportLines(const tNotationLayout& layout);

// "Text", "EQNSingle", "EQN" or "None".
const char* LineKindName(tLineKind kind);
