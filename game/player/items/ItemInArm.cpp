/*
 * Turns the held item's id, kept as text in General, into a frame of the icon sheet on each
 * physics tick. ready() finds both ends of that path once, and text that is no valid id leaves the
 * icon as it was.
 */
#include "game/player/items/ItemInArm.h"

#include <charconv>

#include "engine/core/ChildPath.h"
#include "engine/render/Sprite.h"
#include "game/state/General.h"

namespace game {

namespace {
// The item icon sheet; its frame is the ItemIndex.
const engine::ChildPath<ItemInArm, engine::Sprite> kItem{"Item"};
}  // namespace

ENGINE_REGISTER(ItemInArm) {}

void ItemInArm::validate(std::vector<std::string>& errors) const {
    if (!kItem.in(*this))
        errors.push_back("ItemInArm needs a Sprite at '" + std::string(kItem.path()) + "'");
}

void ItemInArm::ready() {
    g_ = General::find(*this);
    item_ = kItem.in(*this);
    // physics_process() uses both pointers unchecked, so it must not run without them.
    if (!g_ || !item_) physics_processing = false;
}

void ItemInArm::physics_process(double) {
    const std::string& held = g_->item_in_arm;
    if (held == "0") return;  // an empty hand keeps the frame it had
    int64_t id = 0;
    const auto [end, error] = std::from_chars(held.data(), held.data() + held.size(), id);
    if (error != std::errc() || end != held.data() + held.size()) return;
    // Ids count from 1 and frames from 0: id 3 shows frame 2, and an id beyond the sheet's cells
    // is ignored.
    if (id >= 1 && id <= int64_t(item_->hframes) * item_->vframes) item_->frame = int(id - 1);
}

}  // namespace game
