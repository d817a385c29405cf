#include "engine/io/FileRead.h"

#include <cerrno>
#include <cstring>

#include "engine/io/FileSystem.h"

namespace engine {

namespace {
FileRead unreadable(std::string why) {
    FileRead r;
    r.status = FileRead::Status::Unreadable;
    r.error = std::move(why);
    return r;
}
}  // namespace

FileRead FileRead::of(const std::filesystem::path& file, size_t max_bytes) {
    FileSystem& fs = FileSystem::current();
    const int fd = fs.open_read(file.string());
    // Only a file that is not there is missing; a dangling link is one too.
    if (fd == -ENOENT) return {};
    if (fd < 0) return unreadable(std::strerror(-fd));
    FileRead r;
    const int regular = fs.is_regular(fd);
    if (regular < 0) r = unreadable(std::strerror(-regular));
    if (regular == 0) r = unreadable("not a regular file");
    if (regular == 1) {
        r.status = Status::Read;
        char buf[16384];
        // One byte past the bound tells a file that fits from one that does not.
        while (r.bytes.size() <= max_bytes) {
            const long n = fs.read(fd, buf, sizeof buf);
            if (n < 0) {
                r = unreadable(std::strerror(int(-n)));
                break;
            }
            if (n == 0) break;
            r.bytes.append(buf, size_t(n));
        }
        if (r.status == Status::Read && r.bytes.size() > max_bytes)
            r = unreadable("larger than " + std::to_string(max_bytes) + " bytes");
    }
    fs.close(fd);
    return r;
}

}  // namespace engine
