/*
 * Reads tile maps from JSON into a checked TiledMap and derives collision rectangles from it. load
 * finds the file, passes its text to parse and caches the result; parse reads the tile sets before
 * the layers, since every cell is checked against them. The helpers report faults by throwing, and
 * load turns that into an error text and null. solid_rects leans on those checks: each cell is 0
 * or belongs to a set, and each layer has width x height cells.
 */
#include "engine/scene/TiledMap.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
using Json = nlohmann::json;

[[noreturn]] void fail(std::string_view where, const std::string& what) {
    throw std::runtime_error(std::string(where) + ": " + what);
}

// Refuses a missing key, a fraction such as 2.5, zero and negatives, so sizes and counts can be
// used as divisors and array lengths without further tests.
int positive(const Json& j, const char* key, std::string_view where) {
    const Json* v = j.contains(key) ? &j.at(key) : nullptr;
    if (!v || !v->is_number_integer() || v->get<int>() <= 0)
        fail(where, std::string("needs a positive whole \"") + key + "\"");
    return v->get<int>();
}

Json read_json(std::string_view relative) {
    const auto file = AssetPaths::resolve(relative);
    const auto text = file ? read_text_file(*file) : std::nullopt;
    if (!text) fail(relative, "cannot be read");
    // Parsing without exceptions gives a discarded value for bad JSON, which the next line reports
    // under the file's name.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) fail(relative, "is not a JSON object");
    return j;
}

// Gives the first string property of that name, or empty when there is none; a value of another
// kind counts as absent.
std::string custom_property(const Json& j, std::string_view name) {
    if (j.contains("properties") && j["properties"].is_array())
        for (const Json& p : j["properties"])
            if (p.value("name", "") == name && p.contains("value") && p["value"].is_string())
                return p["value"].get<std::string>();
    return {};
}

TiledMap::TileSet read_tileset(const Json& j, std::string_view where, Vec2 map_tile) {
    TiledMap::TileSet set;
    set.columns = positive(j, "columns", where);
    set.count = positive(j, "tilecount", where);
    set.tile = {float(positive(j, "tilewidth", where)), float(positive(j, "tileheight", where))};
    // solid_rects places and merges tiles on a single grid, so every set must share the map's tile
    // size.
    if (set.tile != map_tile) fail(where, "its tiles are not the map's size");
    set.texture = custom_property(j, "texture");
    if (set.texture.empty()) fail(where, "needs a custom property \"texture\" naming its texture");
    // One list per tile, empty for a tile without collision, so that any id in the set can index
    // it.
    set.solid.resize(size_t(set.count));
    if (j.contains("tiles") && j["tiles"].is_array())
        for (const Json& t : j["tiles"]) {
            const int id = t.value("id", -1);
            // The default of -1 makes a tile without an id fail here as well.
            if (id < 0 || id >= set.count) fail(where, "a tile's id is outside the set");
            if (!t.contains("objectgroup")) continue;
            for (const Json& o : t["objectgroup"].value("objects", Json::array())) {
                // Only rectangles: ellipses, points and polygons say so in their own keys.
                if (o.contains("ellipse") || o.contains("point") || o.contains("polygon"))
                    fail(where, "a tile's collision shape is not a rectangle");
                const Rect2 r{o.value("x", 0.0f), o.value("y", 0.0f), o.value("width", 0.0f),
                              o.value("height", 0.0f)};
                if (r.size.x > 0 && r.size.y > 0) set.solid[size_t(id)].push_back(r);
            }
        }
    return set;
}
}  // namespace

// Only maps that loaded are cached; a failed one is tried again on the next call. The error text
// is written on failure only and otherwise left as it was.
std::shared_ptr<const TiledMap> TiledMap::load(std::string_view relative, std::string& error) {
    static std::map<std::string, std::shared_ptr<const TiledMap>, std::less<>> cache;
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    try {
        const auto file = AssetPaths::resolve(relative);
        const auto text = file ? read_text_file(*file) : std::nullopt;
        if (!text) fail(relative, "cannot be read");
        auto map = std::make_shared<const TiledMap>(parse(*text, relative));
        return cache.emplace(std::string(relative), map).first->second;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

// Throws on any fault, so a direct caller has to catch what load catches.
TiledMap TiledMap::parse(std::string_view text, std::string_view relative) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) fail(relative, "is not a JSON object");
    if (j.value("orientation", "orthogonal") != "orthogonal") fail(relative, "is not orthogonal");
    TiledMap m;
    m.width = positive(j, "width", relative);
    m.height = positive(j, "height", relative);
    m.tile = {float(positive(j, "tilewidth", relative)),
              float(positive(j, "tileheight", relative))};
    const std::filesystem::path folder = std::filesystem::path(relative).parent_path();
    for (const Json& ts : j.value("tilesets", Json::array())) {
        TileSet set;
        if (ts.contains("source")) {
            // A tile set's path is relative to the map's folder: "maps/a.json" naming
            // "../tiles/b.json" gives "tiles/b.json".
            const std::string source =
                (folder / ts["source"].get<std::string>()).lexically_normal().generic_string();
            set = read_tileset(read_json(source), source, m.tile);
        } else {
            set = read_tileset(ts, relative, m.tile);
        }
        // The first id stands in the map's entry, not in the shared tile set file, so it is read
        // from ts in both cases.
        set.first_gid = uint32_t(positive(ts, "firstgid", relative));
        m.tilesets.push_back(std::move(set));
    }
    for (const Json& l : j.value("layers", Json::array())) {
        if (l.value("type", "") != "tilelayer") continue;
        Layer layer;
        layer.name = l.value("name", "");
        const std::string where = std::string(relative) + " layer \"" + layer.name + "\"";
        if (l.contains("encoding") && l["encoding"] != "csv")
            fail(where, "is compressed; save the map with the CSV layer format");
        if (l.value("width", m.width) != m.width || l.value("height", m.height) != m.height)
            fail(where, "is not the map's size");
        layer.visible = l.value("visible", true);
        layer.opacity = l.value("opacity", 1.0f);
        const Json& data = l.contains("data") ? l["data"] : Json();
        if (!data.is_array() || data.size() != size_t(m.width) * size_t(m.height))
            fail(where, "needs width x height tiles in \"data\"");
        for (const Json& cell : data) {
            if (!cell.is_number_unsigned()) fail(where, "holds a tile that is not a tile id");
            const uint32_t gid = cell.get<uint32_t>();
            // 0 is an empty cell. The id is stored with its bits outside kGidMask, so readers must
            // mask it.
            if (gid != 0 && !m.tileset_of(gid)) fail(where, "names a tile no tile set holds");
            layer.cells.push_back(gid);
        }
        m.layers.push_back(std::move(layer));
    }
    return m;
}

// A set with first_gid 5 and count 4 holds ids 5 to 8. Null means an empty cell or an id outside
// every set.
const TiledMap::TileSet* TiledMap::tileset_of(uint32_t gid) const {
    const uint32_t id = gid & kGidMask;
    if (id == 0) return nullptr;
    for (const TileSet& s : tilesets)
        if (id >= s.first_gid && id < s.first_gid + uint32_t(s.count)) return &s;
    return nullptr;
}

// Returns rectangles in map pixels: partial shapes first, one for each drawn, then full tiles
// merged into larger blocks. Hidden layers count too.
std::vector<Rect2> TiledMap::solid_rects() const {
    std::vector<Rect2> out;
    // Whole solid tiles go to a grid and are merged; the rest stay as drawn.
    std::vector<char> whole(size_t(width) * size_t(height), 0);
    for (const Layer& layer : layers)
        for (size_t i = 0; i < layer.cells.size(); ++i) {
            const TileSet* set = tileset_of(layer.cells[i]);
            if (!set) continue;
            // Cells run row by row: in a map 10 wide, cell 23 is column 3, row 2, which with 32 x
            // 32 tiles lies at (96, 64).
            const Vec2 at{float(int(i) % width) * tile.x, float(int(i) / width) * tile.y};
            for (const Rect2& r : set->solid[(layer.cells[i] & kGidMask) - set->first_gid]) {
                // A cell that is solid on several layers is marked just once, so overlapping full
                // tiles give no duplicates.
                if (r == Rect2({}, tile))
                    whole[i] = 1;
                else
                    out.push_back({at + r.position, r.size});
            }
        }
    // Runs along each row, then a run grows down while the rows below repeat it.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!whole[size_t(y * width + x)]) continue;
            int run = 1;
            while (x + run < width && whole[size_t(y * width + x + run)]) ++run;
            int rows = 1;
            // A row below joins only if it is solid across the run and open at both ends. A wider
            // row is left whole to form its own rectangle instead of being cut up.
            auto row_repeats = [&](int r) {
                for (int k = 0; k < run; ++k)
                    if (!whole[size_t(r * width + x + k)]) return false;
                return (x == 0 || !whole[size_t(r * width + x - 1)]) &&
                       (x + run == width || !whole[size_t(r * width + x + run)]);
            };
            while (y + rows < height && row_repeats(y + rows)) ++rows;
            // Clearing the cells keeps later rows from reporting them again. Three columns by two
            // rows of 32-pixel tiles come out as one 96 x 64 rectangle.
            for (int r = 0; r < rows; ++r)
                for (int k = 0; k < run; ++k) whole[size_t((y + r) * width + x + k)] = 0;
            out.push_back({Vec2{float(x) * tile.x, float(y) * tile.y},
                           Vec2{float(run) * tile.x, float(rows) * tile.y}});
            // The loop's own ++x adds the last step, so a run of 3 at column 2 continues at column
            // 5.
            x += run - 1;
        }
    return out;
}

}  // namespace engine
