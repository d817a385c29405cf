#pragma once
// The tea's refill of spent nails. Shots spend the first ready place, so the
// spent places run from the front; the tea gives back the last `count` of that
// run, or all of it when fewer are spent.
#include <cstdint>
#include <vector>

namespace game {

void tea_refill(std::vector<int64_t>& nail_count, int64_t count);

}  // namespace game
