#pragma once
// A touch button with a cooldown: the animation player `Graphic/AnimationPlayer`
// plays a named cooldown, and the button is ready while it does not. The
// cooldown stands still while the player is frozen (`player_block_all`), so
// it never runs out during an enemy's combo or a cutscene.
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "game/fight_ui/HudButton.h"
#include "game/state/KeptNode.h"

namespace game {

class FightButton : public HudButton {
    ENGINE_CLASS(FightButton, HudButton)
public:
    static constexpr const char* kIdle = "Idle";

    // Cooldown speed, then the button's own rules, then the pressed look.
    void physics_process(double delta) override;

    engine::AnimationPlayer* cooldown() const;
    // The cooldown animation that plays; empty when none does.
    std::string cooldown_name() const;
    // Nothing or "Idle" plays.
    bool cooldown_idle() const;

protected:
    virtual void tick(General& /*g*/) {}
    // Runs on when it already plays; replaces another animation.
    void play_cooldown(const std::string& name) const;

private:
    // Found on first use and kept: several look-ups a tick read it.
    KeptNode<engine::AnimationPlayer> cooldown_;
};

}  // namespace game
