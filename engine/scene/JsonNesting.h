#pragma once
// A guard against JSON nested so deep that walking it recursively (building
// nodes, converting values) would overflow the stack: the text is measured
// before it is parsed.
#include <string>
#include <string_view>

namespace engine {

class JsonNesting final {
public:
    // Far above any file of ours (a scene nests a few dozen levels at most).
    static constexpr int kMaxDepth = 256;
    // Empty when `text` nests at most `max_depth` arrays and objects, else
    // where it goes deeper ("nested deeper than 256 levels at line 3").
    static std::string check(std::string_view text, int max_depth = kMaxDepth);
};

}  // namespace engine
