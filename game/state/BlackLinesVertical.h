#pragma once
// The letterbox bars of abilities and cutscenes: a canvas layer with two
// black bars that slide into the picture, stay, and leave again. Their
// motion is scene data, four animations of the child "LinesAnimation":
// "Start" (in), "FastStart" (in at once), "Aviable" (held) and "End" (out;
// track 0 moves "Line2", track 1 "Line1").
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class BlackLinesVertical final : public engine::CanvasLayer {
    ENGINE_CLASS(BlackLinesVertical, engine::CanvasLayer)
public:
    static BlackLinesVertical* find(const engine::SceneTree& tree);

    // Ignored while the bars are held; a call during "Start" lets it run on,
    // during "FastStart" or "End" starts "Start" over.
    void start_lines();
    void fast_start_lines();
    // The bars leave from wherever they stand, also halfway in.
    void end_lines();

    void ready() override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void on_animation_finished(const std::string& name);
    engine::AnimationPlayer* lines() const;
};

}  // namespace game
