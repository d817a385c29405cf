// Players on buses with the silent backend: ends, stops, pauses, volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/audio/AudioLengths.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Task.h"
#include "engine/scene/AssetPaths.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::AudioServer;
using engine::AudioStreamPlayer;

// The tests turn these lengths into ticks at 60 a second: the chime ends after 36 ticks, the tune
// after 240.
constexpr const char* kClick = "sounds/SampleClick.ogg";  // 0.12 s
constexpr const char* kTune = "music/SampleTune.ogg";     // 4 s
constexpr const char* kChime = "sounds/SampleChime.mp3";  // 0.6 s

// A node whose routine waits for a sound to end, as game scripts do.
class Listener final : public engine::Node {
public:
    // The coroutine keeps only a reference to the player, so the player must outlive the wait. If
    // finished is never emitted, heard_end_at stays 0.
    engine::Task<> wait_for(AudioStreamPlayer& p) {
        co_await p.finished;
        heard_end_at = tree()->ticks();
    }
    uint64_t heard_end_at = 0;
};

class Audio : public ::testing::Test {
protected:
    Audio() { scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene")); }
    // Sets stream and bus once the node is in the scene, and doesn't start it. The scene owns the
    // player; callers get a plain pointer.
    AudioStreamPlayer* player(const char* stream, const char* bus = "SFX") {
        auto* p = scene->make_child<AudioStreamPlayer>();
        p->set_stream(stream);
        p->set_bus(bus);
        return p;
    }
    // The cast to a reference throws std::bad_cast if another kind of backend is in place, so
    // tests that need voices() rely on the silent one.
    engine::NullAudioBackend& backend() {
        return dynamic_cast<engine::NullAudioBackend&>(server().backend());
    }
    AudioServer& server() { return AudioServer::of(tree); }
    void step(int n) {
        for (int i = 0; i < n; ++i) tree.step();
    }

    engine::SceneTree tree;
    engine::Node* scene = nullptr;
};

TEST_F(Audio, SilentBackendKnowsEachStreamsLength) {
    const std::pair<const char*, double> cases[] = {{kClick, 0.12}, {kTune, 4.0}, {kChime, 0.6}};
    for (const auto& [path, seconds] : cases)
        EXPECT_NEAR(player(path)->stream_length(), seconds, 0.01) << path;
    // A stream that can't be found must leave the player stopped after play.
    AudioStreamPlayer* missing = player("sounds/NoSuchSound.ogg");
    missing->play();
    EXPECT_FALSE(missing->is_playing());
}

TEST_F(Audio, FinishedOnlyWhenTheStreamEndsByItself) {
    AudioStreamPlayer* p = player(kChime);
    auto* listener = scene->make_child<Listener>();
    int finished = 0;
    p->finished.connect(p, [&] { ++finished; });
    // Must wait before the sound ends, or the signal would be missed. The returned Task is
    // dropped, yet the routine is expected to run on and note the tick.
    listener->wait_for(*p);
    p->play();
    const uint64_t started = tree.ticks();
    step(35);
    EXPECT_TRUE(p->is_playing());
    step(1);  // 0.6 s is 36 ticks
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(finished, 1);
    // The waiting routine resumes in the very tick the sound ends, not one later.
    EXPECT_EQ(listener->heard_end_at, started + 36);

    p->play();
    step(10);
    p->stop();
    // Long enough to pass the chime's natural end at 36 ticks, so a finished still due after the
    // stop would show up in the count.
    step(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p->get_playback_position(), 0.0);
}

TEST_F(Audio, PauseKeepsThePosition) {
    AudioStreamPlayer* p = player(kTune, "Music");
    p->play(1.0);
    step(30);
    // Started at 1.0 s, plus 30 ticks of 0.5 s, gives 1.5 s.
    EXPECT_NEAR(p->get_playback_position(), 1.5, 1e-6);
    p->set_stream_paused(true);
    step(120);
    // A paused player still counts as playing; only its position stands still, here through 2 s of
    // ticks.
    EXPECT_TRUE(p->is_playing());
    EXPECT_NEAR(p->get_playback_position(), 1.5, 1e-6);
    ASSERT_EQ(backend().voices().size(), 1u);
    EXPECT_TRUE(backend().voices()[0]->paused);
    p->set_stream_paused(false);
    step(60);
    EXPECT_NEAR(p->get_playback_position(), 2.5, 1e-6);
    EXPECT_FALSE(backend().voices()[0]->paused);
    // The voice still shows its first start offset, so unpausing went on with the same voice
    // instead of starting a new one at 1.5 s.
    EXPECT_DOUBLE_EQ(backend().voices()[0]->from, 1.0);
}

TEST_F(Audio, BusVolumeAndMuteActAtOnceOnPlayingSounds) {
    AudioStreamPlayer* music = player(kTune, "Music");
    AudioStreamPlayer* second = player(kTune, "Music");  // the menu plays two tunes at once
    AudioStreamPlayer* sfx = player(kClick, "SFX");
    music->set_volume_db(-6);
    music->play();
    second->play(2.0);
    sfx->play();
    // Gains come in the order the voices were started: music, second, sfx. The checks by index
    // below depend on that order.
    auto gains = [&] {
        std::vector<float> out;
        for (const auto* v : backend().voices()) out.push_back(v->gain);
        return out;
    };
    struct Step {
        const char* what;
        const char* bus;
        float db;
        bool mute;
        float music, second, sfx;
    };
    const float m6 = engine::db_to_linear(-6), m12 = engine::db_to_linear(-12);
    // The steps build on each other: a bus keeps its settings until a later step names it. The
    // Music bus stays muted after the third step, so its two players read 0 in both Master steps.
    // Decibels along the way add up: the music player's own -6 and the bus's -6 make -12, a gain
    // of about 0.25.
    const Step steps[] = {
        {"as set", "Music", 0, false, m6, 1, 1},
        {"music bus -6 dB", "Music", -6, false, m12, m6, 1},
        {"music bus muted", "Music", -6, true, 0, 0, 1},
        {"master -6 dB", "Master", -6, false, 0, 0, m6},
        {"master muted", "Master", -6, true, 0, 0, 0},
    };
    for (const Step& s : steps) {
        server().set_bus_volume_db(s.bus, s.db);
        server().set_bus_mute(s.bus, s.mute);
        // Read with no tick in between, so a bus change has to reach running voices within the
        // setter calls.
        auto g = gains();
        ASSERT_EQ(g.size(), 3u);
        EXPECT_NEAR(g[0], s.music, 1e-5) << s.what;
        EXPECT_NEAR(g[1], s.second, 1e-5) << s.what;
        EXPECT_NEAR(g[2], s.sfx, 1e-5) << s.what;
    }
    EXPECT_TRUE(music->is_playing() && second->is_playing());
    // Muting doesn't stop a player, and as the tree was never stepped, the position is still the
    // 2.0 s it started from.
    EXPECT_NEAR(second->get_playback_position(), 2.0, 1e-9);
}

TEST_F(Audio, PitchScaleSpeedsTheStreamUp) {
    AudioStreamPlayer* p = player(kChime);
    p->set_pitch_scale(2.0f);
    p->play();
    // At double pitch the 0.6 s chime lasts 0.3 s, which is 18 ticks; after 17 it must still play.
    step(17);
    EXPECT_TRUE(p->is_playing());
    step(1);
    EXPECT_FALSE(p->is_playing());
}

TEST_F(Audio, AutoplayStartsOnEnteringAndLeavingStopsQuietly) {
    auto made = std::make_unique<AudioStreamPlayer>();
    made->set_stream(kTune);
    // Stream and autoplay are set before add_child, because entering the tree is what starts the
    // sound.
    made->autoplay = true;
    AudioStreamPlayer* p = scene->add_child(std::move(made));
    EXPECT_TRUE(p->is_playing());
    int finished = 0;
    p->finished.connect(p, [&] { ++finished; });
    // Holding the returned node keeps it alive, so p can still be asked afterwards.
    auto removed = scene->remove_child(p);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(backend().voice_count(), 0u);
    EXPECT_EQ(finished, 0);
}

// What the asset build's table lists is known by its entry, the file unread:
// here one listed sound has no file at all, and another's entry outweighs
// its file.
TEST_F(Audio, ListedLengthsComeFromTheTableNotTheFile) {
    TempDir root;
    {
        // The inner block closes the stream, so the table is fully written before any lookup reads
        // it.
        std::ofstream table(root.path() / engine::AudioLengths::kFileName);
        // The entry "bad" has text where a length belongs; the other entries must still be read.
        table << R"({"music/Ghost.ogg": 12.5, "sounds/SampleClick.ogg": 3.0, "bad": "x"})";
    }
    const auto saved = engine::AssetPaths::roots();
    std::vector<std::filesystem::path> roots{root.path()};
    // The temporary root goes in front so that its table counts for the click, whose file lasts
    // 0.12 s and not 3.0. The saved roots stay behind it, since the chime is not in the table and
    // is measured from its file.
    roots.insert(roots.end(), saved.begin(), saved.end());
    engine::AssetPaths::set_roots(roots);
    EXPECT_DOUBLE_EQ(player("music/Ghost.ogg")->stream_length(), 12.5);
    EXPECT_DOUBLE_EQ(player(kClick)->stream_length(), 3.0);
    EXPECT_NEAR(player(kChime)->stream_length(), 0.6, 0.01);
    // The roots outlive this test, so they are put back. The lookup after it shows that the
    // entries of a table go away with its root.
    engine::AssetPaths::set_roots(saved);
    EXPECT_FALSE(engine::AudioLengths::find("music/Ghost.ogg"));
}

// A backend that writes down how each voice was started and let go.
class VoiceLog final : public engine::AudioBackend {
public:
    using AudioBackend::load;
    std::shared_ptr<const engine::AudioClip> load(const std::filesystem::path& file,
                                                  std::optional<double> known_length) override {
        // Loading is left to the silent backend so that clips have their real lengths and the
        // player ends them at the right tick.
        return silent.load(file, known_length);
    }
    // Ids count up from 1 in each new log, so the expected texts can name voices by number.
    VoiceId start(std::shared_ptr<const engine::AudioClip>, double, float, float) override {
        log.push_back("start " + std::to_string(next));
        return next++;
    }
    void stop(VoiceId v) override { log.push_back("halt " + std::to_string(v)); }
    void play_out(VoiceId v) override { log.push_back("play out " + std::to_string(v)); }
    void set_paused(VoiceId, bool) override {}
    void set_gain(VoiceId, float) override {}

    engine::NullAudioBackend silent;
    std::vector<std::string> log;
    VoiceId next = 1;
};

void past_the_end(engine::SceneTree& tree) {
    // Four ticks to spare, but far fewer than another 36: a chime played again at its end is still
    // running when the log is compared.
    for (int i = 0; i < 40; ++i) tree.step();  // the chime lasts 36 ticks
}

// The player's clock is ahead of what the device has played, so a sound that
// ends by itself is let play out, never halted (halting cut off its faded end
// with a tick); only a stop, a new stream or leaving the tree halts a voice.
TEST(AudioVoices, AnEndLetsTheDevicePlayTheVoiceOutAndOnlyAStopHaltsIt) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* what;
        // A plain function pointer, so the cases can only use lambdas without captures. The player
        // is already playing as voice 1 when it is called.
        void (*act)(AudioStreamPlayer&, engine::SceneTree&);
        Log log;
    };
    const Case cases[] = {
        {"runs to its end",
         [](AudioStreamPlayer&, engine::SceneTree& t) { past_the_end(t); },
         {"start 1", "play out 1"}},
        {"played again as it ends",
         [](AudioStreamPlayer& p, engine::SceneTree& t) {
             // Plays again from inside the finished handler; the old voice must be let go before
             // the new one starts.
             p.finished.connect(&p, [&p] { p.play(); });
             past_the_end(t);
         },
         {"start 1", "play out 1", "start 2"}},
        {"stopped",
         [](AudioStreamPlayer& p, engine::SceneTree& t) {
             t.step();
             p.stop();
         },
         {"start 1", "halt 1"}},
        {"given another stream",
         [](AudioStreamPlayer& p, engine::SceneTree&) { p.set_stream(kClick); },
         {"start 1", "halt 1"}},
        {"played again before its end",
         [](AudioStreamPlayer& p, engine::SceneTree&) { p.play(0.3); },
         {"start 1", "halt 1", "start 2"}},
        {"taken out of the tree",
         [](AudioStreamPlayer& p, engine::SceneTree&) { auto gone = p.parent()->remove_child(&p); },
         {"start 1", "halt 1"}},
    };
    for (const Case& c : cases) {
        auto backend = std::make_shared<VoiceLog>();
        // Set before the tree is made, so its audio server is expected to pick this backend up.
        // The test keeps its own pointer to read the log.
        AudioServer::set_backend(backend);
        {
            engine::SceneTree tree;
            auto* scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
            auto* p = scene->make_child<AudioStreamPlayer>();
            p->set_stream(kChime);
            p->play();
            c.act(*p, tree);
            // Compared while the tree still stands, so whatever its teardown does to a voice can't
            // add to the log.
            EXPECT_EQ(backend->log, c.log) << c.what;
        }
        // The backend is set for the whole program, so it is cleared once the tree is gone;
        // otherwise this log would carry over to later tests.
        AudioServer::set_backend(nullptr);
    }
}

// A backend whose every clip holds 6 MiB of samples.
class BigClips final : public engine::AudioBackend {
public:
    struct Clip final : engine::AudioClip {
        Clip() : AudioClip(1.0) {}
        // 6 << 20 is 6,291,456 bytes. Nothing is allocated; only the reported size matters to the
        // budget.
        size_t bytes() const override { return size_t(6) << 20; }
    };
    using AudioBackend::load;
    std::shared_ptr<const engine::AudioClip> load(const std::filesystem::path&,
                                                  std::optional<double>) override {
        // Counts real loads; a clip the server still keeps doesn't raise it.
        ++loads;
        return std::make_shared<Clip>();
    }
    VoiceId start(std::shared_ptr<const engine::AudioClip>, double, float, float) override {
        return 1;
    }
    void stop(VoiceId) override {}
    void play_out(VoiceId) override {}
    void set_paused(VoiceId, bool) override {}
    void set_gain(VoiceId, float) override {}
    int loads = 0;
};

TEST(AudioClips, UnheldClipsAreLetGoOldestFirstPastTheBudget) {
    auto big = std::make_shared<BigClips>();
    AudioServer::set_backend(big);
    {
        engine::SceneTree tree;
        AudioServer& server = AudioServer::of(tree);
        // The click is the oldest clip, but this pointer keeps it in use, so it must outlast
        // younger ones. The numbers below need a budget that fits two clips, 12 MiB, but not
        // three.
        auto held = server.clip(kClick);
        // The returned pointer is dropped at once, so only the server keeps the tune and may let
        // it go.
        server.clip(kTune);
        server.clip(kChime);  // 18 MiB: the tune goes, the held click stays
        EXPECT_LE(server.clip_bytes(), AudioServer::kClipBudget);
        EXPECT_EQ(big->loads, 3);
        server.clip(kClick);
        // Still 3: the held click is handed out again without a load.
        EXPECT_EQ(big->loads, 3);
        server.clip(kTune);  // loaded again; now the chime is the oldest unheld
        EXPECT_EQ(big->loads, 4);
        server.clip(kTune);
        EXPECT_EQ(big->loads, 4);
        server.clip(kChime);
        // The tune's reload pushed the chime out, so it has to be loaded a fifth time.
        EXPECT_EQ(big->loads, 5);
        EXPECT_LE(server.clip_bytes(), AudioServer::kClipBudget);
    }
    AudioServer::set_backend(nullptr);
}

// The sound device comes after the first frame: what already plays moves to
// it from where it stands, and what is stopped stays silent.
TEST_F(Audio, ANewBackendTakesOverWhatPlaysWhereItStands) {
    AudioStreamPlayer* tune = player(kTune, "Music");
    AudioStreamPlayer* quiet = player(kChime);
    auto before = std::make_shared<engine::NullAudioBackend>();
    // An explicit backend in place of the default lets the test count the voices on each side of
    // the change.
    server().use_backend(before);
    tune->play(1.0);
    step(30);
    ASSERT_EQ(before->voice_count(), 1u);
    auto device = std::make_shared<engine::NullAudioBackend>();
    server().use_backend(device);
    EXPECT_EQ(before->voice_count(), 0u);
    // Checked before any tick, so the move happens within use_backend. One voice, not two: the
    // quiet player gets none.
    ASSERT_EQ(device->voice_count(), 1u);
    // The new voice starts at the player's own position, about 1.5 s, not at the 1.0 s first asked
    // for.
    EXPECT_NEAR(device->voices()[0]->from, tune->get_playback_position(), 1e-9);
    EXPECT_NEAR(tune->get_playback_position(), 1.5, 0.02);
    EXPECT_TRUE(tune->is_playing());
    EXPECT_FALSE(quiet->is_playing());
    // From 1.5 s the 4 s tune has 2.5 s left, which is 150 ticks, so 160 reach past its end.
    step(160);  // the tune still ends on time, on the new backend
    EXPECT_FALSE(tune->is_playing());
    EXPECT_EQ(device->voice_count(), 0u);
    AudioServer::set_backend(nullptr);
}

}  // namespace
}  // namespace test
