/*
 * Books the defeat in General as the screen opens, writes the damage total into a label and turns
 * a touch into leave_to_town(). Without General nothing is counted or written, but a touch still
 * leads out.
 */
#include "game/menus/LoseScreen.h"

#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "game/enemies/DecimalText.h"
#include "game/menus/FightResultExit.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(LoseScreen) {}

namespace {
const engine::ChildPath<LoseScreen, engine::Label> kDamage{"Canvas/Damage"};
}  // namespace

void LoseScreen::ready() {
    General* g = General::find(*this);
    if (!g) return;
    ++g->all_deaths;
    g->all_wins = 0;
    if (auto* label = kDamage.in(*this))
        label->set_text("весь нанесенный урон:" + decimal_text(g->damage_for_enemy_counts));
}

void LoseScreen::input(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    // A release counts as well as a press, so a finger already down when the screen opens leaves
    // on lifting.
    if (event.kind != Kind::TouchDown && event.kind != Kind::TouchUp) return;
    if (tree()) leave_to_town(*tree());
}

void LoseScreen::validate(std::vector<std::string>& errors) const {
    if (!kDamage.in(*this)) errors.push_back("LoseScreen lacks its Damage label");
}

}  // namespace game
