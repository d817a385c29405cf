#pragma once
// Writes mono samples (-1..1, at kSampleRate) as OGG Vorbis or MP3, by the
// file's extension.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// False with `error` set when the extension is neither or the file cannot be written.
bool write_audio(const std::filesystem::path& file, const std::vector<float>& samples,
                 std::string& error);

}  // namespace assetgen
