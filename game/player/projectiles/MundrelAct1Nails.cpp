/*
 * Sets one nail going as it enters the tree: it records the facing and the barrage count in
 * General, mirrors itself, starts a random flight and then waits for a contact. All of this hangs
 * on General being found; without it the nail gets no sound, flight or contact handler.
 */
#include "game/player/projectiles/MundrelAct1Nails.h"

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(MundrelAct1Nails) {}

namespace {

const engine::ChildPath<MundrelAct1Nails, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<MundrelAct1Nails, engine::CollisionShape> kHitShape{"HitArea/Shape"};
const engine::ChildPath<MundrelAct1Nails, engine::AnimationPlayer> kFlights{"Animations"};
const engine::ChildPath<MundrelAct1Nails, engine::AudioStreamPlayer> kLaunch{"Launch"};
const engine::ChildPath<MundrelAct1Nails, engine::AudioStreamPlayer> kHit{"Hit"};

}  // namespace

void MundrelAct1Nails::ready() {
    General* g = General::find(*this);
    if (!g) return;
    g->pre_bullet_direct = g->player_direct;
    g->arm_barrage_count += 1;
    if (auto* s = kLaunch.in(*this)) s->play();
    set_scale({g->player_direct == "left" ? 1.0f : -1.0f, scale().y});
    // Both ends are included, so a draw of 2 plays Idle2.
    if (auto* flights = kFlights.in(*this))
        flights->play("Idle" + std::to_string(engine::Random::global().randi_range(1, 3)));
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) {
            if (!other || !other->is_in_group("Enemy")) return;
            // Turning the shape off at the first enemy contact limits the nail to one hit; its
            // flight goes on.
            if (auto* shape = kHitShape.in(*this)) shape->disabled = true;
            if (auto* s = kHit.in(*this)) s->play();
        });
}

}  // namespace game
