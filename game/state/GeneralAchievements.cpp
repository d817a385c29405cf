// The achievement table, its done flags, the periodic check of the thresholds
// General can see, and the toast that announces newly done ones.
#include <algorithm>
#include <array>

#include "engine/core/SceneTree.h"
#include "engine/scene/DataFile.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// A linear search, which is enough for the few slots and ids it is used on.
bool holds(const std::vector<int64_t>& list, int64_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

void General::achivements_add() {
    // Emptied first, so that a second call replaces the rows instead of doubling them. The flags
    // below are resized and not reset, so achievements already done stay done.
    acvivements.clear();
    for (const engine::Variant& row : engine::DataFile::load("data/achievements.json").as_list())
        acvivements.push_back(row.as_dict());
    // One flag per row, whenever the table is built: code that marks an
    // achievement by id must never find the flags shorter than the table.
    completed_acvivements.resize(acvivements.size(), false);
}

bool General::item_collection_check() const {
    // These are ItemIds, while check_array_counts takes an ItemIndex, hence the id - 1: ItemId 31
    // is looked up as index 30. INT64_MIN as the wanted count lets a stack of whatever size pass,
    // so owning a slot of the kind is enough.
    static constexpr std::array<int64_t, 19> kKinds{1,  2,  3,  5,  7,  11, 16, 17, 18, 19,
                                                    20, 21, 22, 23, 24, 25, 26, 30, 31};
    return std::all_of(kKinds.begin(), kKinds.end(),
                       [this](int64_t id) { return check_array_counts(id - 1, INT64_MIN) >= 0; });
}

void General::achivements_check() {
    if (completed_acvivements.size() < acvivements.size())
        completed_acvivements.resize(acvivements.size(), false);
    auto done = [this](int64_t id) {
        // An id beyond the flags reads as done, so check and imply both leave it alone and never
        // index past the end. With 32 flags, for example, ids 37 to 39 are skipped.
        return size_t(id) >= completed_acvivements.size() || completed_acvivements[size_t(id)];
    };
    // Marks and queues; true when it newly did.
    auto check = [&](int64_t id, bool holds_now) {
        // The condition is an argument, so it has already been worked out when this test runs,
        // even for an achievement that is long done.
        if (!holds_now || done(id)) return false;
        completed_acvivements[size_t(id)] = true;
        avivements_message.push_back(id);
        return true;
    };
    // Marks without queueing: a higher step stands for the lower ones.
    auto imply = [&](int64_t id) {
        if (!done(id)) completed_acvivements[size_t(id)] = true;
    };
    // Counts the Zezid in use and those in the slots; the other lists are not looked at.
    auto owned = [this](int64_t stand) {
        return stand_number == stand || holds(stand_slots, stand);
    };
    auto equipped = [this](int64_t item_id) { return holds(equip_inventory, item_id); };

    constexpr std::array<std::pair<int64_t, int64_t>, 6> kKills{
        {{0, 1}, {1, 5}, {2, 10}, {3, 20}, {4, 50}, {5, 100}}};
    // Each step is tested on its own, so a jump to 20 kills marks ids 0 to 3 in one pass and
    // queues all four.
    for (auto [id, kills] : kKills) check(id, all_kills >= kills);
    check(6, all_complete_quest > 0);
    check(7, all_complete_quest >= 5);
    check(8, all_complete_quest >= 10);
    check(13, all_deaths >= 10);

    check(9, stand_number != 0 ||
                 std::any_of(stand_slots.begin(), stand_slots.end(), [](int64_t s) { return s; }));
    check(15, owned(5));
    // imply runs only in the pass that newly marks 16. If 15 was not done by then, it is marked
    // without a toast of its own.
    if (check(16, owned(9))) imply(15);
    check(17, owned(7));
    check(18, stand_collection_player == stand_collection_all);
    check(19, menu_timer > 600);
    check(21, holds(techic_all, 1));
    check(24, std::all_of(stand_slots.begin(), stand_slots.end(), [](int64_t s) { return s; }));

    check(25, money > 100000);
    if (check(26, money > 500000)) imply(25);
    if (check(27, money > 1000000)) {
        imply(25);
        imply(26);
    }
    // Holds only when no equip slot is empty; a slot with ItemId 30 counts as if it were empty.
    check(28, std::none_of(equip_inventory.begin(), equip_inventory.end(),
                           [](int64_t id) { return id == 0 || id == 30; }));
    // The argument is an ItemIndex, so this counts ItemId 7, and 1000 is the first amount that
    // passes.
    check(29, check_array_item_count(6) > 999);
    // Asks done first to spare the 19 inventory searches once the achievement is marked.
    if (!done(30)) check(30, item_collection_check());
    check(31, sell_money > 99999);

    // Remembers that the money once reached 100000, since id 37 needs that and then a balance of
    // exactly 0, which cannot both be true in one pass. This check never clears the flag.
    if (!already_have_100k_dollars && money > 99999) already_have_100k_dollars = true;
    check(37, already_have_100k_dollars && money == 0);
    check(33, all_wins >= 10);
    constexpr std::array<int64_t, 6> kJunkFood{7, 17, 20, 24, 26, 31};
    check(38, std::all_of(kJunkFood.begin(), kJunkFood.end(), equipped));
    check(39, time_stop_count >= 100);

    // The scene is tested here as well as in the coroutine: without it, each pass in another scene
    // would start one more task that waits for the town map.
    if (!avivements_message.empty() && tree() &&
        tree()->current_scene_name() == scenes::kTulvarMap.name)
        acvivements_message_spawn();
}

bool General::acvivement_mark(int64_t id) {
    // The bound is the table, not the flags, so before the table is built each id is refused. True
    // means the id is valid, not that it was newly marked.
    if (id < 0 || id >= int64_t(acvivements.size())) return false;
    if (size_t(id) >= completed_acvivements.size())
        completed_acvivements.resize(acvivements.size(), false);
    if (!completed_acvivements[size_t(id)]) {
        completed_acvivements[size_t(id)] = true;
        avivements_message.push_back(id);
    }
    return true;
}

void General::acvivements_message_spawn() {
    acvivements_message_show();
}

engine::Task<> General::acvivements_message_show() {
    // Toasts belong to the town map; anywhere else the queue waits.
    co_await engine::poll_while(*this, [this] {
        // Having no tree also counts as waiting, so tree() is not null when the wait ends, which
        // add_child below relies on.
        return !tree() || tree()->current_scene_name() != scenes::kTulvarMap.name;
    });
    // The toast on screen drains whatever was queued meanwhile.
    if (avivements_message_activate) co_return;
    auto toast = engine::SceneLibrary::instantiate(scenes::kAchivmentPanelMessage.path);
    if (!toast) co_return;
    // Set only once the toast exists. If it could not be made, the flag stays false and the queue
    // is untouched, so a later call can try again.
    avivements_message_activate = true;
    tree()->root()->add_child(std::move(toast));
}

}  // namespace game
