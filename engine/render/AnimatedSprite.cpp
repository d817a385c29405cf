/*
 * Turns a dictionary of named animations into sequences and steps through them with the tick. The
 * setters and advance change animation_frame_, an index into the current sequence, and show_frame
 * turns it into the sheet cell held in frame. elapsed_ carries the time not yet used up by a
 * frame, and changing the animation or the index resets it. Ticking is registered only while the
 * node is in a tree, which advance relies on when it reads the tick count.
 */
#include "engine/render/AnimatedSprite.h"

#include <algorithm>

#include "engine/core/SceneTree.h"

namespace engine {

ENGINE_REGISTER(AnimatedSprite) {
    cls.property("animations", &AnimatedSprite::animations, &AnimatedSprite::set_animations);
    cls.property("animation", &AnimatedSprite::animation, &AnimatedSprite::set_animation);
    cls.property("animation_frame", &AnimatedSprite::animation_frame,
                 &AnimatedSprite::set_animation_frame);
    cls.property("speed_scale", &AnimatedSprite::speed_scale);
    cls.property("playing", &AnimatedSprite::is_playing, &AnimatedSprite::set_playing);
    cls.method("play", &AnimatedSprite::play);
    cls.method("stop", &AnimatedSprite::stop);
    cls.method("is_playing", &AnimatedSprite::is_playing);
    cls.method("has_animation", &AnimatedSprite::has_animation);
    cls.signal("animation_finished", &AnimatedSprite::animation_finished);
}

AnimatedSprite::AnimatedSprite() {
    tree_entered.connect(this, [this] { tree()->service<CanvasService>().add_ticking(this); });
    tree_exiting.connect(this, [this] { tree()->service<CanvasService>().remove_ticking(this); });
}

void AnimatedSprite::set_animations(Dict animations) {
    animations_dict_ = std::move(animations);
    sequences_.clear();
    // Missing fps or loop entries leave the defaults of Sequence in place. The whole map is
    // rebuilt, so names absent from the new dictionary disappear.
    for (const auto& [name, value] : animations_dict_) {
        const Dict& d = value.as_dict();
        Sequence s;
        for (const Variant& f : d.get("frames").as_list()) s.frames.push_back(int(f.as_int()));
        if (d.has("fps")) s.fps = d.get("fps").as_real();
        if (d.has("loop")) s.loop = d.get("loop").truthy();
        sequences_[name] = std::move(s);
    }
    show_frame();
}

// A sequence without frames counts as none, so callers may take the last index as size - 1.
// has_animation still reports its name.
const AnimatedSprite::Sequence* AnimatedSprite::sequence() const {
    auto it = sequences_.find(animation_);
    return it == sequences_.end() || it->second.frames.empty() ? nullptr : &it->second;
}

void AnimatedSprite::show_frame() {
    if (const Sequence* s = sequence()) {
        // Index 9 in a sequence of four frames becomes 3. With no sequence to show, the index is
        // kept unclamped until one exists.
        animation_frame_ = std::clamp(animation_frame_, 0, int(s->frames.size()) - 1);
        frame = s->frames[size_t(animation_frame_)];
    }
}

void AnimatedSprite::set_animation(std::string name) {
    if (name == animation_) return;
    animation_ = std::move(name);
    animation_frame_ = 0;
    elapsed_ = 0.0;
    show_frame();
}

void AnimatedSprite::set_animation_frame(int index) {
    animation_frame_ = index;
    elapsed_ = 0.0;
    show_frame();
}

void AnimatedSprite::set_playing(bool on) {
    if (on)
        play("");
    else
        stop();
}

void AnimatedSprite::play(std::string name) {
    // A new name switches even while playing; the current one, or an empty name, changes nothing
    // if it is already running. A stopped animation resumes at its frame, keeping the elapsed
    // time.
    if (!name.empty() && name != animation_) {
        set_animation(std::move(name));
    } else if (playing_) {
        return;
    } else if (const Sequence* s = sequence();
               s && !s->loop && animation_frame_ + 1 >= int(s->frames.size())) {
        set_animation_frame(0);  // a one-off that has ended plays again from the start
    }
    playing_ = true;
    started_tick_ = tree() ? tree()->ticks() : 0;
}

void AnimatedSprite::advance(double delta) {
    const Sequence* s = sequence();
    if (!playing_ || !s || tree()->ticks() == started_tick_) return;
    const double rate = s->fps * double(speed_scale);
    // A zero or negative rate holds the frame without gathering time, and keeps the division below
    // from seeing zero.
    if (rate <= 0.0) return;
    elapsed_ += delta;
    const double frame_time = 1.0 / rate;
    // A little slack, so 12 fps at 60 ticks turns every 5th tick despite rounding.
    while (elapsed_ + 1e-9 >= frame_time) {
        // The remainder is kept so the average rate holds: at 24 fps and 60 ticks a second, frames
        // turn on ticks 3 and 5, not on every third.
        elapsed_ -= frame_time;
        if (animation_frame_ + 1 < int(s->frames.size())) {
            ++animation_frame_;
            show_frame();
            continue;
        }
        if (s->loop) {
            animation_frame_ = 0;
            show_frame();
        } else {
            // Cleared before the signal, so a listener that calls play for this same animation
            // restarts it instead of returning early.
            playing_ = false;
        }
        // A listener may start another animation; this one's time ends here.
        animation_finished.emit();
        // The listener may have replaced the sequences, leaving s dangling, so the loop must not
        // go round again.
        break;
    }
}

}  // namespace engine
