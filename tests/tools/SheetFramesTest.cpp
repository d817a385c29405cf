// Every sprite sheet that a scene or the code shows is cut into whole frames,
// and every frame an animation names is on its sheet: a missing frame would
// show a wrong cell or nothing at all, and no check at run time says so.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/TextureInfo.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneLibrary.h"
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

// The highest frame that the player's frame tracks set on `sprite`, or -1.
int highest_keyed_frame(engine::AnimationPlayer& player, const engine::Node& sprite) {
    engine::Node* root = player.get_node(player.root_node);
    int highest = -1;
    for (const std::string& name : player.animation_names()) {
        const engine::Animation& a = *player.animation(name);
        for (size_t t = 0; t < a.track_count(); ++t) {
            const engine::AnimationTrack& track = a.track(t);
            if (track.kind() != engine::AnimationTrack::Kind::Value || track.property() != "frame")
                continue;
            if (!root || root->get_node(track.path()) != &sprite) continue;
            for (size_t k = 0; k < track.key_count(); ++k)
                highest = std::max(highest, int(track.key_value(k).as_int()));
        }
    }
    return highest;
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

// The Zezid's sheet is chosen by code at the summon, so its frames are
// checked against every frame the Zezid's animations key on its sprite.
TEST(SheetFrames, EachZezidSheetHoldsEveryFrameItsAnimationsShow) {
    auto player = engine::SceneLibrary::instantiate("Scenes/GGPlayer");
    ASSERT_NE(player, nullptr);
    auto* anim = player->get_node_as<engine::AnimationPlayer>("YSort/Zezid/StandAnimation");
    auto* sprite = player->get_node("YSort/Zezid/Stand_Texture");
    ASSERT_TRUE(anim && sprite);
    const int highest = highest_keyed_frame(*anim, *sprite);
    EXPECT_GE(highest, 4);
    for (const game::StandSheet& s : game::kStandSheets) {
        const std::string texture = std::string(game::kStandSheetFolder) + s.name;
        EXPECT_GT(sheet_frames(s.name, texture, s.hframes, s.vframes), highest) << s.name;
    }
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
