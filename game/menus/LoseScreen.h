#pragma once
// The screen after a lost fight: counts the death, breaks the win streak,
// shows the damage dealt, and the first touch leads back to the town.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class LoseScreen final : public engine::Node2D {
    ENGINE_CLASS(LoseScreen, engine::Node2D)
public:
    void ready() override;
    void input(const engine::InputEvent& event) override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
