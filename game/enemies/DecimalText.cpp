#include "game/enemies/DecimalText.h"

#include <cstdio>

namespace game {

std::string decimal_text(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A loss rounded away to nothing reads as 0, never as -0.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace game
