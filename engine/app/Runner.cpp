/*
 * Steps a tree until it asks to quit or the tick count is reached, and can then draw one frame to
 * a file.
 */
#include "engine/app/Runner.h"

#include "engine/render/OffscreenCanvas.h"

namespace engine {

int run_headless(SceneTree& tree, const AppOptions& options) {
    uint64_t done = 0;
    while (!tree.quit_requested() && (!options.ticks || done < *options.ticks)) {
        tree.step();
        ++done;
    }
    return tree.quit_requested() ? tree.quit_code() : 0;
}

int run_screenshot(SceneTree& tree, const AppOptions& options) {
    AppOptions counted = options;
    // run_headless() takes a missing count as no limit, so 0 is filled in to keep it from running
    // until a quit.
    counted.ticks = options.ticks.value_or(0);
    const int code = run_headless(tree, counted);
    // A quit with code 0 still gets its picture.
    if (code != 0) return code;
    OffscreenCanvas canvas;
    if (!canvas.ok()) return 1;
    canvas.render(tree);
    return canvas.save_png(options.screenshot_file) ? 0 : 1;
}

}  // namespace engine
