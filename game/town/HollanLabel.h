#pragma once
// One of the wanderer's lines, floating over the player: it shows its text as
// it enters, keeps above the player's head, and its scene fades and frees it.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class HollanLabel final : public engine::Node2D {
    ENGINE_CLASS(HollanLabel, engine::Node2D)
public:
    std::string label_text;

    void ready() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
