#pragma once
// A box that shows part of its content (its first child control) and scrolls
// it kinetically. It follows the pointer (finger 0) wherever on the screen it
// is pressed: the content moves with the finger, and on the lift it glides on
// along the last flick (the samples of the last 100 ms) for up to 0.3 s, as
// far as 15 x the flick's length x the glide's time, at an even pace. Offsets
// are whole pixels kept within the scroll range. A press during a glide does
// not stop it, and each glide runs its own course. Once a drag has gone more
// than kTapSlop from where it landed it is a scroll, not a tap: the controls
// inside that took the touch let it go, so a scroll never presses what it
// passes over. The content is clipped to the box.
#include <cstdint>
#include <vector>

#include "engine/ui/Container.h"

namespace engine {

class ScrollContainer : public Container {
    ENGINE_CLASS(ScrollContainer, Container)
public:
    static constexpr int kPointerFinger = 0;
    static constexpr float kTapSlop = 10.0f;
    static constexpr int64_t kFlickWindowMsec = 100;
    static constexpr double kLongestGlide = 0.3;
    static constexpr float kGlideFactor = 15.0f;

    ScrollContainer();

    int scroll_horizontal() const { return scroll_h_; }
    int scroll_vertical() const { return scroll_v_; }
    // Cut to a whole pixel and kept within the range.
    void set_scroll_horizontal(double offset);
    void set_scroll_vertical(double offset);
    // How far each offset may go: as far as the content outgrows the box.
    Vec2 scroll_range();
    Control* content() const;

    bool swiping() const { return swiping_; }
    Vec2 swipe_start() const { return swipe_start_; }
    Vec2 swipe_mouse_start() const { return swipe_mouse_start_; }
    const std::vector<int64_t>& swipe_mouse_times() const { return swipe_mouse_times_; }
    const std::vector<Vec2>& swipe_mouse_positions() const { return swipe_mouse_positions_; }
    size_t glide_count() const { return glides_.size(); }

    void input(const InputEvent& event) override;
    void physics_process(double delta) override;
    void fit_children() override;

protected:
    // While true every event is ignored (a pop-up lies over the list): a
    // press is not recorded, a move does not scroll, a lift starts no glide.
    virtual bool input_blocked() const { return false; }

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        double seconds;
        double elapsed = 0.0;
    };
    void press(Vec2 at);
    void motion(const InputEvent& event);
    void release(Vec2 at);
    void set_offsets(Vec2 offsets);
    int64_t now() const;

    int scroll_h_ = 0;
    int scroll_v_ = 0;
    bool swiping_ = false;
    bool tap_broken_ = false;
    Vec2 swipe_start_;
    Vec2 swipe_mouse_start_;
    std::vector<int64_t> swipe_mouse_times_;
    std::vector<Vec2> swipe_mouse_positions_;
    std::vector<Glide> glides_;
};

}  // namespace engine
