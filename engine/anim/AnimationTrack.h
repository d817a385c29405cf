#pragma once
// One track of an animation: what it drives (a node path, and a property for
// value tracks) and its keys. Keys stay sorted by time; code may rewrite their
// times and values while the game runs (a dash rewrites the keys of track 0
// before each play).
#include <string>
#include <vector>

#include "engine/core/Variant.h"

namespace engine {

class AnimationTrack final {
public:
    enum class Kind { Value, Method, Sound };
    // Nearest holds each key's value until the next key.
    enum class Interpolation { Nearest, Linear, Cubic };
    // Continuous sets the property every tick from the keys; discrete sets it
    // only when playback passes a key, so code may change it in between (a
    // hit shape that a script switched off stays off until the next key).
    // Automatic picks continuous for reals, vectors and colours, else discrete.
    enum class Update { Automatic, Continuous, Discrete };

    struct Key {
        double time = 0.0;
        Variant value;       // value tracks; sound tracks: the stream to set, or nil
        std::string method;  // method tracks
        VariantList args;    // method tracks
    };

    AnimationTrack(Kind kind, std::string path, std::string property = {});

    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }
    const std::string& property() const { return property_; }

    Interpolation interpolation() const { return interpolation_; }
    void set_interpolation(Interpolation i) { interpolation_ = i; }
    Update update() const { return update_; }
    void set_update(Update u) { update_ = u; }

    size_t key_count() const { return keys_.size(); }
    const Key& key(size_t i) const { return keys_[i]; }
    double key_time(size_t i) const { return keys_[i].time; }
    const Variant& key_value(size_t i) const { return keys_[i].value; }
    // Out-of-range indices do nothing.
    void set_key_value(size_t i, Variant value);
    void set_key_time(size_t i, double time);
    // Returns the index the key landed at.
    size_t add_key(Key key);
    size_t add_value_key(double time, Variant value);
    size_t add_method_key(double time, std::string method, VariantList args = {});
    void remove_key(size_t i);

    // The value of a value track at a time, by its interpolation, with the keys
    // read as the given kind (see blend::coerce); nil without keys.
    Variant sample(double time, Variant::Type as = Variant::Type::Nil) const;

private:
    void sort_keys();
    // A key's value read as a kind. Playback samples every tick as the kind of
    // the property it drives, and scene keys come as lists ([x, y] for a
    // vector): the keys read as the last kind asked for are kept until a key
    // changes.
    const Variant& value_as(size_t i, Variant::Type as) const {
        if (read_as_valid_ && read_as_type_ == as) return read_as_[i];
        const Variant& value = keys_[i].value;
        if (as == Variant::Type::Nil || value.type() == as) return value;
        return read_keys_as(i, as);
    }
    const Variant& read_keys_as(size_t i, Variant::Type as) const;
    void keys_changed() { read_as_valid_ = false; }

    Kind kind_;
    std::string path_;
    std::string property_;
    Interpolation interpolation_ = Interpolation::Linear;
    Update update_ = Update::Automatic;
    std::vector<Key> keys_;
    mutable std::vector<Variant> read_as_;
    mutable Variant::Type read_as_type_ = Variant::Type::Nil;
    mutable bool read_as_valid_ = false;
};

}  // namespace engine
