// Start-up: the executable launched as a player launches it, to its first
// frame and out (--ticks 0: the first frame drawn and presented, then exit;
// the figure is an upper bound of launch to first present). Headless: boot
// and one tick, without a window or sound. The window figure needs a
// real display (run under xvfb-run); SDL's offscreen and dummy video drivers
// draw nowhere, so they are refused rather than measured as a window.
// BM_PlatformFloor times a program that only links SDL as the game does
// (headless: exits at once; window: opens a window and its renderer and
// presents one frame): the share of each figure no game code can go under.
// Counters as in the tick bench: the median, 99th percentile and slowest
// launch, in microseconds of wall time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Percentiles.h"

extern char** environ;

namespace {

// Wall time of one run to its exit; negative when it could not run or failed.
double launch_seconds(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool real_display() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view d = driver ? driver : "";
    if (d == "offscreen" || d == "dummy") return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Times `args` launched again and again; false when a run failed.
bool time_launches(benchmark::State& state, const std::vector<std::string>& args) {
    std::vector<double> us;
    for (auto _ : state) {
        const double seconds = launch_seconds(args);
        if (seconds < 0.0) {
            state.SkipWithError("the program did not start and exit cleanly");
            return false;
        }
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    bench::report_percentiles(state, us);
    return true;
}

bool display_refused(benchmark::State& state, bool window) {
    if (!window || real_display()) return false;
    state.SkipWithError("no real display: run under xvfb-run, without SDL_VIDEODRIVER");
    return true;
}

// range(0): 1 a window, 0 headless.
void BM_Launch(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (display_refused(state, window)) return;
    const auto data = std::filesystem::temp_directory_path() / "tulvar_startup_bench";
    std::filesystem::create_directories(data);
    std::vector<std::string> args{TULVAR_EXE, "--ticks", window ? "0" : "1", "--data-dir",
                                  data.string()};
    if (!window) args.push_back("--headless");
    time_launches(state, args);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_Launch)->ArgName("window")->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// range(0): 1 a window, 0 headless.
void BM_PlatformFloor(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    if (display_refused(state, window)) return;
    std::vector<std::string> args{SDL_FLOOR_EXE};
    if (window) args.emplace_back("window");
    time_launches(state, args);
}
BENCHMARK(BM_PlatformFloor)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
