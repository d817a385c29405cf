#pragma once
// The animations a script plays by name are a contract with its scene data:
// a check that reports the ones missing, and the hook a script reacts to
// their ends with.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
class Node;
}  // namespace engine

namespace game {

// Reports into `errors` a missing player (named `player_name`, under `owner`)
// or any of `names` it lacks.
void require_animations(const engine::Node& owner, const char* player_name,
                        std::initializer_list<const char*> names, std::vector<std::string>& errors);

// Calls `on_end` with the name of every animation of `player` that ends, for
// as long as `owner` lives.
void on_animation_end(engine::AnimationPlayer& player, engine::Node& owner,
                      std::function<void(const std::string&)> on_end);

}  // namespace game
