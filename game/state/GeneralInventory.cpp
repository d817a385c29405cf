// The inventory: ItemIndex (0-based kind, the icon frame) for add_item and the
// look-ups, ItemId (ItemIndex + 1, 0 an empty slot) in slots, remove_item and
// delete_item.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/DataFile.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// The plural name of a kind in the item pop-up; null for a kind without one.
const std::string* item_label(int64_t item_index, bool gain) {
    // A row is found by ItemIndex and is either one text for both directions or a pair with "gain"
    // and "loss". The pointer returned leads into that row and is not a copy, so use it at once
    // and do not store it.
    const auto& labels =
        engine::DataFile::load("data/items.json").as_dict().get("labels").as_list();
    if (item_index < 0 || item_index >= int64_t(labels.size())) return nullptr;
    const engine::Variant& label = labels[size_t(item_index)];
    if (label.is_string()) return &label.as_string();
    const engine::Variant& side = label.as_dict().get(gain ? "gain" : "loss");
    return side.is_string() ? &side.as_string() : nullptr;
}

// Slots hold floats, yet ids are compared with ==. That is exact for whole numbers up to 16777216.
float slot_id(const engine::Vec2& slot) {
    return slot.x;
}
float slot_count(const engine::Vec2& slot) {
    return slot.y;
}

// A count as a whole number, safe for any float a script may have left there.
int64_t whole_count(float count) {
    // NaN has to go first: clamp would let it through, and converting it to an integer is
    // undefined. The limit of 9.2e18 lies just under the int64_t maximum of about 9.22e18, so 1e20
    // becomes roughly 9.2e18 instead of overflowing.
    if (std::isnan(count)) return 0;
    return int64_t(std::clamp(count, -9.2e18f, 9.2e18f));
}

}  // namespace

bool General::scene_holds_back_item_lines() const {
    // A substring test on the stored scene name, so each scene whose name contains the shop's
    // counts as a shop.
    return current_scene_name.find(scenes::kShop.name) != std::string::npos;
}

void General::add_item(int64_t item_index, int64_t count, bool show_message) {
    const bool gather = show_message && !scene_holds_back_item_lines();
    // item_name gathers one line per call, and the whole text is sent again each time. A silent
    // call empties it, so that older lines do not turn up in a later pop-up.
    if (!gather) item_name.clear();
    std::optional<size_t> slot;
    if (item_index >= 0) {
        const auto id = float(item_index + 1);
        // The whole inventory is searched for the kind before an empty slot is taken. With slot
        // ids 0 and 7, adding ItemIndex 6 (id 7) must reach the second slot; a single pass would
        // take the first and split the stack.
        for (size_t i = 0; i < items_inventory.size() && !slot; ++i)
            if (slot_id(items_inventory[i]) == id) slot = i;
        for (size_t i = 0; i < items_inventory.size() && !slot; ++i)
            if (slot_id(items_inventory[i]) == 0) {
                slot = i;
                // Claimed with a count of 0, because the shared line below adds the count for new
                // and existing stacks alike.
                items_inventory[i] = {id, 0};
            }
    }
    // With no slot left nothing is added, so there is nothing to announce.
    if (slot) {
        items_inventory[*slot].y += float(count);
        if (gather) {
            if (const std::string* label = item_label(item_index, true))
                item_name += "\n+ " + *label + ": " + std::to_string(count);
            message_spawn("Item", item_name);
        }
    }
    // Asked for on each call, even when the index was negative or no slot was left.
    save_save();
}

// Takes the full count from a single slot or nothing at all. From a stack of 5, removing 3 leaves
// 2, removing 5 empties the slot, and removing 6 changes nothing and shows no message.
void General::remove_item(int64_t item_id, int64_t count, bool show_message) {
    const bool gather = show_message && !scene_holds_back_item_lines();
    if (!gather) item_name.clear();
    bool taken = false;
    if (item_id > 0) {
        for (engine::Vec2& slot : items_inventory) {
            if (slot_id(slot) != float(item_id)) continue;
            if (slot_count(slot) > float(count)) {
                slot.y -= float(count);
                taken = true;
            } else if (slot_count(slot) == float(count)) {
                slot = {0, 0};
                // The item in the arm is kept as the ItemId in text form. It is let go only when
                // its stack is used up, not when the stack merely shrinks.
                if (item_in_arm == std::to_string(item_id)) item_in_arm = "0";
                taken = true;
            }
            if (taken) break;
        }
    }
    if (taken && gather) {
        // Labels go by ItemIndex, one less than the ItemId given here. A kind without a label adds
        // no line, but the message is still sent with the text gathered so far.
        if (const std::string* label = item_label(item_id - 1, false))
            item_name += "\n- " + *label + ": " + std::to_string(count);
        message_spawn("Item", item_name);
    }
    save_save();
}

// Empties the first slot of the kind whatever its count, and shows no pop-up.
void General::delete_item(int64_t item_id) {
    if (item_id > 0) {
        for (engine::Vec2& slot : items_inventory) {
            if (slot_id(slot) == float(item_id)) {
                slot = {0, 0};
                break;
            }
        }
    }
    save_save();
}

int64_t General::check_array(int64_t item_index) {
    // The result is also left in a public field, which the const look-up below does not touch.
    check_array_invnet = check_array_counts(item_index, INT64_MIN);
    return check_array_invnet;
}

// Returns the position of the first slot with this kind and at least this count. Position 0 is a
// valid hit, so callers must test for >= 0 and not for truth.
int64_t General::check_array_counts(int64_t item_index, int64_t count) const {
    if (item_index < 0) return -1;
    const auto id = float(item_index + 1);
    for (size_t i = 0; i < items_inventory.size(); ++i)
        if (slot_id(items_inventory[i]) == id && slot_count(items_inventory[i]) >= float(count))
            return int64_t(i);
    return -1;
}

int64_t General::check_array_item_count(int64_t item_index) const {
    const int64_t i = check_array_counts(item_index, INT64_MIN);
    return i < 0 ? 0 : whole_count(slot_count(items_inventory[size_t(i)]));
}

// An empty slot is one with id 0; this clears a count left behind in such a slot.
void General::check_array_invent_zero() {
    for (engine::Vec2& slot : items_inventory)
        if (slot_id(slot) == 0) slot.y = 0;
}

// Counts occupied slots, not pieces: 40 of one kind and 1 of another give 2.
int64_t General::all_item_count_inv() const {
    int64_t n = 0;
    for (const engine::Vec2& slot : items_inventory)
        if (slot_id(slot) != 0) ++n;
    return n;
}

void General::add_item_by_name(int64_t item_index, int64_t count,
                               const engine::Variant& show_message) {
    // Nil stands for a missing argument and shows the message; only a falsy value that was really
    // passed silences it.
    add_item(item_index, count, show_message.is_nil() || show_message.truthy());
}

void General::remove_item_by_name(int64_t item_id, int64_t count,
                                  const engine::Variant& show_message) {
    remove_item(item_id, count, show_message.is_nil() || show_message.truthy());
}

}  // namespace game
