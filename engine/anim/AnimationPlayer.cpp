/*
 * Plays one animation at a time by moving a position through it on each physics tick. A tick works
 * out the new position and gathers the keys passed on the way, writes the continuous value tracks
 * there, then fires the gathered keys in order of travel. Tracks find their nodes by path and keep
 * them in bindings indexed like the tracks. Keys and signal handlers can call back into the
 * player, so a generation counter, raised by start, stop, seek and end, tells a running tick that
 * its state is out of date.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationReader.h"
#include "engine/anim/ValueBlend.h"
#include "engine/audio/AudioServer.h"

namespace engine {

namespace {
// Tick sums such as 30 x (1/60) miss 0.5 by a rounding error; key and end
// times within this distance count as reached.
constexpr double kEps = 1e-9;
// A looping animation played very fast wraps at most this often in one tick.
constexpr int kMaxLapsPerTick = 64;
const std::string kNoAnimation;
}  // namespace

ENGINE_REGISTER(AnimationPlayer) {
    cls.property("root_node", &AnimationPlayer::root_node);
    cls.property("speed_scale", &AnimationPlayer::speed_scale);
    cls.property("autoplay", &AnimationPlayer::autoplay);
    cls.property("animations", &AnimationPlayer::animation_data,
                 &AnimationPlayer::set_animation_data);
    cls.method("play", &AnimationPlayer::play);
    cls.method("play_backwards", &AnimationPlayer::play_backwards);
    cls.method("stop", &AnimationPlayer::stop);
    cls.method("seek", &AnimationPlayer::seek);
    cls.method("is_playing", &AnimationPlayer::is_playing);
    cls.method("has_animation", &AnimationPlayer::has_animation);
    cls.method("current_animation", &AnimationPlayer::current_animation);
    cls.signal("animation_started", &AnimationPlayer::animation_started);
    cls.signal("animation_finished", &AnimationPlayer::animation_finished);
}

Animation& AnimationPlayer::add_animation(Animation animation) {
    auto it = library_.find(animation.name());
    if (it != library_.end()) {
        // Stopped first because its bindings and position belong to the old tracks; the new
        // content then moves into the same object.
        if (current_ == it->second.get()) stop();
        *it->second = std::move(animation);
        return *it->second;
    }
    auto owned = std::make_unique<Animation>(std::move(animation));
    Animation& added = *owned;
    library_.emplace(added.name(), std::move(owned));
    return added;
}

Animation* AnimationPlayer::animation(std::string_view name) {
    auto it = library_.find(name);
    return it == library_.end() ? nullptr : it->second.get();
}

const Animation* AnimationPlayer::animation(std::string_view name) const {
    auto it = library_.find(name);
    return it == library_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimationPlayer::animation_names() const {
    std::vector<std::string> out;
    for (const auto& [name, a] : library_) out.push_back(name);
    return out;
}

void AnimationPlayer::set_animation_data(VariantList data) {
    // Must come before the clear, as current_ points into the library.
    stop();
    library_.clear();
    data_ = std::move(data);
    data_errors_.clear();
    // A name given twice is reported by the reader; the first one stays.
    for (Animation& a : AnimationReader::read(data_, data_errors_))
        if (!has_animation(a.name())) add_animation(std::move(a));
}

void AnimationPlayer::enter_tree() {
    AudioServer& audio = AudioServer::of(*tree());
    for (const auto& [name, a] : library_)
        for (size_t t = 0; t < a->track_count(); ++t) {
            const AnimationTrack& track = a->track(t);
            if (track.kind() != AnimationTrack::Kind::Sound) continue;
            for (size_t k = 0; k < track.key_count(); ++k)
                if (track.key(k).value.is_string()) audio.preload(track.key(k).value.as_string());
        }
}

void AnimationPlayer::play(const std::string& name) {
    play_in(name, false);
}

void AnimationPlayer::play_backwards(const std::string& name) {
    play_in(name, true);
}

void AnimationPlayer::play_in(const std::string& name, bool backwards) {
    // The animation that plays runs on, only in the direction asked. Scripts
    // ask for it on every tick: it is known by its name, without the library.
    if (current_ && current_->name() == name) {
        // The generation stays as it is, so a key's method that asks for the animation already
        // playing does not cut off the keys still to fire in that tick.
        backwards_ = backwards;
        return;
    }
    Animation* a = animation(name);
    if (!a) return;
    start(*a, backwards);
}

// Sets nothing on the nodes: value tracks and the keys at the start wait for the next tick, which
// fresh_ lets through even at speed 0.
void AnimationPlayer::start(Animation& a, bool backwards) {
    current_ = &a;
    backwards_ = backwards;
    position_ = backwards ? a.length : 0.0;
    fresh_ = true;
    ++generation_;
    bindings_.assign(a.track_count(), Binding{});
    for (size_t i = 0; i < bindings_.size(); ++i) bound(i);
    std::string name = a.name();
    animation_started.emit(name);
}

void AnimationPlayer::stop() {
    if (!current_) return;
    current_ = nullptr;
    position_ = 0.0;
    fresh_ = false;
    ++generation_;
    bindings_.clear();
}

const std::string& AnimationPlayer::current_animation() const {
    return current_ ? current_->name() : kNoAnimation;
}

// Keys at the new time count as passed. With fresh_ off the next tick leaves out its starting
// point, so going on from seek(0.5) does not fire a method key at 0.5.
void AnimationPlayer::seek(double seconds) {
    if (!current_) return;
    position_ = std::clamp(seconds, 0.0, current_->length);
    fresh_ = false;
    ++generation_;
    apply_continuous();
    for (size_t i = 0; i < current_->track_count(); ++i) {
        const AnimationTrack& t = current_->track(i);
        if (t.kind() != AnimationTrack::Kind::Value) continue;
        Node* n = bound(i);
        const Binding& b = bindings_[i];
        if (!n || b.continuous || !b.property) continue;
        // The key at or before the new time holds a discrete track's value there.
        for (size_t k = t.key_count(); k-- > 0;) {
            // Searches from the last key down and relies on rising key times: with keys at 0, 0.5
            // and 1, a seek to 0.7 sets the one at 0.5.
            if (t.key_time(k) <= position_ + kEps) {
                b.property->set(*n, blend::coerce(t.key_value(k), b.type));
                break;
            }
        }
    }
}

// Looks the node up by path and remembers it. A failed lookup is not remembered, so a node that
// appears later is found by a later call.
Node* AnimationPlayer::bind(size_t track) {
    // Code may add tracks to the animation while it plays.
    if (bindings_.size() < current_->track_count()) bindings_.resize(current_->track_count());
    Binding& b = bindings_[track];
    if (Node* n = b.node.get()) return n;
    const AnimationTrack& t = current_->track(track);
    Node* root = get_node(root_node);
    Node* n = root ? root->get_node(t.path()) : nullptr;
    if (!n) return nullptr;
    b.node = n->ref();
    if (t.kind() == AnimationTrack::Kind::Value) {
        // An automatic track is continuous if the property's present value has a blendable type,
        // so this is known only once the node is bound.
        b.property = n->class_info().property(t.property());
        b.type = b.property ? b.property->get(*n).type() : Variant::Type::Nil;
        b.continuous =
            t.update() == AnimationTrack::Update::Continuous ||
            (t.update() == AnimationTrack::Update::Automatic && blend::blendable(b.type));
    }
    return n;
}

void AnimationPlayer::physics_process(double delta) {
    if (!current_) return;
    double step = delta * speed_scale * (backwards_ ? -1.0 : 1.0);
    // At speed 0 only the first tick after a start goes on, to fire the start keys.
    if (step == 0.0 && !fresh_) return;
    advance(step);
}

void AnimationPlayer::advance(double step) {
    // If this differs after a key has fired, its method started, stopped or sought, and this tick
    // must leave the new state alone.
    const uint64_t generation = generation_;
    bool from_in = fresh_;
    // Cleared before keys fire, so that a play() from a key's method can set it again for the next
    // tick.
    fresh_ = false;
    // The member only lends its storage between ticks. While keys run the list is a local, so it
    // outlives a freed player.
    std::vector<Event> events;
    events.swap(events_);
    events.clear();
    bool ended = false;
    const bool forward = step > 0.0 || (step == 0.0 && !backwards_);
    collect_travel(position_, step, forward, from_in, events, position_, ended);
    // Comes before the keys, so that their methods see the nodes as they stand at the new time.
    apply_continuous();
    if (!events.empty()) {
        // A key's method may have replaced, stopped or freed this player.
        const std::weak_ptr<Node*> alive = life();
        for (const Event& e : events) {
            fire(e);
            if (alive.expired()) return;
            if (generation_ != generation) break;
        }
    }
    events_.swap(events);
    if (!ended || generation_ != generation) return;
    std::string name = current_->name();
    // Cleared before the signal, so that a handler calling play() with the same name starts it
    // anew. Unlike in stop(), position_ stays at the end.
    current_ = nullptr;
    ++generation_;
    bindings_.clear();
    animation_finished.emit(name);
}

// A tick's span leaves out its starting point and takes in its end, so a key on the border of two
// ticks fires once. Only the first tick after a start takes in its starting point too (from_in).
void AnimationPlayer::collect_travel(double from, double step, bool forward, bool from_in,
                                     std::vector<Event>& out, double& end_pos, bool& ended) {
    const double length = current_->length;
    ended = false;
    if (!current_->loop) {
        double to = from + step;
        if (forward) {
            // Cuts off the overshoot: at 0.25 with a step of 0.1 and a length of 0.3, the raw 0.35
            // becomes 0.3 and the animation has ended.
            if (to >= length - kEps) {
                to = length;
                ended = true;
            }
            collect(from, to, from_in, true, false, out);
        } else {
            if (to <= kEps) {
                to = 0.0;
                ended = true;
            }
            collect(to, from, true, from_in, true, out);
        }
        end_pos = to;
        return;
    }
    end_pos = 0.0;
    // A loop without length could never use up its step, and fmod by 0 gives NaN. Its keys fire
    // only on the first tick.
    if (length <= kEps) {
        if (from_in) collect(0.0, 0.0, true, true, false, out);
        return;
    }
    double pos = from, left = step;
    bool in = from_in;
    // Each pass spends the step up to one border. With length 1, position 0.9 and step 0.3, it
    // gathers the keys between 0.9 and 1, then has 0.2 left and gathers those from 0 to 0.2.
    for (int lap = 0;; ++lap) {
        double to = pos + left;
        if (lap == kMaxLapsPerTick) {
            // Keys in the laps still left are dropped, but the position is kept. Adding the length
            // lifts a negative remainder into range: -0.3 with length 1 gives 0.7.
            end_pos = std::fmod(std::fmod(to, length) + length, length);
            return;
        }
        if (forward) {
            if (to < length - kEps) {
                collect(pos, to, in, true, false, out);
                end_pos = to;
                return;
            }
            // Leaves out the length because collect() counts a key there as time 0, which the next
            // lap takes in.
            collect(pos, length, in, false, false, out);
            left -= length - pos;
            pos = 0.0;
            in = true;
        } else {
            if (to > kEps) {
                collect(to, pos, true, in, true, out);
                end_pos = to;
                return;
            }
            // Takes in 0, so the next lap starts just below the length: from 0.1 with a step of
            // -0.3 it ends at 0.8.
            collect(0.0, pos, true, in, true, out);
            left += pos;
            pos = length;
            in = false;
        }
    }
}

void AnimationPlayer::collect(double lo, double hi, bool lo_in, bool hi_in, bool descending,
                              std::vector<Event>& out) {
    const size_t first = out.size();
    const bool loop = current_->loop;
    const double length = current_->length;
    for (size_t i = 0; i < current_->track_count(); ++i) {
        const AnimationTrack& t = current_->track(i);
        // bound() has to come first: it makes sure that bindings_[i] exists and its `continuous`
        // is settled. Continuous tracks fire no keys, as apply_continuous() samples them.
        if (t.kind() == AnimationTrack::Kind::Value && (!bound(i) || bindings_[i].continuous))
            continue;
        for (size_t k = 0; k < t.key_count(); ++k) {
            double time = t.key_time(k);
            if (loop && time >= length - kEps) time = 0.0;
            bool above = lo_in ? time >= lo - kEps : time > lo + kEps;
            bool below = hi_in ? time <= hi + kEps : time < hi - kEps;
            if (above && below) out.push_back({time, i, k});
        }
    }
    // Most ticks pass no key or one.
    if (out.size() - first < 2) return;
    // Sorts only this call's part, since earlier laps already stand in front. Being stable, it
    // keeps keys at equal times in track order, then key order.
    std::stable_sort(out.begin() + long(first), out.end(),
                     [descending](const Event& a, const Event& b) {
                         return descending ? a.time > b.time : a.time < b.time;
                     });
}

void AnimationPlayer::apply_continuous() {
    for (size_t i = 0; i < current_->track_count(); ++i) {
        const AnimationTrack& t = current_->track(i);
        if (t.kind() != AnimationTrack::Kind::Value) continue;
        Node* n = bound(i);
        const Binding& b = bindings_[i];
        if (n && b.continuous && b.property) b.property->set(*n, t.sample(position_, b.type));
    }
}

void AnimationPlayer::fire(const Event& e) {
    // Events hold indices, not pointers, and both are checked again here, since a method fired
    // earlier in the tick may have changed the animation.
    if (e.track >= current_->track_count()) return;
    const AnimationTrack& t = current_->track(e.track);
    if (e.key >= t.key_count()) return;
    Node* n = bound(e.track);
    if (!n) return;
    const AnimationTrack::Key& key = t.key(e.key);
    switch (t.kind()) {
        case AnimationTrack::Kind::Value:
            if (const PropertyInfo* p = bindings_[e.track].property)
                p->set(*n, blend::coerce(key.value, bindings_[e.track].type));
            break;
        case AnimationTrack::Kind::Method:
            n->call(key.method, key.args);
            break;
        case AnimationTrack::Kind::Sound:
            // The stream is set before play is called; a key without one leaves the target's
            // stream alone.
            if (key.value.is_string()) n->set("stream", key.value);
            n->call("play");
            break;
    }
}

void AnimationPlayer::ready() {
    if (!autoplay.empty()) play(autoplay);
}

void AnimationPlayer::validate(std::vector<std::string>& errors) const {
    const std::string where = "animation player " + path();
    for (const std::string& e : data_errors_) errors.push_back(where + ": " + e);
    if (!autoplay.empty() && !has_animation(autoplay))
        errors.push_back(where + ": autoplay '" + autoplay + "' is not one of its animations");
    Node* root = get_node(root_node);
    // The root of a file of its own drives the scene it is instanced into;
    // its track paths are checked there.
    const bool placed_later = !root && !parent();
    if (!root && !placed_later) {
        errors.push_back(where + ": root_node '" + root_node + "' not found");
        return;
    }
    for (const auto& [name, a] : library_) {
        for (size_t i = 0; i < a->track_count(); ++i) {
            const AnimationTrack& t = a->track(i);
            const std::string at = where + ": animation '" + name + "' track " + std::to_string(i);
            for (size_t k = 0; k < t.key_count(); ++k) {
                if (t.key_time(k) < 0.0 || t.key_time(k) > a->length + kEps)
                    errors.push_back(at + ": a key at " + Variant(t.key_time(k)).to_string() +
                                     " lies outside the length");
            }
            // The key times above need no nodes and are checked even so; what follows needs the
            // root.
            if (placed_later) continue;
            Node* n = root->get_node(t.path());
            if (!n) {
                errors.push_back(at + ": no node at '" + t.path() + "'");
                continue;
            }
            const ClassInfo& info = n->class_info();
            switch (t.kind()) {
                case AnimationTrack::Kind::Value:
                    if (!info.property(t.property()))
                        errors.push_back(at + ": no property '" + t.property() + "' on " +
                                         info.name());
                    break;
                case AnimationTrack::Kind::Method:
                    for (size_t k = 0; k < t.key_count(); ++k) {
                        if (!info.method(t.key(k).method))
                            errors.push_back(at + ": no method '" + t.key(k).method + "' on " +
                                             info.name());
                    }
                    break;
                case AnimationTrack::Kind::Sound:
                    if (!info.method("play"))
                        errors.push_back(at + ": " + info.name() + " has no method 'play'");
                    for (size_t k = 0; k < t.key_count(); ++k) {
                        if (t.key(k).value.is_string() && !info.property("stream"))
                            errors.push_back(at + ": " + info.name() + " has no property 'stream'");
                    }
                    break;
            }
        }
    }
}

}  // namespace engine
