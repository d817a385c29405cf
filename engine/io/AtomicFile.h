#pragma once
// Replacing a file so that a reader only ever sees the old content or the new
// content in full, never a torn mix, even if the process dies or the power
// fails mid-write.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile final {
public:
    // Empty when the write succeeded, else what failed and why
    // ("cannot create a temporary file in /d: Read-only file system").
    using Error = std::string;

    // Writes `bytes` to a new temporary file beside `file`, syncs it to the
    // disk, renames it over `file` and syncs the folder, so that once this
    // returns the new content survives a power cut. On failure `file` is
    // untouched and the temporary is gone.
    static Error write(const std::filesystem::path& file, std::string_view bytes);
    // Whether a file could be created beside `file` now (one is created and
    // removed again); the reason when not.
    static Error check_folder(const std::filesystem::path& file);
    // Removes the temporaries of `file` that killed runs left behind (files
    // and links, never a folder). Their content is never read: a temporary
    // may be cut anywhere.
    static void remove_stale_temporaries(const std::filesystem::path& file);
    // True for a name that write() may give a temporary of `file`.
    static bool is_temporary_of(const std::filesystem::path& file, const std::string& name);
};

}  // namespace engine
