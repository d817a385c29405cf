#pragma once
// The root of a fight arena (the regular enemy's, the bully's, the boss's).
// As it enters it turns the equipped foods into fight boosts, sets the
// player's health, starts a fight track, stuns the enemy for a second (the
// scene change's reset cuts that short), publishes the six bounds from its
// markers under YSorting and empties the player's hand.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class FightArena final : public engine::Node2D {
    ENGINE_CLASS(FightArena, engine::Node2D)
public:
    // The health boost is added on top of the health the player brings,
    // instead of setting the maximum to truly_hp_max plus the boost.
    bool adds_health = false;
    // The night boss's arena: its rage boosts start at 0 and night falls.
    bool night_boss = false;

    void ready() override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
