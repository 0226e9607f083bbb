// Text widths and heights of the notation measured with Qt's metrics of the pinned fonts.
#pragma once

#include "TavikFontMetrics.h"

#include <QFontMetrics>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class tQtFontMetrics final : public tFontMetrics {
  public:
    tQtFontMetrics();
    ~tQtFontMetrics() override;
    int TextWidth(const tNotationFont& font, std::string_view text) const override;
    int TextHeight(const tNotationFont& font) const override;
    // Distance from a text's top to its baseline.
    int Ascent(const tNotationFont& font) const;

  private:
    struct tFontEntry {
        tNotationFont Font;
        std::unique_ptr<QFontMetrics> Metrics;
        // Widths of texts measured before: reports and the equation panel measure the same signs, numbers
        // and words again and again, and shaping a text is what measuring costs.
        std::unordered_map<std::string, int> Widths;
    };
    tFontEntry& EntryOf(const tNotationFont& font) const;
    // A handful of fonts per layout: a short list searched linearly beats a map.
    mutable std::vector<tFontEntry> Cache;
};
