// The quest book: active records, the completed stages, completion and deletion.
#include <algorithm>
#include <cmath>

#include "game/state/General.h"

namespace game {

namespace {

using engine::Dict;
using engine::Variant;
using engine::VariantList;

// The giver's chain: the whole part of the id.
double family_of(const Variant& id) {
    // Ids 2, 2.1 and 2.2 all give 2, so they are stages of one chain.
    return std::floor(id.as_real());
}

bool same_family(const Variant& a, const Variant& b) {
    return family_of(a) == family_of(b);
}

// Requirement and reward lists hold (item, count) pairs as 2D vectors.
int64_t pair_item(const Variant& entry) {
    return int64_t(entry.as_vec2().x);
}
int64_t pair_count(const Variant& entry) {
    return int64_t(entry.as_vec2().y);
}

}  // namespace

// The new record goes to the end of the book with IDNAME 0 as a placeholder; id_set then gives it
// its real position and saves.
void General::add_quest(const std::string& author, const Variant& id, const std::string& name,
                        const VariantList& trebovania, const VariantList& reward,
                        const std::string& stand, const std::string& rusname,
                        const std::string& rusauthor, const std::string& russtand, bool is_last,
                        const std::string& technic, const std::string& rustechnic,
                        const std::string& custom_treb, const std::string& custom_reward) {
    quests.push_back(Dict{
        {"AUTHOR", author},
        {"ID", id},
        {"NAME", name},
        {"TREBOVANIA", trebovania},
        {"REWARD", reward},
        {"IDNAME", 0},
        {"STAND_TREBOVANIA", stand},
        {"RUS_NAME", rusname},
        {"RUS_AUTHOR", rusauthor},
        {"RUS_STAND_TREB", russtand},
        {"LAST_ETAP?", is_last},
        {"TECNIC", technic},
        {"TECNIC_RUS", rustechnic},
        {"CUSTOM_TREB", custom_treb},
        {"CUSTOM_REW", custom_reward},
    });
    id_set();
    message_spawn("Quest", "+ новый квест");
}

// Compares the whole id, not the family: looking for 3 does not find 3.3. Gives the position of
// the first match, or -1.
int64_t General::search_id(const Variant& id) const {
    for (size_t i = 0; i < quests.size(); ++i)
        if (quests[i].get("ID") == id) return int64_t(i);
    return -1;
}

// False for an id that is not in the book; a quest that asks for no items passes.
bool General::check_selected_quests(const Variant& id) const {
    const int64_t at = search_id(id);
    if (at < 0) return false;
    for (const Variant& need : quests[size_t(at)].get("TREBOVANIA").as_list())
        if (check_array_counts(pair_item(need) - 1, pair_count(need)) < 0) return false;
    return true;
}

// Extra conditions tied to single stages. An id not named here has none and passes.
bool General::quest_stage_condition(const Variant& id) const {
    if (id == Variant(3)) return pizza_8_yes;
    if (id == Variant(3.3)) return mini_true_game_complete;
    // In whole numbers this means at least 10000, the sum quest_complete takes for this stage.
    if (id == Variant(2)) return money > 9999;
    if (id == Variant(2.2)) return hollan_dialog_complete;
    if (id == Variant(2.1)) return tree_gold_mini_game_completed >= 5;
    if (id == Variant(6)) return varkon_kill;
    return true;
}

bool General::quest_can_complete(const Dict& quest) const {
    const Variant& id = quest.get("ID");
    if (!check_selected_quests(id)) return false;
    const std::string& stand = quest.get("STAND_TREBOVANIA").as_string();
    const std::string& technic = quest.get("TECNIC").as_string();
    // An empty name means the quest asks for no particular stand; the technic below works the same
    // way.
    if (!stand.empty() && stand != stand_index) return false;
    if (!technic.empty() && technic != techic_index) return false;
    return quest_stage_condition(id);
}

// Only the first record of the family is tried. If it can't be completed yet, nothing happens,
// even when a later record of the same family could be.
void General::complete_quest_check(const Variant& family) {
    auto it = std::find_if(quests.begin(), quests.end(),
                           [&](const Dict& q) { return same_family(q.get("ID"), family); });
    if (it == quests.end() || !quest_can_complete(*it)) return;
    // Copied out: completing removes the record.
    const Dict quest = *it;
    quest_complete(quest.get("ID"), quest.get("REWARD").as_list(), quest.get("LAST_ETAP?").truthy(),
                   quest.get("TREBOVANIA").as_list());
}

// The position is an index into quests, the number id_set stores as IDNAME. Of the conditions,
// only the stage's own is tested here, not the items, the stand or the technic.
void General::quest_treb_check(int64_t position) {
    if (position < 0 || position >= int64_t(quests.size())) return;
    // A copy, because quest_complete receives references to the id and the lists and erases the
    // record before it is done with the id.
    const Dict quest = quests[size_t(position)];
    if (!quest_stage_condition(quest.get("ID"))) return;
    quest_complete(quest.get("ID"), quest.get("REWARD").as_list(), quest.get("LAST_ETAP?").truthy(),
                   quest.get("TREBOVANIA").as_list());
}

void General::quest_complete(const Variant& id, const VariantList& reward, bool last,
                             const VariantList& trebovania) {
    // Finishing the last stage clears the family's completed stages: if 3.3 is the last, a
    // completed 3 is forgotten too. Any other stage is added to the list.
    if (last) {
        std::erase_if(complete_quests, [&](const Variant& done) { return same_family(done, id); });
    } else {
        complete_quests.push_back(id);
    }
    signal_deleted_for_rechek = true;
    signal_animation = true;
    for (const Variant& need : trebovania) remove_item(pair_item(need), pair_count(need));
    for (const Variant& gift : reward) add_item(pair_item(gift), pair_count(gift));
    if (const int64_t at = search_id(id); at >= 0) quests.erase(quests.begin() + at);

    if (id == Variant(3.3)) {
        // Number 1 is added to the list once; having it already skips the whole block.
        if (std::find(techic_all.begin(), techic_all.end(), 1) == techic_all.end()) {
            if (techic_index == "None") {
                techic_number = 1;
                mini_true_game_complete = false;
            }
            techic_all.push_back(1);
            // Called after techic_number may have changed, since the names are derived from the
            // numbers.
            stand_index_check();
        }
    } else if (id == Variant(2)) {
        money -= 10000;
    } else if (id == Variant(5)) {
        tamsel_quest_enabled = true;
    } else if (id == Variant(4)) {
        timer_fennick_start(60);
        // Moves 2000 from the pool to the player: a full pool of 10000 drops to 8000.
        fennick_money_quest -= 2000;
        money += 2000;
    } else if (id == Variant(2.1)) {
        // Back to zero, so taking this stage again needs five more games.
        tree_gold_mini_game_completed = 0;
    } else if (id == Variant(2.2)) {
        hollan_dialog_complete = false;
    } else if (id == Variant(6)) {
        varkon_kill = false;
    }
    all_complete_quest += 1;
    // Comes last because id_set also saves: the file then holds the rewards, the resets and the
    // new count together.
    id_set();
}

void General::full_quest_delete(const Variant& id) {
    signal_deleted_for_rechek = true;
    if (const int64_t at = search_id(id); at >= 0) quests.erase(quests.begin() + at);
    // The stages up to this one are forgotten, so the chain can start over there.
    std::erase_if(complete_quests, [&](const Variant& done) {
        // With 2, 2.1 and 2.2 completed, deleting 2.1 forgets 2 and 2.1 and keeps 2.2.
        return same_family(done, id) && done.as_real() <= id.as_real();
    });
    id_set();
}

void General::delete_known_quests(std::initializer_list<double> ids) {
    for (double stage : ids) {
        const Variant id(stage);
        const bool completed =
            std::find(complete_quests.begin(), complete_quests.end(), id) != complete_quests.end();
        // Ids neither active nor completed are skipped, so they raise no recheck signal and cause
        // no save.
        if (search_id(id) >= 0 || completed) full_quest_delete(id);
    }
}

void General::id_set() {
    // Erasing shifts the later records down, so the positions are written afresh: after the first
    // of three goes, 1 and 2 become 0 and 1.
    for (size_t i = 0; i < quests.size(); ++i) quests[i].set("IDNAME", int64_t(i));
    save_save();
}

}  // namespace game
