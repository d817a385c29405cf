// The game's executable: parse the command line, boot, run.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/LaunchSeed.h"
#include "engine/app/Runner.h"
#include "engine/app/WindowLoop.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/input/InputReplay.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/ScenePreparer.h"
#include "game/GameBoot.h"
#include "game/state/General.h"
#include "game/state/GeneralMembers.h"

namespace {

int run(engine::SceneTree& tree, const engine::AppOptions& options) {
    if (options.headless && options.screenshot_file.empty())
        return engine::run_headless(tree, options);
    // Every screen speaks through its texts: a picture or a window without them is no game.
    if (!engine::FontLibrary::available()) return 1;
    if (!options.screenshot_file.empty()) return engine::run_screenshot(tree, options);
    // Headless runs and screenshots stay silent; a window gets the sound
    // device, if there is one, once its first frame shows (a device that
    // fails to open can take a tenth of a second to say so).
    // Scene files are read and worked out in the spare time of the first
    // frames (the start screen's), not when a fight first needs one.
    engine::ScenePreparer scenes;
    return engine::run_window(
        tree, options, "Tulvar",
        [&tree] {
            engine::AudioServer::of(tree).use_backend(engine::SdlAudioBackend::open_or_silent());
        },
        [&scenes] { return scenes.step(); });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::AppOptions::parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tulvar: %s\n%s\n", error.c_str(), engine::AppOptions::usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", engine::AppOptions::usage());
        return 0;
    }
    engine::DataDir::set_app_name("tulvar");
    if (!options->data_dir.empty()) engine::DataDir::set(options->data_dir);
    engine::Random::global().seed(engine::launch_seed(options->seed));

    engine::SceneTree tree;
    if (!game::boot(tree)) {
        std::fprintf(stderr, "tulvar: the game's scene files are missing or broken\n");
        return 1;
    }
    if (!options->input_file.empty() &&
        !engine::InputReplay::install(tree, options->input_file, error)) {
        std::fprintf(stderr, "tulvar: %s\n", error.c_str());
        return 2;
    }
    const int code = run(tree, *options);
    if (code != 0 || options->state_file.empty()) return code;
    const auto* general = game::General::find(tree);
    const auto failed = engine::AtomicFile::write(
        options->state_file, general ? game::GeneralMembers::text(*general) : std::string());
    if (failed.empty()) return 0;
    std::fprintf(stderr, "tulvar: %s\n", failed.c_str());
    return 1;
}
