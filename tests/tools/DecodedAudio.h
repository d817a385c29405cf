#pragma once
// A generated OGG or MP3 file read back as the game hears it: mono samples
// (-1..1), their rate, or nothing when it cannot be read.
#include <filesystem>
#include <optional>
#include <vector>

namespace test {

struct DecodedAudio {
    std::vector<float> samples;
    long rate = 0;
};

std::optional<DecodedAudio> decode_audio(const std::filesystem::path& file);

}  // namespace test
