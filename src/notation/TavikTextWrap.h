// Word wrapping of paragraph text into a box of given width, measured with the notation's font metrics.
#pragma once

#include "TavikFontMetrics.h"

#include <string>
#include <string_view>
#include <vector>

struct tWrappedLine {
    std::string Text;
    int Width = 0;
};

// Breaks `text` at blanks into lines no wider than `boxWidth` where the words allow it; a word wider than
// the box stands alone on its line. Line breaks in the text ("\n", "\r\n" or "\r") start a new line, tabs
// are expanded to the next multiple of eight characters, and the blanks at a break belong to neither line.
// Leading blanks of the text and trailing blanks of its last line are kept. An empty text gives no line.
std::vector<tWrappedLine> WrapText(const tFontMetrics& metrics, const tNotationFont& font,
                                   std::string_view text, int boxWidth);
