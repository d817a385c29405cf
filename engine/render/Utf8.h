#pragma once
// Counting UTF-8 text by code point: a Cyrillic letter is one character, not two bytes.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

size_t length(std::string_view text);
// The byte offset where code point `n` starts (the text's size when n reaches past the end).
size_t offset_of(std::string_view text, size_t n);
inline std::string_view prefix(std::string_view text, size_t n) {
    return text.substr(0, offset_of(text, n));
}

}  // namespace engine::utf8
