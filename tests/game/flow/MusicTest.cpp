// The music player: the family each scene name selects, the pause rules of
// the scenes, and the next track when one ends.
#include <optional>
#include <set>

#include "engine/app/LaunchSeed.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

class Music : public FlowTest {
protected:
    // A scene of that name that sets nothing up.
    void stand_in(const std::string& name) {
        h.tree().set_current_scene(std::make_unique<engine::Node>(name));
        h.step();
    }
    engine::AudioStreamPlayer& player() { return *music.player(); }
    double position() { return player().get_playback_position(); }
};

struct Track {
    std::string name, file;
    auto operator<=>(const Track&) const = default;
};

std::set<Track> numbered(const std::string& track, const std::string& file, int count) {
    std::set<Track> out;
    for (int i = 1; i <= count; ++i)
        out.insert({track + std::to_string(i), "music/" + file + std::to_string(i) + ".ogg"});
    return out;
}

TEST_F(Music, TheGameStartsSilent) {
    EXPECT_EQ(h.scene_name(), "BlackScreen");
    h.step(60);
    EXPECT_EQ(music.last_track(), "");
    EXPECT_FALSE(player().is_playing());
    auto& backend =
        dynamic_cast<engine::NullAudioBackend&>(engine::AudioServer::of(h.tree()).backend());
    EXPECT_EQ(backend.voice_count(), 0u);
    EXPECT_EQ(player().bus(), "Music");
}

TEST_F(Music, EachSceneNameStartsARandomTrackOfItsFamily) {
    stand_in("WinScreen");
    const std::pair<std::vector<std::string>, std::set<Track>> cases[] = {
        {{"TulvarMap"}, numbered("DefaultMapTheme", "GeneralTheme", 9)},
        {{"DefaultEnemyArena", "TrainingArena", "BullingEnemyArena", "VarkonEnemyArena"},
         numbered("FightingMapTheme", "FightingTheme", 5)},
        {{"Shop"}, {{"ShopTheme1", "music/CafeTheme1.ogg"}}},
        {{"CafeShop"}, {{"CafeTheme1", "music/FerratThemeMusic.ogg"}}},
    };
    for (const auto& [names, tracks] : cases) {
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            std::set<Track> heard;
            for (int draw = 0; draw < 120; ++draw) {
                h.step(3);
                music.theme_resong(name);
                // A fresh start, even when the family or the track is the same.
                EXPECT_EQ(position(), 0.0);
                EXPECT_TRUE(music.is_heard());
                heard.insert({music.last_track(), player().stream()});
            }
            EXPECT_EQ(heard, tracks);
        }
    }
    // Other names change nothing: the current track plays on.
    for (const char* name : {"GeneralMenu", "WinScreen", "", "tulvarmap"}) {
        const std::string before = music.last_track();
        const double at = position();
        music.theme_resong(name);
        h.step();
        EXPECT_EQ(music.last_track(), before) << name;
        EXPECT_GT(position(), at) << name;
    }
}

TEST_F(Music, TheStartScreenAndTheMenuHoldATownTrackAtItsStartUntilTheMap) {
    for (const char* silent : {"BlackScreen", "GeneralMenu"}) {
        SCOPED_TRACE(silent);
        stand_in(silent);
        music.set_stream_paused(false);
        music.theme_resong("TulvarMap");
        h.step();
        EXPECT_TRUE(music.stream_paused());
        h.step(60);
        EXPECT_FALSE(music.is_heard());
        EXPECT_EQ(position(), 0.0);
    }
    const std::string chosen = music.last_track();
    enter("GeneralGameScenes/TulvarMap");
    EXPECT_FALSE(music.stream_paused());
    EXPECT_EQ(music.last_track(), chosen);
    h.step(59);
    EXPECT_NEAR(position(), 1.0, 0.02);
}

TEST_F(Music, BackOnTheMapATrackPlaysOnUnlessAScreenLeftAFreshOnePaused) {
    enter("GeneralGameScenes/TulvarMap");
    music.theme_resong();
    const std::string playing = music.last_track();
    EXPECT_TRUE(playing.starts_with("DefaultMapTheme"));
    h.step(120);

    // A screen that names no music: the map only resumes what was playing.
    stand_in("GameSettings");
    music.set_stream_paused(true);
    h.step(30);
    enter("GeneralGameScenes/TulvarMap");
    EXPECT_EQ(music.last_track(), playing);
    EXPECT_GT(position(), 2.0);

    // The win and lose screens leave a fresh town track waiting.
    stand_in("WinScreen");
    music.theme_resong("TulvarMap");
    music.set_stream_paused(true);
    h.step(60);
    EXPECT_EQ(position(), 0.0);
    enter("GeneralGameScenes/TulvarMap");
    EXPECT_TRUE(music.is_heard());
    EXPECT_LT(position(), 0.05);
}

TEST_F(Music, AtTheEndOfATrackAnotherOfItsFamilyFollows) {
    stand_in("WinScreen");
    const std::pair<const char*, const char*> cases[] = {{"FightingMapTheme3", "FightingMapTheme"},
                                                         {"DefaultMapTheme2", "DefaultMapTheme"},
                                                         {"ShopTheme1", "ShopTheme1"},
                                                         {"CafeTheme1", "CafeTheme1"}};
    for (const auto& [track, family] : cases) {
        SCOPED_TRACE(track);
        music.play_song(track);
        player().play(player().stream_length() - 0.05);  // near its end
        h.step(5);
        EXPECT_TRUE(music.last_track().starts_with(family)) << music.last_track();
        EXPECT_TRUE(music.is_heard());
        EXPECT_LT(position(), 0.1);
    }
    // A stop is not an end.
    music.play_song("DefaultMapTheme1");
    player().stop();
    h.step(5);
    EXPECT_EQ(music.last_track(), "DefaultMapTheme1");
    EXPECT_FALSE(player().is_playing());
}

// A launch without --seed seeds itself from its clock, so the town's tracks
// come in another order each time; --seed repeats them whatever the clock reads.
TEST(LaunchSeeds, WithoutASeedEachLaunchPlaysTheTownTracksInAnotherOrder) {
    auto town_order = [](uint64_t seed) {
        GameHarness h({.seed = seed});
        auto& music = *game::GeneralMusicPlayer::find(h.tree());
        std::vector<std::string> order;
        for (int track = 0; track < 8; ++track) {
            music.theme_resong("TulvarMap");
            order.push_back(music.last_track());
        }
        return order;
    };
    // Two launches a nanosecond apart.
    const uint64_t now = 1'798'675'200'000'000'000;
    auto clock_at = [](uint64_t ns) { return [ns] { return ns; }; };
    const auto first = town_order(engine::launch_seed(std::nullopt, clock_at(now)));
    EXPECT_NE(first, town_order(engine::launch_seed(std::nullopt, clock_at(now + 1))));
    EXPECT_EQ(first, town_order(engine::launch_seed(std::nullopt, clock_at(now))));

    for (uint64_t chosen : {uint64_t(0), uint64_t(42)})
        for (uint64_t ns : {now, now + 1})
            EXPECT_EQ(engine::launch_seed(chosen, clock_at(ns)), chosen);
}

}  // namespace
}  // namespace test
