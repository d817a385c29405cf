/*
 * Reads typed fields out of one JSON entry. The readers share one path: an absent key gives the
 * fallback, or an empty list from texts, and a present value of the wrong JSON type throws
 * ManifestError. A key set to null counts as present, so it throws too. Params keeps a reference
 * to the entry, which must therefore outlive it.
 */
#include "tools/assetgen/Params.h"

#include "tools/assetgen/Palette.h"

namespace assetgen {

std::string Params::text(const char* key, const std::string& fallback) const {
    if (!j_.contains(key)) return fallback;
    if (!j_[key].is_string()) throw ManifestError(std::string("\"") + key + "\" must be a text");
    return j_[key].get<std::string>();
}

std::vector<std::string> Params::texts(const char* key) const {
    std::vector<std::string> out;
    if (!j_.contains(key)) return out;
    const auto& v = j_[key];
    if (!v.is_array()) throw ManifestError(std::string("\"") + key + "\" must be a list of texts");
    for (const auto& e : v) {
        if (!e.is_string())
            throw ManifestError(std::string("\"") + key + "\" must be a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

double Params::number(const char* key, double fallback) const {
    if (!j_.contains(key)) return fallback;
    if (!j_[key].is_number()) throw ManifestError(std::string("\"") + key + "\" must be a number");
    return j_[key].get<double>();
}

int Params::whole(const char* key, int fallback) const {
    if (!j_.contains(key)) return fallback;
    // A value written as 3.0 is stored as floating point, so it is refused here although number()
    // accepts it.
    if (!j_[key].is_number_integer())
        throw ManifestError(std::string("\"") + key + "\" must be a whole number");
    return j_[key].get<int>();
}

// The fallback goes through the same lookup, so it too must be a palette name or "#rrggbb".
Rgba Params::colour(const char* key, const char* fallback) const {
    const std::string name = text(key, fallback);
    auto c = Palette::find(name);
    if (!c) throw ManifestError("unknown colour \"" + name + "\"");
    return *c;
}

Size Params::size(const char* key, Size fallback) const {
    if (!j_.contains(key)) return fallback;
    const auto& v = j_[key];
    Size s;
    if (v.is_number_integer()) {
        s = {v.get<int>(), v.get<int>()};
    } else if (v.is_array() && v.size() == 2 && v[0].is_number_integer() &&
               v[1].is_number_integer()) {
        s = {v[0].get<int>(), v[1].get<int>()};
    } else {
        throw ManifestError(std::string("\"") + key + "\" must be a whole number or [w, h]");
    }
    // Both forms meet here: 64 has become 64 x 64 and [64, 32] is kept as given. Sides from 1 to
    // 4096 pass; a fallback has already returned unchecked.
    if (s.w <= 0 || s.h <= 0 || s.w > 4096 || s.h > 4096)
        throw ManifestError(std::string("\"") + key + "\" is out of range");
    return s;
}

}  // namespace assetgen
