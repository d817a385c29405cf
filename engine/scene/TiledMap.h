#pragma once
// A map saved by the Tiled editor in its JSON format: an orthogonal grid of
// tile layers over tile sets, embedded or in .tsj files beside the map. A
// tile set names the texture the game draws in its custom property
// "texture" (its "image" may point at the drawing an editor shows); tiles
// whose collision editor holds rectangles are solid there. Layers of other
// kinds are skipped; the flip bits of a tile are kept.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect2.h"

namespace engine {

class TiledMap final {
public:
    static constexpr uint32_t kFlipH = 0x80000000u;
    static constexpr uint32_t kFlipV = 0x40000000u;
    static constexpr uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr uint32_t kGidMask = 0x0fffffffu;

    struct TileSet {
        uint32_t first_gid = 1;
        int columns = 1;
        int count = 0;
        Vec2 tile;
        std::string texture;
        // Per tile of the set: its solid rectangles, in the tile's own pixels.
        std::vector<std::vector<Rect2>> solid;
    };
    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1.0f;
        std::vector<uint32_t> cells;  // width x height, row by row; 0 is empty
    };

    // The map at an asset path, read once per process; null with `error` set
    // when it is missing or malformed.
    static std::shared_ptr<const TiledMap> load(std::string_view relative, std::string& error);
    // A map's text; `relative` is its asset path, which external tile sets are
    // resolved against. Throws std::runtime_error naming what is wrong.
    static TiledMap parse(std::string_view text, std::string_view relative);

    int width = 0, height = 0;  // in tiles
    Vec2 tile;
    std::vector<TileSet> tilesets;
    std::vector<Layer> layers;

    Rect2 extent() const { return {{}, {float(width) * tile.x, float(height) * tile.y}}; }
    // The set a tile id belongs to, flip bits ignored; null for 0 or an unknown id.
    const TileSet* tileset_of(uint32_t gid) const;
    // Every solid rectangle of every layer in map pixels, neighbouring whole
    // solid tiles merged into larger rectangles so there are few to test.
    std::vector<Rect2> solid_rects() const;
};

}  // namespace engine
