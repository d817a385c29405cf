#pragma once
// Small steps the ability handlers share: the player's sound players and body
// animation by name, and a scene set up and added beside the player.
#include <functional>
#include <string>

#include "engine/core/SceneId.h"
#include "engine/core/Variant.h"

namespace engine {
class Node;
class Node2D;
}  // namespace engine

namespace game {

class GGPlayer;
class General;

General& general_of(GGPlayer& player);
// On `AUDIO_EFFECT_STANDS`, `ATTACK_SOUND` and the body's `YSort/Animations`.
void play_effect_sound(GGPlayer& player, const std::string& name);
void play_attack_sound(GGPlayer& player, const std::string& name);
void play_body(GGPlayer& player, const std::string& name);
// A scene set up by `configure` and placed at `at` (global) before it enters
// the player's parent; null when it cannot be made.
engine::Node2D* spawn_beside_player(GGPlayer& player, const engine::SceneId& scene, engine::Vec2 at,
                                    const std::function<void(engine::Node&)>& configure = {});

}  // namespace game
