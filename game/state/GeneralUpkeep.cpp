// The fixed-rate upkeep and the repair of missing values.
#include <algorithm>

#include "engine/audio/AudioServer.h"
#include "engine/render/DisplayService.h"
#include "game/state/General.h"

namespace game {

void General::physics_process(double) {
    money_indicator_cratco = true;
    display_.of(*tree()).set_vsync_enabled(vsync_enabled);
    if (equip_inventory.size() > kEquipSlots) equip_inventory.resize(kEquipSlots);
    if (is_saves_load) completed_acvivements.resize(acvivements.size(), false);
    run_scale = run_activate ? 1.2 : 1.0;
    // Padded whether or not a file was ever read: with no readable file the
    // inventory would otherwise stay one slot short of the screens' 72.
    if (items_inventory.size() < kInventorySlots) items_inventory.resize(kInventorySlots);
    upkeep_stands();
    if (nail_timer.is_stopped() && std::count(nail_count.begin(), nail_count.end(), 1) < 10)
        nail_timer_start();
    audio_settings_check();
    current_price_slot = 100 + (count_slots - 3) * 50;
}

// The Act lists of the nail Zezid, the collection and the storage places.
void General::upkeep_stands() {
    if (stand_number == 4 && stand_select.size() < 1) stand_select = {4};
    if (stand_number == 5 && stand_select.size() < 2) stand_select = {4, 5};
    if (stand_number == 9 && stand_select.size() < 3) stand_select = {4, 5, 9};

    auto in = [](const std::vector<int64_t>& list, int64_t v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    if (stand_collection_player.size() < stand_collection_all.size()) {
        stand_collection_player.resize(stand_collection_all.size(), 0);
        save_save();
    }
    if (in(stand_collection_all, stand_number) && !in(stand_collection_player, stand_number))
        stand_append_collections(stand_number);
    // An evolved Zezid implies the forms it grew from.
    static constexpr std::pair<int64_t, int64_t> kImplied[] = {{5, 4},  {9, 5},  {9, 4}, {6, 7},
                                                               {12, 6}, {12, 7}, {13, 2}};
    for (auto [form, lower] : kImplied)
        if (in(stand_collection_player, form) && !in(stand_collection_player, lower))
            stand_append_collections(lower);
    for (size_t i = 0; i < stand_slots.size(); ++i) {
        const int64_t stored = stand_slots[i];
        if (stored != 0 && in(stand_collection_all, stored) && !in(stand_collection_player, stored))
            stand_append_collections(stored);
    }

    const auto places = static_cast<size_t>(std::max<int64_t>(count_slots, 0));
    if (stand_slots.size() < places) {
        stand_slots.resize(places, 0);
        save_save();
    }
    if (stand_select_slots.size() < places) {
        stand_select_slots.resize(places);
        save_save();
    }
}

// Values that can go missing in memory are the shared timers (their node was
// freed); missing values read from a file take their defaults while loading.
// The level step turns each 10 experience points into a level, one per run.
void General::check_variables_null() {
    const std::pair<engine::TimerRef*, const char*> timers[] = {
        {&block_glush, "block_glush"},
        {&tea_timer, "tea_timer"},
        {&glush_enemy_timer, "glush_enemy_timer"},
        {&nail_timer, "nail_timer"},
        {&combo_enemy_timer, "combo_enemy_timer"},
        {&combo_timer, "combo_timer"}};
    for (auto [ref, name] : timers)
        if (!*ref) *ref = make_timer(name);
    if (expirience_points >= 10) {
        expirience_points -= 10;
        level_points += 1;
    }
}

void General::audio_settings_check() {
    if (!tree()) return;
    auto& audio = audio_.of(*tree());
    audio.set_bus_mute("SFX", !sfx_enabled);
    audio.set_bus_mute("Music", !music_enabled);
    audio.set_bus_volume_db("SFX", float(db_sfx));
    audio.set_bus_volume_db("Music", float(db_music));
}

void General::remove_status(int64_t status) {
    auto it = std::find(enemy_current_status.begin(), enemy_current_status.end(), status);
    if (it != enemy_current_status.end()) enemy_current_status.erase(it);
}

}  // namespace game
