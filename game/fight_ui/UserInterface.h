#pragma once
// The HUD canvas `GUI` of a play scene: it holds the controls and the
// indicators and is the parent of every overlay opened during play. Every
// tick it serves the one-shot requests of `General` (a dialog, a fight
// offer), hides its groups around the boss's scenes and, on the town map,
// shows the tree mini-game and equip buttons when they apply. Its handlers
// answer the HUD's own buttons. The variants (GUI, GeneralUserInterface,
// TrenirovkaUserInterface) differ only by their HudRules.
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"
#include "game/fight_ui/HudRules.h"
#include "game/state/GeneralRef.h"
#include "game/state/KeptNode.h"
#include "game/state/SceneNames.h"

namespace engine {
class CanvasItem;
class Control;
}  // namespace engine

namespace game {

class General;

class UserInterface : public engine::CanvasLayer {
    ENGINE_CLASS(UserInterface, engine::CanvasLayer)
public:
    static constexpr double kWhiteScreenWait = 2.5;
    static constexpr double kHiddenWait = 5.0;
    static constexpr double kLinesWait = 1.0;
    static constexpr engine::Vec2 kTreeBesideEquip{435.0f, 243.0f};
    static constexpr engine::Vec2 kTreeAlone{526.0f, 243.0f};
    static constexpr double kTreeQuest = 2.1;

    // The overlays, by scene path; a missing scene opens nothing.
    std::string dialog_window_scene{scenes::kDialogWindow.path};
    std::string quest_panel_scene{scenes::kQuestPanel.path};
    std::string settings_scene{scenes::kSettings.path};
    std::string fight_start_panel_scene{scenes::kFightStartPanel.path};
    std::string select_stand_scene{scenes::kSelectStand.path};
    std::string select_tehcnic_scene{scenes::kSelectTehcnic.path};

    // Wired to the inventory overlay, which opens or closes itself.
    engine::Signal inventory_will_activate;

    const HudRules& rules() const { return rules_; }

    void enter_tree() override;
    void physics_process(double delta) override;

    void dialog_spawn();
    void fight_panel_spawn();

    // Handlers of the HUD's controls (UserInterfaceButtons.cpp).
    void _on_JoystickV2_use_move_vector(engine::Vec2 move);
    void _on_InventoryButton_invent_activate();
    void _on_QuestButton_quest_activate();
    void _on_SettingsButton_pressed();
    void _on_SelectStandButton_pressed();
    void _on_SelectTehcnicButton_pressed();
    void _on_MenuButton_pressed();
    void _on_MiniGameTreeButton_pressed();
    void _on_Equip_pressed();

protected:
    explicit UserInterface(HudRules rules) : rules_(std::move(rules)) {}

private:
    General* general() const;
    // Steps after the white screen: hiding, requests, town buttons.
    void serve(General& g);
    engine::Task<> white_screen();
    void show_groups(const std::vector<std::string>& groups, bool shown);
    // The town's tree mini-game button; null in the other HUDs.
    engine::Control* tree_button() const;
    void update_tree_button(const General& g);
    void update_equip_button(const General& g);
    // The ItemId in hand when the equip button may take it, else 0.
    int64_t equippable_in_hand(const General& g) const;
    bool ability_charging() const;
    // The overlay's fresh instance; null when its scene is missing.
    static std::unique_ptr<engine::Node> load(const std::string& scene_path);
    void open_quick_panel(const std::string& scene_path);

    HudRules rules_;
    // Groups are shown or hidden on every tick: each list of the rules keeps
    // the groups it names.
    struct GroupList {
        const std::vector<std::string>* names;
        std::vector<KeptNode<engine::CanvasItem>> nodes;
    };
    std::vector<GroupList> group_lists_;
    GeneralRef general_;
};

}  // namespace game
