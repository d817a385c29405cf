#pragma once
// The length of every sound file the asset build wrote, from the table it
// leaves beside them (kFileName in a root of AssetPaths: {"music/A.ogg": 26.0}).
// Read once per set of roots, so that knowing when a track ends never opens
// the track itself.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class AudioLengths final {
public:
    static constexpr const char* kFileName = "audio_lengths.json";

    struct Entry {
        std::filesystem::path file;  // where the table found it
        double seconds = 0.0;
    };
    // The entry for an asset path ("music/A.ogg"), if a table lists it.
    static std::optional<Entry> find(std::string_view asset_path);
};

}  // namespace engine
