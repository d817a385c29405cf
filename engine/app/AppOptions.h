#pragma once
// The executable's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<uint64_t> ticks;  // run this many ticks, then exit 0
    std::string data_dir;           // empty: the platform's per-user folder
    std::optional<uint64_t> seed;
    std::string input_file;       // touch replay: lines "TICK down|move|up FINGER X Y"
    std::string screenshot_file;  // render the canvas after the last tick to this PNG
    std::string state_file;       // after the last tick, the game's state as text to this file
    bool help = false;

    // Parses argv; on a bad flag or value returns nullopt and sets `error`.
    static std::optional<AppOptions> parse(const std::vector<std::string>& args,
                                           std::string& error);
    static const char* usage();
};

}  // namespace engine
