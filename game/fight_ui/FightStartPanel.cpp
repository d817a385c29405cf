/*
 * Fills a panel from the enemy_collision_stats dictionary in General, blocks the player and
 * connects three buttons. Leaving without a fight goes through the "Back" animation, which both
 * on_back_pressed() and the boss check in physics_process() start; the handler set up in ready()
 * lifts the block and frees the panel when it ends. While it runs, closing() keeps the fight
 * button, the back button and the tick from acting.
 */
#include "game/fight_ui/FightStartPanel.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "game/enemies/DecimalText.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/SceneChange.h"

namespace game {

ENGINE_REGISTER(FightStartPanel) {
    cls.method("on_fight_pressed", &FightStartPanel::on_fight_pressed);
    cls.method("on_back_pressed", &FightStartPanel::on_back_pressed);
    cls.method("on_reward_pressed", &FightStartPanel::on_reward_pressed);
}

namespace {

template <class T>
using Part = engine::ChildPath<FightStartPanel, T>;
const Part<engine::ProgressBar> kLevel{"LVLprogress"};
const Part<engine::Label> kName{"Name"};
const Part<engine::Sprite> kIcon{"Icon"};
const Part<engine::Label> kStats{"Stats"};
const Part<engine::AnimationPlayer> kAnimation{"Animation"};
const Part<engine::Button> kFight{"FightButton"};
const Part<engine::Button> kBack{"BackButton"};
const Part<engine::Button> kReward{"RewardButton"};

constexpr const char* kBoss = "варкон";

std::string stat(const engine::Dict& offer, const char* key) {
    return decimal_text(offer.get(key).as_real());
}

}  // namespace

void FightStartPanel::ready() {
    General* g = General::find(*this);
    // Without General the panel stays unfilled and its buttons unconnected.
    if (!g) return;
    g->player_block_all = true;
    const engine::Dict& offer = g->enemy_collision_stats;
    if (auto* level = kLevel.in(*this)) level->set_value(offer.get("RAGE").as_real());
    const std::string name = offer.get("NAMERUS").as_string();
    if (auto* label = kName.in(*this)) label->set_text(name);
    if (auto* icon = kIcon.in(*this)) icon->frame = name == "хулиган" ? 1 : name == kBoss ? 2 : 0;
    std::string stats = "\nСредний Урон: " + stat(offer, "DMG") +
                        "\nЗдоровье: " + stat(offer, "HP") + "\nЗащита: " + stat(offer, "DEF");
    // OSOBENNOSTI only decides whether there are weaknesses to list; the text shown comes from
    // OSOBENNOSTIRUS.
    if (!offer.get("OSOBENNOSTI").as_string().empty())
        stats += "\nСлабости: " + offer.get("OSOBENNOSTIRUS").as_string();
    else
        stats += "\nСлабостей нет.";
    if (auto* label = kStats.in(*this)) label->set_text(stats);
    if (auto* a = kAnimation.in(*this)) {
        // Connected before "First" starts. The handler ignores the end of "First", so the opening
        // animation does not close the panel.
        on_animation_end(*a, *this, [this](const std::string& ended) {
            if (ended != "Back") return;
            if (General* gen = General::find(*this)) gen->player_block_all = false;
            queue_free();
        });
        a->play("First");
    }
    if (auto* b = kFight.in(*this)) b->pressed.connect(this, [this] { on_fight_pressed(); });
    if (auto* b = kBack.in(*this)) b->pressed.connect(this, [this] { on_back_pressed(); });
    if (auto* b = kReward.in(*this)) b->pressed.connect(this, [this] { on_reward_pressed(); });
}

bool FightStartPanel::closing() const {
    const auto* a = kAnimation.in(*this);
    return a && a->is_playing() && a->current_animation() == "Back";
}

void FightStartPanel::physics_process(double) {
    const General* g = General::find(*this);
    if (!g || closing()) return;
    // Tested on every tick because the time can change while the panel is open. The closing()
    // check above keeps "Back" from being started again on each tick until it ends.
    if (g->enemy_collision_stats.get("NAMERUS").as_string() == kBoss && g->time != "night")
        if (auto* a = kAnimation.in(*this)) a->play("Back");
}

void FightStartPanel::on_fight_pressed() {
    const General* g = General::find(*this);
    if (!g || closing() || !tree()) return;
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(true);
    // The arena's path is built from the enemy's name: a name of "Wolf" gives
    // "GeneralGameScenes/WolfArena", so a scene must exist under that exact name.
    change_scene(*tree(), "GeneralGameScenes/" + g->enemy_collision_name + "Arena", kFadeBlack);
}

void FightStartPanel::on_back_pressed() {
    if (closing()) return;
    if (auto* a = kAnimation.in(*this)) a->play("Back");
}

void FightStartPanel::on_reward_pressed() {
    General* g = General::find(*this);
    if (!g || g->reward_panel_activate || !parent()) return;
    auto list = engine::SceneLibrary::instantiate(reward_panel_scene);
    if (!list) return;
    // Set only once the list has been created, so a failed instantiation leaves the button usable.
    // While the flag is up, further presses do nothing.
    g->reward_panel_activate = true;
    // The list becomes a sibling of this panel, so it is not freed along with it.
    parent()->add_child(std::move(list));
}

void FightStartPanel::validate(std::vector<std::string>& errors) const {
    // The end of "Back" is what unblocks the player and frees the panel, so a scene without that
    // animation could not be left by the back button.
    require_animations(*this, kAnimation, {"First", "Back"}, errors);
    if (!kStats.in(*this) || !kName.in(*this) || !kIcon.in(*this) || !kLevel.in(*this))
        errors.push_back("FightStartPanel lacks a figure of the offer");
}

}  // namespace game
