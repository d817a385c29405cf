#pragma once
// The arena's player of keyed moves (YSorting/FightAnimations): track 0 of each
// animation moves the enemy, its keys rewritten by the enemy before it plays.
// Method tracks of the animations call `linear` and `cubic` to change how the
// move eases from there on.
#include "engine/anim/AnimationPlayer.h"

namespace game {

class FightAnimations final : public engine::AnimationPlayer {
    ENGINE_CLASS(FightAnimations, engine::AnimationPlayer)
public:
    void linear();
    void cubic();

private:
    void set_interpolation(engine::AnimationTrack::Interpolation how);
};

}  // namespace game
