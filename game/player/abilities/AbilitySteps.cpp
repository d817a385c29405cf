/*
 * Gives ability handlers one place to reach the player's animation players and to spawn scenes.
 * Sounds and body animations pass through one null-tolerant helper, while a spawn goes through
 * instantiate, configure and placement in that order.
 */
#include "game/player/abilities/AbilitySteps.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Node2D.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/player/effects/PlaceAt.h"
#include "game/state/General.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kEffectSound{"AUDIO_EFFECT_STANDS"};
const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kAttackSound{"ATTACK_SOUND"};

// A missing player node makes the call do nothing, so a scene may lack a sound player.
void play(engine::AnimationPlayer* player, const std::string& name) {
    if (player) player->play(name);
}

}  // namespace

// Dereferences without a check: call it only while a General exists.
General& general_of(GGPlayer& player) {
    return *General::find(player);
}

void play_effect_sound(GGPlayer& player, const std::string& name) {
    play(kEffectSound.in(player), name);
}

void play_attack_sound(GGPlayer& player, const std::string& name) {
    play(kAttackSound.in(player), name);
}

void play_body(GGPlayer& player, const std::string& name) {
    play(player.body_animations(), name);
}

engine::Node2D* spawn_beside_player(GGPlayer& player, const engine::SceneId& scene, engine::Vec2 at,
                                    const std::function<void(engine::Node&)>& configure) {
    engine::Node* holder = player.parent();
    // Without a parent nothing is instantiated, and the result is null.
    auto made = holder ? engine::SceneLibrary::instantiate(scene.path) : nullptr;
    if (!made) return nullptr;
    if (configure) configure(*made);
    // Ownership passes to the placement call; the returned pointer is only borrowed.
    return engine::node_cast<engine::Node2D>(add_at(*holder, std::move(made), at));
}

}  // namespace game
