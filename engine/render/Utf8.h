#pragma once
// Counting UTF-8 text by code point: a Cyrillic letter is one character, not two bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

size_t length(std::string_view text);
// The byte offset where code point `n` starts (the text's size when n reaches past the end).
size_t offset_of(std::string_view text, size_t n);
inline std::string_view prefix(std::string_view text, size_t n) {
    return text.substr(0, offset_of(text, n));
}

// The text for a message that shows it in quotes: characters that print as
// nothing or look like a space (control characters, a byte-order mark,
// zero-width and non-breaking spaces) and bytes that are not UTF-8 become
// escapes (\t, \x01, \u{FEFF}); a backslash and a double quote are escaped too.
std::string escape_invisible(std::string_view text);

}  // namespace engine::utf8
