#pragma once
// One nail of the nail row: the icon named with a four-letter prefix and its
// number n (1 to 10) shows frame 1 while nail n is ready and 0 once spent.
#include "engine/render/Sprite.h"
#include "game/state/GeneralRef.h"

namespace game {

class Nailicon final : public engine::Sprite {
    ENGINE_CLASS(Nailicon, engine::Sprite)
public:
    static constexpr size_t kPrefixLength = 4;

    // The nail's number from the node name; 0 when the name carries none.
    int number() const;

    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    GeneralRef general_;
};

}  // namespace game
