/*
 * Turns scene data into a list of animations. One fault does not end the reading: bad parts are
 * left out or take a default, and a line of text goes to the caller's list. An entry is either an
 * animation itself or a template, which is first filled in for each of its names as plain data and
 * then read by the same code. Names used twice are looked for at the end, when those made by
 * templates are there too.
 */
#include "engine/anim/AnimationReader.h"

#include <initializer_list>
#include <optional>
#include <set>

namespace engine {

namespace {

// A text that is one placeholder, "{key}", becomes the key's value whole (a
// number stays a number); a placeholder inside a longer text becomes its text.
std::string text_of(const Variant& v) {
    return v.is_string() ? v.as_string() : v.to_string();
}

// Builds a filled-in copy and leaves the template as it is, since the next name needs it again.
// Lists and dicts are walked to any depth; dict keys are not filled in, and other values come back
// unchanged.
Variant substitute(const Variant& v, const Dict& values) {
    if (v.is_string()) {
        const std::string& s = v.as_string();
        // The search for a second '{' keeps out "{a}{b}", which also starts and ends with a brace.
        // With length 3, "{length}" gives the number 3; a placeholder with no value falls through
        // and stays as written.
        if (s.size() > 2 && s.front() == '{' && s.back() == '}' &&
            s.find('{', 1) == std::string::npos)
            if (const Variant* whole = values.find(s.substr(1, s.size() - 2))) return *whole;
        std::string out = s;
        for (const auto& [key, value] : values) {
            const std::string mark = "{" + key + "}";
            const std::string text = text_of(value);
            // Goes on after the inserted text, so a value that contains its own mark cannot loop
            // for ever. "{name}Idle" with Knight gives "KnightIdle".
            for (size_t at = out.find(mark); at != std::string::npos;
                 at = out.find(mark, at + text.size()))
                out.replace(at, mark.size(), text);
        }
        return out;
    }
    if (v.is_list()) {
        VariantList out;
        out.reserve(v.as_list().size());
        for (const Variant& e : v.as_list()) out.push_back(substitute(e, values));
        return out;
    }
    if (v.is_dict()) {
        Dict out;
        for (const auto& [k, e] : v.as_dict()) out.set(k, substitute(e, values));
        return out;
    }
    return v;
}

// The option a text names; false, and `out` untouched, for any other value.
template <class E>
bool pick(const Variant& text, std::initializer_list<std::pair<const char*, E>> options, E& out) {
    for (const auto& [name, value] : options) {
        if (text.is_string() && text.as_string() == name) {
            out = value;
            return true;
        }
    }
    return false;
}

class Reader {
public:
    explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

    void entry(const Variant& v, std::vector<Animation>& out) {
        if (!v.is_dict()) return fault("an animation is not an object: " + v.to_string());
        const Dict& d = v.as_dict();
        if (!d.has("template")) {
            if (auto a = animation(d)) out.push_back(std::move(*a));
            return;
        }
        const Variant& names = d.get("names");
        if (!names.is_list() || names.as_list().empty())
            return fault("a template without \"names\"");
        const Variant& defaults = d.get("defaults");
        if (!defaults.is_nil() && !defaults.is_dict())
            return fault("a template's \"defaults\" is not an object");
        for (const Variant& n : names.as_list()) {
            // A name alone, or an object with "name" and the values of its own placeholders.
            Dict values = defaults.is_dict() ? defaults.as_dict() : Dict{};
            if (n.is_string()) {
                values.set("name", n);
            } else if (n.is_dict() && n.as_dict().get("name").is_string()) {
                // Set over the defaults, so a name's own values win: with a default length of 1
                // and a name giving 3, "{length}" becomes 3.
                for (const auto& [k, e] : n.as_dict()) values.set(k, e);
            } else {
                fault("a template name is neither a text nor an object with a \"name\": " +
                      n.to_string());
                continue;
            }
            Variant made = substitute(d.get("template"), values);
            // Ends the whole entry, or the same fault could be reported again for each name.
            if (!made.is_dict()) return fault("a template is not an object");
            if (auto a = animation(made.as_dict())) out.push_back(std::move(*a));
        }
    }

private:
    void fault(const std::string& what) { errors_.push_back(what); }

    // Only a missing or empty name drops the animation. Other faults are noted and reading goes
    // on: a length that is not a number becomes 1, as does a missing one.
    std::optional<Animation> animation(const Dict& d) {
        const Variant& name = d.get("name");
        if (!name.is_string() || name.as_string().empty()) {
            fault("an animation without a name");
            return std::nullopt;
        }
        // Set before anything below can report, as track() also starts its messages with it.
        where_ = "animation '" + name.as_string() + "'";
        const Variant& length = d.get("length");
        if (!length.is_nil() && !length.is_number()) fault(where_ + ": \"length\" is not a number");
        Animation a(name.as_string(), length.is_number() ? length.as_real() : 1.0,
                    d.get("loop").truthy());
        const Variant& tracks = d.get("tracks");
        if (!tracks.is_nil() && !tracks.is_list()) fault(where_ + ": \"tracks\" is not a list");
        if (tracks.is_list()) {
            for (size_t i = 0; i < tracks.as_list().size(); ++i) track(a, tracks.as_list()[i], i);
        }
        return a;
    }

    // `index` is the place in the data and counts tracks that were turned down, so it can be
    // higher than the track's index in the animation.
    void track(Animation& a, const Variant& v, size_t index) {
        std::string where = where_ + " track " + std::to_string(index);
        if (!v.is_dict()) return fault(where + ": not an object");
        const Dict& d = v.as_dict();
        using K = AnimationTrack::Kind;
        using I = AnimationTrack::Interpolation;
        using U = AnimationTrack::Update;
        K kind = K::Value;
        if (d.has("type") &&
            !pick(d.get("type"), {{"value", K::Value}, {"method", K::Method}, {"sound", K::Sound}},
                  kind))
            return fault(where + ": unknown track type '" + d.get("type").to_string() + "'");
        std::string path = d.has("path") ? d.get("path").as_string() : ".";
        std::string property = d.get("property").as_string();
        if (kind == K::Value && property.empty())
            fault(where + ": a value track without \"property\"");
        // The reference holds to the end of this method because no other track is added before the
        // next call.
        AnimationTrack& t = a.add_track(kind, path, property);
        // Starts from the track's own default, which pick() leaves in place if the option is
        // unknown.
        I interp = t.interpolation();
        if (d.has("interp") &&
            !pick(d.get("interp"),
                  {{"nearest", I::Nearest}, {"linear", I::Linear}, {"cubic", I::Cubic}}, interp))
            fault(where + ": unknown interpolation '" + d.get("interp").to_string() + "'");
        t.set_interpolation(interp);
        U update = t.update();
        if (d.has("update") &&
            !pick(d.get("update"), {{"continuous", U::Continuous}, {"discrete", U::Discrete}},
                  update))
            fault(where + ": unknown update mode '" + d.get("update").to_string() + "'");
        t.set_update(update);
        const Variant& keys = d.get("keys");
        if (!keys.is_list()) return fault(where + ": \"keys\" is not a list");
        for (const Variant& k : keys.as_list()) key(t, k, where);
    }

    // A key of the wrong shape is reported and left out; its track keeps the others.
    void key(AnimationTrack& t, const Variant& k, const std::string& where) {
        const VariantList* parts = k.is_list() ? &k.as_list() : nullptr;
        if (!parts || parts->empty() || !(*parts)[0].is_number())
            return fault(where + ": a key is not [time, ...]: " + k.to_string());
        AnimationTrack::Key key;
        key.time = (*parts)[0].as_real();
        switch (t.kind()) {
            case AnimationTrack::Kind::Value:
                if (parts->size() != 2)
                    return fault(where + ": a value key is not [time, value]: " + k.to_string());
                key.value = (*parts)[1];
                break;
            case AnimationTrack::Kind::Method:
                if (parts->size() < 2 || !(*parts)[1].is_string())
                    return fault(where + ": a method key is not [time, \"method\", args...]: " +
                                 k.to_string());
                key.method = (*parts)[1].as_string();
                // The size check above makes begin() + 2 valid: [0.2, "heal", 5] gives the one
                // argument 5, and a key of two parts gives none.
                key.args.assign(parts->begin() + 2, parts->end());
                break;
            case AnimationTrack::Kind::Sound:
                if (parts->size() > 2 || (parts->size() == 2 && !(*parts)[1].is_string()))
                    return fault(where + ": a sound key is not [time] or [time, \"stream\"]: " +
                                 k.to_string());
                if (parts->size() == 2) key.value = (*parts)[1];
                break;
        }
        t.add_key(std::move(key));
    }

    std::vector<std::string>& errors_;
    std::string where_;
};

}  // namespace

std::vector<Animation> AnimationReader::read(const VariantList& data,
                                             std::vector<std::string>& errors) {
    std::vector<Animation> out;
    Reader reader(errors);
    for (const Variant& v : data) reader.entry(v, out);
    // Both animations of a repeated name stay in the result, in the order of the data; the caller
    // chooses which to keep.
    std::set<std::string> seen;
    for (const Animation& a : out)
        if (!seen.insert(a.name()).second)
            errors.push_back("animation '" + a.name() + "' is defined twice");
    return out;
}

}  // namespace engine
