// Maps saved by the Tiled editor: what is read, what is refused with a
// message naming the fault, and the solid rectangles the walls are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/TiledMap.h"

namespace test {
namespace {

using engine::Rect2;
using engine::TiledMap;

// A 3 x 2 map of 16 px tiles over one embedded set; `set`, `layer` and
// `head` are spliced in so each case changes one thing.
std::string map_text(const std::string& set, const std::string& layer,
                     const std::string& head = R"("width": 3, "height": 2)") {
    return R"({"orientation": "orthogonal", )" + head +
           R"(, "tilewidth": 16, "tileheight": 16, "tilesets": [{"firstgid": 1, "columns": 2,
        "tilecount": 4, "tilewidth": 16, "tileheight": 16, )" +
           set + R"(}], "layers": [{"type": "tilelayer", "name": "L", )" + layer + "}]}";
}
const std::string kTexture = R"("properties": [{"name": "texture", "value": "textures/t"}])";
const std::string kCells = R"("data": [1, 0, 2, 0, 4, 3])";

TEST(TiledMap, ReadsLayersTileSetsAndFlipBits) {
    const std::string layer = R"("data": [1, 0, 2147483650, 0, 4, 3], "opacity": 0.5)";
    const TiledMap m = TiledMap::parse(map_text(kTexture, layer), "maps/m.tmj");
    EXPECT_EQ(m.width, 3);
    EXPECT_EQ(m.extent(), Rect2(0, 0, 48, 32));
    ASSERT_EQ(m.tilesets.size(), 1u);
    EXPECT_EQ(m.tilesets[0].texture, "textures/t");
    ASSERT_EQ(m.layers.size(), 1u);
    EXPECT_FLOAT_EQ(m.layers[0].opacity, 0.5f);
    const uint32_t flipped = m.layers[0].cells[2];
    EXPECT_TRUE(flipped & TiledMap::kFlipH);
    EXPECT_EQ(m.tileset_of(flipped), &m.tilesets[0]);
    EXPECT_EQ(m.tileset_of(0), nullptr);
    EXPECT_EQ(m.tileset_of(5), nullptr);
}

TEST(TiledMap, RefusesWhatItCannotDrawNamingTheFault) {
    const std::string ellipse =
        kTexture + R"(, "tiles": [{"id": 0, "objectgroup": {"objects": [{"width": 4,
        "height": 4, "ellipse": true}]}}])";
    const struct {
        std::string text, says;
    } cases[] = {
        {"[1, 2]", "is not a JSON object"},
        {map_text(kTexture, kCells, R"("width": 3, "height": 0)"),
         "needs a positive whole \"height\""},
        {map_text(kTexture, R"("data": [1, 0, 2])"), "needs width x height tiles"},
        {map_text(kTexture, R"("data": [1, 0, 2, 0, 4, 9])"), "names a tile no tile set holds"},
        {map_text(kTexture, R"("data": [1, 0, 2, 0, 4, -1])"), "not a tile id"},
        {map_text(kTexture, R"("data": "eJzz", "encoding": "base64")"), "is compressed"},
        {map_text(kTexture, R"("data": [1], "width": 1, "height": 1)"), "is not the map's size"},
        {map_text(R"("name": "bare")", kCells), "needs a custom property \"texture\""},
        {map_text(ellipse, kCells), "is not a rectangle"},
        {map_text(kTexture + R"(, "tiles": [{"id": 7}])", kCells), "outside the set"},
        {R"({"orientation": "isometric", "width": 1})", "is not orthogonal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        try {
            TiledMap::parse(c.text, "maps/bad.tmj");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("maps/bad.tmj"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

// Whole solid tiles next to each other become one rectangle; a part-tile
// shape stays as drawn; together they cover exactly the solid cells.
TEST(TiledMap, SolidTilesMergeIntoFewRectangles) {
    const std::string set =
        kTexture + R"(, "tiles": [{"id": 0, "objectgroup": {"objects": [{"x": 0, "y": 0,
        "width": 16, "height": 16}]}}, {"id": 1, "objectgroup": {"objects": [{"x": 2, "y": 4,
        "width": 6, "height": 8}]}}])";
    // A frame of whole tiles around a 2 x 1 hole, one part tile in the hole.
    const std::string layer = R"("data": [1,1,1,1, 1,2,0,1, 1,1,1,1])";
    const TiledMap m = TiledMap::parse(map_text(set, layer, R"("width": 4, "height": 3)"), "m");
    std::vector<Rect2> rects = m.solid_rects();
    std::sort(rects.begin(), rects.end(), [](const Rect2& a, const Rect2& b) {
        return std::pair(a.position.y, a.position.x) < std::pair(b.position.y, b.position.x);
    });
    const std::vector<Rect2> expected = {
        {0, 0, 64, 16}, {0, 16, 16, 16}, {48, 16, 16, 16}, {18, 20, 6, 8}, {0, 32, 64, 16}};
    EXPECT_EQ(rects, expected);
}

}  // namespace
}  // namespace test
