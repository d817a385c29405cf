/*
 * Drives the letterbox bars through a chain of animations: either start method leads, by way of
 * on_animation_finished(), into Aviable, which holds the bars until end_lines() sends them out. No
 * animation is chained after End. Without an animation player these methods do nothing, and
 * validate() reports its absence.
 */
#include "game/state/BlackLinesVertical.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Control.h"
#include "game/state/AnimationContract.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ChildPath<BlackLinesVertical, engine::AnimationPlayer> kPlayer{"LinesAnimation"};
// The bar that each track of "End" moves, by track index.
const engine::ChildPath<BlackLinesVertical, engine::Control> kEndTrackBars[] = {
    engine::ChildPath<BlackLinesVertical, engine::Control>{"Line2"},
    engine::ChildPath<BlackLinesVertical, engine::Control>{"Line1"}};
}  // namespace

ENGINE_REGISTER(BlackLinesVertical) {
    cls.method("start_lines", &BlackLinesVertical::start_lines);
    cls.method("fast_start_lines", &BlackLinesVertical::fast_start_lines);
    cls.method("end_lines", &BlackLinesVertical::end_lines);
}

BlackLinesVertical* BlackLinesVertical::find(const engine::SceneTree& tree) {
    return engine::node_cast<BlackLinesVertical>(tree.singleton(scenes::kBlackLinesVertical.name));
}

engine::AnimationPlayer* BlackLinesVertical::lines() const {
    return kPlayer.in(*this);
}

void BlackLinesVertical::ready() {
    if (auto* a = lines())
        on_animation_end(*a, *this,
                         [this](const std::string& name) { on_animation_finished(name); });
}

void BlackLinesVertical::start_lines() {
    auto* a = lines();
    if (!a || a->current_animation() == "Aviable") return;
    a->play("Start");
}

void BlackLinesVertical::fast_start_lines() {
    auto* a = lines();
    if (!a) return;
    // play() of the animation already playing would let it run on.
    a->stop();
    a->play("FastStart");
}

void BlackLinesVertical::end_lines() {
    auto* a = lines();
    if (!a) return;
    engine::Animation* end = a->animation("End");
    if (!end) return;
    // Key 0 of each track is overwritten with the bar's present position, so a bar caught halfway
    // leaves from halfway instead of jumping. This has to happen before End plays. The order of
    // kEndTrackBars decides which bar feeds which track; with a single track only Line2 is read.
    for (size_t i = 0; i < std::size(kEndTrackBars) && i < end->track_count(); ++i)
        if (auto* bar = kEndTrackBars[i].in(*this)) end->track(i).set_key_value(0, bar->position());
    // Without the stop, a call during End would let the old run go on instead of starting from the
    // new keys.
    a->stop();
    a->play("End");
}

void BlackLinesVertical::on_animation_finished(const std::string& name) {
    auto* a = lines();
    // This step is also what makes start_lines() ignore later calls, since it looks for Aviable as
    // the current animation.
    if (a && (name == "Start" || name == "FastStart")) a->play("Aviable");
}

void BlackLinesVertical::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kPlayer, {"Start", "FastStart", "Aviable", "End"}, errors);
}

}  // namespace game
