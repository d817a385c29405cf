#pragma once
// The training arena's root. As it enters it starts a fight track, publishes
// the player's four bounds from its markers under YSorting and empties the
// player's hand; no food is used, health stays, the dummy is not stunned and
// the enemies' bounds keep the last fight arena's.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class TrainingArena final : public engine::Node2D {
    ENGINE_CLASS(TrainingArena, engine::Node2D)
public:
    void ready() override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
