/*
 * Paints icons, buttons, buildings and effects by laying flat shapes over each other, darkest and
 * largest first, so that edges and shadows are what later layers leave uncovered. Measures are
 * fractions of the requested size, which lets one entry be painted at several sizes. Icons and
 * buttons share a step that puts either a drawn picture or a font glyph on the finished face.
 * Icons and effects lay out their own rows of frames, while a button call paints a single face.
 * Bad values surface as ManifestError.
 */
#include "tools/assetgen/Flat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

void glyph(Image& img, GlyphFont& font, const std::string& text, float x, float y, float w, float h,
           Rgba c) {
    std::string error;
    if (!font.draw(img, text, x, y, w, h, c, error)) throw ManifestError(error);
}

// Alternates outer and inner radius at steps of pi / points, so 4 points give 8 corners 45 degrees
// apart. The first tip lies at angle `turn`; -pi/2 points it up, since y grows downward.
std::vector<P> star(P c, int points, float r_out, float r_in, float turn) {
    std::vector<P> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + kPi * float(i) / float(points);
        const float r = i % 2 ? r_in : r_out;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}
}  // namespace

namespace {
// A picture where the entry names one, else its font glyph, in the box.
void mark_at(Image& img, GlyphFont& font, const std::filesystem::path& root, const Params& p,
             size_t n, float x, float y, float w, float h, Rgba glyph_colour) {
    const std::vector<std::string> pictures = p.texts("pictures");
    // The nth list entry wins, then the single "picture". When both come out empty the glyph is
    // used, chosen in the same way.
    const std::string picture = n < pictures.size() ? pictures[n] : p.text("picture", "");
    if (!picture.empty()) {
        img.draw(Pictogram::render(root, picture, int(std::lround(w)), int(std::lround(h))),
                 int(std::lround(x)), int(std::lround(y)));
        return;
    }
    std::vector<std::string> marks = p.texts("glyphs");
    const std::string mark = n < marks.size() ? marks[n] : p.text("glyph", "");
    // A faint dark copy one pixel lower goes first and serves as the glyph's shadow.
    glyph(img, font, mark, x, y + 1, w, h, Palette::ink().with_alpha(0.45f));
    glyph(img, font, mark, x, y, w, h, glyph_colour);
}

// Paints cell n of the row: an ink tile, a darker face inset by `o`, then the plain colour over
// its top 55% as a highlight. At 32 pixels `o` is about 1.33, so the mark's box starts 2.67 in and
// is 26.67 wide.
void icon_at(Image& img, GlyphFont& font, const std::filesystem::path& root, const Params& p,
             size_t n, Size s, Rgba c) {
    const float x0 = float(s.w * int(n));
    const float w = float(s.w), h = float(s.h), o = std::max(1.0f, w / 24.0f);
    img.rect(x0 + 0.5f, 0.5f, w - 1, h - 1, w * 0.22f, Palette::ink());
    img.rect(x0 + 0.5f + o, 0.5f + o, w - 1 - 2 * o, h - 1 - 2 * o, w * 0.2f, c.darker(0.2f));
    img.rect(x0 + 0.5f + o, 0.5f + o, w - 1 - 2 * o, (h - 1 - 2 * o) * 0.55f, w * 0.2f, c);
    mark_at(img, font, root, p, n, x0 + o * 2, o * 2, w - o * 4, h - o * 4, Palette::white());
}
}  // namespace

Image paint_icon(const Params& p, GlyphFont& font, const std::filesystem::path& source_root) {
    const Size s = p.size("size", kIconSize);
    const Rgba c = p.colour("color", "gold");
    // The longer list sets the number of cells, and an entry with no list still gets one.
    const size_t count =
        std::max<size_t>({1, p.texts("glyphs").size(), p.texts("pictures").size()});
    // Widened to size_t before multiplying, so a long list cannot overflow int ahead of the test.
    // At 32 pixels wide, 256 icons fit.
    if (size_t(s.w) * count > 8192) throw ManifestError("the icon sheet is wider than 8192");
    Image img(s.w * int(count), s.h);
    for (size_t i = 0; i < count; ++i) icon_at(img, font, source_root, p, i, s, c);
    return img;
}

Image paint_button(const Params& p, GlyphFont& font, const std::filesystem::path& source_root,
                   bool pressed) {
    const Size s = p.size("size", kButtonSize);
    const Rgba base = p.colour("color", "blue");
    const std::string shape = p.text("shape", "circle");
    if (shape != "circle" && shape != "rectangle")
        throw ManifestError("a button is a circle or a rectangle");
    Image img(s.w, s.h);
    const float w = float(s.w), h = float(s.h), o = std::max(1.5f, std::min(w, h) / 20.0f);
    const Rgba face = pressed ? base.darker(0.3f) : base;
    const float sink = pressed ? o : 0.0f;  // a pressed face sits lower, its rim hidden
    // A circle keeps its centre whatever `height` is, so a lower one shrinks evenly. A rectangle
    // hangs from its top edge, so the lower height shows a darker strip along the bottom.
    auto body = [&](float inset, float dy, float height, Rgba c) {
        if (shape == "circle") {
            img.ellipse({w * 0.5f, (h - o) * 0.5f + dy}, w * 0.5f - inset, height * 0.5f - inset,
                        c);
        } else {
            img.rect(inset, inset + dy, w - 2 * inset, height - 2 * inset, std::min(w, h) * 0.18f,
                     c);
        }
    };
    // The first ink shape sits `o` lower than an unpressed face. When pressed, `sink` equals `o`,
    // both ink shapes coincide and the lower rim disappears.
    body(0.5f, o, h - o, Palette::ink());  // rim and drop shadow
    body(0.5f, sink, h - o, Palette::ink());
    body(0.5f + o, sink, h - o, face.darker(0.25f));
    body(0.5f + o * 1.8f, sink, (h - o) * 0.9f, face);
    // Shifted by the same `sink` as the face, so the mark moves down with it.
    mark_at(img, font, source_root, p, 0, w * 0.2f, h * 0.18f + sink, w * 0.6f, (h - o) * 0.6f,
            pressed ? Palette::white().darker(0.15f) : Palette::white());
    return img;
}

Image paint_building(const Params& p) {
    const Size s = p.size("size", {96, 80});
    const Rgba wall = p.colour("color", "brick");
    const Rgba roof = p.colour("roof", "roof");
    const int doors = std::clamp(p.whole("doors", 1), 0, 8);
    const int windows = std::clamp(p.whole("windows", 2), 0, 12);
    Image img(s.w, s.h);
    const float w = float(s.w), h = float(s.h), o = std::max(1.0f, w / 64.0f);
    // The wall starts above the roof's lower edge, and the roof painted later covers the joint. At
    // 96 x 80 the wall begins at 24.1 and the roof ends at 27.1.
    const float roof_h = h * 0.32f, wall_top = roof_h - o;
    const Rgba ink = Palette::ink();
    // Wall, then the roof over it, each with its ink edge.
    img.rect(w * 0.06f, wall_top, w * 0.88f, h - wall_top - 0.5f, o, ink);
    img.rect(w * 0.06f + o, wall_top + o, w * 0.88f - 2 * o, h - wall_top - 0.5f - 2 * o, 0, wall);
    img.rect(w * 0.06f + o, h - o - h * 0.08f, w * 0.88f - 2 * o, h * 0.08f, 0, wall.darker(0.25f));
    img.polygon({{0.5f, roof_h + o}, {w * 0.5f, 0.5f}, {w - 0.5f, roof_h + o}}, ink);
    img.polygon(
        {{0.5f + 2.4f * o, roof_h}, {w * 0.5f, 0.5f + 1.6f * o}, {w - 0.5f - 2.4f * o, roof_h}},
        roof);
    // Doors along the bottom, windows in the gaps above.
    const float door_w = std::min(w * 0.16f, w * 0.7f / float(std::max(doors, 1))),
                door_h = (h - wall_top) * 0.5f;
    for (int i = 0; i < doors; ++i) {
        // Each door is centred in an equal slot: two doors at width 96 have their middles at 24
        // and 72.
        const float x = w * (float(i) + 0.5f) / float(doors) - door_w * 0.5f;
        img.rect(x - o, h - door_h - o, door_w + 2 * o, door_h + o, door_w * 0.4f, ink);
        img.rect(x, h - door_h, door_w, door_h - 0.5f, door_w * 0.35f, *Palette::find("wood"));
        img.circle({x + door_w * 0.78f, h - door_h * 0.45f}, std::max(0.8f, door_w * 0.07f),
                   *Palette::find("gold"));
    }
    // Capped at 26% of the wall's height. Starting 14% down, the glass ends at 40% at most, above
    // the doors, which fill the lower half.
    const float win = std::min(w * 0.13f, (h - wall_top) * 0.26f);
    for (int i = 0; i < windows; ++i) {
        const float x = w * 0.1f + (w * 0.8f) * (float(i) + 0.5f) / float(windows) - win * 0.5f;
        const float y = wall_top + (h - wall_top) * 0.14f;
        img.rect(x - o, y - o, win + 2 * o, win + 2 * o, o, ink);
        img.rect(x, y, win, win, 0, *Palette::find("window"));
        // Two translucent ink strips cross the glass as glazing bars.
        img.rect(x + win * 0.5f - o * 0.5f, y, o, win, 0, ink.with_alpha(0.7f));
        img.rect(x, y + win * 0.5f - o * 0.5f, win, o, 0, ink.with_alpha(0.7f));
    }
    return img;
}

Image paint_effect(const Params& p) {
    const Size s = p.size("size", {48, 48});
    const Rgba c = p.colour("color", "yellow");
    const std::string shape = p.text("shape", "burst");
    const int frames = std::clamp(p.whole("frames", 1), 1, 64);
    Image sheet(s.w * frames, s.h);
    for (int f = 0; f < frames; ++f) {
        // Runs from 0 to 1 over the frames; a lone frame uses 0.6, a stage that is well grown but
        // not much faded.
        const float t = frames > 1 ? float(f) / float(frames - 1) : 0.6f;
        // Size goes from 45% to 100% while alpha falls from 1 to 0.4, slowly at first because t is
        // squared.
        const float grow = 0.45f + 0.55f * t, alpha = 1.0f - 0.6f * t * t;
        const P mid{float(s.w) * (float(f) + 0.5f), float(s.h) * 0.5f};
        // Half the shorter side, less half a pixel, keeps the shape inside its own cell of the
        // sheet.
        const float r = std::min(s.w, s.h) * 0.5f * grow - 0.5f;
        const Rgba outer = c.with_alpha(alpha), core = Palette::white().with_alpha(alpha);
        if (shape == "burst") {
            sheet.polygon(star(mid, 8, r, r * 0.5f, t * 0.4f), outer);
            sheet.polygon(star(mid, 8, r * 0.55f, r * 0.3f, t * 0.4f), core);
        } else if (shape == "spark") {
            sheet.polygon(star(mid, 4, r, r * 0.22f, -kPi / 2), outer);
            sheet.circle(mid, r * 0.18f, core);
        } else if (shape == "ring") {
            // The inner radius moves from 55% to 85% of the outer, so the band thins as it
            // spreads.
            sheet.ring(mid, r, r * (0.55f + 0.3f * t), outer);
        } else if (shape == "glow") {
            // Six nested faint discs: the rim is covered by one and the middle by all, which
            // builds a soft falloff.
            for (int k = 6; k >= 1; --k)
                sheet.circle(mid, r * float(k) / 6.0f, c.with_alpha(alpha * 0.22f));
            sheet.circle(mid, r * 0.25f, core);
        } else if (shape == "slash") {
            // A crescent: a disc with an offset disc cut out of it.
            sheet.fill(mid.x - r, mid.y - r, mid.x + r, mid.y + r, outer, [=](float x, float y) {
                // The cutting disc has a radius of about 0.89 r and sits left of and below the
                // centre, leaving the crescent at the upper right.
                const float a = (x - mid.x) * (x - mid.x) + (y - mid.y) * (y - mid.y);
                const float bx = x - (mid.x - r * 0.35f), by = y - (mid.y + r * 0.2f);
                return a <= r * r && bx * bx + by * by > r * r * 0.8f;
            });
        } else {
            throw ManifestError("unknown effect shape \"" + shape + "\"");
        }
    }
    return sheet;
}

}  // namespace assetgen
