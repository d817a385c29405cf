#pragma once
// Whole-file reads of small text files (data tables, replays).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> read_text_file(const std::filesystem::path& file);

}  // namespace engine
