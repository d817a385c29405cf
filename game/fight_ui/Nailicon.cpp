/*
 * Turns the number in the node's own name into an index into `nail_count` and shows that entry as
 * the frame.
 */
#include "game/fight_ui/Nailicon.h"

#include <charconv>

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(Nailicon) {}

int Nailicon::number() const {
    const std::string& n = name();
    if (n.size() <= kPrefixLength) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(n.data() + kPrefixLength, n.data() + n.size(), value);
    // The whole rest of the name must parse: after four letters "7" gives 7, while "7b" stops
    // early and gives 0, as does a number too large for an int.
    return ec == std::errc{} && end == n.data() + n.size() ? value : 0;
}

void Nailicon::physics_process(double) {
    const General* g = general_.of(*this);
    const int n = number();
    // Names count from 1 and the array from 0, so icon 10 reads entry 9; a number out of range
    // leaves the frame as it was.
    if (g && n >= 1 && size_t(n) <= g->nail_count.size()) frame = int(g->nail_count[size_t(n - 1)]);
}

void Nailicon::validate(std::vector<std::string>& errors) const {
    Sprite::validate(errors);
    if (number() < 1) errors.push_back(path() + ": a nail icon's name ends in its number");
}

}  // namespace game
