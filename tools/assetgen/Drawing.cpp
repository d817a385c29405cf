/*
 * Turns one SVG into PNG files: the sheet, its larger twin and, on request, white frame outlines.
 * The constructor loads and measures the drawing, rejects sizes that are not whole frames and
 * fixes the list of output paths; pixels are made only when write_all runs. That list is the
 * contract between the two: paths stand in pairs of normal and detail size, and write_all finds
 * each picture's name by its position. The librsvg handle belongs to the object from construction
 * to destruction.
 */
#include "tools/assetgen/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

namespace {
constexpr const char* kTextures = "textures/";

// Drops the extension and keeps the folders: "textures/a/b.png" gives "textures/a/b".
std::string stem_of(const std::string& texture) {
    const std::filesystem::path p(texture);
    return (p.parent_path() / p.stem()).string();
}

// Takes over the error: its text is copied before it is freed, so callers must not use `err`
// afterwards.
std::string take_message(GError* err, const char* fallback) {
    std::string message = err ? err->message : fallback;
    if (err) g_error_free(err);
    return message;
}
}  // namespace

std::filesystem::path Drawing::source_of(const std::string& texture) {
    std::string stem = stem_of(texture);
    if (stem.rfind(kTextures, 0) == 0) stem.erase(0, std::strlen(kTextures));
    return std::filesystem::path("art") / (stem + ".svg");
}

std::string Drawing::detail_path(const std::string& texture) {
    return stem_of(texture) + "@" + std::to_string(kDetailScale) + "x.png";
}

Drawing::Drawing(const std::filesystem::path& art_root, const std::string& texture,
                 const Params& p) {
    if (texture.rfind(kTextures, 0) != 0 || std::filesystem::path(texture).extension() != ".png")
        throw ManifestError("a drawing's texture is textures/NAME.png");
    source_ = (art_root / source_of(texture)).string();
    GError* err = nullptr;
    handle_ = rsvg_handle_new_from_file(source_.c_str(), &err);
    if (!handle_) throw ManifestError("cannot read " + source_ + ": " + take_message(err, "?"));
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h)) {
        // A constructor that throws never reaches the destructor, so the handle has to be released
        // here and in the frame check below.
        g_object_unref(handle_);
        throw ManifestError(source_ + " needs a width and height in pixels");
    }
    size_ = {int(std::lround(w)), int(std::lround(h))};
    frame_ = p.size("frame", size_);
    // The zero tests come first because they guard the remainders, and later the divisions in
    // frame_count.
    if (frame_.w <= 0 || frame_.h <= 0 || size_.w % frame_.w != 0 || size_.h % frame_.h != 0) {
        g_object_unref(handle_);
        throw ManifestError(source_ + " is " + std::to_string(size_.w) + " x " +
                            std::to_string(size_.h) + ", not whole frames of " +
                            std::to_string(frame_.w) + " x " + std::to_string(frame_.h));
    }
    files_ = {texture, detail_path(texture)};
    const std::string outlines = p.text("outlines", "");
    if (!outlines.empty())
        for (int n = 1; n <= frame_count(); ++n) {
            // File names count frames from 1 while silhouette counts from 0. Three frames add six
            // paths, making eight in all.
            const std::string one = outlines + std::to_string(n) + ".png";
            files_.push_back(one);
            files_.push_back(detail_path(one));
        }
}

Drawing::~Drawing() {
    g_object_unref(handle_);
}

int Drawing::frame_count() const {
    return (size_.w / frame_.w) * (size_.h / frame_.h);
}

// librsvg draws through cairo, whose pixels are premultiplied native-endian
// ARGB; the generator's images hold straight alpha.
Image Drawing::render(int scale) const {
    const int w = size_.w * scale, h = size_.h * scale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // The viewport grows with the scale, so the twin is rendered from the vectors and not enlarged
    // from pixels.
    const RsvgRectangle viewport{0, 0, double(w), double(h)};
    GError* err = nullptr;
    const bool ok = rsvg_handle_render_document(handle_, cr, &viewport, &err);
    cairo_destroy(cr);
    // Cairo may still hold pending drawing; the flush must come before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image out = Image::from_premultiplied_argb(cairo_image_surface_get_data(surface), w, h,
                                               cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    // Thrown only after the surface and context are released, so a failed render leaks neither.
    if (!ok) throw ManifestError("cannot render " + source_ + ": " + take_message(err, "?"));
    return out;
}

// Each pixel takes the strongest alpha within `scale` pixels of it, which widens the shape by one
// drawing pixel at either size. Neighbours beyond the frame are skipped, or the next frame's art
// would bleed in. The sheet must have been rendered at the same `scale`.
Image Drawing::silhouette(const Image& sheet, int n, int scale) const {
    const int fw = frame_.w * scale, fh = frame_.h * scale;
    const int cols = sheet.width() / fw;
    const int x0 = (n % cols) * fw, y0 = (n / cols) * fh;
    Image out(fw, fh);
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
            float a = 0.0f;
            for (int dy = -scale; dy <= scale; ++dy)
                for (int dx = -scale; dx <= scale; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx >= 0 && sy >= 0 && sx < fw && sy < fh)
                        a = std::max(a, sheet.at(x0 + sx, y0 + sy).a);
                }
            out.blend(x, y, {1, 1, 1, a}, 1.0f);
        }
    return out;
}

bool Drawing::write_all(const std::filesystem::path& out, std::string& error) const {
    const Image sheet = render(1), detail = render(kDetailScale);
    if (!sheet.save_png(out / files_[0], error) || !detail.save_png(out / files_[1], error))
        return false;
    // Outline pairs start at index 2: i = 4 goes with n = 1, the second frame.
    for (size_t i = 2, n = 0; i < files_.size(); i += 2, ++n)
        if (!silhouette(sheet, int(n), 1).save_png(out / files_[i], error) ||
            !silhouette(detail, int(n), kDetailScale).save_png(out / files_[i + 1], error))
            return false;
    return true;
}

}  // namespace assetgen
