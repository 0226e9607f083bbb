// Conversion between the program's UTF-8 strings and the UTF-16 code units of project files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Code units that do not form valid UTF-16 (unpaired surrogates) become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Bytes that do not form valid UTF-8 become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
