#pragma once
// The block button (`Right_Less/TouchScreenButton2`). It asks the player to
// block from its tick, not on the press, so a finger that stays on it starts
// the block as soon as the gate opens; the player ends the block on its
// release. While the block is broken (`block_glush` runs) it shows "KD".
#include "game/fight_ui/FightButton.h"

namespace game {

class BlockButton final : public FightButton {
    ENGINE_CLASS(BlockButton, FightButton)
protected:
    void tick(General& g) override;
};

}  // namespace game
