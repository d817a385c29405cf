/*
 * Hands out the file system in use through one atomic pointer, where null stands for a
 * PosixFileSystem built on first need.
 */
#include "engine/io/FileSystem.h"

#include <atomic>

#include "engine/io/posix/PosixFileSystem.h"

namespace engine {

namespace {
std::atomic<FileSystem*>& chosen() {
    static std::atomic<FileSystem*> fs{nullptr};
    return fs;
}
}  // namespace

FileSystem& FileSystem::current() {
    if (FileSystem* fs = chosen().load()) return *fs;
    static PosixFileSystem system;
    return system;
}

void FileSystem::use(FileSystem* fs) {
    chosen().store(fs);
}

}  // namespace engine
