#pragma once
// The item in the player's hand: its child sprite `Item` shows the held
// item's icon. Whether the hand is seen at all is the body animations' call
// (their "WITH" and "BEZ" variants).
#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace engine {
class Sprite;
}

namespace game {

class General;

class ItemInArm final : public engine::Node2D {
    ENGINE_CLASS(ItemInArm, engine::Node2D)
public:
    void ready() override;
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    const General* g_ = nullptr;
    engine::Sprite* item_ = nullptr;
};

}  // namespace game
