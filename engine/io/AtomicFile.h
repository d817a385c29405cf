#pragma once
// Replacing a file so that a reader only ever sees the old content or the new
// content in full, never a torn mix, even if the process dies mid-write.
#include <filesystem>
#include <string_view>

namespace engine {

class AtomicFile final {
public:
    // Writes `bytes` to a temporary file beside `file`, flushes it and renames
    // it over `file`. False when any step fails; `file` is then untouched.
    static bool write(const std::filesystem::path& file, std::string_view bytes);
    // The temporary file that write() uses for `file`.
    static std::filesystem::path temp_for(const std::filesystem::path& file);
};

}  // namespace engine
