#pragma once
// The outline beside the player's body: it shows the outline image of the
// body's current frame, tinted in the current Zezid's colour. Its child
// "Animations" holds "TextureReselect" (track 0 sets the image), its child
// "Color" one colour animation per stand_index.
#include "engine/render/Sprite.h"
#include "game/state/GeneralRef.h"
#include "game/state/KeptNode.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class PlayerAura final : public engine::Sprite {
    ENGINE_CLASS(PlayerAura, engine::Sprite)
public:
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

    // The image of frame N is this followed by N.
    static constexpr const char* kImageStem = "textures/GGplayer/GGSheetEmptyShadows";

private:
    GeneralRef general_;
    KeptNode<engine::AnimationPlayer> images_, colours_;
    int64_t shown_frame_ = 1;
};

}  // namespace game
