#include "engine/io/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/io/FileSystem.h"

namespace engine {

namespace {

std::string reason(long negative_errno) {
    return std::strerror(int(-negative_errno));
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A fresh file of our own beside `file`: a new name each time, created
// exclusively, so neither a planted link nor a leftover of any kind at a
// temporary's name is ever written through or reused.
int create_temporary(const std::filesystem::path& file, std::string& tmp,
                     AtomicFile::Error& error) {
    static std::atomic<unsigned> sequence{0};
    FileSystem& fs = FileSystem::current();
    int fd = -EEXIST;
    for (int attempt = 0; attempt < 100 && fd == -EEXIST; ++attempt) {
        tmp = file.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
              std::to_string(sequence.fetch_add(1));
        fd = fs.create_new(tmp);
    }
    if (fd < 0)
        error = "cannot create a temporary file in " + folder_of(file).string() + ": " + reason(fd);
    return fd;
}

bool write_all(int fd, std::string_view bytes, AtomicFile::Error& error) {
    FileSystem& fs = FileSystem::current();
    while (!bytes.empty()) {
        const long n = fs.write(fd, bytes.data(), bytes.size());
        if (n <= 0) {
            error = "cannot write: " + (n < 0 ? reason(n) : std::string("no progress"));
            return false;
        }
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The rename is only on the disk once the folder is. A file system that
// cannot sync folders at all says EINVAL; the rename stands there anyway.
AtomicFile::Error sync_folder(const std::filesystem::path& folder) {
    FileSystem& fs = FileSystem::current();
    const int fd = fs.open_folder(folder.string());
    if (fd < 0) return "cannot open the folder " + folder.string() + " to sync it: " + reason(fd);
    const int r = fs.sync(fd);
    fs.close(fd);
    if (r < 0 && r != -EINVAL)
        return "cannot sync the folder " + folder.string() + ": " + reason(r);
    return {};
}

}  // namespace

// The order is the one that keeps a power cut harmless: the data is on the
// disk before the name points at it, and the name is on the disk before the
// caller is told the write is done.
AtomicFile::Error AtomicFile::write(const std::filesystem::path& file, std::string_view bytes) {
    FileSystem& fs = FileSystem::current();
    Error error;
    std::string tmp;
    const int fd = create_temporary(file, tmp, error);
    if (fd < 0) return error;
    bool ok = write_all(fd, bytes, error);
    if (ok) {
        if (const int r = fs.sync(fd); r < 0) {
            error = "cannot sync to the disk: " + reason(r);
            ok = false;
        }
    }
    if (const int r = fs.close(fd); r < 0 && ok) {
        error = "cannot close: " + reason(r);
        ok = false;
    }
    if (ok) {
        if (const int r = fs.rename(tmp, file.string()); r < 0) {
            error = "cannot replace it: " + reason(r);
            ok = false;
        }
    }
    if (!ok) {
        fs.unlink(tmp);
        return error;
    }
    return sync_folder(folder_of(file));
}

AtomicFile::Error AtomicFile::check_folder(const std::filesystem::path& file) {
    FileSystem& fs = FileSystem::current();
    Error error;
    std::string tmp;
    const int fd = create_temporary(file, tmp, error);
    if (fd < 0) return error;
    fs.close(fd);
    fs.unlink(tmp);
    return {};
}

bool AtomicFile::is_temporary_of(const std::filesystem::path& file, const std::string& name) {
    const std::string stem = file.filename().string() + ".tmp";
    // The bare ".tmp" is the one name that earlier versions of the game used.
    return name == stem || name.rfind(stem + "-", 0) == 0;
}

void AtomicFile::remove_stale_temporaries(const std::filesystem::path& file) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_of(file), ec)) {
        if (!is_temporary_of(file, entry.path().filename().string())) continue;
        std::error_code kind_ec;
        // symlink_status: a link is removed as a link, its target never looked at.
        const auto kind = entry.symlink_status(kind_ec).type();
        if (kind == std::filesystem::file_type::regular ||
            kind == std::filesystem::file_type::symlink)
            FileSystem::current().unlink(entry.path().string());
    }
}

}  // namespace engine
