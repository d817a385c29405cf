#pragma once
// A small picture drawn in an SVG file under assets/art, standing where an
// icon or a button would otherwise show a font glyph. A reference is
// "FILE#ID": the group ID of art/FILE.svg, whose first child is the
// invisible square that frames it, so the picture keeps its place and size
// in the box it is drawn into.
#include <filesystem>
#include <string>

#include "tools/assetgen/Image.h"

namespace assetgen {

class Pictogram final {
public:
    // The picture `ref` rendered into a w x h image; throws ManifestError when
    // the file or the group is missing.
    static Image render(const std::filesystem::path& art_root, const std::string& ref, int w,
                        int h);
};

}  // namespace assetgen
