/*
 * Hands the path and then the fade's name to whatever node holds the Transition name, without
 * waiting for the change.
 */
#include "game/state/SceneChange.h"

#include "engine/core/Names.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::MethodName kChangeScene{"change_scene", {"Transition"}};
}  // namespace

void change_scene(const engine::SceneTree& tree, std::string_view scene_path,
                  const std::string& fade) {
    kChangeScene(tree.singleton(scenes::kTransition.name), scene_path, fade);
}

}  // namespace game
