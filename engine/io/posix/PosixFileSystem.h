/*
 * Passes file operations on to the operating system and returns failure as a negative errno value,
 * so callers test for a result below zero and need not read errno; is_regular answers 1 or 0
 * otherwise.
 */
#pragma once
// The file operations of the operating system (POSIX).
#include "engine/io/FileSystem.h"

namespace engine {

class PosixFileSystem final : public FileSystem {
public:
    int open_read(const std::string& path) override;
    int is_regular(int fd) override;
    long read(int fd, char* buf, size_t n) override;
    int create_new(const std::string& path) override;
    long write(int fd, const char* buf, size_t n) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int open_folder(const std::string& path) override;
};

}  // namespace engine
