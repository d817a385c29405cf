#pragma once
// Plays named animations on the nodes around it, one at a time, in the fixed
// tick. A base: a script may add its own methods for method tracks to call.
//
// Rules scripts rely on:
//  - play(name) of the animation that plays lets it run on (play_backwards
//    turns it round); another name replaces it without a finished signal;
//    stop() ends it without one.
//  - current_animation() is empty and is_playing() false once a non-looping
//    animation has ended (then animation_finished(name) is emitted).
//  - speed_scale 0 freezes playback where it is; it resumes from there.
//  - method and sound keys fire once each time playback passes them, also
//    when one tick jumps over several; keys at the start fire on the first
//    tick after play (whatever the speed), keys at the end on the last.
//    In a looping animation a key at the length is the next lap's start.
//  - value tracks: continuous ones follow the keys on every tick that moves;
//    discrete ones set their value as playback passes a key (see AnimationTrack).
//
// Scene data, the exported field "animations" (track paths are relative to
// the node at `root_node`, by default the player's parent):
//   "animations": [
//     { "name": "Dash", "length": 0.3, "loop": false,
//       "tracks": [
//         { "path": "Player", "property": "position",      // a value track
//           "interp": "linear",          // "nearest" | "linear" (default) | "cubic"
//           "update": "continuous",      // optional; default by the property's kind
//           "keys": [[0, [0, 0]], [0.3, [150, 0]]] },      // [time, value]
//         { "type": "method", "path": "Player",
//           "keys": [[0.1, "strike"], [0.2, "heal", 5]] },  // [time, method, args...]
//         { "type": "sound", "path": "Audio",
//           "keys": [[0, "sounds/dash.ogg"]] } ] },        // [time] or [time, stream]
//     { "template": { "name": "{name}Idle", "length": 1, "loop": true, "tracks": [...] },
//       "names": ["Knight", "Archer"] },                 // "{name}" in every text
//     { "template": { "name": "{name}", "length": "{length}", "tracks": [...] },
//       "defaults": { "length": 1 },                     // values a name may leave out
//       "names": [{ "name": "Cooldown", "length": 3 }] } // a name with its own values
//   ]
// A text that is one placeholder ("{length}") takes the value whole, number or
// list; a placeholder inside a longer text takes the value's text.
// A sound key sets the target's "stream" (when given) and calls its "play".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"

namespace engine {

class AnimationPlayer : public Node {
    ENGINE_CLASS(AnimationPlayer, Node)
public:
    AnimationPlayer() = default;
    explicit AnimationPlayer(std::string name) : Node(std::move(name)) {}

    std::string root_node = "..";
    double speed_scale = 1.0;
    // Played when the player is ready: a scene that runs its own animation
    // (a flash that frees itself at its end) needs no script to start it.
    std::string autoplay;

    // The library. Adding an animation under a name in use replaces it (and
    // stops it if it plays). Pointers stay valid until then.
    Animation& add_animation(Animation animation);
    Animation* animation(std::string_view name);
    const Animation* animation(std::string_view name) const;
    bool has_animation(const std::string& name) const { return animation(name) != nullptr; }
    std::vector<std::string> animation_names() const;

    // An unknown name does nothing.
    void play(const std::string& name);
    void play_backwards(const std::string& name);
    void stop();
    bool is_playing() const { return current_ != nullptr; }
    const std::string& current_animation() const;
    double current_position() const { return position_; }
    double current_length() const { return current_ ? current_->length : 0.0; }
    // Moves the playing animation to a time and sets its value tracks there;
    // keys on the way do not fire.
    void seek(double seconds);

    Signal animation_started;   // (name)
    Signal animation_finished;  // (name)

    void ready() override;
    // Loads the sounds its tracks play, with its scene rather than on a tick.
    void enter_tree() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

    // The scene data as given; setting it replaces the whole library.
    const VariantList& animation_data() const { return data_; }
    // Taken by value: a scene's data arrives as a fresh copy and stays as it is.
    void set_animation_data(VariantList data);

private:
    struct Binding {
        NodeRef<Node> node;
        const PropertyInfo* property = nullptr;
        Variant::Type type = Variant::Type::Nil;
        bool continuous = false;
    };
    struct Event {
        double time;
        size_t track;
        size_t key;
    };

    void play_in(const std::string& name, bool backwards);
    void start(Animation& a, bool backwards);
    // The node a track drives, bound on first use; every tick asks for each track.
    Node* bound(size_t track) {
        if (track < bindings_.size())
            if (Node* n = bindings_[track].node.get()) return n;
        return bind(track);
    }
    Node* bind(size_t track);
    void advance(double step);
    // Gathers the keys that fire between two times, in the order of travel.
    void collect(double lo, double hi, bool lo_in, bool hi_in, bool descending,
                 std::vector<Event>& out);
    void collect_travel(double from, double step, bool forward, bool from_in,
                        std::vector<Event>& out, double& end_pos, bool& ended);
    void apply_continuous();
    void fire(const Event& e);

    std::map<std::string, std::unique_ptr<Animation>, std::less<>> library_;
    VariantList data_;
    std::vector<std::string> data_errors_;

    Animation* current_ = nullptr;
    double position_ = 0.0;
    bool backwards_ = false;
    bool fresh_ = false;       // the start position's keys are still to fire
    uint64_t generation_ = 0;  // bumped by play, stop and seek
    std::vector<Binding> bindings_;
    std::vector<Event> events_;
};

}  // namespace engine
