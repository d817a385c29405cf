/*
 * Tests the gate at the moment of the press, then lets a coroutine emit `quest_activate` after
 * `kDelay`.
 */
#include "game/fight_ui/QuestButton.h"

#include "game/fight_ui/Flags.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(QuestButton) {
    cls.signal("quest_activate", &QuestButton::quest_activate);
}

void QuestButton::on_press() {
    const General* g = general();
    // An open quest list is not among the blocking flags, because the same button also closes it.
    if (g && none_of({g->dialog_activate, g->is_invent_show, g->mini_game_activate,
                      g->catscene_activated, g->player_block_all}))
        raise_later();
}

engine::Task<> QuestButton::raise_later() {
    co_await engine::wait(kDelay);
    quest_activate.emit();
}

}  // namespace game
