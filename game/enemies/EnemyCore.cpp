// The core's start-up, its scene parts and the per-tick upkeep that every
// kind of enemy shares.
#include "game/enemies/EnemyCore.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Control.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/ProgressBar.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

ENGINE_REGISTER(EnemyCore) {
    cls.property("id", &EnemyCore::id);
    cls.property("direct_text", &EnemyCore::direct_text);
    cls.method("dash", &EnemyCore::dash);
    cls.method("povorot_reset", &EnemyCore::povorot_reset);
    cls.method("attack", &EnemyCore::attack);
    cls.method("damaged_default_eneemy", &EnemyCore::damaged_default_eneemy);
    cls.method("combo_enemy_end", &EnemyCore::combo_enemy_end);
    cls.method("sorvane_end", &EnemyCore::sorvane_end);
    cls.method("enemy_block_timer_end", &EnemyCore::enemy_block_timer_end);
    cls.method("evasiv_end", &EnemyCore::evasiv_end);
    cls.method("attack_timer_attacked_end", &EnemyCore::attack_timer_attacked_end);
    cls.method("fire_end_timer", &EnemyCore::fire_end_timer);
    cls.method("cold_end_timer", &EnemyCore::cold_end_timer);
    cls.method("simvol_spawn", &EnemyCore::simvol_spawn);
}

namespace {

template <class T>
using Part = engine::ChildPath<EnemyCore, T>;

// Every part the core drives, in the enemy's frame; an enemy without all of
// them does nothing.
const Part<engine::Sprite> kTexture{"Frame/Texture"};
const Part<engine::ProgressBar> kHealthBar{"Frame/Texture/HealthBar"};
const Part<engine::Control> kStatusRow{"Frame/Texture/EnemyStatus"};
const Part<engine::AnimationPlayer> kBodyAnimations{"Frame/Animations"};
const Part<engine::AnimationPlayer> kCueAnimations{"Frame/DashAnimation"};
const Part<engine::AnimationPlayer> kDamageSound{"Frame/DAMAGE_SOUND"};
const Part<engine::AudioStreamPlayer> kPunchEffect{"Frame/PunchEffect"};
const Part<engine::AudioStreamPlayer> kDashSound{"Frame/Dash"};
const Part<engine::Area> kHurtBox{"Frame/HitBox"};
const Part<engine::CollisionShape> kHurtShape{"Frame/HitBox/Shape"};
const Part<engine::Area> kLowerBox{"Frame/NizokHitBox"};
const Part<engine::CollisionShape> kLowerShape{"Frame/NizokHitBox/Shape"};
const Part<engine::Area> kAttackBox{"Frame/AttackBox"};
const Part<engine::CollisionShape> kAttackShape{"Frame/AttackBox/Shape"};
const Part<engine::Node2D> kDamageMarker{"Frame/DamageText"};
const Part<engine::Node2D> kCenter{"Frame/Center"};
const Part<engine::Node2D> kKnifeMarker{"Frame/KnifePosition"};
const Part<engine::AnimationPlayer> kStatusLook{"Frame/Status"};
const Part<engine::Node2D> kFireEffect{"Frame/FireEffect"};
const Part<engine::Node2D> kColdEffect{"Frame/ColdEffect"};

// The arena's players beside the enemy.
const engine::ScenePath<engine::AnimationPlayer> kFightAnimations{"YSorting/FightAnimations",
                                                                  scenes::kArenas};
const engine::ScenePath<engine::AnimationPlayer> kPlayerFightAnimations{
    "YSorting/PlayerFightAnimations", scenes::kArenas};

engine::Timer* own_timer(engine::Node& owner, const char* name, double seconds, bool one_shot) {
    auto* t = owner.make_child<engine::Timer>(seconds, one_shot);
    t->set_name(name);
    return t;
}

}  // namespace

// The timers exist from construction, before ready looks up any scene part. The ghost timer
// repeats; the others fire once per start. kooldown_timer gets no handler here.
EnemyCore::EnemyCore(const EnemyPolicy& policy) : policy_(&policy), table_(policy) {
    kooldown_timer = own_timer(*this, "kooldown_timer", 2, true);
    enemy_block_timer = own_timer(*this, "enemy_block_timer", 1, true);
    evasiv_timer = own_timer(*this, "evasiv_timer", 1, true);
    attack_timer_end = own_timer(*this, "attack_timer_end", 0.3, true);
    burn_timer_ = own_timer(*this, "fire_end_timer", 3.3, true);
    cold_timer_ = own_timer(*this, "cold_end_timer", 5, true);
    ghost_timer = own_timer(*this, "Ghost_Effect", 0.05, false);
    ghost_timer->autostart = true;
    enemy_block_timer->timeout.connect(this, [this] { enemy_block_timer_end(); });
    evasiv_timer->timeout.connect(this, [this] { evasiv_end(); });
    attack_timer_end->timeout.connect(this, [this] { attack_timer_attacked_end(); });
    burn_timer_->timeout.connect(this, [this] { fire_end_timer(); });
    cold_timer_->timeout.connect(this, [this] { cold_end_timer(); });
    ghost_timer->timeout.connect(this, [this] { on_ghost_timeout(); });
}

// The policy is kept by address, so it must outlive the enemy. The hit table is rebuilt with it so
// that the two agree. ready reads health_from_table once, so a later change does not alter health
// or max_hp.
void EnemyCore::use_policy(const EnemyPolicy& policy) {
    policy_ = &policy;
    table_ = HitTable(policy);
}

// Finds General and the scene parts, then seeds the generator, sets the health and connects the
// boxes. If a part is missing it returns before connecting, so an incomplete enemy takes no hits
// through these boxes.
void EnemyCore::ready() {
    g_ = General::find(*this);
    if (!g_) return;
    body_ = kTexture.in(*this);
    health_bar_ = kHealthBar.in(*this);
    status_row_ = kStatusRow.in(*this);
    body_anim_ = kBodyAnimations.in(*this);
    cue_anim_ = kCueAnimations.in(*this);
    damage_sound_ = kDamageSound.in(*this);
    punch_sound_ = kPunchEffect.in(*this);
    dash_sound_ = kDashSound.in(*this);
    hurt_box_ = kHurtBox.in(*this);
    hurt_shape_ = kHurtShape.in(*this);
    lower_box_ = kLowerBox.in(*this);
    lower_shape_ = kLowerShape.in(*this);
    attack_box_ = kAttackBox.in(*this);
    attack_shape_ = kAttackShape.in(*this);
    damage_marker_ = kDamageMarker.in(*this);
    center_ = kCenter.in(*this);
    knife_marker_ = kKnifeMarker.in(*this);
    status_anim_ = kStatusLook.in(*this);
    fire_effect_ = kFireEffect.in(*this);
    cold_effect_ = kColdEffect.in(*this);
    if (!parts_complete()) {
        body_anim_ = nullptr;  // the mark every method tests before it acts
        return;
    }
    // Each enemy draws from a generator of its own, seeded from the shared one.
    random_.seed(uint64_t(engine::Random::global().randi_range(0, INT32_MAX)));

    if (policy_->health_from_table) {
        // Ids count from 1: id 3 reads row 2. An id below 1 is mapped to the list's size, which
        // the next test rejects, so health then keeps the value it had.
        const size_t row = id >= 1 ? size_t(id - 1) : g_->enemy_list.size();
        if (row < g_->enemy_list.size()) health = g_->enemy_list[row].get("HP").as_real();
        max_hp = health;
    } else {
        health = -1;
        max_hp = 100;
    }
    hurt_box_->area_entered.connect(
        this, [this](engine::Node* other) { on_hurt_box_entered(other, HurtBox::Upper); });
    lower_box_->area_entered.connect(
        this, [this](engine::Node* other) { on_hurt_box_entered(other, HurtBox::Lower); });
    attack_box_->area_entered.connect(
        this, [this](engine::Node* other) { on_attack_box_entered(other); });
}

// The arena's players are reached from the current scene, which is set only
// once the scene has entered: the first tick connects them.
void EnemyCore::connect_arena() {
    if (arena_connected_) return;
    // Set before the lookups, so the signals are connected at most once; an animation player
    // absent on this tick is not tried again here.
    arena_connected_ = true;
    if (auto* fa = fight_animations()) {
        fa->animation_started.connect(this, [this](const engine::VariantList& a) {
            if (!a.empty()) on_fight_animation_started(a[0].as_string());
        });
        fa->animation_finished.connect(this, [this](const engine::VariantList& a) {
            if (!a.empty()) on_fight_animation_finished(a[0].as_string());
        });
    }
    if (auto* pa = player_fight_animations()) {
        pa->animation_started.connect(this, [this](const engine::VariantList& a) {
            if (!a.empty()) on_player_animation(a[0].as_string(), true);
        });
        pa->animation_finished.connect(this, [this](const engine::VariantList& a) {
            if (!a.empty()) on_player_animation(a[0].as_string(), false);
        });
    }
}

// A part that ready looks up must be listed here too, because later code uses these pointers
// without testing them for null.
bool EnemyCore::parts_complete() const {
    const void* parts[] = {body_,         health_bar_,   status_row_,    body_anim_,
                           cue_anim_,     damage_sound_, punch_sound_,   dash_sound_,
                           hurt_box_,     hurt_shape_,   lower_box_,     lower_shape_,
                           attack_box_,   attack_shape_, damage_marker_, center_,
                           knife_marker_, status_anim_,  fire_effect_,   cold_effect_};
    for (const void* p : parts)
        if (!p) return false;
    return true;
}

void EnemyCore::physics_process(double) {
    // body_anim_ is set only after General was found and kept only if the parts were complete, so
    // this one test covers g_ and the parts as well.
    if (body_anim_) core_upkeep();
}

// ---- The shared upkeep -------------------------------------------------------

void EnemyCore::core_upkeep() {
    // The order of this tick matters: the position is clamped and health rounded before publish
    // copies them to General, and the bounds are measured after the clamp, so other code reads
    // settled values.
    connect_arena();
    General& g = *g_;
    // Set again on each tick while the freeze timer runs, so clearing the flag elsewhere does not
    // end such a freeze early.
    if (policy_->freeze_holds && !enemy_block_timer->is_stopped()) g.enemy_block_all = true;
    // The attack animations open the attack box; only a running attack keeps it open.
    if (!attack_act) attack_box_->monitoring = false;
    // A knockback or a cutscene may keep the hurt boxes off; with neither, boxes left off come
    // back on the next tick.
    if (!attacked && !g.enemy_cutscene_activate && hurt_shape_->disabled) set_hurt_boxes(true);

    Vec2 p = global_position();
    const Vec2 was = p;
    // Only an enemy past a bound is set back inside it; one standing in the
    // margin stays where it is.
    if (p.x > g.right_block_position.x) p.x = g.right_block_position.x - 35;
    // With the left bound at 100, an x of 90 becomes 135 while 110 stays. The top and bottom
    // bounds use 25 px instead of 35.
    if (p.x < g.left_block_position.x) p.x = g.left_block_position.x + 35;
    if (p.y < g.top_enemy_block_position.y) p.y = g.top_enemy_block_position.y + 25;
    if (p.y > g.bottom_enemy_block_positon.y) p.y = g.bottom_enemy_block_positon.y - 25;
    if (p != was) set_global_position(p);

    show_status_look();
    // Keeps health to tenths, so fractional losses leave no tail: 12.2999 becomes 12.3, and 0.04
    // becomes 0, which a test for health <= 0 then counts as beaten.
    health = std::round(health * 10.0) / 10.0;
    if (auto* fa = fight_animations()) fa->speed_scale = g.enemy_time_scale;
    // Stopped time holds the body's animation still, except during a knockback, which goes on
    // playing.
    body_anim_->speed_scale = g.time_stop && !attacked ? 0.0 : 1.0;
    publish();
    engine::AnimationPlayer* fa = fight_animations();
    // The player's attack is released only when no combo, warning or fight animation is left; a
    // missing animation player counts as none playing.
    if (!combo_enabled && !warning_activate && (!fa || !fa->is_playing()))
        g.player_block_attack = false;
    if (g.time_erase && policy_->dash_ghosts) {
        set_ghost_period(1.0);
        if (ghost_timer->is_stopped()) ghost_timer->start();
    }
    if (attacked) dashed = false;
    if (block_activate) {
        body_anim_->play("Block");
    } else if (fa && fa->is_playing()) {
        // The body follows the keyed move now playing, and a move not named here leaves the body's
        // animation alone. A block takes precedence over them.
        const std::string& move = fa->current_animation();
        if (move == "DashEnemy") body_anim_->play("Attack");
        if (move == "BigDashEnemyBack") body_anim_->play("Idle");
        if (move == "AggresiveDashEnemy") body_anim_->play("AggresiveAttack");
    }
    measure_bounds(g.top_enemy_block_position, g.bottom_enemy_block_positon);
    health_bar_->set_max_value(max_hp);
    health_bar_->set_value(health);
    place_status_row();
}

void EnemyCore::publish() {
    General& g = *g_;
    g.enemy_health = health;
    g.enemy_direct = direct_text;
    g.enemy_position = global_position();
}

void EnemyCore::show_status_look() {
    const auto& list = g_->enemy_current_status;
    // Status 5 shows fire and 6 shows cold. Fire wins: with both in the list cold is false, so the
    // two effects are not visible together.
    const bool fire = std::find(list.begin(), list.end(), 5) != list.end();
    const bool cold = !fire && std::find(list.begin(), list.end(), 6) != list.end();
    status_anim_->play(fire ? "Fire" : cold ? "Froze" : "Default");
    fire_effect_->set_visible(fire);
    cold_effect_->set_visible(cold);
}

void EnemyCore::place_status_row() {
    const auto n = float(g_->enemy_current_status.size());
    // Each status past the first shifts the row 8 px left: one gives 0, three give -16. The row's
    // own y is kept.
    status_row_->set_position({-8.0f * (n - 1.0f), status_row_->position().y});
}

// dist_l and dist_r are the player's room to the side bounds, the others the enemy's own. With the
// left bound at x 100 and the enemy at 400, dist_enemy_l.x is 300; it turns negative once the
// enemy is past the bound.
void EnemyCore::measure_bounds(Vec2 top, Vec2 bottom) {
    const General& g = *g_;
    const Vec2 p = global_position();
    dist_l = g.player_pos - g.left_block_position;
    dist_r = g.right_block_position - g.player_pos;
    dist_enemy_l = p - g.left_block_position;
    dist_enemy_r = g.right_block_position - p;
    dist_enemy_t = p - top;
    dist_enemy_b = bottom - p;
}

// ---- Lookups and small helpers -----------------------------------------------

engine::AnimationPlayer* EnemyCore::fight_animations() const {
    return tree() ? fight_animations_.at(tree()->current_scene(), kFightAnimations.path())
                  : nullptr;
}

engine::AnimationPlayer* EnemyCore::player_fight_animations() const {
    return tree() ? kPlayerFightAnimations.in(*tree()) : nullptr;
}

engine::Node* EnemyCore::player() const {
    return tree() ? find_player(*tree()) : nullptr;
}

engine::Node* EnemyCore::arena_root() const {
    // Two levels up: for an enemy at YSorting/Enemy this is the node that holds YSorting.
    return parent() ? parent()->parent() : nullptr;
}

// Builds a scene and hands it to where, which then owns it; the returned pointer does not. The
// result is null if where is null or the scene cannot be made. z and at act only on a Node2D, and
// without at the scene keeps its own position.
engine::Node* EnemyCore::spawn(std::string_view scene, engine::Node* where,
                               std::optional<engine::Vec2> at, int z,
                               const std::function<void(engine::Node&)>& configure) const {
    if (!where) return nullptr;
    auto made = engine::SceneLibrary::instantiate(scene);
    if (!made) return nullptr;
    auto* item = dynamic_cast<engine::Node2D*>(made.get());
    if (item) item->z_index = z;
    // Runs before add_child, so what it sets is in place when the node enters the tree.
    if (configure) configure(*made);
    engine::Node* added = where->add_child(std::move(made));
    // Set after adding, because a global position depends on the parent's transform. item still
    // points at the node, since only its ownership moved.
    if (item && at) item->set_global_position(*at);
    return added;
}

// Both shapes must switch together: core_upkeep looks only at hurt_shape_ to decide whether to
// bring the pair back.
void EnemyCore::set_hurt_boxes(bool on) {
    hurt_shape_->disabled = !on;
    lower_shape_->disabled = !on;
}

void EnemyCore::restart_shared(engine::TimerRef& timer, double seconds) {
    // If the timer is gone nothing happens; one already running starts over with the new length.
    if (engine::Timer* t = timer.get()) {
        t->one_shot = true;
        t->start(seconds);
    }
}

}  // namespace game
