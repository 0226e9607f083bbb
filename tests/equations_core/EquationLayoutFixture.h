// Shared fixture of the pure equation-canvas tests: a canvas measuring with the deterministic metrics and
// printing into a layout the size of the equation image, and the texts it recorded.
#pragma once

#include "TavikCanvasEQNLayout.h"

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

struct tPrintedText {
    std::string Text;
    int X = 0, Y = 0; // top-left corner
    tFontKind Font = tFontKind::Normal;
    bool Italic = false;
    tCanvasColor Color = 0;
};

class CanvasFixture : public ::testing::Test {
  protected:
    void SetUp() override { canvas.SetActiveImage(layout); }
    // The texts recorded since the last Forget (or since the layout was emptied).
    std::vector<tPrintedText> Printed() const {
        std::vector<tPrintedText> texts;
        const auto items = layout.Items();
        for (size_t i = Since <= items.size() ? Since : 0; i < items.size(); ++i)
            if (items[i].Kind == tItemKind::Text)
                texts.push_back({std::string(layout.TextOf(items[i])), items[i].Left, items[i].Top,
                                 items[i].FontKind, items[i].Font.Italic, items[i].Color});
        return texts;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const tPrintedText& t : Printed()) texts.push_back(t.Text);
        return texts;
    }
    void Forget() { Since = layout.Items().size(); }
    // Lines recorded into the layout, as (x1, y1, x2, y2).
    std::vector<std::array<int, 4>> Lines() const {
        std::vector<std::array<int, 4>> lines;
        for (const tLayoutItem& item : layout.Items())
            if (item.Kind == tItemKind::Line) lines.push_back({item.Left, item.Top, item.Right, item.Bottom});
        return lines;
    }

    tFixedFontMetrics metrics;
    tNotationLayout layout{774, 93};
    tCanvasEQNLayout canvas{metrics};
    size_t Since = 0;
};
