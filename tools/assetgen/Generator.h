#pragma once
// Reads the asset manifest and writes every file it lists.
//   { "assets": [ ENTRY, ... ] }
// An entry's kind is the key that holds its path: "figure", "icon", "button",
// "building", "effect", "drawing", "sound" or "tune" (see Figure.h, Flat.h,
// Drawing.h and Sound.h for each kind's fields). Paths are relative to the
// output folder; a drawing's SVG is read from the source folder (the one that
// holds the manifest).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/GlyphFont.h"
#include "tools/assetgen/Image.h"

namespace assetgen {

struct ManifestEntry {
    std::string kind;
    // A drawing: its sheet, then the sheet's twin at twice the size, then its
    // outlines, each followed by its twin; an icon or a button: each face
    // followed by its twin (a button's pressed face second).
    std::vector<std::string> files;
    nlohmann::json fields;
};

class Generator final {
public:
    Generator(std::string font_file, std::filesystem::path source_root)
        : font_file_(std::move(font_file)), source_root_(std::move(source_root)) {}

    // The entries of a manifest; throws ManifestError when it is malformed or
    // names a drawing that cannot be read.
    static std::vector<ManifestEntry> parse(std::string_view manifest_text,
                                            const std::filesystem::path& source_root);
    // Writes every entry under `out`; false with `error` naming the entry at fault.
    bool run(std::string_view manifest_text, const std::filesystem::path& out, std::string& error);
    size_t files_written() const { return written_; }

private:
    void make(const ManifestEntry& e, const std::filesystem::path& out);
    // A button's face, or a sheet of faces in one row when it lists "glyphs".
    Image button_faces(const ManifestEntry& e, GlyphFont& font, bool pressed) const;
    // The table of every sound's length in seconds, beside the sounds.
    bool write_lengths(const std::filesystem::path& out, std::string& error) const;

    std::string font_file_;
    std::filesystem::path source_root_;
    size_t written_ = 0;
    std::map<std::string, double> lengths_;
};

}  // namespace assetgen
