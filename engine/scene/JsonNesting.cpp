/*
 * Scans the text once, without recursion, tracking bracket depth, line number and whether it is
 * inside a string.
 */
#include "engine/scene/JsonNesting.h"

namespace engine {

std::string JsonNesting::check(std::string_view text, int max_depth) {
    int depth = 0;
    int line = 1;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (c == '\n') ++line;
        if (in_string) {
            // Brackets in strings do not count, and an escaped quote must not end the string: in
            // "\"[" the bracket is still text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth)
                return "nested deeper than " + std::to_string(max_depth) + " levels at line " +
                       std::to_string(line);
        } else if (c == ']' || c == '}') {
            // Mismatched brackets are not reported here; that is left to the parser.
            --depth;
        }
    }
    return {};
}

}  // namespace engine
