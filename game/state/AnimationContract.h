#pragma once
// The animations a script plays by name are a contract with its scene data:
// a check that reports the ones missing, and the hook a script reacts to
// their ends with.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/ChildPath.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

// Reports into `errors` a missing player (`label` names it) or any of
// `names` it lacks.
void require_animations(const engine::AnimationPlayer* player, const std::string& label,
                        std::initializer_list<const char*> names, std::vector<std::string>& errors);

template <class Owner>
void require_animations(const Owner& owner,
                        const engine::ChildPath<Owner, engine::AnimationPlayer>& player,
                        std::initializer_list<const char*> names,
                        std::vector<std::string>& errors) {
    require_animations(player.in(owner), owner.class_name() + "'s " + std::string(player.path()),
                       names, errors);
}

// Calls `on_end` with the name of every animation of `player` that ends, for
// as long as `owner` lives.
void on_animation_end(engine::AnimationPlayer& player, engine::Node& owner,
                      std::function<void(const std::string&)> on_end);

}  // namespace game
