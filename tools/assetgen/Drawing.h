#pragma once
// Sheets drawn as SVG files under assets/art/ and rendered by librsvg. The
// drawing art/P.svg becomes the texture textures/P.png at the drawing's own
// size, and textures/P@2x.png at twice it, which a window shown at scale 2 or
// more draws instead (assets/art/README.md sets out the conventions).
//   {"drawing": "textures/P.png", "frame": [W, H]}
//   {"drawing": ..., "frame": [W, H], "outlines": "textures/Q"}: also one
//   white silhouette per frame, textures/Q1.png, Q2.png, ... (frame n + 1),
//   each with its @2x twin
// The drawing's size must be a whole number of frames across and down.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/Image.h"
#include "tools/assetgen/Params.h"

struct _RsvgHandle;

namespace assetgen {

class Drawing final {
public:
    static constexpr int kDetailScale = 2;

    // The SVG that a texture path is drawn from: "textures/P.png" -> art/P.svg.
    static std::filesystem::path source_of(const std::string& texture);
    // The hi-detail twin of a texture path: "textures/P.png" -> "textures/P@2x.png".
    static std::string detail_path(const std::string& texture);

    // Reads and measures the drawing; throws ManifestError when the file is
    // missing, malformed or not whole frames.
    Drawing(const std::filesystem::path& art_root, const std::string& texture, const Params& p);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    Size frame() const { return frame_; }
    int frame_count() const;
    // Every file the entry writes, the sheet first; written by write_all.
    const std::vector<std::string>& files() const { return files_; }
    // Renders every file; false with `error` set when one cannot be written.
    bool write_all(const std::filesystem::path& out, std::string& error) const;

private:
    Image render(int scale) const;
    Image silhouette(const Image& sheet, int n, int scale) const;

    _RsvgHandle* handle_ = nullptr;
    std::string source_;
    Size size_;
    Size frame_;
    std::vector<std::string> files_;
};

}  // namespace assetgen
