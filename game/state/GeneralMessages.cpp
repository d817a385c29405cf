// Pop-up messages.
#include "game/state/General.h"

namespace game {

// The call point of every pop-up ("Center", "Quest", "Item"). The pop-up
// scenes come with the HUD; until then a message is dropped, and the item
// lines stay gathered in item_name.
void General::message_spawn(const std::string&, const std::string&) {}

}  // namespace game
