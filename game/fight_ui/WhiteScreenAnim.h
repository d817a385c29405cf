#pragma once
// The HUD's white screen of the boss's rage. The boss raises
// rage_mod_white_screen_activate and never lowers it; this player plays
// "RageMod" and lowers it on the first tick that finds it raised while
// "RageMod" is not playing, so the flag stands for about one tick. It must
// come after the HUD's root in the tree: the HUD reads the flag first.
#include "engine/anim/AnimationPlayer.h"
#include "game/state/GeneralRef.h"

namespace game {

class WhiteScreenAnim final : public engine::AnimationPlayer {
    ENGINE_CLASS(WhiteScreenAnim, engine::AnimationPlayer)
public:
    static constexpr const char* kRageMod = "RageMod";

    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    GeneralRef general_;
};

}  // namespace game
