#pragma once
// The generator's flat pictures other than figures: item icons, touch
// buttons, buildings and effects. Entry fields (all but the path optional):
//   {"icon": PATH, "glyph": "♥", "color": C, "size": 32}
//   {"icon": PATH, "glyphs": ["♥", "★"], ...}: a sheet of icons in one row, frame n
//   showing glyph n
//   {"button": PATH, "pressed": PATH2, "glyph": "A", "color": C, "size": 64, "shape":
//   "circle"|"rectangle"}
//   {"button": PATH, "glyphs": ["", "●"], ...}: a sheet of faces in one row (the
//   pressed face too)
//   {"building": PATH, "color": C, "size": [96, 80], "doors": 1, "windows": 2}
//   {"effect": PATH, "shape": "burst"|"ring"|"spark"|"glow"|"slash", "color": C, "size": 48,
//   "frames": 4}
// An effect with frames is a sheet of them in one row, growing and fading.
// In place of "glyph" and "glyphs", "picture" and "pictures" name drawn
// pictures ("FILE#ID" of assets/art, see Pictogram), which is how every
// picture of the game should come; glyphs stand in only where none is drawn.
#include <filesystem>

#include "tools/assetgen/GlyphFont.h"
#include "tools/assetgen/Image.h"
#include "tools/assetgen/Params.h"

namespace assetgen {

// The sizes of an icon and a button whose entry gives none.
inline constexpr Size kIconSize{32, 32};
inline constexpr Size kButtonSize{64, 64};

// `source_root` is the assets folder whose art/ holds the pictures.
Image paint_icon(const Params& p, GlyphFont& font, const std::filesystem::path& source_root);
Image paint_button(const Params& p, GlyphFont& font, const std::filesystem::path& source_root,
                   bool pressed);
Image paint_building(const Params& p);
Image paint_effect(const Params& p);

}  // namespace assetgen
