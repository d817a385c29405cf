/*
 * Writes one reward row's icon and labels from its three properties. This happens once, in
 * `ready`, so the creator must set the properties before adding the row to the tree, as
 * RewardPanel does.
 */
#include "game/fight_ui/PanelReward.h"

#include <string>

#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace game {

ENGINE_REGISTER(PanelReward) {
    // RewardPanel sets these by name through `set`, so the strings must match the ones it uses.
    cls.property("id_frame", &PanelReward::id_frame);
    cls.property("count", &PanelReward::count);
    cls.property("chance", &PanelReward::chance);
}

namespace {

template <class T>
using Part = engine::ChildPath<PanelReward, T>;
const Part<engine::Sprite> kIcon{"Icon"};
const Part<engine::Label> kChance{"Chance"};
const Part<engine::Label> kCount{"Count"};
const Part<engine::Label> kName{"Name"};
const Part<engine::Label> kOpisanie{"Opisanie"};

// A row without the label is skipped, and the other labels are still filled.
void say(const Part<engine::Label>& part, const PanelReward& row, const std::string& text) {
    if (auto* label = part.in(row)) label->set_text(text);
}

}  // namespace

void PanelReward::ready() {
    if (auto* icon = kIcon.in(*this)) icon->frame = int(id_frame);
    say(kChance, *this, std::to_string(chance) + "%");
    say(kCount, *this, std::to_string(count));
    // Any id other than 26 and 29 leaves the name and kind labels as the scene has them.
    if (id_frame == 26) {
        say(kName, *this, "портфель тамсел");
        say(kOpisanie, *this, "квестовый");
    } else if (id_frame == 29) {
        say(kName, *this, "ободок варкон");
        say(kOpisanie, *this, "экипировочный");
    }
}

}  // namespace game
