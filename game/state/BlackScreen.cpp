/*
 * Runs the touch screen as a chain of animations: Start leads to Idle, a touch plays Go, and the
 * end of Go changes the scene to the general menu. Without the animation player a touch does
 * nothing.
 */
#include "game/state/BlackScreen.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/AnimationContract.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ChildPath<BlackScreen, engine::AnimationPlayer> kPlayer{"BlackScreenAnimation"};
}

ENGINE_REGISTER(BlackScreen) {}

engine::AnimationPlayer* BlackScreen::animation() const {
    return kPlayer.in(*this);
}

void BlackScreen::ready() {
    auto* a = animation();
    if (!a) return;
    on_animation_end(*a, *this, [this](const std::string& name) { on_animation_finished(name); });
    a->play("Start");
}

void BlackScreen::input(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    // Only these two kinds count; other events are dropped.
    if (event.kind != Kind::TouchDown && event.kind != Kind::TouchUp) return;
    if (auto* a = animation()) a->play("Go");
}

void BlackScreen::on_animation_finished(const std::string& name) {
    auto* a = animation();
    if (!a) return;
    if (name == "Start") a->play("Idle");
    // Changing the scene here and not in input() lets Go play to its end first.
    if (name == "Go") tree()->change_scene(scenes::kGeneralMenu.path);
}

void BlackScreen::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kPlayer, {"Start", "Idle", "Go"}, errors);
}

}  // namespace game
