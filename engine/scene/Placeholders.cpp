/*
 * Finds "{key}" marks by plain scanning, with no escape for a literal brace; whole_placeholder
 * recognises a text that is one mark, fill_placeholders replaces marks inside longer text.
 */
#include "engine/scene/Placeholders.h"

namespace engine {

std::string whole_placeholder(const std::string& text) {
    if (text.size() < 3 || text.front() != '{' || text.back() != '}') return "";
    // A brace before the last character rules the text out: "{a}{b}" gives empty.
    if (text.find_first_of("{}", 1) != text.size() - 1) return "";
    return text.substr(1, text.size() - 2);
}

std::string fill_placeholders(
    const std::string& text,
    const std::function<std::optional<std::string>(const std::string& key)>& text_of) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) break;
        const auto answer = text_of(text.substr(open + 1, close - open - 1));
        out +=
            text.substr(at, open - at) + (answer ? *answer : text.substr(open, close + 1 - open));
        // Scanning resumes after the mark, so braces within an answer are not filled again.
        at = close + 1;
    }
    return out + text.substr(at < text.size() ? at : text.size());
}

}  // namespace engine
