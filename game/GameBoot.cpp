#include "game/GameBoot.h"

#include <array>

#include "engine/scene/SceneLibrary.h"

namespace game {

namespace {
// The order matters: later singletons read the state of earlier ones as they enter.
constexpr std::array kSingletons{"General", "Transition", "GeneralMusicPlayer",
                                 "BlackLinesVertical"};
}  // namespace

bool boot(engine::SceneTree& tree) {
    for (const char* name : kSingletons) {
        auto node = engine::SceneLibrary::instantiate(std::string("Singletons/") + name);
        if (!node) return false;
        tree.add_singleton(std::move(node));
    }
    auto first = engine::SceneLibrary::instantiate(kFirstScene);
    if (!first) return false;
    tree.set_current_scene(std::move(first));
    return true;
}

}  // namespace game
