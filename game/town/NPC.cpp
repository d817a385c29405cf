/*
 * Joins two jobs that do not depend on each other: area signals drive the highlight animation of
 * each figure, while the tick's polling of General's time moves only the night boss in and out.
 * Entering uses set_present alone, which is silent; later changes go through appear, which adds
 * the flash and the sound.
 */
#include "game/town/NPC.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/ChildPath.h"
#include "engine/core/ScenePath.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ChildPath<NPC, engine::Area> kArea{"Area"};
const engine::ChildPath<NPC, engine::CollisionShape> kSolid{"Body/Shape"};
const engine::ChildPath<NPC, engine::AnimationPlayer> kHighlight{"AnimationPlayer"};
const engine::ChildPath<NPC, engine::AudioStreamPlayer> kSound{"Sound"};
const engine::ScenePath<engine::AnimationPlayer> kTownEffects{"SortingY/GeneralEffectAnimaion",
                                                              {scenes::kTulvarMap}};
const engine::ScenePath<engine::AnimationPlayer> kArenaEffects{"YSorting/GeneralEffectAnimaion",
                                                               scenes::kArenas};
constexpr const char* kNight = "night";
}  // namespace

ENGINE_REGISTER(NPC) {}

void NPC::validate(std::vector<std::string>& errors) const {
    if (!kArea.in(*this)) errors.push_back("NPC needs its 'Area'");
    if (!kSolid.in(*this)) errors.push_back("NPC needs its solid shape 'Body/Shape'");
    if (!kSound.in(*this)) errors.push_back("NPC needs its 'Sound'");
    require_animations(*this, kHighlight, {"CollisionPlayer", "NonCollisionPlayer"}, errors);
}

void NPC::ready() {
    if (engine::Area* area = kArea.in(*this)) {
        area->area_entered.connect(this, [this](engine::Node* other) { on_area_entered(other); });
        area->area_exited.connect(this, [this](engine::Node* other) { on_area_exited(other); });
    }
    const General* g = General::find(*this);
    // A missing General counts as not night, so the boss starts hidden and without its solid
    // shape.
    if (frame == kNightBoss) set_present(g && g->time == kNight);
}

void NPC::physics_process(double) {
    if (frame != kNightBoss) return;
    // The count stops at the threshold, so time is first compared on the tick after the wait;
    // until then the state set by ready() holds.
    if (settle_ticks_ < engine::SceneTree::seconds_to_ticks(kSettleTime)) {
        ++settle_ticks_;
        return;
    }
    const General* g = General::find(*this);
    if (!g) return;
    // Only the exact value counts: at "zakat" the lamps already have their night look, but the
    // boss is still away.
    const bool night = g->time == kNight;
    // The figure's own visibility serves as the remembered state, so the flash and sound come once
    // per change and not on each tick.
    if (night != visible()) appear(night);
}

void NPC::set_present(bool shown) {
    set_visible(shown);
    if (engine::CollisionShape* solid = kSolid.in(*this)) solid->disabled = !shown;
}

void NPC::appear(bool shown) {
    set_present(shown);
    const engine::SceneTree* t = tree();
    const engine::Node* scene = t ? t->current_scene() : nullptr;
    const bool town = scene && scene->name() == scenes::kTulvarMap.name;
    // The two kinds of scene keep the effects under differently named parents, SortingY and
    // YSorting. Any scene other than the town is tried as an arena.
    if (engine::AnimationPlayer* effects = (town ? kTownEffects : kArenaEffects).in(scene)) {
        // Playing an animation that is already running lets it run on, so RESET goes first to make
        // the flash start over.
        effects->play("RESET");
        effects->play("KelvaneDash");
    }
    if (engine::AudioStreamPlayer* sound = kSound.in(*this)) sound->play();
}

void NPC::on_area_entered(engine::Node* other) {
    if (other && other->is_in_group("ItemBox")) highlight("CollisionPlayer");
}

void NPC::on_area_exited(engine::Node* other) {
    if (other && other->is_in_group("ItemBox")) highlight("NonCollisionPlayer");
}

void NPC::highlight(const char* animation) {
    if (engine::AnimationPlayer* player = kHighlight.in(*this)) player->play(animation);
}

}  // namespace game
