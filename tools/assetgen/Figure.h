#pragma once
// Character sheets: one figure in its own colour, its pose frames laid out
// left to right, top to bottom, `cols` to a row.
//   {"figure": PATH, "color": C, "frame": [W, H], "poses": "idle:2 walk:4 attack:3 hit:1", "cols":
//   N}
// Known poses: idle, walk, run, attack, hit, die, jump, cast, block (others draw as idle).
#include <nlohmann/json.hpp>

#include "tools/assetgen/Image.h"
#include "tools/assetgen/Params.h"

namespace assetgen {

struct SheetLayout {
    Size frame;
    int frames = 0;
    int cols = 0;
    int rows = 0;
};

SheetLayout figure_layout(const Params& p);
Image paint_figure(const Params& p);

}  // namespace assetgen
