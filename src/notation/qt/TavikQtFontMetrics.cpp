// Qt's font metrics behind the notation's metrics interface, one QFontMetrics per font kept.
#include "TavikQtFontMetrics.h"

#include "TavikNotationFonts.h"

#include <QString>

tQtFontMetrics::tQtFontMetrics() {
    NotationFontFamilies();
}

tQtFontMetrics::~tQtFontMetrics() = default;

const QFontMetrics& tQtFontMetrics::MetricsOf(const tNotationFont& font) const {
    for (const auto& [key, metrics] : Cache)
        if (key == font) return *metrics;
    Cache.emplace_back(font, std::make_unique<QFontMetrics>(NotationQFont(font)));
    return *Cache.back().second;
}

int tQtFontMetrics::TextWidth(const tNotationFont& font, std::string_view text) const {
    if (text.empty()) return 0;
    return MetricsOf(font).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int tQtFontMetrics::TextHeight(const tNotationFont& font) const {
    return MetricsOf(font).height();
}

int tQtFontMetrics::Ascent(const tNotationFont& font) const {
    return MetricsOf(font).ascent();
}
