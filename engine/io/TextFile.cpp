/*
 * Copies a whole file through a string stream, opened as binary so that line endings stay as
 * stored.
 */
#include "engine/io/TextFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
