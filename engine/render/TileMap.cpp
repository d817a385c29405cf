/*
 * Keeps a loaded TiledMap and derives two things from it: collision shapes, built when the path is
 * set, and tile batches, worked out anew at each draw. set_map changes path, map, error text and
 * walls together, so they stay in step. The spatial queries go between world and map coordinates
 * through the node's global transform. Without a map they give an empty rectangle, and drawing
 * does nothing.
 */
#include "engine/render/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/TiledMap.h"

namespace engine {

namespace {
constexpr const char* kWalls = "Walls";
}

ENGINE_REGISTER(TileMap) {
    cls.property("map", &TileMap::map, &TileMap::set_map);
}

TileMap::TileMap() = default;
TileMap::TileMap(std::string name) {
    set_name(std::move(name));
}
TileMap::~TileMap() = default;

void TileMap::set_map(const std::string& path) {
    map_path_ = path;
    error_.clear();
    map_ = path.empty() ? nullptr : TiledMap::load(path, error_);
    // Comes last because it reads map_; with a null map it still takes the old walls away.
    build_walls();
}

Rect2 TileMap::extent() const {
    if (!map_) return {};
    return global_transform().xform_bounds(map_->extent());
}

Rect2 TileMap::open_span(Vec2 point) const {
    if (!map_) return {};
    const Transform2D xf = global_transform();
    const Vec2 p = xf.affine_inverse().xform(point);
    const Rect2 whole = map_->extent();
    float left = whole.position.x, right = whole.end().x;
    float top = whole.position.y, bottom = whole.end().y;
    for (const Rect2& r : map_->solid_rects()) {
        // Ranges are half-open, so a point on a shared border belongs to the right or lower
        // rectangle. With p at (40, 20), a solid rectangle over x 0 to 16 and y 16 to 32 moves
        // left to 16. A rectangle containing p limits no side.
        if (p.y >= r.position.y && p.y < r.end().y) {
            if (r.end().x <= p.x) left = std::max(left, r.end().x);
            if (r.position.x > p.x) right = std::min(right, r.position.x);
        }
        if (p.x >= r.position.x && p.x < r.end().x) {
            if (r.end().y <= p.y) top = std::max(top, r.end().y);
            if (r.position.y > p.y) bottom = std::min(bottom, r.position.y);
        }
    }
    return xf.xform_bounds({Vec2{left, top}, Vec2{right - left, bottom - top}});
}

void TileMap::build_walls() {
    // Only scenes being built or tests set a map twice; in a tree the old
    // walls go at the end of the tick like every free.
    if (Node* old = get_node(kWalls)) {
        if (is_inside_tree())
            old->queue_free();
        else
            remove_child(old);
    }
    if (!map_) return;
    const std::vector<Rect2> rects = map_->solid_rects();
    if (rects.empty()) return;
    auto walls = std::make_unique<StaticBody>(kWalls);
    for (const Rect2& r : rects) {
        auto shape = std::make_unique<CollisionShape>();
        // The shape is placed by its centre and sized by half extents: a 32x16 rectangle at the
        // map's origin gives (16, 8) for both.
        shape->set_position(r.center());
        shape->extents = r.size * 0.5f;
        walls->add_child(std::move(shape));
    }
    add_child(std::move(walls));
}

void TileMap::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    if (!map_) return;
    const TiledMap& m = *map_;
    // The canvas seen from the map: the cells under it, one tile of margin
    // for rounding.
    const Rect2 seen = xform.affine_inverse().xform_bounds(
        {0, 0, Renderer::kCanvasWidth, Renderer::kCanvasHeight});
    // The upper bounds are exclusive. With 16-pixel tiles and a view from x 40 to 360, x0 is 2 and
    // x1 is 24, unless the map is narrower. A map wholly out of view leaves an empty range.
    const int x0 = std::max(0, int(std::floor(seen.position.x / m.tile.x)));
    const int y0 = std::max(0, int(std::floor(seen.position.y / m.tile.y)));
    const int x1 = std::min(m.width, int(std::ceil(seen.end().x / m.tile.x)) + 1);
    const int y1 = std::min(m.height, int(std::ceil(seen.end().y / m.tile.y)) + 1);
    for (const TiledMap::Layer& layer : m.layers) {
        if (!layer.visible || layer.opacity <= 0.0f) continue;
        Color tint = modulate;
        tint.a *= layer.opacity;
        for (const TiledMap::TileSet& set : m.tilesets) {
            cells_.clear();
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint32_t gid = layer.cells[size_t(y * m.width + x)];
                    // Compared by address, so the loop must take `set` by reference, not as a
                    // copy.
                    if (m.tileset_of(gid) != &set) continue;
                    // The mask drops the flip bits before the subtraction. With first_gid 1 and 8
                    // columns of 16x16 tiles, gid 11 is id 10: column 2, row 1, source corner (32,
                    // 16).
                    const int id = int((gid & TiledMap::kGidMask) - set.first_gid);
                    const Rect2 src{Vec2{float(id % set.columns) * set.tile.x,
                                         float(id / set.columns) * set.tile.y},
                                    set.tile};
                    const Rect2 dst{Vec2{float(x) * m.tile.x, float(y) * m.tile.y}, m.tile};
                    cells_.push_back({src, Renderer::mirrored(dst, gid & TiledMap::kFlipH,
                                                              gid & TiledMap::kFlipV)});
                }
            if (!cells_.empty()) renderer.draw_texture_cells(set.texture, cells_, xform, tint);
        }
    }
}

void TileMap::validate(std::vector<std::string>& errors) const {
    if (map_path_.empty())
        errors.push_back("TileMap " + name() + " names no map");
    else if (!error_.empty())
        errors.push_back("TileMap " + name() + ": " + error_);
}

}  // namespace engine
