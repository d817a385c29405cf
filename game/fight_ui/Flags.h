#pragma once
// Reads a gate that lists the flags which must all be down.
#include <algorithm>
#include <initializer_list>

namespace game {

inline bool none_of(std::initializer_list<bool> flags) {
    return std::none_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

}  // namespace game
