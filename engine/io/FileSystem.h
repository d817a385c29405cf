#pragma once
// The few file operations behind the save file, as one interface, so tests can
// make any of them fail (an I/O error, a full or read-only disk) or kill the
// process just before one, and watch what the file is left as.
//
// Every call returns its result (a descriptor, a byte count, 0) or, on
// failure, minus the errno value.
#include <cstddef>
#include <string>

namespace engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens for reading without blocking (a FIFO or a device never waits for
    // a writer) and without inheriting the descriptor across exec.
    virtual int open_read(const std::string& path) = 0;
    // 1 when the open file is a regular file, 0 when it is anything else.
    virtual int is_regular(int fd) = 0;
    virtual long read(int fd, char* buf, size_t n) = 0;
    // Creates a new file for writing; fails when anything (a link included)
    // already stands at `path`, so it never writes through a planted link.
    virtual int create_new(const std::string& path) = 0;
    virtual long write(int fd, const char* buf, size_t n) = 0;
    // Waits until the file's data and size are on the disk.
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // A folder opened only to sync() it, so that a rename in it is on the disk.
    virtual int open_folder(const std::string& path) = 0;

    // The one in use: the operating system's unless a test put another in place.
    static FileSystem& current();
    // Not owned; null restores the operating system's. Set it while no file
    // work runs (no save pending).
    static void use(FileSystem* fs);
};

}  // namespace engine
