#include "game/state/BlackLinesVertical.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Control.h"
#include "game/state/AnimationContract.h"

namespace game {

namespace {
constexpr const char* kPlayer = "LinesAnimation";
// The bar that each track of "End" moves, by track index.
constexpr const char* kEndTrackBars[] = {"Line2", "Line1"};
}  // namespace

ENGINE_REGISTER(BlackLinesVertical) {
    cls.method("start_lines", &BlackLinesVertical::start_lines);
    cls.method("fast_start_lines", &BlackLinesVertical::fast_start_lines);
    cls.method("end_lines", &BlackLinesVertical::end_lines);
}

BlackLinesVertical* BlackLinesVertical::find(const engine::SceneTree& tree) {
    return dynamic_cast<BlackLinesVertical*>(tree.singleton("BlackLinesVertical"));
}

engine::AnimationPlayer* BlackLinesVertical::lines() const {
    return get_node_as<engine::AnimationPlayer>(kPlayer);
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
    for (size_t i = 0; i < std::size(kEndTrackBars) && i < end->track_count(); ++i)
        if (auto* bar = get_node_as<engine::Control>(kEndTrackBars[i]))
            end->track(i).set_key_value(0, bar->position);
    a->stop();
    a->play("End");
}

void BlackLinesVertical::on_animation_finished(const std::string& name) {
    auto* a = lines();
    if (a && (name == "Start" || name == "FastStart")) a->play("Aviable");
}

void BlackLinesVertical::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kPlayer, {"Start", "FastStart", "Aviable", "End"}, errors);
    for (const char* bar : kEndTrackBars)
        if (!get_node_as<engine::Control>(bar))
            errors.push_back(std::string("BlackLinesVertical needs a bar named ") + bar);
}

}  // namespace game
