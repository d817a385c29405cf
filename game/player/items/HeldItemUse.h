#pragma once
// One use of the item in the player's hand, on a press of the item button:
// the arrow rolls a Zezid, the disc takes it away, the fruit and the relic
// parts change or evolve it, and the cork and the special steel ball are
// pressed through the spin trial. A held item whose condition does not hold
// does nothing (a few explain why in a pop-up).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class General;
class GGPlayer;

class HeldItemUse final {
public:
    HeldItemUse(GGPlayer& player, General& g) : player_(player), g_(g) {}

    // `held` is the item in hand, its ItemId as text.
    void use(const std::string& held);

    // The Zezid the arrow gives for a draw r in [0, 1).
    static int64_t arrow_stand(double r);
    // The player's item-use animations the uses play.
    static void validate(const GGPlayer& player, std::vector<std::string>& errors);

private:
    // The Zezid's animation: shown at all, or shown and standing or walking.
    bool zezid_shown() const;
    bool zezid_shown_idle() const;
    void hide_zezid();
    // The effects' parent: the y-sorting node while the player stands in a
    // y-sorted area, else the scene root.
    engine::Node* effects_parent() const;
    void play_item_animation(const char* name);

    void arrow();
    void fruit();
    void disc();
    // The relic parts, the manga and the cap; false when `held` is none of them.
    bool evolve(const std::string& held);
    void trial_item(const std::string& held);

    GGPlayer& player_;
    General& g_;
};

}  // namespace game
