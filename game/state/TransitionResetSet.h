#pragma once
// The shared fight and panel state that every scene change returns to its
// declared values as the fade-in starts, so no flag of the old scene (an open
// dialog, a time stop, a stunned enemy) leaks into the new one.
namespace game {

class General;

class TransitionResetSet final {
public:
    // The flags and values back to their defaults, and the seven busy-flag
    // timers replaced by fresh stopped ones. A replaced timer that runs keeps
    // running and still fires what its timeout is connected to; it is freed
    // once it has run out, a stopped one at once.
    static void apply(General& general);
};

}  // namespace game
