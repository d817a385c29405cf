#pragma once
// Zezid 10's bubble swelling in front of the player while its button is held
// for the charged shot. Let go early or broken by a hit (`bubble_ost_stop`),
// it bursts where it is; a completed hold lets its own animation end it.
#include "engine/render/Sprite.h"

namespace game {

class General;

class BubbleBulletStart final : public engine::Sprite {
    ENGINE_CLASS(BubbleBulletStart, engine::Sprite)
public:
    void ready() override;
    void physics_process(double delta) override;

private:
    General* g_ = nullptr;
    bool popped_ = false;
};

}  // namespace game
