/*
 * Measures UTF-8 text by code point and makes hidden characters visible for messages. length and
 * offset_of only tell lead bytes from continuation bytes and validate nothing, so they accept
 * malformed text. escape_invisible needs the actual values, so it decodes strictly and treats
 * whatever fails as single raw bytes.
 */
#include "engine/render/Utf8.h"

#include <cstdio>

namespace engine::utf8 {

namespace {
// Continuation bytes are 10xxxxxx; everything else starts a code point.
bool starts_code_point(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}

// A whole code point starting at `i`, or nothing for a byte that starts none.
struct Decoded {
    char32_t code = 0;
    size_t bytes = 0;  // 0: not UTF-8
};

Decoded decode(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return {c, 1};
    // The lead byte's high bits give the sequence length; a stray continuation byte matches no
    // pattern and yields 0.
    const size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return {};
    // Keeps the lead byte's payload bits; each later byte adds six. D0 96 gives 0x10, then 0x10 <<
    // 6 | 0x16 = 0x416.
    char32_t code = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The shortest form only, and no surrogate halves or values past Unicode.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length: C0 80 decodes to 0, below the two-byte minimum of 0x80, so it
    // is refused.
    if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, n};
}

bool invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C ||
           c == 0x115F || c == 0x1160 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
           c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}
}  // namespace

std::string escape_invisible(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char buffer[16];
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode(text, i);
        if (d.bytes == 0) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += buffer;
            // Moves on by one byte only, so a valid character right after a bad byte is still
            // decoded.
            ++i;
            continue;
        }
        if (d.code == '\\' || d.code == '"') {
            out += '\\';
            out += char(d.code);
        } else if (d.code == '\t') {
            out += "\\t";
        } else if (d.code == '\r') {
            out += "\\r";
        } else if (d.code == '\n') {
            out += "\\n";
        } else if (invisible(d.code)) {
            std::snprintf(buffer, sizeof buffer, d.code < 0x80 ? "\\x%02X" : "\\u{%04X}",
                          unsigned(d.code));
            out += buffer;
        } else {
            out.append(text.substr(i, d.bytes));
        }
        i += d.bytes;
    }
    return out;
}

size_t length(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if (starts_code_point(c)) ++n;
    return n;
}

size_t offset_of(std::string_view text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!starts_code_point(text[i])) continue;
        // Tested before counting, so n = 0 gives the first code point's offset; in a two-byte
        // letter followed by "a", n = 1 gives 2.
        if (seen == n) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace engine::utf8
