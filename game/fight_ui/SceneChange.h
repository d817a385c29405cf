#pragma once
// Leaving a play scene goes through the `Transition` singleton's fade; while
// that singleton is missing the request does nothing.
#include <string>

#include "engine/core/SceneTree.h"

namespace game {

inline constexpr const char* kFadeBlack = "Black";

void change_scene(const engine::SceneTree& tree, const std::string& scene_path,
                  const std::string& fade);

}  // namespace game
