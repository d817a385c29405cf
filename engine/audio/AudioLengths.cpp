/*
 * Answers how long a listed sound lasts and where it lies, from JSON tables merged over the asset
 * roots. The merged table is shared by the whole process and rebuilt when the list of roots
 * differs from the one it was read for.
 */
#include "engine/audio/AudioLengths.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
struct Table {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, AudioLengths::Entry, std::less<>> entries;
    bool loaded = false;
};

void read_root(const std::filesystem::path& root, Table& table) {
    const auto file = root / AudioLengths::kFileName;
    std::error_code ec;
    // A root without a table is normal and passes without a message.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    auto text = read_text_file(file);
    // Parsing without exceptions yields a discarded value on bad JSON, which fails the object test
    // below just as an unreadable file does.
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        std::fprintf(stderr, "audio: %s is not a table of lengths; lengths are read from files\n",
                     file.c_str());
        return;
    }
    for (const auto& [path, seconds] : doc.items()) {
        // A root earlier in the list wins, as it does for the files themselves.
        if (!seconds.is_number() || seconds.get<double>() < 0.0 || table.entries.count(path))
            continue;
        table.entries.emplace(path, AudioLengths::Entry{root / path, seconds.get<double>()});
    }
}
}  // namespace

std::optional<AudioLengths::Entry> AudioLengths::find(std::string_view asset_path) {
    static Table table;
    const auto& roots = AssetPaths::roots();
    if (!table.loaded || table.roots != roots) {
        table = Table{roots, {}, true};
        for (const auto& root : roots) read_root(root, table);
    }
    auto it = table.entries.find(asset_path);
    if (it == table.entries.end()) return std::nullopt;
    // A copy, so it outlives a later rebuild of the table.
    return it->second;
}

}  // namespace engine
