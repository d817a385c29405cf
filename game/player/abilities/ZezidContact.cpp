/*
 * Compares the Zezid that is out and its current animation with a small table, and on a match
 * starts a coroutine that waits and then changes the pose. Other blows, or a missing General or
 * animation player, cause no reaction.
 */
#include "game/player/abilities/ZezidContact.h"

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::Sprite> kStandSprite{"YSort/Zezid/Stand_Texture"};

// `back` decides which of the last two fields counts: when it is set, `frame` is ignored.
struct Reaction {
    int64_t stand;
    const char* during;  // the Zezid animation whose blow it was
    double after;
    const char* back;  // the animation it plays then, or null
    int frame;         // else the frame it holds
};
constexpr Reaction kReactions[] = {
    {zezid::Ombrisk, "StandThreeDopAttack", 0, "OmbriskStandThreeDopAttack_Back", 0},
    {zezid::Corvessa, "StandFirstDopAttack", 0.1, "CorvessaStandFirstDopAttack_Back", 0},
    {zezid::Dunmerrow, "StandSecondDopAttack", 0.25, nullptr, 7},
};

// `r` is held by reference across the wait, which works because the rows of `kReactions` have
// static storage. A row built on the caller's stack would be gone by then.
engine::Task<> react(GGPlayer& p, const Reaction& r) {
    if (r.after > 0) co_await engine::wait(r.after);
    if (r.back) {
        if (engine::AnimationPlayer* zezid = p.stand_animations()) zezid->play(r.back);
    } else if (engine::Sprite* sprite = kStandSprite.in(p)) {
        sprite->frame = r.frame;
    }
}

}  // namespace

void zezid_hit_reaction(GGPlayer& p) {
    const General* g = General::find(p);
    const engine::AnimationPlayer* zezid = p.stand_animations();
    if (!g || !zezid) return;
    const std::string& cur = zezid->current_animation();
    // The match is on part of the name, as the animations carry the Zezid's name in front. Each
    // Zezid has at most one row, so one call starts at most one reaction.
    for (const Reaction& r : kReactions)
        if (r.stand == g->stand_number && cur.find(r.during) != std::string::npos) react(p, r);
}

}  // namespace game
