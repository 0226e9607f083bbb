// Qt's font metrics behind the notation's metrics interface, one QFontMetrics per font kept.
#include "TavikQtFontMetrics.h"

#include "TavikNotationFonts.h"

#include <QString>

tQtFontMetrics::tQtFontMetrics() {
    NotationFontFamilies();
}

tQtFontMetrics::~tQtFontMetrics() = default;

namespace {
// Beyond this many remembered widths per font the memory is given back (numbers typed while dragging would
// otherwise pile up for the whole session).
constexpr size_t kMaxRememberedWidths = 4096;
} // namespace

tQtFontMetrics::tFontEntry& tQtFontMetrics::EntryOf(const tNotationFont& font) const {
    for (tFontEntry& entry : Cache)
        if (entry.Font == font) return entry;
    Cache.push_back({font, std::make_unique<QFontMetrics>(NotationQFont(font)), {}});
    return Cache.back();
}

int tQtFontMetrics::TextWidth(const tNotationFont& font, std::string_view text) const {
    if (text.empty()) return 0;
    tFontEntry& entry = EntryOf(font);
    const std::string key(text);
    if (const auto found = entry.Widths.find(key); found != entry.Widths.end()) return found->second;
    if (entry.Widths.size() >= kMaxRememberedWidths) entry.Widths.clear();
    const int width =
        entry.Metrics->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    entry.Widths.emplace(key, width);
    return width;
}

int tQtFontMetrics::TextHeight(const tNotationFont& font) const {
    return EntryOf(font).Metrics->height();
}

int tQtFontMetrics::Ascent(const tNotationFont& font) const {
    return EntryOf(font).Metrics->ascent();
}
