#pragma once
// The length of a sound file read from its headers, without a sound device.
#include <filesystem>
#include <optional>

namespace engine {

// Seconds of an OGG, MP3 or WAV file; nullopt when it is missing or not such a file.
std::optional<double> audio_file_length(const std::filesystem::path& file);

}  // namespace engine
