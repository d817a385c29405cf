#pragma once
// An amount of damage as the hit tables write it. A whole amount divides as a
// whole number, truncating (3 halved is 1); a real one divides exactly.
#include <cstdint>

namespace game {

struct Amount {
    double value = 0;
    bool whole = true;

    double divided_by(int64_t divisor) const {
        if (!whole) return value / double(divisor);
        return double(int64_t(value) / divisor);
    }
};

constexpr Amount whole(int64_t value) {
    return Amount{double(value), true};
}
constexpr Amount real(double value) {
    return Amount{value, false};
}

}  // namespace game
