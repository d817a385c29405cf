#pragma once
// Every scene change after the first goes through the `Transition`
// singleton's fade. It is called by name, as node contracts are, so whatever
// stands in that singleton's place takes the request; with none there the
// request does nothing.
#include <string>
#include <string_view>

#include "engine/core/SceneTree.h"

namespace game {

inline constexpr const char* kFadeBlack = "Black";

void change_scene(const engine::SceneTree& tree, std::string_view scene_path,
                  const std::string& fade);

}  // namespace game
