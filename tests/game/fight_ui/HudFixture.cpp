#include "tests/game/fight_ui/HudFixture.h"

#include "engine/input/TouchScreenButton.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/FightButton.h"

namespace test {

namespace {
CallRecorder* singleton(engine::SceneTree& tree, const std::string& name) {
    auto node = std::make_unique<CallRecorder>();
    node->set_name(name);
    return static_cast<CallRecorder*>(tree.add_singleton(std::move(node)));
}
}  // namespace

HudFixture::HudFixture() {
    transition = singleton(h.tree(), "Transition");
    lines = singleton(h.tree(), "BlackLinesVertical");
}

void HudFixture::enter(const std::string& scene_name, const std::string& hud) {
    auto scene = std::make_unique<engine::Node2D>();
    scene->set_name(scene_name);
    auto* sorting = scene->make_child<engine::Node2D>();
    sorting->set_name(scene_name == "TulvarMap" ? "SortingY" : "YSorting");
    player = sorting->make_child<CallRecorder>();
    player->set_name("GGPlayer");
    auto gui = engine::SceneLibrary::instantiate_as<game::UserInterface>(hud);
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
