/*
 * Resolves, reads, depth-checks, parses and converts a JSON file on its first request, then
 * answers from a process-wide cache keyed by the path as given.
 */
#include "engine/scene/DataFile.h"

#include <cstdio>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/JsonNesting.h"
#include "engine/scene/JsonVariant.h"

namespace engine {

const Variant& DataFile::load(std::string_view relative) {
    static std::map<std::string, Variant, std::less<>> cache;
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    Variant value;
    std::string fault = "missing";
    auto file = AssetPaths::resolve(relative);
    if (auto text = file ? read_text_file(*file) : std::nullopt) {
        // The conversion to values recurses once per level.
        fault = JsonNesting::check(*text);
        if (fault.empty()) {
            auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
            if (json.is_discarded())
                fault = "not JSON";
            else
                value = variant_from_json(json);
        }
    }
    // A file holding just the JSON value null also lands here, with an empty fault, and is
    // reported as "null".
    if (value.is_nil())
        std::fprintf(stderr, "data file %.*s: %s\n", int(relative.size()), relative.data(),
                     fault.empty() ? "null" : fault.c_str());
    // Nil results are cached too, so a failed path is not retried. Map entries do not move, so
    // returned references survive later insertions.
    return cache.emplace(std::string(relative), std::move(value)).first->second;
}

}  // namespace engine
