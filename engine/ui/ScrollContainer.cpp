/*
 * Scrolls its first Control child by moving it to the negative of two whole-pixel offsets. A press
 * records where finger and offsets stood, moves set the offsets from that start, and the release
 * may queue a glide that physics_process() plays out. Every change of offset goes through
 * set_offsets(), which clamps it to the content's present size.
 */
#include "engine/ui/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/ui/UiClock.h"
#include "engine/ui/UiInput.h"

namespace engine {

ENGINE_REGISTER(ScrollContainer) {
    cls.property("scroll_horizontal", &ScrollContainer::scroll_horizontal,
                 &ScrollContainer::set_scroll_horizontal);
    cls.property("scroll_vertical", &ScrollContainer::scroll_vertical,
                 &ScrollContainer::set_scroll_vertical);
    cls.method("set_h_scroll", &ScrollContainer::set_scroll_horizontal);
    cls.method("set_v_scroll", &ScrollContainer::set_scroll_vertical);
    cls.method("get_h_scroll", &ScrollContainer::scroll_horizontal);
    cls.method("get_v_scroll", &ScrollContainer::scroll_vertical);
    cls.method("is_swiping", &ScrollContainer::swiping);
}

ScrollContainer::ScrollContainer() {
    clip_contents = true;
}

Control* ScrollContainer::content() const {
    for (size_t i = 0; i < child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(child(i))) return c;
    return nullptr;
}

Vec2 ScrollContainer::scroll_range() {
    Control* c = content();
    if (!c) return {};
    // A container's size is only known after it has fitted its children, so it is fitted before
    // being measured.
    if (auto* inner = dynamic_cast<Container*>(c)) inner->fit_children();
    return {std::max(0.0f, std::floor(c->size.x - size.x)),
            std::max(0.0f, std::floor(c->size.y - size.y))};
}

void ScrollContainer::set_offsets(Vec2 offsets) {
    const Vec2 range = scroll_range();
    // With no content, or content smaller than this control, the range is 0 and the offset returns
    // to 0.
    scroll_h_ = std::clamp(int(std::trunc(offsets.x)), 0, int(range.x));
    scroll_v_ = std::clamp(int(std::trunc(offsets.y)), 0, int(range.y));
    if (Control* c = content()) c->set_position({-float(scroll_h_), -float(scroll_v_)});
}

void ScrollContainer::set_scroll_horizontal(double offset) {
    set_offsets({float(offset), float(scroll_v_)});
}

void ScrollContainer::set_scroll_vertical(double offset) {
    set_offsets({float(scroll_h_), float(offset)});
}

void ScrollContainer::fit_children() {
    // Setting the same offsets again clamps them to content that has shrunk and puts the content
    // back in place.
    set_offsets({float(scroll_h_), float(scroll_v_)});
}

int64_t ScrollContainer::now() const {
    return tree() ? UiClock::msec(*tree()) : 0;
}

void ScrollContainer::input(const InputEvent& event) {
    // Only the pointer finger scrolls; further fingers are ignored.
    if (event.finger != kPointerFinger || input_blocked()) return;
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            press(event.position);
            return;
        case InputEvent::Kind::TouchMove:
            if (swiping_) motion(event);
            return;
        case InputEvent::Kind::TouchUp:
            release(event.position);
            return;
        default:
            return;
    }
}

void ScrollContainer::press(Vec2 at) {
    swiping_ = true;
    tap_broken_ = false;
    swipe_start_ = {float(scroll_h_), float(scroll_v_)};
    swipe_mouse_start_ = at;
    swipe_mouse_times_.assign(1, now());
    swipe_mouse_positions_.assign(1, at);
}

void ScrollContainer::motion(const InputEvent& event) {
    const Vec2 d = event.position - swipe_mouse_start_;
    // Measured from the press, not from the last move, so truncation to whole pixels doesn't build
    // up. From offset 50, a finger going from x 200 to 170 gives 80.
    set_offsets(swipe_start_ - d);
    swipe_mouse_times_.push_back(now());
    swipe_mouse_positions_.push_back(event.position);
    // Past the slop the touch is a scroll, so the finger is cancelled once for this press and a
    // button under it won't act on the lift.
    if (!tap_broken_ && d.length() > kTapSlop) {
        tap_broken_ = true;
        if (tree()) UiInput::of(*tree()).cancel(event.finger, *this);
    }
}

void ScrollContainer::release(Vec2 at) {
    const int64_t t_now = now();
    swipe_mouse_times_.push_back(t_now);
    swipe_mouse_positions_.push_back(at);
    const Vec2 source{float(scroll_h_), float(scroll_v_)};
    // The flick is the unbroken run of the newest samples within the window.
    size_t first = swipe_mouse_times_.size() - 1;
    while (first > 0 && swipe_mouse_times_[first - 1] >= t_now - kFlickWindowMsec) --first;
    // With no other sample inside the window, first is the release itself, the flick is zero and
    // no glide starts. So a finger that rests before lifting leaves the content still.
    const Vec2 flick = at - swipe_mouse_positions_[first];
    // The time grows with the length, up to kLongestGlide. Below that cap, a flick of -300 lasts
    // 0.3 seconds and aims 90 * kGlideFactor past the source.
    const double seconds = std::min(kLongestGlide, double(flick.length()) / 1000.0);
    if (seconds > 0.0)
        glides_.push_back({source, source - flick * float(seconds) * kGlideFactor, seconds});
    swiping_ = false;
}

void ScrollContainer::physics_process(double delta) {
    // Ticks add up to a glide's time only within rounding.
    constexpr double kSlack = 1e-9;
    for (Glide& g : glides_) {
        g.elapsed += delta;
        // Capped at 1 so a long tick can't overshoot the target.
        const double share = std::min(1.0, (g.elapsed + kSlack) / g.seconds);
        set_offsets(g.from.lerp(g.to, float(share)));
    }
    // Erased after the loop, so a finished glide has already applied its end position.
    std::erase_if(glides_, [](const Glide& g) { return g.elapsed + kSlack >= g.seconds; });
}

}  // namespace engine
