/*
 * Runs a button's tick in a fixed order: playback speed, the derived class's rules, then the
 * picture. Readiness is read from the name of the playing animation, so no separate timer is kept.
 */
#include "game/fight_ui/FightButton.h"

#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<FightButton, engine::AnimationPlayer> kCooldown{"Graphic/AnimationPlayer"};
}  // namespace

ENGINE_REGISTER(FightButton) {}

void FightButton::physics_process(double) {
    General* g = general();
    if (!g) return;
    if (auto* player = cooldown()) player->speed_scale = g->player_block_all ? 0.0 : 1.0;
    tick(*g);
    // Comes last so that a pressed look changed by tick() shows in the same tick.
    place_graphic();
}

engine::AnimationPlayer* FightButton::cooldown() const {
    return cooldown_.at(this, kCooldown.path());
}

std::string FightButton::cooldown_name() const {
    auto* player = cooldown();
    // A missing animation player gives an empty name, which cooldown_idle() counts as ready.
    return player ? player->current_animation() : std::string();
}

bool FightButton::cooldown_idle() const {
    const std::string name = cooldown_name();
    return name.empty() || name == kIdle;
}

void FightButton::play_cooldown(const std::string& name) const {
    if (auto* player = cooldown()) player->play(name);
}

}  // namespace game
