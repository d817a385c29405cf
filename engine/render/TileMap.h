#pragma once
// Draws the tile layers of a Tiled map (see TiledMap), its top-left corner on
// the node's origin, and makes its solid tiles a static body, "Walls", so what
// looks solid is solid. Only the tiles in view are drawn, one batch per tile
// set and layer. An error in the map is reported by validate().
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect2.h"
#include "engine/render/Node2D.h"
#include "engine/render/Renderer.h"

namespace engine {

class TiledMap;

class TileMap final : public Node2D {
    ENGINE_CLASS(TileMap, Node2D)
public:
    TileMap();
    explicit TileMap(std::string name);
    ~TileMap() override;

    // The map's asset path ("maps/Town.tmj"); setting it reads the map and
    // rebuilds the walls.
    const std::string& map() const { return map_path_; }
    void set_map(const std::string& path);

    // The map's rectangle in world coordinates; empty without a map.
    Rect2 extent() const;
    const TiledMap* tiled() const { return map_.get(); }
    // The open stretch through a world point: from the nearest solid tile
    // on its left to the one on its right along its row, and likewise up and
    // down its column; the map's edge where nothing solid lies that way.
    Rect2 open_span(Vec2 point) const;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void build_walls();

    std::string map_path_;
    std::shared_ptr<const TiledMap> map_;
    std::string error_;
    mutable std::vector<TextureCell> cells_;
};

}  // namespace engine
