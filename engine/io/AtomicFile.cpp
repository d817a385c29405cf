#include "engine/io/AtomicFile.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

std::filesystem::path AtomicFile::temp_for(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

// The rename is what makes the swap atomic: the temporary lives in the same
// folder, so it is one file system and rename() replaces the target in one step.
// We flush to the operating system but do not fsync: that guards against the
// process being killed (the case that matters on a phone), and an fsync would
// cost milliseconds on every save, which the game makes after nearly every change.
bool AtomicFile::write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path tmp = temp_for(file);
    std::error_code ec;
    {
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(tmp.c_str(), "wb"));
        if (!out) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
        ok = std::fflush(out.get()) == 0 && ok;
        ok = std::fclose(out.release()) == 0 && ok;
        if (!ok) {
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        return false;
    }
    return true;
}

}  // namespace engine
