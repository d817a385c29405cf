#pragma once
// How the HUD writes its numbers.
#include <cstdint>
#include <string>

namespace game {

// At most one decimal, none for a whole number: 74.5, 75.
std::string number_text(double value);
// Money in short form: 999, then whole thousands with "K", whole millions
// with "M", and "Coems" from a thousand million on.
std::string money_text(int64_t money);

}  // namespace game
