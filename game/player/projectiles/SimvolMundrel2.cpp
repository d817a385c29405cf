/*
 * Lays down a symbol that waits for the enemy's feet. ready() picks frame and damage group from
 * one table row by type, shortens the start animation when the enemy is near, and plays it. The
 * first contact with the feet runs touched(), which plays the end animation and the row's sound
 * and then frees the node.
 */
#include "game/player/projectiles/SimvolMundrel2.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(SimvolMundrel2) {
    cls.property("type", &SimvolMundrel2::type);
}

namespace {

const engine::ChildPath<SimvolMundrel2, engine::Sprite> kLook{"Sprite"};
const engine::ChildPath<SimvolMundrel2, engine::Area> kHitArea{"Sprite/HitArea"};
const engine::ChildPath<SimvolMundrel2, engine::AnimationPlayer> kMoves{"Animations"};

struct SymbolType {
    int frame;
    const char* group;
    const char* sound;
};
constexpr SymbolType kTypes[] = {{0, "Mundrel2SimvolFire", "Fire"},
                                 {1, "Mundrel2SimvolIce", "Ice"},
                                 {2, "Mundrel2SimvolWind", "Wind"}};
const SymbolType& type_of(int64_t type) {
    // Types count from 1 and rows from 0, so type 3 reads row 2; anything outside 1 to 3 gets the
    // fire row.
    return kTypes[type >= 1 && type <= 3 ? size_t(type - 1) : 0];
}

}  // namespace

void SimvolMundrel2::ready() {
    hide();
    const SymbolType& t = type_of(type);
    if (auto* look = kLook.in(*this)) look->frame = t.frame;
    if (auto* area = kHitArea.in(*this)) {
        // Clearing all three groups first leaves the area with just the one of its type, whatever
        // the scene gave it.
        for (const SymbolType& other : kTypes) area->remove_from_group(other.group);
        area->add_to_group(t.group);
        area->area_entered.connect(this, [this](engine::Node* other) {
            if (!touched_ && other && other->is_in_group("EnemyNiz")) touched();
        });
    }
    General* g = General::find(*this);
    if (g) g->pre_bullet_direct = g->player_direct;
    const bool left = g && g->player_direct == "left";
    const std::string start = left ? "Start" : "StartRigth";
    auto* moves = kMoves.in(*this);
    if (!moves) return show();
    if (g) aim_start(*g, *moves, start, left);
    // Showing only once an animation has started keeps the symbol from being seen earlier at the
    // spot where the scene put it.
    moves->animation_started.connect(this, [this](const engine::VariantList&) { show(); });
    moves->play(start);
}

void SimvolMundrel2::aim_start(const General& g, engine::AnimationPlayer& moves,
                               const std::string& start, bool left) {
    engine::Animation* a = moves.animation(start);
    if (!a || a->track_count() == 0 || a->track(0).key_count() < 2) return;
    const float d = std::abs(g.player_pos.x - g.enemy_position.x);
    if (d >= kNear) return;  // far off: the scene's keys
    // A distance of 50 gives a reach of 80, past the enemy, while 90 stays 90. Facing left turns
    // that 90 into -90.
    const float reach = d < kVeryNear ? d + kBeyond : d;
    a->track(0).set_key_value(1, engine::Vec2{left ? -reach : reach, 0});
}

engine::Task<> SimvolMundrel2::touched() {
    touched_ = true;
    if (auto* moves = kMoves.in(*this)) moves->play("End");
    // The area goes at once, while the node itself lives on until the sound is over.
    if (auto* area = kHitArea.in(*this)) area->queue_free();
    auto* sound =
        get_node_as<engine::AudioStreamPlayer>(std::string("Sounds/") + type_of(type).sound);
    // A missing or zero-length sound is skipped, so the node is not kept waiting for its end.
    if (sound && sound->stream_length() > 0) {
        sound->play();
        co_await sound->finished;
    }
    queue_free();
}

}  // namespace game
