#include "game/fight_ui/IndicatorText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace game {

// Written each tick by every health label; fixed-precision to_chars gives
// printf's digits without its cost.
std::string number_text(double value) {
    const double tenths = std::round(value * 10.0);
    char text[400];
    const bool whole = std::fmod(tenths, 10.0) == 0.0;
    // "+ 0.0" turns a rounded "-0" into "0".
    const double shown = whole ? tenths / 10.0 + 0.0 : tenths / 10.0;
    const auto end =
        std::to_chars(text, text + sizeof text, shown, std::chars_format::fixed, whole ? 0 : 1);
    return std::string(text, end.ptr);
}

std::string money_text(int64_t money) {
    if (money < 1000) return std::to_string(money);
    if (money < 1000000) return std::to_string(money / 1000) + "K";
    if (money < 1000000000) return std::to_string(money / 1000000) + "M";
    return "Coems";
}

}  // namespace game
