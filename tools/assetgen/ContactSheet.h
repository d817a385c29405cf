#pragma once
// Contact sheets: every picture of a family (the folder it lies in, such as
// textures/GGplayer) in one labelled PNG, so all the art can be seen at once.
// Each picture stands on a checker that shows its transparent parts, under a
// label with its name and size; the frames of a sheet are outlined.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Params.h"

namespace assetgen {

class ContactSheet final {
public:
    struct Picture {
        std::string path;  // as the manifest names it
        Size frame;        // a sheet's frame; 0 x 0 when the picture is one frame
    };

    // The pictures of a manifest by family; the @2x twins and the per-frame
    // outlines of a drawing are left out (they repeat its sheet).
    static std::map<std::string, std::vector<Picture>> families(
        const std::vector<ManifestEntry>& entries);

    // Writes OUT/<family below textures/, '/' as '_'>.png for each family, reading the
    // pictures from `generated`. False with `error` naming what failed.
    static bool write(const std::map<std::string, std::vector<Picture>>& families,
                      const std::filesystem::path& generated, const std::filesystem::path& out,
                      const std::string& font_file, std::string& error);
};

}  // namespace assetgen
