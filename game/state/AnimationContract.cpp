/*
 * Checks that an animation player has the names a script plays, and passes the names of finished
 * animations on to a callback. Errors are appended, so one list can gather those of several
 * checks.
 */
#include "game/state/AnimationContract.h"

#include "engine/anim/AnimationPlayer.h"

namespace game {

void require_animations(const engine::AnimationPlayer* player, const std::string& label,
                        std::initializer_list<const char*> names,
                        std::vector<std::string>& errors) {
    if (!player) {
        // One error stands for the missing player; the names cannot be checked without it.
        errors.push_back(label + ": no AnimationPlayer there");
        return;
    }
    for (const char* name : names)
        if (!player->has_animation(name)) errors.push_back(label + " lacks " + name);
}

void on_animation_end(engine::AnimationPlayer& player, engine::Node& owner,
                      std::function<void(const std::string&)> on_end) {
    player.animation_finished.connect(
        &owner, [on_end = std::move(on_end)](const engine::VariantList& args) {
            if (!args.empty() && args[0].is_string()) on_end(args[0].as_string());
        });
}

}  // namespace game
