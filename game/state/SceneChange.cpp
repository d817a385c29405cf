#include "game/state/SceneChange.h"

namespace game {

void change_scene(const engine::SceneTree& tree, const std::string& scene_path,
                  const std::string& fade) {
    engine::call(tree.singleton("Transition"), "change_scene", scene_path, fade);
}

}  // namespace game
