#pragma once
// The game's window: the canvas drawn into a target texture the size of the
// letterboxed area (at the window's own pixel scale, so text stays crisp),
// then copied between black bars. Prefers SDL's accelerated renderer and
// falls back to the software one, with SDL_FRAMEBUFFER_ACCELERATION=0 so a
// machine with no GPU starts at once; that fallback draws the canvas at
// 640 x 360 and stretches it once, as scaling each sprite in software is slow.
#include <memory>
#include <string>

#include "engine/render/Letterbox.h"
#include "engine/render/SdlCanvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlWindow final {
public:
    // Null (and the reason on stderr) when no window can be opened, also when
    // SDL finds no display and offers only a driver that shows nothing.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& begin_frame(Color clear = Color(0.0f, 0.0f, 0.0f, 1.0f));
    void present();
    // Takes effect at once where the renderer supports it.
    void set_vsync(bool on);
    bool vsync() const { return vsync_; }
    // Where the canvas sits in window coordinates (those of mouse and finger events).
    Letterbox event_letterbox() const;
    std::string renderer_name() const;
    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* sdl_renderer() const { return renderer_; }

    // Only open() makes windows.
    struct Key {
    private:
        friend class SdlWindow;
        Key() = default;
    };
    explicit SdlWindow(Key) {}

private:
    void fit_target();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int target_w_ = 0;
    int target_h_ = 0;
    Letterbox box_;
    std::unique_ptr<SdlCanvas> canvas_;
    bool vsync_ = false;
    bool software_ = false;
};

}  // namespace engine
