/*
 * Plays an opening animation and sound on entry, then polls `sorvane_enabled` each physics step
 * and plays the closing pair once the flag is off. The signal for the finished closing animation
 * frees the node. `ready` picks the pair once and keeps the choice in `dunmerrow_`, so a later
 * change of `stand_number` cannot mix one opening with the other closing.
 */
#include "game/player/abilities/SorvaneEffect.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<SorvaneEffect, engine::AnimationPlayer> kAnim{"AnimationPlayer"};
const engine::ChildPath<SorvaneEffect, engine::AudioStreamPlayer> kStartSound{"StartSound"};
const engine::ChildPath<SorvaneEffect, engine::AudioStreamPlayer> kEndSound{"EndSound"};
const engine::ChildPath<SorvaneEffect, engine::AudioStreamPlayer> kStartSoundOBKV{
    "SorvaneStartOBKV"};

void play(engine::AudioStreamPlayer* sound) {
    if (sound) sound->play();
}
}  // namespace

ENGINE_REGISTER(SorvaneEffect) {}

void SorvaneEffect::ready() {
    anim_ = kAnim.in(*this);
    const General* g = General::find(*this);
    dunmerrow_ = g && g->stand_number == zezid::Dunmerrow;
    if (!anim_) return;
    // The test looks for "End" inside the name, so both "End" and "EndOBKV" free the node, while a
    // finished "Start" or "StartOBKV" leaves it in place.
    anim_->animation_finished.connect(this, [this](const engine::VariantList& args) {
        if (!args.empty() && args[0].as_string().find("End") != std::string::npos) queue_free();
    });
    anim_->play(dunmerrow_ ? "Start" : "StartOBKV");
    play(dunmerrow_ ? kStartSound.in(*this) : kStartSoundOBKV.in(*this));
}

void SorvaneEffect::physics_process(double) {
    const General* g = General::find(*this);
    // The name check stops the closing animation from being started again on each step while it is
    // current.
    if (!g || g->sorvane_enabled || !anim_ ||
        anim_->current_animation().find("End") != std::string::npos)
        return;
    anim_->play(dunmerrow_ ? "End" : "EndOBKV");
    if (dunmerrow_) play(kEndSound.in(*this));
}

void SorvaneEffect::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnim, {"Start", "End", "StartOBKV", "EndOBKV"}, errors);
}

}  // namespace game
