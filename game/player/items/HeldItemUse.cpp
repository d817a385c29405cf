#include "game/player/items/HeldItemUse.h"

#include <array>
#include <climits>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ChildPath.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/player/items/SpinTrial.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kItemAnimations{"ITEM_ACTIVATE"};

constexpr const char* kMundrelHint = "Для развития Мундрел Акт 0 - нажмите на него.";
constexpr const char* kFruitNeedsCorvessa =
    "Для активации квембрили и заполучение Brisolde вы должны владеть Corvessa. ";
constexpr const char* kTrialItemNotNow =
    "В данный момент вы не можете активировать этот предмет. Поговорите с тем, кто вам его дал";

constexpr int64_t kArrow = 1;
constexpr int64_t kDisc = 2;
constexpr int64_t kUsedDiscIndex = 2;  // an ItemIndex: the used disc is ItemId 3
constexpr int64_t kFruit = 5;
constexpr int64_t kMundrelAct0 = 7;
constexpr int64_t kJokeZezid = 14;
constexpr int64_t kDiscAchievement = 10;
constexpr double kHintWait = 1.0;
constexpr double kDiscCutscene = 1.5;

struct Roll {
    double up_to;  // the draw's upper end, included
    int64_t stand;
};
constexpr std::array<Roll, 6> kArrowRolls{{
    {0.1, 1},   // Kelvane
    {0.3, 3},   // Pemb
    {0.5, 7},   // MundrelAct0
    {0.7, 8},   // Dunmerrow
    {0.8, 2},   // Ombrisk
    {1.0, 11},  // Corvessa
}};

// A quest reward that grows the Zezid into its next Act, or the arm that
// starts the nail chain without one.
struct Evolution {
    int64_t item;  // ItemId in hand
    const char* from_index;
    int64_t from;
    std::array<double, 4> chain;  // the quests the new form makes moot, in order
    size_t chain_size;
    int64_t to;
};
constexpr std::array<Evolution, 5> kEvolutions{{
    {8, "None", 0, {2.05, 2}, 2, 4},
    {10, "GarrowinAct1", 4, {2.1, 2.05, 2}, 3, 5},
    {15, "GarrowinAct2", 5, {2.2, 2.1, 2.05, 2}, 4, 9},
    {28, "MundrelAct1", 6, {5}, 1, 12},
    {29, "Ombrisk", 2, {6}, 1, 13},
}};

bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The rows that wait finish here; the Zezid's names follow its number last.
engine::Task<> arrow_hint(engine::Node& owner) {
    co_await engine::wait(kHintWait);
    if (General* g = General::find(owner)) {
        g->message_spawn("Center", kMundrelHint);
        g->stand_index_check();
    }
}

engine::Task<> disc_cutscene_end(engine::Node& owner) {
    co_await engine::wait(kDiscCutscene);
    if (General* g = General::find(owner)) {
        g->catscene_activated = false;
        g->stand_index_check();
    }
}

}  // namespace

void HeldItemUse::validate(const GGPlayer& player, std::vector<std::string>& errors) {
    require_animations(player, kItemAnimations, {"Arrow", "Quembril", "Disc"}, errors);
}

int64_t HeldItemUse::arrow_stand(double r) {
    for (const Roll& roll : kArrowRolls)
        if (r <= roll.up_to) return roll.stand;
    return kArrowRolls.back().stand;
}

void HeldItemUse::use(const std::string& held) {
    player_.random_.seed(uint64_t(engine::Random::global().randi_range(0, INT32_MAX)));
    const bool no_zezid = g_.stand_index == "None" && g_.stand_number == 0;
    const bool has_zezid =
        g_.stand_index != "None" && g_.stand_number != 0 && g_.stand_number != kJokeZezid;
    if (held == std::to_string(kArrow)) {
        if (no_zezid) {
            arrow();
            if (g_.stand_number == kMundrelAct0) return;  // its hint finishes the use
        }
    } else if (held == std::to_string(kFruit)) {
        fruit();
    } else if (held == std::to_string(kDisc)) {
        if (has_zezid && zezid_shown_idle()) return disc();
    } else if (held == "12" || held == "14") {
        trial_item(held);
    } else {
        evolve(held);
    }
    g_.stand_index_check();
}

bool HeldItemUse::zezid_shown() const {
    const std::string& cur = player_.stand_anim_->current_animation();
    return has(cur, "Show") || has(cur, "Idle") || has(cur, "Move");
}

bool HeldItemUse::zezid_shown_idle() const {
    const std::string& cur = player_.stand_anim_->current_animation();
    return has(cur, "Idle") || has(cur, "Move");
}

// A dismissed Zezid has nothing to hide: its "Hiden" would be cut at once by
// the dismissed upkeep, and the flag raised for it would then never fall,
// barring every attack until the next scene.
void HeldItemUse::hide_zezid() {
    if (!g_.stand_activated) return;
    player_.stand_activate_activated = true;
    player_.stand_anim_->play("Hiden" + g_.stand_direction_set);
}

engine::Node* HeldItemUse::effects_parent() const {
    return player_.effects_parent();
}

void HeldItemUse::play_item_animation(const char* name) {
    if (auto* anim = kItemAnimations.in(player_)) anim->play(name);
}

void HeldItemUse::arrow() {
    g_.catscene_activated = true;
    // Made while the arrow is still in hand: the effect plays the hand's item.
    if (engine::Node* parent = effects_parent())
        if (auto effect = engine::SceneLibrary::instantiate(scenes::kArrowActivate.path))
            parent->add_child(std::move(effect));
    play_item_animation("Arrow");
    g_.stand_activated = false;
    g_.remove_item(kArrow, 1);
    g_.stand_number = arrow_stand(player_.random_.randf());
    g_.save_save();
    if (g_.stand_number == kMundrelAct0) arrow_hint(player_);
}

void HeldItemUse::fruit() {
    if (g_.stand_index != "Corvessa" || g_.stand_number != 11)
        return g_.message_spawn("Center", kFruitNeedsCorvessa);
    g_.remove_item(kFruit, 1);
    g_.stand_number = 10;
    if (zezid_shown()) hide_zezid();
    play_item_animation("Quembril");
    g_.save_save();
}

void HeldItemUse::disc() {
    g_.catscene_activated = true;
    g_.hollan_dialog_complete = false;
    g_.item_in_arm = "0";
    g_.stand_quest_chain_delete();
    if (engine::Node* scene = player_.tree()->current_scene())
        if (auto effect = engine::SceneLibrary::instantiate(scenes::kDiscActivateFullVFX.path))
            scene->add_child(std::move(effect));
    g_.remove_item(kDisc, 1, false);
    g_.add_item(kUsedDiscIndex, 1);
    g_.stand_number = 0;
    g_.stand_select.clear();
    play_item_animation("Disc");
    hide_zezid();
    g_.acvivement_mark(kDiscAchievement);
    g_.save_save();
    disc_cutscene_end(player_);
}

bool HeldItemUse::evolve(const std::string& held) {
    for (const Evolution& e : kEvolutions) {
        if (held != std::to_string(e.item)) continue;
        const bool from_zezid = e.from != 0;
        if (g_.stand_index != e.from_index || g_.stand_number != e.from) return true;
        if (from_zezid && !zezid_shown_idle()) return true;
        g_.item_in_arm = "0";
        g_.remove_item(e.item, 1);
        // The new form shows when next summoned; a dismissed Zezid stays so
        // (the toggle would summon it in the old form's picture).
        if (from_zezid && g_.stand_activated) player_.stand_activate();
        for (size_t i = 0; i < e.chain_size; ++i) g_.delete_known_quests({e.chain[i]});
        g_.stand_number = e.to;
        g_.save_save();
        return true;
    }
    return false;
}

void HeldItemUse::trial_item(const std::string& held) {
    const SpinTrial::Kind& kind = held == "12" ? SpinTrial::kCork : SpinTrial::kSteelBall;
    if (g_.search_id(engine::Variant(kind.quest)) >= 0) {
        SpinTrial(player_, g_, kind).press();
    } else if (!g_.message_activate) {
        // The pop-up raises message_activate itself while it shows.
        g_.message_spawn("Center", kTrialItemNotNow);
    }
}

}  // namespace game
