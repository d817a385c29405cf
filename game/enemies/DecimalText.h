#pragma once
// How the enemy side writes a number it shows (a damage number, the training
// total): at most six decimals, trailing zeros dropped, no point when whole.
#include <string>

namespace game {

std::string decimal_text(double value);

}  // namespace game
