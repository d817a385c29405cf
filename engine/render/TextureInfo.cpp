/*
 * Answers where a texture's file is and how large the picture is, without SDL and without decoding
 * it. size() and resolve() share one cached lookup, so a path with no usable file consistently
 * gives no file and the placeholder size. resolve_detailed() asks AssetPaths each time.
 */
#include "engine/render/TextureInfo.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
struct Entry {
    std::optional<std::filesystem::path> file;
    Vec2 size;
};

std::map<std::string, Entry, std::less<>>& cache() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

uint32_t big_endian(const unsigned char* p) {
    // PNG stores numbers high byte first: 0, 0, 1, 64 is 320.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// A PNG's size stands in its first chunk, so no decoding is needed.
std::optional<Vec2> png_size(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // A file shorter than these 24 bytes fails here; width and height are the last eight.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    return Vec2{float(big_endian(head + 16)), float(big_endian(head + 20))};
}

const Entry& lookup(std::string_view path) {
    auto& entries = cache();
    if (auto it = entries.find(path); it != entries.end()) return it->second;
    Entry e;
    std::string name(path);
    if (std::filesystem::path(name).extension().empty()) name += ".png";
    e.file = AssetPaths::resolve(name);
    std::optional<Vec2> size = e.file ? png_size(*e.file) : std::nullopt;
    if (!size) {
        std::fprintf(stderr, "texture missing or unreadable: %.*s\n", int(path.size()),
                     path.data());
        // A file with an unreadable header counts as missing, so nobody tries to load it.
        e.file.reset();
        size = Vec2{TextureInfo::kPlaceholderSize, TextureInfo::kPlaceholderSize};
    }
    e.size = *size;
    // Failures are kept too, so the message appears once per path. The key is the path as given:
    // "a" and "a.png" are separate entries.
    return entries.emplace(std::string(path), std::move(e)).first->second;
}
}  // namespace

std::optional<std::filesystem::path> TextureInfo::resolve(std::string_view path) {
    return lookup(path).file;
}

std::optional<std::filesystem::path> TextureInfo::resolve_detailed(std::string_view path) {
    std::filesystem::path name(path);
    if (name.extension().empty()) name += ".png";
    const std::string twin =
        (name.parent_path() / name.stem()).string() + "@2x" + name.extension().string();
    return AssetPaths::resolve(twin);
}

Vec2 TextureInfo::size(std::string_view path) {
    return lookup(path).size;
}

void TextureInfo::clear_cache() {
    // Misses are forgotten as well, so a file added since can be found; textures already held by
    // an SdlTextureCache stay as they are.
    cache().clear();
}

}  // namespace engine
