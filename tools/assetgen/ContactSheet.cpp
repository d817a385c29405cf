/*
 * Draws one overview PNG for each folder of generated pictures. families groups the manifest's PNG
 * files by parent folder and notes their frame size; write then loads each group, lays it out in
 * labelled rows and saves the sheet. It stops at the first picture that fails to load or sheet
 * that fails to save, by which time the old sheets are gone and earlier families are already
 * written.
 */
#include "tools/assetgen/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "tools/assetgen/GlyphFont.h"
#include "tools/assetgen/Params.h"

namespace assetgen {

namespace {
constexpr int kGap = 8;
constexpr int kLabel = 14;
constexpr int kRowWidth = 1200;
const Rgba kBackground{0.16f, 0.16f, 0.2f, 1};
const Rgba kCheckA{0.36f, 0.36f, 0.4f, 1}, kCheckB{0.44f, 0.44f, 0.48f, 1};
const Rgba kGrid{1.0f, 0.85f, 0.2f, 0.7f};

bool load(const std::filesystem::path& file, Image& out, std::string& error) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!s) {
        error = file.string() + ": " + IMG_GetError();
        return false;
    }
    out = Image(s->w, s->h);
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are found by pitch, not by width, since SDL may pad them; RGBA32 means the
            // bytes R, G, B, A on any machine.
            const Uint8* p = px + y * s->pitch + x * 4;
            out.blend(x, y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, 1.0f);
        }
    SDL_FreeSurface(s);
    return true;
}

// The picture on its checker at (x, y), its frames outlined.
void place(Image& sheet, const Image& pic, Size frame, int x, int y) {
    // Squares of 4 pixels show through wherever the picture is transparent, so they must be laid
    // before it.
    for (int py = 0; py < pic.height(); ++py)
        for (int px = 0; px < pic.width(); ++px)
            sheet.blend(x + px, y + py, ((px / 4 + py / 4) % 2) ? kCheckA : kCheckB, 1.0f);
    sheet.draw(pic, x, y);
    // A zero size means no frames to outline, and as a step it would keep the loops below from
    // ending.
    if (frame.w <= 0 || frame.h <= 0) return;
    // The bound includes the far edge: a picture 64 wide with frames of 32 gets lines at 0, 32 and
    // 64. The half pixel centres each line on its border.
    for (int fx = 0; fx <= pic.width(); fx += frame.w)
        sheet.rect(float(x + fx) - 0.5f, float(y), 1, float(pic.height()), 0, kGrid);
    for (int fy = 0; fy <= pic.height(); fy += frame.h)
        sheet.rect(float(x), float(y + fy) - 0.5f, float(pic.width()), 1, 0, kGrid);
}
}  // namespace

std::map<std::string, std::vector<ContactSheet::Picture>> ContactSheet::families(
    const std::vector<ManifestEntry>& entries) {
    std::map<std::string, std::vector<Picture>> out;
    for (const ManifestEntry& e : entries) {
        const Params p(e.fields);
        Size frame = p.size("frame", {0, 0});
        // Entries with glyphs or pictures and no frame of their own have their cell under "size".
        if (frame.w == 0 && (p.has("glyphs") || p.has("pictures"))) frame = p.size("size", {0, 0});
        // A drawing's files after the first are its twin and its outlines;
        // the twins at twice the size show the same pictures again.
        const size_t shown = e.kind == "drawing" ? 1 : e.files.size();
        for (size_t i = 0; i < shown; ++i) {
            const std::filesystem::path f(e.files[i]);
            // This also drops sounds. A folder enters the map only with its first kept picture, so
            // no family is empty.
            if (f.extension() != ".png" || f.stem().string().ends_with("@2x")) continue;
            out[f.parent_path().string()].push_back({e.files[i], frame});
        }
    }
    return out;
}

bool ContactSheet::write(const std::map<std::string, std::vector<Picture>>& families,
                         const std::filesystem::path& generated, const std::filesystem::path& out,
                         const std::string& font_file, std::string& error) {
    GlyphFont font(font_file);
    // The folder must exist before the scan below, which throws on a missing one.
    std::filesystem::create_directories(out);
    // The folder is the tool's: sheets of families no longer there go.
    for (const auto& old : std::filesystem::directory_iterator(out))
        if (old.path().extension() == ".png") std::filesystem::remove(old.path());
    for (const auto& [family, pictures] : families) {
        std::vector<Image> images;
        for (const Picture& p : pictures) {
            images.emplace_back(0, 0);
            if (!load(generated / p.path, images.back(), error)) return false;
        }
        // Rows of pictures, each under its label, wrapped at the row width.
        struct Spot {
            int x, y;
        };
        std::vector<Spot> spots;
        // y is the top of the pictures, not of their labels, so the first row starts one label
        // height lower.
        int x = kGap, y = kGap + kLabel, row_h = 0, width = 0;
        for (const Image& img : images) {
            // A narrow picture still takes 140 pixels, the width its label is given.
            const int w = std::max(img.width(), 140);
            // The first test keeps a picture wider than the row from wrapping off an empty one.
            // Three pictures of 500 x 300 land at x = 8 and 516, then the third would reach 1524
            // and goes to x = 8, y = 22 + 300 + 8 + 14 = 344.
            if (x > kGap && x + w > kRowWidth) {
                x = kGap;
                y += row_h + kGap + kLabel;
                row_h = 0;
            }
            spots.push_back({x, y});
            x += w + kGap;
            row_h = std::max(row_h, img.height());
            // x has already moved past the gap, so the right margin is included.
            width = std::max(width, x);
        }
        Image sheet(width, y + row_h + kGap);
        sheet.rect(0, 0, float(sheet.width()), float(sheet.height()), 0, kBackground);
        for (size_t i = 0; i < images.size(); ++i) {
            place(sheet, images[i], pictures[i].frame, spots[i].x, spots[i].y);
            const std::string label = std::filesystem::path(pictures[i].path).filename().string() +
                                      "  " + std::to_string(images[i].width()) + "x" +
                                      std::to_string(images[i].height());
            font.draw(sheet, label, float(spots[i].x), float(spots[i].y - kLabel), 140,
                      float(kLabel - 2), {0.92f, 0.92f, 0.95f, 1}, error);
        }
        // Sheets lie flat in one folder, so "textures/ui/icons" becomes "ui_icons.png".
        std::string name = family.rfind("textures/", 0) == 0 ? family.substr(9) : family;
        std::replace(name.begin(), name.end(), '/', '_');
        if (!sheet.save_png(out / (name + ".png"), error)) return false;
    }
    return true;
}

}  // namespace assetgen
