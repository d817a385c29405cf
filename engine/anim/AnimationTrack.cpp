/*
 * Edits a track's time-sorted key list and samples values from it. Edits that change the list end
 * in keys_changed(), which marks the converted copies in read_as_ as out of date. sample() finds
 * the keys around a time by binary search, so it relies on the order that add_key() and
 * set_key_time() keep. It reads their values through value_as(), which refills the copies when
 * needed.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

#include "engine/anim/ValueBlend.h"

namespace engine {

AnimationTrack::AnimationTrack(Kind kind, std::string path, std::string property)
    : kind_(kind), path_(std::move(path)), property_(std::move(property)) {}

void AnimationTrack::set_key_value(size_t i, Variant value) {
    if (i >= keys_.size()) return;
    keys_[i].value = std::move(value);
    keys_changed();
}

void AnimationTrack::set_key_time(size_t i, double time) {
    if (i >= keys_.size()) return;
    keys_[i].time = time;
    // After the sort, index i may name another key: with keys at 0, 1 and 2, moving key 0 to 1.5
    // leaves it at index 1.
    sort_keys();
    keys_changed();
}

size_t AnimationTrack::add_key(Key key) {
    // upper_bound inserts behind keys of equal time. sample() searches the same way, so at that
    // exact time the last of them wins.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](double t, const Key& k) { return t < k.time; });
    const size_t index = size_t(keys_.insert(at, std::move(key)) - keys_.begin());
    keys_changed();
    return index;
}

size_t AnimationTrack::add_value_key(double time, Variant value) {
    return add_key(Key{time, std::move(value), {}, {}});
}

size_t AnimationTrack::add_method_key(double time, std::string method, VariantList args) {
    return add_key(Key{time, {}, std::move(method), std::move(args)});
}

void AnimationTrack::remove_key(size_t i) {
    if (i >= keys_.size()) return;
    keys_.erase(keys_.begin() + long(i));
    keys_changed();
}

void AnimationTrack::sort_keys() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

const Variant& AnimationTrack::read_keys_as(size_t i, Variant::Type as) const {
    read_as_.clear();
    read_as_.reserve(keys_.size());
    for (const Key& k : keys_) read_as_.push_back(blend::coerce(k.value, as));
    read_as_type_ = as;
    read_as_valid_ = true;
    return read_as_[i];
}

Variant AnimationTrack::sample(double time, Variant::Type as) const {
    if (keys_.empty()) return {};
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](double t, const Key& k) { return t < k.time; });
    if (after == keys_.begin()) return value_as(0, as);
    size_t i = size_t(after - keys_.begin()) - 1;
    if (i + 1 == keys_.size() || interpolation_ == Interpolation::Nearest) return value_as(i, as);
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    double span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give w = 0.25.
    double w = span > 0.0 ? (time - a.time) / span : 1.0;
    // These references stay valid side by side: the first conversion fills read_as_ for the whole
    // track, and later calls for the same kind find it there and don't rebuild it.
    const Variant& va = value_as(i, as);
    const Variant& vb = value_as(i + 1, as);
    if (interpolation_ == Interpolation::Linear) return blend::linear(va, vb, w);
    const Variant& before = i > 0 ? value_as(i - 1, as) : va;
    const Variant& later = i + 2 < keys_.size() ? value_as(i + 2, as) : vb;
    return blend::cubic(before, va, vb, later, w);
}

}  // namespace engine
