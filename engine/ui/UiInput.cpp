/*
 * Routes touches by finger and text by focus. A touch-down searches the drawn items, records the
 * takers in holders_ under the finger's number and then calls them; moves and the lift are looked
 * up there without a new hit test. Handlers may cancel, hide or free controls in the middle of
 * this, so the loops that call them run over lists of their own and check each reference before
 * use.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/core/NodeCast.h"
#include "engine/render/CanvasFrame.h"
#include "engine/ui/TouchControl.h"

namespace engine {

void UiInput::input(SceneTree& tree, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            touch_down(tree, event);
            return;
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
            follow(tree, event);
            return;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::TextBackspace:
        case InputEvent::Kind::TextSubmit:
            if (TouchControl* focused = focus_.get()) {
                if (focused->tree() == &tree && focused->is_visible_in_tree()) {
                    focused->text_input(event);
                } else {
                    // A focused control that is hidden or in another tree loses the focus, and the
                    // text is dropped.
                    set_focus(nullptr);
                }
            }
            return;
    }
}

void UiInput::touch_down(SceneTree& tree, const InputEvent& event) {
    // A finger landing again without a lift between (a lost event) starts afresh.
    if (auto it = holders_.find(event.finger); it != holders_.end()) {
        auto stale = std::move(it->second);
        // Erased before the cancels go out, so the handlers find the finger already free.
        holders_.erase(it);
        for (auto& h : stale)
            if (TouchControl* c = h.get()) c->touch_cancel(event.finger);
    }
    std::vector<NodeRef<TouchControl>> takers;
    const auto& drawn = CanvasFrame::of(tree).items(tree);
    for (size_t i = drawn.size(); i-- > 0;) {
        const CanvasDrawer::Drawn& d = drawn[i];
        auto* control = node_cast<Control>(d.item);
        if (!control || control->input_filter == InputFilter::Ignore) continue;
        if (d.clip && !d.clip->has_point(event.position)) continue;
        const Vec2 local = d.xform.affine_inverse().xform(event.position);
        if (!Rect2({}, control->size).has_point(local)) continue;
        // The drawer only reads the tree; the controls it found act on the touch.
        if (auto* touch = node_cast<TouchControl>(control))
            takers.push_back(const_cast<TouchControl*>(touch)->ref<TouchControl>());
        // A control that stops touches ends the search even if it is no TouchControl, so a plain
        // panel shields what lies under it.
        if (control->input_filter == InputFilter::Stop) break;
    }
    // Done before the empty check, so a touch on nothing ends the focus too, and before the
    // handlers, so a focus grabbed by one of them stays.
    if (focus_ && std::find(takers.begin(), takers.end(), focus_) == takers.end())
        set_focus(nullptr);
    if (takers.empty()) return;
    // Stored before the handlers run, so a cancel made inside one finds the holders.
    holders_[event.finger] = takers;
    for (auto& t : takers) {
        // An earlier taker's handler may have hidden or freed a later one.
        TouchControl* c = t.get();
        if (c && c->tree() == &tree && c->is_visible_in_tree()) c->touch_input(event);
    }
}

void UiInput::follow(SceneTree& tree, const InputEvent& event) {
    auto it = holders_.find(event.finger);
    if (it == holders_.end()) return;
    // A copy, because a handler may shrink the stored list through cancel or forget.
    const std::vector<NodeRef<TouchControl>> holders = it->second;
    const bool lift = event.kind == InputEvent::Kind::TouchUp;
    if (lift) holders_.erase(it);
    for (const auto& h : holders) {
        TouchControl* c = h.get();
        if (!c || c->tree() != &tree) continue;
        if (!lift) {
            // Taken back by an earlier holder's handler.
            auto& now = holders_[event.finger];
            if (std::find(now.begin(), now.end(), h) == now.end()) continue;
        }
        if (!c->is_visible_in_tree()) {
            forget(*c);
            c->touch_cancel(event.finger);
            continue;
        }
        c->touch_input(event);
    }
}

void UiInput::cancel(int finger, const Node& ancestor) {
    auto it = holders_.find(finger);
    if (it == holders_.end()) return;
    std::vector<NodeRef<TouchControl>> taken;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end();) {
        TouchControl* c = h->get();
        if (c && ancestor.is_ancestor_of(c)) {
            // Only collected here: a touch_cancel called during the walk could change the list and
            // break the iterator.
            taken.push_back(*h);
            h = list.erase(h);
        } else {
            ++h;
        }
    }
    for (auto& t : taken)
        if (TouchControl* c = t.get()) c->touch_cancel(finger);
}

void UiInput::set_focus(TouchControl* control) {
    TouchControl* old = focus_.get();
    if (old == control) return;
    // Stored before either control is told, so has_focus() asked inside focus_changed gives the
    // new answer.
    focus_ = control ? control->ref<TouchControl>() : NodeRef<TouchControl>();
    if (old) old->focus_changed(false);
    if (control) control->focus_changed(true);
}

void UiInput::forget(const TouchControl& control) {
    // A list left empty stays in the map until its finger lifts or lands again.
    for (auto& [finger, list] : holders_)
        std::erase_if(list, [&](const NodeRef<TouchControl>& h) { return h.get() == &control; });
    if (focus_.get() == &control) set_focus(nullptr);
}

}  // namespace engine
