#include "engine/render/Utf8.h"

namespace engine::utf8 {

namespace {
// Continuation bytes are 10xxxxxx; everything else starts a code point.
bool starts_code_point(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}
}  // namespace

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
        if (seen == n) return i;
        ++seen;
    }
    return text.size();
}

}  // namespace engine::utf8
