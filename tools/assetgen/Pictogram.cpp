/*
 * Renders one group of an SVG file through librsvg onto a cairo surface and turns the pixels into
 * an Image. render splits the reference, gets the parsed file from open, checks that the group
 * exists and then draws it. Parsed files stay cached in a static map until the program ends.
 */
#include "tools/assetgen/Pictogram.h"

#include <librsvg/rsvg.h>

#include <map>
#include <memory>

#include "tools/assetgen/Params.h"

namespace assetgen {

namespace {
struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

// Takes ownership of err: the text is copied out before the error is freed. A null err gives "?".
std::string take_message(GError* err) {
    std::string message = err ? err->message : "?";
    if (err) g_error_free(err);
    return message;
}

// Each file is read once however many of its pictures are used.
RsvgHandle* open(const std::filesystem::path& file) {
    // The map owns the handles, so callers must not unref the pointer they get. A failed load
    // throws before anything is stored.
    static std::map<std::filesystem::path, Handle> open_files;
    if (auto it = open_files.find(file); it != open_files.end()) return it->second.get();
    GError* err = nullptr;
    Handle h(rsvg_handle_new_from_file(file.c_str(), &err));
    if (!h) throw ManifestError("cannot read " + file.string() + ": " + take_message(err));
    return open_files.emplace(file, std::move(h)).first->second.get();
}
}  // namespace

Image Pictogram::render(const std::filesystem::path& art_root, const std::string& ref, int w,
                        int h) {
    const size_t hash = ref.find('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 == ref.size())
        throw ManifestError("a picture is FILE#ID, not \"" + ref + "\"");
    const std::filesystem::path file = art_root / "art" / (ref.substr(0, hash) + ".svg");
    RsvgHandle* handle = open(file);
    // The id keeps its '#', the form librsvg looks up: "icons#star" reads art/icons.svg and asks
    // for "#star".
    const std::string id = ref.substr(hash);
    if (!rsvg_handle_has_sub(handle, id.c_str()))
        throw ManifestError(file.string() + " has no picture " + id);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle box{0, 0, double(w), double(h)};
    GError* err = nullptr;
    // The result is only noted here and tested after the cairo objects are released, so a failed
    // render does not leak them.
    const bool ok = rsvg_handle_render_element(handle, cr, id.c_str(), &box, &err);
    cairo_destroy(cr);
    // Pending drawing must reach the surface's memory before its pixels are read directly.
    cairo_surface_flush(surface);
    Image out = Image::from_premultiplied_argb(cairo_image_surface_get_data(surface), w, h,
                                               cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    if (!ok) throw ManifestError("cannot render " + ref + ": " + take_message(err));
    return out;
}

}  // namespace assetgen
