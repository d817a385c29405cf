/*
 * Sorts SDL events into key input and finger input, with mouse and touches sharing one set of
 * finger indices. Key handling gets each event first; presses, moves and releases it doesn't take
 * are turned into canvas coordinates and passed to feed_. mouse_down_ and touch_fingers_ remember
 * which presses were passed on, so a move or release without one is dropped.
 */
#include "engine/app/SdlEventRouter.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr int kMouseFinger = 0;
}

int SdlEventRouter::claim_finger() const {
    // Asks feed_, which also knows the mouse's finger: with the mouse held as 0, the first touch
    // gets 1.
    int index = 0;
    while (feed_.is_down(index)) ++index;
    return index;
}

bool SdlEventRouter::route(const SDL_Event& event, Vec2 window_size) {
    if (keys_.handle(event)) return true;
    const Letterbox box =
        Letterbox::fit(window_size, {Renderer::kCanvasWidth, Renderer::kCanvasHeight});
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops repeats, and also the release of a press that the next line refused, since
            // mouse_down_ stayed false then.
            if (down == mouse_down_) break;
            if (down && feed_.is_down(kMouseFinger)) break;  // a touch holds finger 0
            mouse_down_ = down;
            const Vec2 p = box.to_canvas({float(event.button.x), float(event.button.y)});
            if (down)
                feed_.down(kMouseFinger, p);
            else
                feed_.up(kMouseFinger, p);
            break;
        }
        case SDL_MOUSEMOTION:
            // A mouse that moves with no button held has no finger down, so it sends nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
            feed_.move(kMouseFinger, box.to_canvas({float(event.motion.x), float(event.motion.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window.
            const Vec2 p =
                box.to_canvas({event.tfinger.x * window_size.x, event.tfinger.y * window_size.y});
            auto it = touch_fingers_.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // A second down for a known id is ignored: claiming a new index would overwrite
                // the old one, and its finger would never be lifted.
                if (it != touch_fingers_.end()) break;
                const int finger = claim_finger();
                touch_fingers_[event.tfinger.fingerId] = finger;
                feed_.down(finger, p);
            } else if (it != touch_fingers_.end()) {
                // Copied out first, because the erase below makes the iterator invalid.
                const int finger = it->second;
                if (event.type == SDL_FINGERUP) {
                    touch_fingers_.erase(it);
                    feed_.up(finger, p);
                } else {
                    feed_.move(finger, p);
                }
            }
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace engine
