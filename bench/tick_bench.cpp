// One tick: of a busy tree of plain nodes (2,000 nodes, 200 running timers,
// 200 pending tasks), and of the game itself playing by script in the town
// and in the town's fight arena (the player with a Zezid against its enemy).
//
// The game's ticks are timed one by one, back to back and paced at 60 Hz (a
// sleep until the next tick is due, as the window loop does: a tick after a
// 16 ms sleep starts on cold caches and costs far more, and that is the one a
// player feels). Counters: the median, the 99th percentile and the busiest
// tick, in microseconds. Arg "sound": the mixer backend on whatever device
// SDL opens (SDL_AUDIODRIVER=dummy gives a silent real one), with the music
// sought close to its end so the run starts the next track.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/CacheFlush.h"
#include "bench/Pacer.h"
#include "bench/Percentiles.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "game/state/GeneralMusicPlayer.h"
#include "tests/support/ScriptedPlay.h"

namespace {

class Looper final : public engine::Node {
public:
    using Node::Node;
    int laps = 0;
    engine::Task<> loop() {
        for (;;) {
            co_await engine::wait(0.1);
            ++laps;
        }
    }
    void physics_process(double) override { ++frames; }
    int frames = 0;
};

void BM_TickOfBusyTree(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
    int made = 1;
    for (int group = 0; group < 20 && made < 2000; ++group) {
        engine::Node* g = scene->make_child<engine::Node>("G" + std::to_string(group));
        ++made;
        for (int i = 0; i < 99 && made < 2000; ++i, ++made) {
            if (i < 10) {
                auto* t = g->make_child<engine::Timer>(0.25 + 0.01 * i, false);
                t->timeout.connect(t, [] {});
                t->start();
            } else if (i < 20) {
                g->make_child<Looper>("L" + std::to_string(i))->loop();
            } else {
                g->make_child<engine::Node>("N" + std::to_string(i));
            }
        }
    }
    const bool touching = state.range(0) != 0;
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::TouchMove;
    for (auto _ : state) {
        if (touching) tree.push_input(move);
        tree.step();
    }
    state.counters["nodes"] = double(tree.preorder().size());
    state.counters["timers+waits"] = double(tree.tick_queue().pending());
}
// Arg 1: a finger moves every tick, as while the joystick is held.
BENCHMARK(BM_TickOfBusyTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
using test::ScriptedPlay;

// Puts the music a second and a half before its end, so the run changes track.
void near_track_end(engine::SceneTree& tree) {
    auto* music = game::GeneralMusicPlayer::find(tree);
    engine::AudioStreamPlayer* p = music ? music->player() : nullptr;
    if (p && p->is_playing()) p->play(std::max(0.0, p->stream_length() - 1.5));
}

ScriptedPlay::Scene scene_of(const benchmark::State& state) {
    return state.range(0) ? ScriptedPlay::Scene::Arena : ScriptedPlay::Scene::Town;
}

// Past the entry: the summon, the first fade, the first track.
void play_past_entry(ScriptedPlay& play) {
    for (int i = 0; i < 120; ++i) play.tick();
}

// Times each tick of `play` alone, `before` run untimed ahead of it.
template <class Before>
void time_ticks(benchmark::State& state, ScriptedPlay& play, Before before) {
    std::vector<double> us;
    us.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        before();
        const auto start = Clock::now();
        play.tick();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    bench::report_percentiles(state, us);
}

// range(0): 0 town, 1 arena; range(1): 1 paced at 60 Hz; range(2): 1 sound on.
void BM_GameTick(benchmark::State& state) {
    const bool paced = state.range(1) != 0, sound = state.range(2) != 0;
    engine::AudioServer::set_backend(sound ? engine::SdlAudioBackend::open_or_silent()
                                           : std::make_shared<engine::NullAudioBackend>());
    {
        ScriptedPlay play(scene_of(state));
        play_past_entry(play);
        if (sound) near_track_end(play.harness().tree());
        const std::string first = play.harness().scene_name();
        bench::Pacer pacer;
        time_ticks(state, play, [&] {
            if (paced) pacer.wait();
        });
        state.counters["nodes"] = double(play.harness().tree().preorder().size());
        // A fight that ended or a scene that changed would time something else.
        const std::string scene = play.harness().scene_name();
        if (scene != first) state.SkipWithError(("left " + first + " for " + scene).c_str());
    }
    engine::AudioServer::set_backend(nullptr);
}

// Back to back, every cache emptied before each tick: the cold cost of a tick
// apart from what a sleep adds on top (lost translation buffers and branch
// history). range(0): 0 town, 1 arena.
void BM_GameTickCold(benchmark::State& state) {
    engine::AudioServer::set_backend(std::make_shared<engine::NullAudioBackend>());
    {
        ScriptedPlay play(scene_of(state));
        play_past_entry(play);
        time_ticks(state, play, bench::flush_process_caches);
    }
    engine::AudioServer::set_backend(nullptr);
}
BENCHMARK(BM_GameTickCold)
    ->ArgName("arena")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Back to back: a minute of play; paced: ten seconds of it.
BENCHMARK(BM_GameTick)
    ->ArgNames({"arena", "paced", "sound"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Iterations(3600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameTick)
    ->ArgNames({"arena", "paced", "sound"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({0, 1, 1})
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
