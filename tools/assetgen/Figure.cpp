/*
 * Paints a character sheet from a short text of poses. The text is parsed into runs of frames,
 * each frame's index is turned into limb angles and effects, and those are drawn as simple shapes
 * in a space 48 units tall with its origin at the feet. The layout is worked out from the same
 * parse as the painting, so the sheet's size and the frames placed on it agree.
 */
#include "tools/assetgen/Figure.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Shapes.h"

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct PoseRun {
    std::string name;
    int count;
};

// Splits on white space: "walk:4" gives four frames, and "idle" without a colon gives one.
std::vector<PoseRun> parse_poses(const std::string& text) {
    std::vector<PoseRun> out;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const auto colon = w.find(':');
        int n = 0;
        try {
            n = colon == std::string::npos ? 1 : std::stoi(w.substr(colon + 1));
        } catch (const std::exception&) {
            // Text that is no number, or one too large for int, becomes 0 and so meets the same
            // error as a count out of range.
            n = 0;
        }
        if (n <= 0 || n > 64) throw ManifestError("bad pose \"" + w + "\" (NAME:COUNT)");
        out.push_back({w.substr(0, colon), n});
    }
    if (out.empty()) throw ManifestError("a figure needs its poses");
    return out;
}

// Limb angles are measured from straight down, positive toward the facing side.
struct Pose {
    float lean = 0;  // the whole figure turns about its feet
    float bob = 0;   // lifted this many units
    float leg_front = 0.05f, leg_back = -0.05f;
    float arm_front = 0.15f, arm_back = -0.15f;
    bool weapon = false;
    float flash = 0;  // towards white
    float fade = 1;
    float shrink = 1;  // a lying figure is scaled to fit the frame's width
};

Pose pose_for(const std::string& name, int i, int n) {
    // For poses that happen once: runs from 0 on the first frame to 1 on the last. A single frame
    // shows the end state.
    const float t = n > 1 ? float(i) / float(n - 1) : 1.0f;
    // For poses that loop: divides by n, not n - 1, so the last frame does not repeat the first.
    // Four frames give about 0, 1, 0, -1.
    const float s = std::sin(2 * kPi * float(i) / float(n));
    Pose p;
    if (name == "walk" || name == "run") {
        const float swing = name == "run" ? 0.75f : 0.45f;
        // The legs swing against each other and each arm against the leg on its side.
        p.leg_front = swing * s, p.leg_back = -swing * s;
        p.arm_front = -swing * s * 0.9f, p.arm_back = swing * s * 0.9f;
        // The absolute value lifts the body twice per cycle, once for each stride.
        p.bob = std::abs(s) * 1.2f;
        p.lean = name == "run" ? 0.15f : 0.0f;
    } else if (name == "attack") {
        p.arm_front = -0.6f + 2.2f * t;
        p.arm_back = -0.4f;
        p.leg_front = 0.35f, p.leg_back = -0.3f;
        p.lean = 0.1f * t;
        p.weapon = true;
    } else if (name == "hit") {
        p.lean = -0.25f;
        p.arm_front = 0.9f, p.arm_back = -0.9f;
        p.flash = i == 0 ? 0.45f : 0.2f;
    } else if (name == "die") {
        // Falls back about its feet and ends flat on the ground.
        p.lean = -kPi / 2 * t;
        p.shrink = 1.0f - 0.35f * t;
        p.arm_front = 0.4f + 1.2f * t, p.arm_back = -0.3f;
        p.fade = 1.0f - 0.25f * t;
    } else if (name == "jump") {
        // The half-frame offset keeps every frame off the ground: three frames rise 3.5, 7 and 3.5
        // units.
        p.bob = 7.0f * std::sin(kPi * (float(i) + 0.5f) / float(n));
        p.leg_front = 0.7f, p.leg_back = -0.3f;
        p.arm_front = 2.4f, p.arm_back = 2.0f;
    } else if (name == "cast") {
        p.arm_front = 2.6f + 0.2f * s, p.arm_back = 2.3f - 0.2f * s;
        p.flash = 0.1f * std::abs(s);
    } else if (name == "block") {
        p.arm_front = 1.35f, p.arm_back = 1.05f;
        p.lean = -0.06f;
        p.leg_front = 0.25f, p.leg_back = -0.25f;
    } else {
        // Idle, and any unknown name, rises gently between 0 and 0.8 units.
        p.bob = 0.8f * (s + 1.0f) * 0.5f;
    }
    return p;
}

// One frame of a figure 48 units tall, drawn into a frame-sized picture.
Image paint_frame(Size frame, Rgba colour, const Pose& pose) {
    Image img(frame.w, frame.h);
    const float outline = std::max(1.0f, float(frame.h) / 40.0f);
    // Leaves room for the outline above and below. A frame 48 high has an outline of 1.2 and a
    // unit of about 0.93 pixels.
    const float unit = (float(frame.h) - 2 * outline - 1) / 48.0f;
    const float cx = float(frame.w) * 0.5f, base = float(frame.h) - outline - 0.5f;
    const float c = std::cos(pose.lean), s = std::sin(pose.lean);
    const float u = unit * pose.shrink;
    // Maps figure units to pixels; y grows downward, so points above the feet are negative. For a
    // fully fallen figure (lean -pi/2) the mid-body point (0, -24) gets x = -24 + 24 = 0, the
    // frame's centre, and the last term raises the body 3.6 units off the base line.
    auto at = [&](float x, float y) {
        y -= pose.bob;
        // The turn is about the feet; the shift keeps the figure's middle over the frame's.
        return P{cx + (x * c - y * s - 24.0f * s) * u,
                 base + (x * s + y * c) * u - 3.6f * u * (1 - c)};
    };
    auto limb_end = [](P from, float angle, float length) {
        return P{from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
    };
    auto tint = [&](Rgba col) { return col.lighter(pose.flash).with_alpha(pose.fade); };
    const float r = u;
    const Rgba body = tint(colour), limbs_back = tint(colour.darker(0.35f)),
               limbs = tint(colour.darker(0.15f));
    const Rgba skin = tint(Palette::skin()), legs = tint(colour.darker(0.55f)),
               ink = Palette::ink();

    Shapes sh;
    const P hip{0, -18}, shoulder{0, -29};
    auto add_limb = [&](P from, float angle, float length, float width, Rgba col) {
        const P end = limb_end(from, angle, length);
        sh.capsule(at(from.x, from.y), at(end.x, end.y), width * r, col);
        return end;
    };
    // Parts are added from back to front: far limbs, near leg, body, head, then the near arm
    // across the body. Changing the order changes what covers what.
    add_limb(shoulder, pose.arm_back, 12, 2.2f, limbs_back);
    add_limb(hip, pose.leg_back, 17, 2.7f, legs.darker(0.15f));
    add_limb(hip, pose.leg_front, 17, 2.7f, legs);
    sh.box(at(-6, -32), at(6, -16), 3.5f * r, body);
    sh.circle(at(0, -39), 7.2f * r, skin);
    sh.ellipse(at(-1.5f, -43.5f), 6.5f * r, 3.6f * r, tint(colour.darker(0.6f)));  // hair
    const P hand = add_limb(shoulder, pose.arm_front, 12, 2.2f, limbs);
    sh.circle(at(hand.x, hand.y), 2.0f * r, skin);
    if (pose.weapon) {
        // Worked out in figure units before `at` is applied, so the weapon continues the arm's
        // line and leans with the figure.
        const P tip = limb_end(hand, pose.arm_front, 11);
        sh.capsule(at(hand.x, hand.y), at(tip.x, tip.y), 1.2f * r, tint(*Palette::find("stone")));
    }
    sh.draw(img, outline, ink.with_alpha(pose.fade));
    // The eye shows which way the figure faces (the game mirrors it for the other).
    const P eye = at(3.2f, -39.5f);
    // Painted straight onto the picture after the shapes, so it lies on top of the face and gets
    // no outline.
    img.ellipse(eye, 1.1f * r, 1.5f * r, ink.with_alpha(pose.fade));
    return img;
}
}  // namespace

// Without "cols" the sheet is one row. Rows are rounded up: 10 frames at 4 to a row need 3 rows.
// parse_poses throws on an empty list, so there is at least one frame.
SheetLayout figure_layout(const Params& p) {
    SheetLayout l;
    l.frame = p.size("frame", {32, 48});
    for (const PoseRun& run : parse_poses(p.text("poses", ""))) l.frames += run.count;
    l.cols = p.whole("cols", l.frames);
    if (l.cols <= 0) throw ManifestError("\"cols\" must be positive");
    l.rows = (l.frames + l.cols - 1) / l.cols;
    return l;
}

Image paint_figure(const Params& p) {
    const SheetLayout l = figure_layout(p);
    const Rgba colour = p.colour("color", "blue");
    Image sheet(l.frame.w * l.cols, l.frame.h * l.rows);
    // Counts across all runs while `i` restarts with each pose. With 4 columns, index 5 lands in
    // column 1, row 1.
    int index = 0;
    for (const PoseRun& run : parse_poses(p.text("poses", "")))
        for (int i = 0; i < run.count; ++i, ++index)
            sheet.draw(paint_frame(l.frame, colour, pose_for(run.name, i, run.count)),
                       (index % l.cols) * l.frame.w, (index / l.cols) * l.frame.h);
    return sheet;
}

}  // namespace assetgen
