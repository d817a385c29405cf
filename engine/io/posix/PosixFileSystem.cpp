#include "engine/io/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

namespace {
// An interrupted call is repeated: a signal is no failure of the file.
template <class F>
long retry(F call) {
    long r;
    do r = call();
    while (r < 0 && errno == EINTR);
    return r < 0 ? -errno : r;
}
}  // namespace

int PosixFileSystem::open_read(const std::string& path) {
    return int(retry([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }));
}

int PosixFileSystem::is_regular(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return -errno;
    return S_ISREG(st.st_mode) ? 1 : 0;
}

long PosixFileSystem::read(int fd, char* buf, size_t n) {
    return retry([&] { return ::read(fd, buf, n); });
}

// O_EXCL makes the creation fail on anything already there, links included
// (O_NOFOLLOW says so once more), so the new file is always our own.
int PosixFileSystem::create_new(const std::string& path) {
    return int(retry([&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }));
}

long PosixFileSystem::write(int fd, const char* buf, size_t n) {
    return retry([&] { return ::write(fd, buf, n); });
}

int PosixFileSystem::sync(int fd) {
    return int(retry([&] { return ::fsync(fd); }));
}

// The descriptor is gone after close() even when it reports EINTR, so it is
// never retried.
int PosixFileSystem::close(int fd) {
    return ::close(fd) == 0 ? 0 : -errno;
}

int PosixFileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -errno;
}

int PosixFileSystem::unlink(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : -errno;
}

int PosixFileSystem::open_folder(const std::string& path) {
    return int(retry([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

}  // namespace engine
