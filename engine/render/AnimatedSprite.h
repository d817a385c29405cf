#pragma once
// A sprite that plays named sequences of its sheet's frames. `animations`
// maps a name to {"frames": [sheet cells], "fps": 5, "loop": true}. The first
// frame of a started animation shows for a whole frame time (time counts
// from the next tick). animation_finished is raised each time the last frame
// has had its time: once at the end of a one-off animation, which then stops
// on its last frame, and at every wrap of a looping one.
#include <map>
#include <string>
#include <vector>

#include "engine/render/CanvasService.h"
#include "engine/render/Sprite.h"

namespace engine {

class AnimatedSprite : public Sprite, public CanvasService::Ticking {
    ENGINE_CLASS(AnimatedSprite, Sprite)
public:
    AnimatedSprite();

    const Dict& animations() const { return animations_dict_; }
    void set_animations(Dict animations);
    const std::string& animation() const { return animation_; }
    // Another animation starts from its first frame.
    void set_animation(std::string name);
    int animation_frame() const { return animation_frame_; }
    void set_animation_frame(int index);
    float speed_scale = 1.0f;

    bool is_playing() const { return playing_; }
    void set_playing(bool on);
    // Empty name: the current animation. Playing the one already playing goes on.
    void play(std::string name);
    void stop() { playing_ = false; }
    bool has_animation(const std::string& name) const { return sequences_.count(name) > 0; }

    Signal animation_finished;

    void advance(double delta) override;

private:
    struct Sequence {
        std::vector<int> frames;
        double fps = 5.0;
        bool loop = true;
    };
    const Sequence* sequence() const;
    void show_frame();

    Dict animations_dict_;
    std::map<std::string, Sequence> sequences_;
    std::string animation_;
    int animation_frame_ = 0;
    double elapsed_ = 0.0;
    bool playing_ = false;
    uint64_t started_tick_ = 0;
};

}  // namespace engine
