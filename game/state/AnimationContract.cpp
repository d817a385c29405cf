#include "game/state/AnimationContract.h"

#include "engine/anim/AnimationPlayer.h"

namespace game {

void require_animations(const engine::Node& owner, const char* player_name,
                        std::initializer_list<const char*> names,
                        std::vector<std::string>& errors) {
    const auto* player = owner.get_node_as<engine::AnimationPlayer>(player_name);
    if (!player) {
        errors.push_back(owner.class_name() + " needs an AnimationPlayer child named " +
                         player_name);
        return;
    }
    for (const char* name : names)
        if (!player->has_animation(name))
            errors.push_back(owner.class_name() + "'s " + player_name + " lacks " + name);
}

void on_animation_end(engine::AnimationPlayer& player, engine::Node& owner,
                      std::function<void(const std::string&)> on_end) {
    player.animation_finished.connect(
        &owner, [on_end = std::move(on_end)](const engine::VariantList& args) {
            if (!args.empty() && args[0].is_string()) on_end(args[0].as_string());
        });
}

}  // namespace game
