// The cost of drawing one frame: 500 textured sprites (a fifth of them turned,
// a fifth mirrored) and 50 labels of Cyrillic text. Software: SDL's software
// renderer offscreen at the canvas size, as screenshots and the window's
// software fallback draw. Window: a 1280 x 720 window with its own renderer
// (OpenGL where there is one; SDL_RENDER_DRIVER=software forces the fallback),
// which needs a real display (run under xvfb-run): SDL's offscreen and dummy
// video drivers present nowhere, so they are refused rather than reported as
// a window. Times are wall time: a present waits on the display, not the CPU.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetPaths.h"

namespace {

// A 64 x 32 sheet of two 32 x 32 frames: a filled disc and a ring.
void write_sheet(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x % 32 - 16, dy = y - 16, d2 = dx * dx + dy * dy;
            const bool inside = x < 32 ? d2 < 225 : (d2 < 225 && d2 > 100);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            row[x] = inside ? SDL_MapRGBA(s->format, Uint8(x * 4), 180, Uint8(y * 8), 255) : 0;
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

struct BusyCanvas {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tulvar_render_bench";
    engine::SceneTree tree;

    BusyCanvas() {
        write_sheet(root / "Textures/Bench/Sheet.png");
        auto roots = engine::AssetPaths::roots();
        roots.insert(roots.begin(), root);
        engine::AssetPaths::set_roots(roots);
        engine::Random random(7);
        engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node2D>());
        for (int i = 0; i < 500; ++i) {
            auto* s = scene->make_child<engine::Sprite>();
            s->texture = "Textures/Bench/Sheet";
            s->hframes = 2;
            s->frame = i % 2;
            s->set_position({float(random.randf_range(0, 640)), float(random.randf_range(0, 360))});
            if (i % 5 == 0) s->set_rotation(float(random.randf_range(0, 6.28)));
            if (i % 5 == 1) s->flip_h = true;
        }
        for (int i = 0; i < 50; ++i) {
            auto* l = scene->make_child<engine::Label>();
            l->set_text("Урон " + std::to_string(i * 17) + " · опыт");
            l->set_position({float(i % 5) * 120.0f, float(i / 5) * 34.0f});
            l->size = {120, 30};
        }
    }
    ~BusyCanvas() { std::filesystem::remove_all(root); }
};

void BM_FrameSoftware(benchmark::State& state) {
    BusyCanvas busy;
    engine::OffscreenCanvas canvas;
    if (!canvas.ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) canvas.render(busy.tree);
}

// range(0): the window's width (16:9); range(1): 0 draws nothing, which
// leaves the cost of presenting a frame to the display.
void BM_FrameWindow(benchmark::State& state) {
    BusyCanvas busy;
    engine::SceneTree empty;
    const int width = int(state.range(0));
    auto window = engine::SdlWindow::open("render bench", width, width * 9 / 16);
    if (!window) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        state.SkipWithError("SDL's offscreen video driver shows no window: unset SDL_VIDEODRIVER");
        return;
    }
    window->set_vsync(false);
    state.SetLabel(window->renderer_name());
    engine::CanvasDrawer drawer;
    engine::SceneTree& tree = state.range(1) ? busy.tree : empty;
    for (auto _ : state) {
        drawer.draw(tree, window->begin_frame());
        window->present();
    }
}

}  // namespace

BENCHMARK(BM_FrameSoftware)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWindow)
    ->ArgsProduct({{640, 1280}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
