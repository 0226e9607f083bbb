// Walking UTF-8 text by code points; malformed bytes count as one replacement character each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Each lead byte fixes the sequence length, its payload is then filled from the continuation
// bytes, and a bad sequence yields one replacement character before the walk moves on by a single
// byte.
template <class F> void ForEachCodePoint(std::string_view text, F&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Example: 0xC3 has top bits 110, so length 2, and 0xE2 gives 3; a continuation byte
        // (0x80–0xBF) or 0xF8–0xFF matches no pattern and gives 0.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // Keeps only the lead's payload bits; each continuation byte then shifts in six more.
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        // A sequence cut off by the end of the text counts as malformed.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Only one byte is skipped, so the bytes after a bad lead are each re-read as possible
        // leads and may each give their own replacement character.
        if (!valid) {
            visit(U'\uFFFD');
            ++i;
            continue;
        }
        visit(c);
        i += static_cast<size_t>(length);
    }
}

// Picks the encoding length by range. Example: 0xE9 is below 0x800, so it becomes 0xC0|3 = 0xC3,
// then 0x80|0x29 = 0xA9.
inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
