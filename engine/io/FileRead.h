#pragma once
// A whole small file read through FileSystem, telling a file that is not
// there from one that is there but cannot be read: only the first may be
// replaced without losing anything.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead final {
    enum class Status { Read, Missing, Unreadable };

    // Regular files only, opened without blocking: a FIFO, a device or a
    // folder is Unreadable, and so is a file larger than `max_bytes`, since
    // reading a part of it would lose the rest as soon as it is saved again.
    static FileRead of(const std::filesystem::path& file, size_t max_bytes);

    Status status = Status::Missing;
    std::string bytes;
    // Why it is unreadable ("Permission denied", "not a regular file").
    std::string error;
};

}  // namespace engine
