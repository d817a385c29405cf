#pragma once
// An RGBA picture drawn with anti-aliased flat shapes (each pixel is sampled
// 4 x 4 times) and saved as PNG through SDL2_image.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/Rgba.h"

namespace assetgen {

struct P {
    float x = 0, y = 0;
};

class Image final {
public:
    Image(int width, int height);
    // A picture from premultiplied native-endian ARGB rows, as cairo (and so
    // librsvg) leaves them; images here hold straight alpha.
    static Image from_premultiplied_argb(const unsigned char* data, int width, int height,
                                         int stride);
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba at(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }

    // Blends `c` over the pixel with the given coverage (0..1).
    void blend(int x, int y, Rgba c, float coverage);
    // Fills every point of the box [x0, x1) x [y0, y1) for which `inside` holds.
    void fill(float x0, float y0, float x1, float y1, Rgba c,
              const std::function<bool(float, float)>& inside);

    void circle(P c, float r, Rgba col);
    void ellipse(P c, float rx, float ry, Rgba col);
    void rect(float x, float y, float w, float h, float radius, Rgba col);
    // A thick line with round ends.
    void capsule(P a, P b, float r, Rgba col);
    void polygon(const std::vector<P>& points, Rgba col);
    void ring(P c, float r_outer, float r_inner, Rgba col);
    // Copies another picture in at (x, y), blending.
    void draw(const Image& other, int x, int y);

    // False with `error` set when the file cannot be written.
    bool save_png(const std::filesystem::path& file, std::string& error) const;

private:
    int w_, h_;
    std::vector<Rgba> px_;
};

}  // namespace assetgen
