#include "game/fight_ui/IndicatorText.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string number_text(double value) {
    const double tenths = std::round(value * 10.0);
    char text[64];
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(text, sizeof text, "%.0f", tenths / 10.0 + 0.0);
    else
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    return text;
}

std::string money_text(int64_t money) {
    if (money < 1000) return std::to_string(money);
    if (money < 1000000) return std::to_string(money / 1000) + "K";
    if (money < 1000000000) return std::to_string(money / 1000000) + "M";
    return "Coems";
}

}  // namespace game
