#pragma once
// The fields of one manifest entry, read with defaults; a field of the wrong
// kind throws ManifestError naming it.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Rgba.h"

namespace assetgen {

struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Size {
    int w = 0, h = 0;
};

class Params final {
public:
    explicit Params(const nlohmann::json& entry) : j_(entry) {}

    bool has(const char* key) const { return j_.contains(key); }
    std::string text(const char* key, const std::string& fallback) const;
    double number(const char* key, double fallback) const;
    int whole(const char* key, int fallback) const;
    Rgba colour(const char* key, const char* fallback) const;
    // A list of texts; empty when the key is absent.
    std::vector<std::string> texts(const char* key) const;
    // A number (a square) or [w, h].
    Size size(const char* key, Size fallback) const;

private:
    const nlohmann::json& j_;
};

}  // namespace assetgen
