// A report canvas drawing into an 892-pixel-wide layout with the deterministic metrics (normal text 17
// pixels high, the 50-point bracket font 77), and helpers to find what it recorded.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikFontMetrics.h"
#include "TavikNotationLayout.h"
#include "TavikNotationReading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class ReportCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas.PlotNumbersAsFraction = false;
        canvas.SetActiveImage(image);
        canvas.ClearCanvas(kCanvasWhite);
    }

    std::vector<tLayoutItem> ItemsOf(tItemKind kind, size_t from = 0) const {
        std::vector<tLayoutItem> found;
        const auto items = image.Items();
        for (size_t i = from; i < items.size(); ++i)
            if (items[i].Kind == kind) found.push_back(items[i]);
        return found;
    }
    std::vector<tLayoutItem> Texts(size_t from = 0) const { return ItemsOf(tItemKind::Text, from); }
    std::string TextOf(const tLayoutItem& item) const { return std::string(image.TextOf(item)); }
    // The first text item that reads exactly `text`.
    tLayoutItem Text(std::string_view text) const {
        for (const tLayoutItem& item : image.Items())
            if (item.Kind == tItemKind::Text && image.TextOf(item) == text) return item;
        ADD_FAILURE() << "no text \"" << text << "\" recorded";
        return {};
    }
    // The first node of a kind, −1 when there is none.
    int NodeOf(tNodeKind kind) const {
        const auto nodes = image.Nodes();
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].Kind == kind) return static_cast<int>(i);
        return -1;
    }
    size_t ItemCount() const { return image.Items().size(); }

    tFixedFontMetrics metrics;
    tNotationLayout image{892, 8000};
    tCanvasReportProcedures canvas{metrics};
};
