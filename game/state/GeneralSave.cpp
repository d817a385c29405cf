// The save file GENERAL.save: 43 typed values in a fixed order, no header.
// A value past the end, damaged, of the wrong kind or out of range counts as
// missing and takes its default, so an older, cut or hostile file still loads.
#include <cmath>
#include <functional>
#include <optional>

#include "engine/io/ValueReader.h"
#include "engine/io/ValueWriter.h"
#include "game/state/General.h"
#include "game/state/SaveKeeper.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

using engine::Variant;
using engine::Vec2;

// The upkeep pads the storage lists to count_slots every tick, so a hostile
// count must not ask for millions of places.
constexpr int64_t kMaxStoragePlaces = 1000;

// Scripts add to money, counters and levels without looking; a number read
// from the file stays this far from where int64 arithmetic would overflow or
// a real would stop holding whole numbers.
constexpr int64_t kMaxWhole = int64_t(1) << 53;

// Decoders: the value in the member's kind, or nullopt.
std::optional<bool> boolean(const Variant& v) {
    return v.is_bool() ? std::optional(v.as_bool()) : std::nullopt;
}
std::optional<int64_t> integer(const Variant& v) {
    if (!v.is_int() || v.as_int() < -kMaxWhole || v.as_int() > kMaxWhole) return std::nullopt;
    return v.as_int();
}
std::optional<double> real(const Variant& v) {
    if (!v.is_real() || !(std::fabs(v.as_real()) <= double(kMaxWhole))) return std::nullopt;
    return v.as_real();
}
// "Number" members were whole numbers that a script may have made real.
std::optional<double> number(const Variant& v) {
    return integer(v) || real(v) ? std::optional(v.as_real()) : std::nullopt;
}
std::optional<std::string> text(const Variant& v) {
    return v.is_string() ? std::optional(v.as_string()) : std::nullopt;
}
std::optional<Vec2> vector2(const Variant& v) {
    if (!v.is_vec2() || !std::isfinite(v.as_vec2().x) || !std::isfinite(v.as_vec2().y))
        return std::nullopt;
    return v.as_vec2();
}
// (ItemId, count): whole, non-negative numbers that a float holds exactly.
std::optional<Vec2> inventory_slot(const Variant& v) {
    auto whole = [](float f) { return f >= 0 && f <= 16777216.0f && f == std::floor(f); };
    auto s = vector2(v);
    return s && whole(s->x) && whole(s->y) ? s : std::nullopt;
}
// A quest id keeps its own kind, integer or real.
std::optional<Variant> quest_id(const Variant& v) {
    return v.is_int() || real(v) ? std::optional(v) : std::nullopt;
}
std::optional<int64_t> storage_places(const Variant& v) {
    auto n = integer(v);
    return n && *n >= 0 && *n <= kMaxStoragePlaces ? n : std::nullopt;
}

// A list whose elements of the wrong kind take the element's default.
template <class T, class Decode>
auto list_of(Decode decode, T element_default) {
    return [decode, element_default](const Variant& v) -> std::optional<std::vector<T>> {
        if (!v.is_list()) return std::nullopt;
        std::vector<T> out;
        out.reserve(v.as_list().size());
        for (const Variant& e : v.as_list()) out.push_back(decode(e).value_or(element_default));
        return out;
    };
}
const auto int_list = list_of<int64_t>(integer, 0);

// A list that must hold at least `size` elements.
template <class Decode, class T>
auto padded(Decode decode, size_t size, T fill) {
    return [decode, size, fill](const Variant& v) {
        auto list = decode(v);
        if (list && list->size() < size) list->resize(size, fill);
        return list;
    };
}

// A quest's requirements and rewards are (item, count) pairs that completion
// turns into whole numbers; a pair no slot could hold is dropped, so the quest
// neither asks for nor gives it.
engine::Dict quest_record(engine::Dict quest) {
    for (const char* key : {"TREBOVANIA", "REWARD"}) {
        if (!quest.get(key).is_list()) continue;
        engine::VariantList pairs;
        for (const Variant& e : quest.get(key).as_list())
            if (auto pair = inventory_slot(e)) pairs.push_back(*pair);
        quest.set(key, std::move(pairs));
    }
    return quest;
}

// Quest records without an id cannot be found, completed or deleted: dropped.
std::optional<std::vector<engine::Dict>> quest_list(const Variant& v) {
    if (!v.is_list()) return std::nullopt;
    std::vector<engine::Dict> out;
    for (const Variant& e : v.as_list())
        if (e.is_dict() && quest_id(e.as_dict().get("ID")))
            out.push_back(quest_record(e.as_dict()));
    return out;
}

// Writing straight from the typed members, without building a Variant of
// each: a save runs after nearly every change.
void put(engine::ValueWriter& w, bool v) {
    w.write_bool(v);
}
void put(engine::ValueWriter& w, int64_t v) {
    w.write_int(v);
}
void put(engine::ValueWriter& w, double v) {
    w.write_real(v);
}
void put(engine::ValueWriter& w, const std::string& v) {
    w.write_text(v);
}
void put(engine::ValueWriter& w, Vec2 v) {
    w.write_vec2(v);
}
void put(engine::ValueWriter& w, const Variant& v) {
    w.write(v);
}
void put(engine::ValueWriter& w, const engine::Dict& v) {
    w.write(v);
}
template <class T>
void put(engine::ValueWriter& w, const std::vector<T>& list) {
    w.begin_list(static_cast<uint32_t>(list.size()));
    for (const auto& e : list) put(w, static_cast<const T&>(e));
}

struct SavedValue {
    std::function<void(const General&, engine::ValueWriter&)> save;
    // Takes the value in; false when it counts as missing.
    std::function<bool(General&, const Variant&)> load;
    // What a missing value becomes.
    std::function<void(General&)> repair;
    // Runs once the value was taken in.
    std::function<void(General&)> loaded = nullptr;
};

template <class T, class Decode>
SavedValue member(T General::*m, Decode decode, T missing) {
    return {[m](const General& g, engine::ValueWriter& w) { put(w, g.*m); },
            [m, decode](General& g, const Variant& v) {
                auto value = decode(v);
                if (value) g.*m = std::move(*value);
                return value.has_value();
            },
            [m, missing](General& g) { g.*m = missing; }};
}

SavedValue on_missing(SavedValue value, std::function<void(General&)> repair) {
    value.repair = std::move(repair);
    return value;
}

SavedValue on_loaded(SavedValue value, std::function<void(General&)> loaded) {
    value.loaded = std::move(loaded);
    return value;
}

// In file order.
const std::vector<SavedValue>& saved_values() {
    using G = General;
    static const std::vector<SavedValue> values{
        member(&G::items_inventory, list_of<Vec2>(inventory_slot, Vec2{}), std::vector<Vec2>(71)),
        // A missing Zezid number also resets the names derived from it.
        on_missing(member(&G::stand_number, integer, int64_t{0}),
                   [](General& g) {
                       g.stand_number = 0;
                       g.stand_index_check();
                   }),
        member(&G::techic_all, int_list, {}),
        member(&G::techic_number, integer, int64_t{0}),
        member(&G::hp_max, number, 100.0),
        member(&G::level_points, integer, int64_t{1}),
        member(&G::expirience_points, integer, int64_t{0}),
        member(&G::quests, quest_list, {}),
        member(&G::complete_quests, list_of<Variant>(quest_id, Variant(0)), {}),
        member(&G::mini_true_game_complete, boolean, false),
        member(&G::money, integer, int64_t{0}),
        // A pool below full starts refilling as soon as it is read.
        on_loaded(member(&G::fennick_money_quest, integer, int64_t{10000}),
                  [](General& g) {
                      if (g.fennick_money_quest < 10000) g.timer_fennick_start(60);
                  }),
        member(&G::dolbreckd_dialog_start, boolean, false),
        member(&G::camera_speed, number, 7.0),
        member(&G::camera_scale, vector2, Vec2{1, 1}),
        member(&G::fps_show_enabled, boolean, false),
        member(&G::activate_codes, list_of<std::string>(text, std::string()), {}),
        member(&G::money_indicator_cratco, boolean, true),
        member(&G::hollan_dialog_complete, boolean, false),
        member(&G::tree_gold_mini_game_completed, integer, int64_t{0}),
        member(&G::day_night_animation_second, real, 0.0),
        member(&G::time, text, std::string("day")),
        member(&G::music_enabled, boolean, true),
        member(&G::sfx_enabled, boolean, true),
        member(&G::db_music, real, -10.0),
        member(&G::db_sfx, real, -3.0),
        member(&G::stand_slots, int_list, {0, 0, 0}),
        member(&G::is_money_loosed, boolean, false),
        member(&G::stand_collection_player, int_list, std::vector<int64_t>(13, 0)),
        member(&G::stand_select, int_list, {}),
        member(&G::stand_select_slots, list_of<std::vector<int64_t>>(int_list, {}), {{}, {}, {}}),
        member(&G::truly_hp_max, number, 100.0),
        member(&G::equip_inventory, padded(int_list, General::kEquipSlots, int64_t{0}),
               std::vector<int64_t>(General::kEquipSlots, 0)),
        member(&G::varkon_kill, boolean, false),
        member(&G::count_slots, storage_places, int64_t{3}),
        member(&G::vsync_enabled, boolean, true),
        // Kept for its place in the file only: the table is rebuilt after every load.
        SavedValue{[](const General& g, engine::ValueWriter& w) { put(w, g.acvivements); },
                   [](General&, const Variant& v) { return v.is_list(); },
                   [](General& g) { g.acvivements.clear(); }},
        member(&G::all_kills, integer, int64_t{0}),
        member(&G::all_complete_quest, integer, int64_t{0}),
        member(&G::sell_money, integer, int64_t{0}),
        member(&G::all_deaths, integer, int64_t{0}),
        member(&G::completed_acvivements, list_of<bool>(boolean, false),
               std::vector<bool>(33, false)),
        member(&G::time_stop_count, integer, int64_t{0}),
    };
    return values;
}

}  // namespace

std::string General::encode_save() const {
    engine::ValueWriter writer;
    for (const SavedValue& value : saved_values()) value.save(*this, writer);
    return writer.take();
}

void General::save_save() {
    check_variables_null();
    if (current_scene_name == scenes::kTrainingArena.name || saves_file.empty()) return;
    // A failed write leaves the previous file whole; the next save tries again.
    save_keeper_->write(saves_file, encode_save());
}

void General::wait_for_saves() {
    save_keeper_->wait();
}

void General::load_save() {
    if (saves_file.empty()) return;
    engine::FileRead file = save_keeper_->read(saves_file);
    if (file.status != engine::FileRead::Status::Read) return;
    engine::ValueReader reader(std::move(file.bytes));
    bool repaired = false;
    for (const SavedValue& value : saved_values()) {
        std::optional<Variant> v = reader.next();
        if (v && value.load(*this, *v)) {
            if (value.loaded) value.loaded(*this);
        } else {
            value.repair(*this);
            repaired = true;
        }
    }
    // The screens show 72 slots, read or defaulted alike.
    if (items_inventory.size() < kInventorySlots) items_inventory.resize(kInventorySlots);
    is_saves_load = true;
    check_variables_null();
    achivements_add();
    // A cut or damaged file is replaced by the repaired state at once, so the
    // next start reads a whole file even if nothing else saves before then.
    if (repaired) save_save();
}

// Only a file that is not there gets the default one: a file that is there
// but cannot be read is someone's progress.
void General::saves_exist_check() {
    if (saves_file.empty()) return;
    if (save_keeper_->read(saves_file).status == engine::FileRead::Status::Missing) save_save();
}

}  // namespace game
