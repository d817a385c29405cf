#include "engine/app/Runner.h"

namespace engine {

int run_headless(SceneTree& tree, const AppOptions& options) {
    uint64_t done = 0;
    while (!tree.quit_requested() && (!options.ticks || done < *options.ticks)) {
        tree.step();
        ++done;
    }
    return tree.quit_requested() ? tree.quit_code() : 0;
}

}  // namespace engine
