/*
 * Sets one HUD inside a small play scene, then lets a test press its buttons and read back what
 * they did. The constructor puts a recorder under the name Transition and listens to the letterbox
 * animation. After that, enter builds the scene, makes it current and runs one tick. The path
 * helpers look below GUI, so they need enter to have run first.
 */
#include "tests/game/fight_ui/HudFixture.h"

#include "engine/input/TouchScreenButton.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/FightButton.h"

namespace test {

HudFixture::HudFixture() {
    real_transition_ = h.tree().singleton("Transition");
    // The real node gives up its name before the recorder takes it, so the two never share one and
    // a lookup by name has a single answer.
    real_transition_->set_name("RealTransition");
    auto recorder = std::make_unique<CallRecorder>();
    recorder->set_name("Transition");
    transition = static_cast<CallRecorder*>(h.tree().add_singleton(std::move(recorder)));
    auto* lines = h.tree()
                      .singleton("BlackLinesVertical")
                      ->get_node_as<engine::AnimationPlayer>("LinesAnimation");
    lines->animation_started.connect(nullptr, [this](const engine::VariantList& args) {
        bars.push_back(args.at(0).as_string());
    });
}

void HudFixture::use_real_transition() {
    // The same swap backwards: the recorder leaves the name before the real node takes it again.
    transition->set_name("TransitionRecorder");
    real_transition_->set_name("Transition");
}

void HudFixture::enter(const std::string& scene_name, const std::string& hud) {
    auto scene = std::make_unique<engine::Node2D>();
    scene->set_name(scene_name);
    auto* sorting = scene->make_child<engine::Node2D>();
    sorting->set_name(scene_name == "TulvarMap" ? "SortingY" : "YSorting");
    player = sorting->make_child<CallRecorder>();
    player->set_name("GGPlayer");
    auto gui = engine::SceneLibrary::instantiate_as<game::UserInterface>(hud);
    // A fatal assertion returns from this function only, so on failure the scene is never made
    // current while the caller carries on.
    ASSERT_NE(gui, nullptr) << hud;
    gui->dialog_window_scene = "Test/Hud/DialogWindow";
    gui->quest_panel_scene = "Test/Hud/QuestPanel";
    gui->settings_scene = "Test/Hud/Settings";
    gui->fight_start_panel_scene = "Test/Hud/FightStartPanel";
    gui->select_stand_scene = "Test/Hud/SelectStand";
    gui->select_tehcnic_scene = "Test/Hud/SelectTehcnic";
    scene->add_child(std::move(gui));
    h.tree().set_current_scene(std::move(scene));
    h.step();
}

engine::Vec2 HudFixture::centre_of(const std::string& path) const {
    auto* button = gui_as<engine::TouchScreenButton>(path);
    EXPECT_NE(button, nullptr) << path;
    // The failure is already recorded, so the zero point only avoids a null dereference; tap would
    // then press at (0, 0).
    return button ? button->to_global(button->shape_center) : engine::Vec2{};
}

void HudFixture::tap(const std::string& path, int finger) {
    const engine::Vec2 at = centre_of(path);
    h.tap(at.x, at.y, finger);
}

std::string HudFixture::cooldown_of(const std::string& path) const {
    auto* button = gui_as<game::FightButton>(path);
    EXPECT_NE(button, nullptr) << path;
    return button ? button->cooldown_name() : std::string();
}

}  // namespace test
