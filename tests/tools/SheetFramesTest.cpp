// Every sprite sheet that a scene or the code shows is cut into whole frames,
// and every frame an animation names is on its sheet: a missing frame would
// show a wrong cell or nothing at all, and no check at run time says so.
// Every texture a scene or a map names is there.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/io/TextFile.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/TextureInfo.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/TiledMap.h"
#include "game/player/PlayerAura.h"
#include "game/player/StandSheet.h"

namespace test {
namespace {

using engine::Sprite;

void each_node(engine::Node& n, const std::function<void(engine::Node&)>& f) {
    f(n);
    for (size_t i = 0; i < n.child_count(); ++i) each_node(*n.child(i), f);
}

// The texture is there and its size splits into the grid; the frame count.
int sheet_frames(const std::string& where, const std::string& texture, int hframes, int vframes) {
    EXPECT_TRUE(engine::TextureInfo::resolve(texture)) << where << ": no texture " << texture;
    const engine::Vec2 size = engine::TextureInfo::size(texture);
    EXPECT_TRUE(hframes > 0 && vframes > 0 && int(size.x) % hframes == 0 &&
                int(size.y) % vframes == 0)
        << where << ": " << texture << " (" << size.x << " x " << size.y << ") is not " << hframes
        << " x " << vframes << " whole frames";
    return hframes * vframes;
}

// Every frame that the player's frame tracks set on `sprite`.
std::set<int> keyed_frames(engine::AnimationPlayer& player, const engine::Node& sprite) {
    engine::Node* root = player.get_node(player.root_node);
    std::set<int> frames;
    for (const std::string& name : player.animation_names()) {
        const engine::Animation& a = *player.animation(name);
        for (size_t t = 0; t < a.track_count(); ++t) {
            const engine::AnimationTrack& track = a.track(t);
            if (track.kind() != engine::AnimationTrack::Kind::Value || track.property() != "frame")
                continue;
            if (!root || root->get_node(track.path()) != &sprite) continue;
            for (size_t k = 0; k < track.key_count(); ++k)
                frames.insert(int(track.key_value(k).as_int()));
        }
    }
    return frames;
}

// The frames the Zezid's animations key on its sprite, and the second idle
// frame its idle pose shows. Its sheet is chosen by code at the summon, so
// these are what every Zezid sheet must hold.
std::set<int> zezid_frames_shown() {
    auto player = engine::SceneLibrary::instantiate("Scenes/GGPlayer");
    auto* anim = player ? player->get_node_as<engine::AnimationPlayer>("YSort/Zezid/StandAnimation")
                        : nullptr;
    auto* sprite = player ? player->get_node("YSort/Zezid/Stand_Texture") : nullptr;
    auto* pose =
        player ? player->get_node_as<Sprite>("YSort/Zezid/Stand_Texture/IdlePose") : nullptr;
    EXPECT_TRUE(anim && sprite && pose) << "the player scene has no Zezid sprite and animations";
    if (!anim || !sprite || !pose) return {};
    std::set<int> frames = keyed_frames(*anim, *sprite);
    frames.insert(pose->frame);
    return frames;
}

// The highest frame that the frame tracks set on `sprite`, or -1.
int highest_keyed_frame(engine::AnimationPlayer& player, const engine::Node& sprite) {
    const std::set<int> frames = keyed_frames(player, sprite);
    return frames.empty() ? -1 : *frames.rbegin();
}

TEST(SheetFrames, EveryFrameASceneShowsIsOnItsSheet) {
    size_t sheets = 0;
    for (const std::string& path : engine::SceneLibrary::all_scene_paths()) {
        auto scene = engine::SceneLibrary::instantiate(path);
        ASSERT_NE(scene, nullptr) << path;
        std::vector<engine::AnimationPlayer*> players;
        each_node(*scene, [&](engine::Node& n) {
            if (auto* p = dynamic_cast<engine::AnimationPlayer*>(&n)) players.push_back(p);
        });
        each_node(*scene, [&](engine::Node& n) {
            auto* sprite = dynamic_cast<Sprite*>(&n);
            if (!sprite || sprite->texture.empty()) return;
            const std::string where = path + ":" + n.path();
            const int frames =
                sheet_frames(where, sprite->texture, sprite->hframes, sprite->vframes);
            EXPECT_LT(sprite->frame, frames) << where;
            for (engine::AnimationPlayer* p : players)
                EXPECT_LT(highest_keyed_frame(*p, *sprite), frames)
                    << where << " is keyed past its sheet by " << p->name();
            if (auto* animated = dynamic_cast<engine::AnimatedSprite*>(sprite)) {
                for (const auto& [name, sequence] : animated->animations())
                    for (const engine::Variant& cell : sequence.as_dict().get("frames").as_list())
                        EXPECT_LT(cell.as_int(), frames) << where << " animation " << name;
            }
            ++sheets;
        });
    }
    EXPECT_GT(sheets, 0u);
}

TEST(SheetFrames, EachZezidSheetHoldsEveryFrameItsAnimationsShow) {
    const std::set<int> shown = zezid_frames_shown();
    ASSERT_FALSE(shown.empty());
    const int highest = *shown.rbegin();
    EXPECT_GE(highest, 4);
    for (const game::StandSheet& s : game::kStandSheets) {
        const std::string texture = std::string(game::kStandSheetFolder) + s.name;
        EXPECT_GT(sheet_frames(s.name, texture, s.hframes, s.vframes), highest) << s.name;
    }
}

// Each frame the Zezid shows is drawn (not an empty cell) and drawn as a
// spirit is: see-through everywhere, nothing fully opaque.
TEST(SheetFrames, EveryZezidFrameShownIsDrawnTranslucent) {
    const std::set<int> shown = zezid_frames_shown();
    EXPECT_FALSE(shown.empty());
    for (const game::StandSheet& s : game::kStandSheets) {
        const std::string texture = std::string(game::kStandSheetFolder) + s.name;
        const auto file = engine::TextureInfo::resolve(texture);
        ASSERT_TRUE(file) << texture;
        SDL_Surface* loaded = IMG_Load(file->c_str());
        ASSERT_NE(loaded, nullptr) << *file;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        const int fw = rgba->w / s.hframes, fh = rgba->h / s.vframes;
        const auto* px = static_cast<const Uint8*>(rgba->pixels);
        for (int f : shown) {
            int inked = 0, opaque = 0;
            for (int y = (f / s.hframes) * fh; y < (f / s.hframes + 1) * fh; ++y)
                for (int x = (f % s.hframes) * fw; x < (f % s.hframes + 1) * fw; ++x) {
                    const Uint8 a = px[y * rgba->pitch + x * 4 + 3];
                    inked += a > 64;
                    opaque += a == 255;
                }
            EXPECT_GT(inked, fw * fh / 20) << s.name << " frame " << f;
            EXPECT_EQ(opaque, 0) << s.name << " frame " << f;
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
}

void each_string(const nlohmann::json& j, const std::function<void(const std::string&)>& f) {
    if (j.is_string()) f(j.get<std::string>());
    if (j.is_structured())
        for (const auto& v : j) each_string(v, f);
}

// Textures are also named without their extension, by nodes that are not
// sprites (buttons, panels) and by the tile sets of the maps: each one is
// there, and a tile set's texture is its columns of whole tiles, holding
// every tile the set counts.
TEST(SheetFrames, EveryTextureASceneOrAMapNamesIsThere) {
    const std::filesystem::path source = TULVAR_SOURCE_DIR;
    size_t named = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(source / "assets/scenes")) {
        if (e.path().extension() != ".json") continue;
        const auto doc =
            nlohmann::json::parse(engine::read_text_file(e.path()).value_or(""), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << e.path();
        each_string(doc, [&](const std::string& s) {
            if (s.rfind("textures/", 0) != 0 || s.back() == '/') return;
            EXPECT_TRUE(engine::TextureInfo::resolve(s)) << e.path() << " names " << s;
            ++named;
        });
    }
    EXPECT_GT(named, 0u);
    size_t sets = 0;
    for (const auto& e : std::filesystem::directory_iterator(source / "assets/maps")) {
        if (e.path().extension() != ".tmj") continue;
        const std::string map_path = "maps/" + e.path().filename().string();
        std::string error;
        const auto map = engine::TiledMap::load(map_path, error);
        ASSERT_TRUE(map) << error;
        for (const engine::TiledMap::TileSet& set : map->tilesets) {
            const engine::Vec2 size = engine::TextureInfo::size(set.texture);
            const int columns = int(size.x / set.tile.x), rows = int(size.y / set.tile.y);
            EXPECT_EQ(columns, set.columns) << map_path << " " << set.texture;
            sheet_frames(map_path, set.texture, columns, rows);
            EXPECT_GE(columns * rows, set.count) << map_path << " " << set.texture;
            ++sets;
        }
    }
    EXPECT_GT(sets, 0u);
}

// The aura shows an outline image per frame of the body, named by the frame
// number from 1, each the size of one frame.
TEST(SheetFrames, TheAuraHasAnOutlineOfEveryBodyFrame) {
    auto player = engine::SceneLibrary::instantiate("Scenes/GGPlayer");
    ASSERT_NE(player, nullptr);
    auto* body = player->get_node_as<Sprite>("YSort/Texture");
    ASSERT_NE(body, nullptr);
    const int frames = sheet_frames("body", body->texture, body->hframes, body->vframes);
    const engine::Vec2 cell = body->get_rect().size;
    for (int n = 1; n <= frames; ++n) {
        const std::string outline = game::PlayerAura::kImageStem + std::to_string(n);
        ASSERT_TRUE(engine::TextureInfo::resolve(outline)) << outline;
        EXPECT_EQ(engine::TextureInfo::size(outline), cell) << outline;
    }
}

}  // namespace
}  // namespace test
