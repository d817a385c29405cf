// Pop-up messages and the damage flash: short-lived scenes that General makes
// in the current scene and that clear their busy flags as they leave.
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

std::string_view popup_scene(const std::string& kind) {
    if (kind == "Center") return scenes::kMessage.path;
    if (kind == "Quest") return scenes::kMessageRight.path;
    if (kind == "Item") return scenes::kMessageLeft.path;
    return {};
}

// Pop-ups show in the HUD canvas; a scene without one (a menu) shows none.
const engine::ScenePath<engine::Node> kGui{"GUI", scenes::kPlayScenes};

// The flash's code by kind; any other text, in use "Blocked", is 3.
int64_t flash_code(const std::string& kind) {
    if (kind == "Default") return 1;
    if (kind == "Aggresive") return 2;
    if (kind == "Parirovanie") return 4;
    if (kind == "Rage") return 5;
    return 3;
}

bool scene_is(const engine::SceneTree* tree, std::initializer_list<engine::SceneId> scenes) {
    if (!tree) return false;
    const std::string current = tree->current_scene_name();
    for (const engine::SceneId& s : scenes)
        if (current == s.name) return true;
    return false;
}

}  // namespace

void General::message_spawn(const std::string& kind, const std::string& text) {
    if (scene_is(tree(), {scenes::kShop, scenes::kCafeShop})) {
        text_message.clear();
        return;
    }
    message_show(kind, text);
}

engine::Task<> General::message_show(std::string kind, std::string text) {
    // Promo-code gifts and the leaf mini-game's hints show in the scene after.
    co_await engine::poll_while(*this, [this] {
        return scene_is(tree(), {scenes::kGameSettings, scenes::kGarrowinAct2MiniGame});
    });
    engine::Node* scene = tree() ? tree()->current_scene() : nullptr;
    engine::Node* gui = kGui.in(scene);
    const std::string_view path = popup_scene(kind);
    auto popup = gui && !path.empty() ? engine::SceneLibrary::instantiate(path) : nullptr;
    // Nowhere to show it (a menu has no HUD): dropped, and nothing is left
    // marked as on screen.
    if (!popup) co_return;
    message_activate = true;
    text_message = text;
    // The pop-up copies text_message as it enters, so each keeps its own text.
    gui->add_child(std::move(popup));
}

void General::damage_effect(const std::string& kind) {
    if (block_damage != 0) return;
    engine::Node* scene = tree() ? tree()->current_scene() : nullptr;
    auto flash = scene ? engine::SceneLibrary::instantiate(scenes::kDamageVFX.path) : nullptr;
    if (!flash) return;
    block_damage = flash_code(kind);
    scene->add_child(std::move(flash));
}

}  // namespace game
