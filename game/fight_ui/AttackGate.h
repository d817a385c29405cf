#pragma once
// What both attack buttons ask before a blow: the combo lets the next step
// through and nothing holds the player or its Zezid.
namespace game {

class General;

bool attack_gate_open(const General& g);

}  // namespace game
