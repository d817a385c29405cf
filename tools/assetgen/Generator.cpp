/*
 * Turns a manifest into files on disk. Parsing gives every entry one kind and the full list of
 * files it writes; making then sends the entry to the painter or sound maker for that kind and
 * saves the results under those names. The order of an entry's files is fixed in parsing and
 * relied on in making. Sounds also leave their length in a table shared across entries, which is
 * written last, once every entry has succeeded.
 */
#include "tools/assetgen/Generator.h"

#include <array>
#include <fstream>

#include "engine/audio/AudioLengths.h"

#include "tools/assetgen/AudioEncoder.h"
#include "tools/assetgen/Drawing.h"
#include "tools/assetgen/Figure.h"
#include "tools/assetgen/Flat.h"
#include "tools/assetgen/GlyphFont.h"
#include "tools/assetgen/Sound.h"

namespace assetgen {

namespace {
// Each name is also the JSON key that holds the entry's path.
constexpr std::array<const char*, 8> kKinds = {"figure", "icon",    "button", "building",
                                               "effect", "drawing", "sound",  "tune"};

// Compares whole path parts, so "a..b" passes and "a/../b" does not. Absolute paths are refused
// because joining one to the output folder would discard that folder.
void check_path(const std::string& path) {
    const std::filesystem::path p(path);
    bool climbs = false;
    for (const auto& part : p) climbs = climbs || part == "..";
    if (path.empty() || p.is_absolute() || climbs)
        throw ManifestError("\"" + path + "\" is not a relative path");
}
}  // namespace

std::vector<ManifestEntry> Generator::parse(std::string_view manifest_text,
                                            const std::filesystem::path& source_root) {
    // With exceptions switched off, malformed text yields a discarded value, which is no object
    // and so fails the same check as a wrong structure.
    auto doc = nlohmann::json::parse(manifest_text, nullptr, false);
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array())
        throw ManifestError("the manifest needs {\"assets\": [...]}");
    std::vector<ManifestEntry> out;
    for (const auto& j : doc["assets"]) {
        ManifestEntry e;
        for (const char* kind : kKinds) {
            // An entry that is not an object matches no kind and is reported below with its
            // position.
            if (!j.is_object() || !j.contains(kind)) continue;
            if (!e.kind.empty())
                throw ManifestError("an entry is both a " + e.kind + " and a " + kind);
            e.kind = kind;
        }
        if (e.kind.empty())
            throw ManifestError("entry " + std::to_string(out.size() + 1) +
                                " has no kind: " + j.dump());
        e.files.push_back(Params(j).text(e.kind.c_str(), ""));
        if (e.kind == "button" && j.contains("pressed"))
            e.files.push_back(Params(j).text("pressed", ""));
        // Icons and buttons come with twins at twice the size, as drawings do,
        // so a large window shows the HUD as crisp as its text.
        if (e.kind == "icon" || e.kind == "button") {
            std::vector<std::string> paired;
            for (const std::string& f : e.files) {
                check_path(f);
                paired.push_back(f);
                // Gives the order file, twin, pressed, pressed twin, which make addresses as 0 to
                // 3.
                paired.push_back(Drawing::detail_path(f));
            }
            e.files = std::move(paired);
        }
        if (e.kind == "drawing") {
            check_path(e.files[0]);
            // Built here just for its file list. Since that reads the SVG, a missing or ill-sized
            // drawing stops the run before anything is written.
            e.files = Drawing(source_root, e.files[0], Params(j)).files();
        }
        for (const auto& f : e.files) check_path(f);
        e.fields = j;
        out.push_back(std::move(e));
    }
    return out;
}

// Throws on any failure. Folders are created first, so the savers can open their files directly.
void Generator::make(const ManifestEntry& e, const std::filesystem::path& out) {
    const Params p(e.fields);
    for (const auto& f : e.files) std::filesystem::create_directories((out / f).parent_path());
    std::string error;
    auto save = [&](const Image& img, const std::string& file) {
        if (!img.save_png(out / file, error)) throw ManifestError(error);
        ++written_;
    };
    if (e.kind == "sound" || e.kind == "tune") {
        const std::vector<float> samples = e.kind == "sound" ? make_sound(p) : make_tune(p);
        if (!write_audio(out / e.files[0], samples, error)) throw ManifestError(error);
        // Seconds of play, keyed by the path as the manifest gives it.
        lengths_[e.files[0]] = double(samples.size()) / kSampleRate;
        ++written_;
        return;
    }
    if (e.kind == "drawing") {
        if (!Drawing(source_root_, e.files[0], p).write_all(out, error)) throw ManifestError(error);
        written_ += e.files.size();
        return;
    }
    if (e.kind == "figure") return save(paint_figure(p), e.files[0]);
    if (e.kind == "building") return save(paint_building(p), e.files[0]);
    if (e.kind == "effect") return save(paint_effect(p), e.files[0]);
    // Just icons and buttons get this far, so the other kinds never load the font.
    GlyphFont font(font_file_);
    const Size size = p.size("size", e.kind == "icon" ? kIconSize : kButtonSize);
    for (const int scale : {1, Drawing::kDetailScale}) {
        ManifestEntry at = e;
        // The size is overridden in a copy of the entry, so the twin is painted afresh: a 32 x 32
        // icon is painted again at 64 x 64, not stretched.
        at.fields["size"] = {size.w * scale, size.h * scale};
        const size_t twin = scale == 1 ? 0 : 1;
        if (e.kind == "icon") {
            save(paint_icon(Params(at.fields), font, source_root_), e.files[twin]);
            continue;
        }
        save(button_faces(at, font, false), e.files[twin]);
        // More than two files means the entry named a pressed face.
        if (e.files.size() > 2) save(button_faces(at, font, true), e.files[2 + twin]);
    }
}

// Paints one face per mark and joins them in a row; "pictures" takes precedence over "glyphs".
// Without either list, the entry's single mark makes one face.
Image Generator::button_faces(const ManifestEntry& e, GlyphFont& font, bool pressed) const {
    const Params p(e.fields);
    const char* key = p.texts("pictures").empty() ? "glyphs" : "pictures";
    const std::vector<std::string> marks = p.texts(key);
    if (marks.empty()) return paint_button(p, font, source_root_, pressed);
    std::vector<Image> frames;
    for (const std::string& mark : marks) {
        nlohmann::json one = e.fields;
        // Both lists must go from the copy, because mark_at prefers a list's first entry and would
        // put the same mark on every face.
        one.erase("glyphs");
        one.erase("pictures");
        one[key == std::string("glyphs") ? "glyph" : "picture"] = mark;
        frames.push_back(paint_button(Params(one), font, source_root_, pressed));
    }
    // There is at least one frame here, and all share one size because they come from the same
    // fields.
    Image sheet(frames[0].width() * int(frames.size()), frames[0].height());
    for (size_t i = 0; i < frames.size(); ++i) sheet.draw(frames[i], frames[0].width() * int(i), 0);
    return sheet;
}

// Everything is parsed before the first file is made. A failure while making stops at that entry:
// files already written stay, and the length table is not written.
bool Generator::run(std::string_view manifest_text, const std::filesystem::path& out,
                    std::string& error) {
    std::vector<ManifestEntry> entries;
    try {
        entries = parse(manifest_text, source_root_);
    } catch (const ManifestError& e) {
        error = e.what();
        return false;
    }
    for (const ManifestEntry& e : entries) {
        try {
            make(e, out);
        } catch (const std::exception& ex) {
            error = e.files[0] + ": " + ex.what();
            return false;
        }
    }
    return write_lengths(out, error);
}

bool Generator::write_lengths(const std::filesystem::path& out, std::string& error) const {
    // The game reads how long each sound plays from here, not from the sound.
    const auto file = out / engine::AudioLengths::kFileName;
    std::ofstream table(file);
    table << nlohmann::json(lengths_).dump(1) << "\n";
    // Closed before the test so that an error in flushing the last buffered text is caught too.
    table.close();
    if (!table) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace assetgen
