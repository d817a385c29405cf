// The player's start-up, its frame and fixed-rate loops, and the lookups the
// other parts of the script share.
#include "game/player/GGPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/Enemy.h"
#include "game/player/UiGate.h"
#include "game/player/abilities/ZezidContact.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/items/HeldItemUse.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

// Each string is the name a method is registered under, separate from the C++ name beside it.
// Renaming a method leaves its string as it was, and a caller that goes by the string depends on
// that.
ENGINE_REGISTER(GGPlayer) {
    cls.property("speed", &GGPlayer::speed);
    cls.method("stand_quest_check", &GGPlayer::stand_quest_check);
    cls.method("movement", &GGPlayer::movement);
    cls.method("on_dash_activate", &GGPlayer::on_dash_activate);
    cls.method("dash", &GGPlayer::dash);
    cls.method("dash_start_kd", &GGPlayer::dash_start_kd);
    cls.method("povorot_check", &GGPlayer::povorot_check);
    cls.method("position_back", &GGPlayer::position_back);
    cls.method("preduprejenie_for_enemy_before_attack",
               &GGPlayer::preduprejenie_for_enemy_before_attack);
    cls.method("preduprejenie_for_enemy_before_bullet",
               &GGPlayer::preduprejenie_for_enemy_before_bullet);
    cls.method("block", &GGPlayer::block);
    cls.method("enemy_empty_attack", &GGPlayer::enemy_empty_attack);
    cls.method("time_stop_player", &GGPlayer::time_stop_player);
    cls.method("player_block_timer_end", &GGPlayer::player_block_timer_end);
    cls.method("rage_mod_cutscene", &GGPlayer::rage_mod_cutscene);
    cls.method("death_varkon_cutscene", &GGPlayer::death_varkon_cutscene);
    cls.method("player_visible", &GGPlayer::player_visible);
    cls.method("player_invisible", &GGPlayer::player_invisible);
    cls.method("on_stand_activate", &GGPlayer::on_stand_activate);
    cls.method("stand_activate", &GGPlayer::stand_activate);
    cls.method("stand_set_texture", &GGPlayer::stand_set_texture);
    cls.method("on_attack_activate", &GGPlayer::on_attack_activate);
    cls.method("on_attack_activate_big", &GGPlayer::on_attack_activate_big);
    cls.method("stand_attack_anim", &GGPlayer::stand_attack_anim);
    cls.method("barrage_start", &GGPlayer::barrage_start);
    cls.method("attack_combo_dostup", &GGPlayer::attack_combo_dostup);
    cls.method("attack_stop", &GGPlayer::attack_stop);
    cls.method("dash_attack_end", &GGPlayer::dash_attack_end);
    cls.method("end_anim_check", &GGPlayer::end_anim_check);
    cls.method("start_kd_default_attack", &GGPlayer::start_kd_default_attack);
    cls.method("stand_animation", &GGPlayer::stand_animation);
    cls.method("move_stand_anim", &GGPlayer::move_stand_anim);
    cls.method("fight_all_check", &GGPlayer::fight_all_check);
    cls.method("dialog_create", &GGPlayer::dialog_create);
    cls.method("on_dialog_activate", &GGPlayer::on_dialog_activate);
    cls.method("health_up", &GGPlayer::health_up);
    cls.method("thanks_panel_activate", &GGPlayer::thanks_panel_activate);
    cls.method("on_item_activate", &GGPlayer::on_item_activate);
    cls.method("item_activate", &GGPlayer::item_activate);
    cls.method("arrow_activated", &GGPlayer::arrow_activated);
    cls.method("nail_plus", &GGPlayer::nail_plus);
    cls.method("hollan_dialog", &GGPlayer::hollan_dialog);
    cls.method("false_lesson_timer_end", &GGPlayer::false_lesson_timer_end);
    cls.method("time_boost_health_up", &GGPlayer::time_boost_health_up);
}

namespace {

using engine::ChildPath;

// Every child the script drives; a player whose scene lacks one stands still.
const ChildPath<GGPlayer, engine::Node2D> kYsort{"YSort"};
const ChildPath<GGPlayer, engine::Sprite> kBody{"YSort/Texture"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kBodyAnim{"YSort/Animations"};
const ChildPath<GGPlayer, engine::Area> kAttackArea{"YSort/Texture/AttackArea"};
const ChildPath<GGPlayer, engine::CollisionShape> kAttackShape{
    "YSort/Texture/AttackArea/AttackBoxHit"};
const ChildPath<GGPlayer, engine::Node2D> kZezid{"YSort/Zezid"};
const ChildPath<GGPlayer, engine::Sprite> kStandSprite{"YSort/Zezid/Stand_Texture"};
// The second idle frame, shown in its place through half of each float.
const ChildPath<GGPlayer, engine::Sprite> kStandIdlePose{"YSort/Zezid/Stand_Texture/IdlePose"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kStandAnim{"YSort/Zezid/StandAnimation"};
const ChildPath<GGPlayer, engine::Area> kStandArea{"YSort/Zezid/StandArea"};
const ChildPath<GGPlayer, engine::CollisionShape> kStandShape{
    "YSort/Zezid/StandArea/AreaStandHitBox"};
const ChildPath<GGPlayer, engine::Camera> kAnchor{"YSort/Camera"};
const ChildPath<GGPlayer, engine::Node2D> kItemHolder{"YSort/ItemInArm"};
const ChildPath<GGPlayer, engine::Node2D> kHollan{"YSort/Hollan"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kHollanAnim{"YSort/Hollan/Animations"};
const ChildPath<GGPlayer, engine::Area> kItemBox{"ItemBox"};
const ChildPath<GGPlayer, engine::CollisionShape> kItemBoxShape{"ItemBox/Shape"};
const ChildPath<GGPlayer, engine::Area> kYsortSensor{"YSortSensor"};
const ChildPath<GGPlayer, engine::Node2D> kCollisionCheck{"CollisionCheck"};
const ChildPath<GGPlayer, engine::Node2D> kHitBox{"HitBox"};
const ChildPath<GGPlayer, engine::Node2D> kBulletCreate{"GarrowinBulletCreate"};
const ChildPath<GGPlayer, engine::Node2D> kWarningPosition{"WarningPosition"};
const ChildPath<GGPlayer, engine::Node2D> kEnemyNavigationLT{"EnemyNavigationLT"};
const ChildPath<GGPlayer, engine::Node2D> kEnemyNavigationRT{"EnemyNavigationRT"};
const ChildPath<GGPlayer, engine::Node2D> kEnemyNavigationLB{"EnemyNavigationLB"};
const ChildPath<GGPlayer, engine::Node2D> kEnemyNavigationRB{"EnemyNavigationRB"};
const ChildPath<GGPlayer, engine::Sprite> kCoinMark{"CoinMetka"};
const ChildPath<GGPlayer, engine::Node2D> kTreeSpawn{"TreePembSpawn"};
const ChildPath<GGPlayer, engine::Sprite> kTreeMark{"Metka"};
const ChildPath<GGPlayer, engine::Node2D> kHollanText{"HollanText"};
const ChildPath<GGPlayer, engine::Timer> kGhostTimer{"GhostDashEffect"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kBarrageSound{"BARRAGE_STANDS"};
const ChildPath<GGPlayer, engine::AudioStreamPlayer> kBarrageAudio{"BARRAGE_STANDS/BarrageStans"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kEffectSound{"AUDIO_EFFECT_STANDS"};
const ChildPath<GGPlayer, engine::AudioStreamPlayer> kEffectAudio{
    "AUDIO_EFFECT_STANDS/AudioEffectStands"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kAttackSound{"ATTACK_SOUND"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kDashSound{"DASH_SOUND_EFFECT"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kSummonSound{"STANDSUMMON"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kStrengthSound{"STRENGTH_ATTACK_SOUND"};
const ChildPath<GGPlayer, engine::AnimationPlayer> kDamageSound{"DAMAGE"};
const ChildPath<GGPlayer, engine::AudioStreamPlayer> kWalk{"Walk"};
// The play scene's animation players beside the player.
const ChildPath<GGPlayer, engine::AnimationPlayer> kFightAnimations{"../PlayerFightAnimations",
                                                                    engine::Presence::sometimes};
const ChildPath<GGPlayer, engine::AnimationPlayer> kEffectAnimations{"../GeneralEffectAnimaion",
                                                                     engine::Presence::sometimes};
// Resolved from the scene's root and not from the player, unlike the paths above; enemy() supplies
// that root.
const engine::ScenePath<Enemy> kEnemy{"YSorting/Enemy", scenes::kArenas};
// The barrage's pieces, by the Zezid that throws them.
const engine::MethodName kBarrageNailSpawn{"barrage_nail_spawn", {"GGPlayer"}};
const engine::MethodName kBarrageArmSpawn{"barrage_arm_spawn", {"GGPlayer"}};

// Makes the timer a child of its owner, so it comes from code and not from the player's scene.
// That is why children_complete() does not look for these timers.
engine::Timer* own_timer(engine::Node& owner, const char* name, double seconds) {
    auto* t = owner.make_child<engine::Timer>(seconds, true);
    t->set_name(name);
    return t;
}

}  // namespace

// The timers are made here and not in ready(), so their pointers are set for the player's whole
// life. Two of them report back through timeout; dash_kuldown_ gets no handler here.
GGPlayer::GGPlayer() {
    dash_kuldown_ = own_timer(*this, "dash_kuldown", 3.0);
    health_boost_timer_ = own_timer(*this, "health_boost_timer", 3.0);
    player_block_all_timer_ = own_timer(*this, "player_block_all_timer", 1.0);
    health_boost_timer_->timeout.connect(this, [this] { time_boost_health_up(); });
    player_block_all_timer_->timeout.connect(this, [this] { player_block_timer_end(); });
}

// Puts the cached pointers in one array and fails on the first null, so ready() needs a single
// test and later code can use them unchecked. A child added to ready() must be added here too to
// get that guarantee. stand_idle_pose_ is not in the list, so code that uses it cannot rely on it
// being set.
bool GGPlayer::children_complete() const {
    const void* const children[] = {ysort_,
                                    body_,
                                    body_anim_,
                                    attack_area_,
                                    attack_shape_,
                                    zezid_,
                                    stand_sprite_,
                                    stand_anim_,
                                    stand_area_,
                                    stand_shape_,
                                    anchor_,
                                    item_holder_,
                                    hollan_,
                                    hollan_anim_,
                                    item_box_,
                                    item_box_shape_,
                                    ysort_sensor_,
                                    collision_check_,
                                    hit_box_,
                                    bullet_create_,
                                    warning_position_,
                                    navigation_[0],
                                    navigation_[1],
                                    navigation_[2],
                                    navigation_[3],
                                    coin_mark_,
                                    tree_spawn_,
                                    tree_mark_,
                                    hollan_text_,
                                    ghost_timer_,
                                    barrage_sound_,
                                    barrage_audio_,
                                    effect_sound_,
                                    effect_audio_,
                                    attack_sound_,
                                    dash_sound_,
                                    summon_sound_,
                                    strength_sound_,
                                    damage_sound_,
                                    walk_};
    return std::all_of(std::begin(children), std::end(children),
                       [](const void* c) { return c != nullptr; });
}

// Only collects messages and changes nothing. A fixed animation name newly passed to play()
// belongs in the list of the player that plays it, so that a scene lacking it is reported here and
// not found out in play.
void GGPlayer::validate(std::vector<std::string>& errors) const {
    // The names the script plays without composing them.
    require_animations(
        *this, kBodyAnim,
        {"IdleBEZ", "IdleWITH", "MoveBEZ", "MoveWITH", "Attack", "AttackBig", "AttackBigSpin",
         "Block", "BlockHit", "Hit", "RageMod", "GarrowinAct1Nail", "GarrowinAct3HoleAttack"},
        errors);
    require_animations(*this, kStandAnim,
                       {"LeftIdle", "ShowLeft", "HidenLeft", "RightIdle", "ShowRight", "HidenRight",
                        "HorizontalIdle", "HorizontalMove", "ShowHorizontal", "HidenHorizontal",
                        "DunmerrowStandSecondDopAttack_Back", "CorvessaStandMiniDopAttack_BackV2"},
                       errors);
    require_animations(*this, kHollanAnim, {"Show", "Idle", "Hide"}, errors);
    require_animations(*this, kAttackSound, {"EPMTYPUNCH"}, errors);
    require_animations(*this, kDashSound, {"DefaultDash", "TC_Dash", "TE_Dash"}, errors);
    require_animations(*this, kDamageSound, {"DefaultDamage"}, errors);
    HeldItemUse::validate(*this, errors);
}

// General is fetched here, ahead of ready(), which treats a null g_ just like a missing child.
void GGPlayer::enter_tree() {
    if (tree()) g_ = General::find(*tree());
}

// Works in three stages that must keep their order: cache the children, stop if something is
// missing, then connect the signals and run start_up(). The handlers and start_up() use the cached
// pointers without testing them.
void GGPlayer::ready() {
    ysort_ = kYsort.in(*this);
    body_ = kBody.in(*this);
    body_anim_ = kBodyAnim.in(*this);
    attack_area_ = kAttackArea.in(*this);
    attack_shape_ = kAttackShape.in(*this);
    zezid_ = kZezid.in(*this);
    stand_sprite_ = kStandSprite.in(*this);
    stand_idle_pose_ = kStandIdlePose.in(*this);
    stand_anim_ = kStandAnim.in(*this);
    stand_area_ = kStandArea.in(*this);
    stand_shape_ = kStandShape.in(*this);
    anchor_ = kAnchor.in(*this);
    item_holder_ = kItemHolder.in(*this);
    hollan_ = kHollan.in(*this);
    hollan_anim_ = kHollanAnim.in(*this);
    item_box_ = kItemBox.in(*this);
    item_box_shape_ = kItemBoxShape.in(*this);
    ysort_sensor_ = kYsortSensor.in(*this);
    collision_check_ = kCollisionCheck.in(*this);
    hit_box_ = kHitBox.in(*this);
    bullet_create_ = kBulletCreate.in(*this);
    warning_position_ = kWarningPosition.in(*this);
    navigation_ = {kEnemyNavigationLT.in(*this), kEnemyNavigationRT.in(*this),
                   kEnemyNavigationLB.in(*this), kEnemyNavigationRB.in(*this)};
    coin_mark_ = kCoinMark.in(*this);
    tree_spawn_ = kTreeSpawn.in(*this);
    tree_mark_ = kTreeMark.in(*this);
    hollan_text_ = kHollanText.in(*this);
    ghost_timer_ = kGhostTimer.in(*this);
    barrage_sound_ = kBarrageSound.in(*this);
    barrage_audio_ = kBarrageAudio.in(*this);
    effect_sound_ = kEffectSound.in(*this);
    effect_audio_ = kEffectAudio.in(*this);
    attack_sound_ = kAttackSound.in(*this);
    dash_sound_ = kDashSound.in(*this);
    summon_sound_ = kSummonSound.in(*this);
    strength_sound_ = kStrengthSound.in(*this);
    damage_sound_ = kDamageSound.in(*this);
    walk_ = kWalk.in(*this);

    // The early return also skips the connections and start_up(), so no handler that relies on a
    // missing child is ever attached. With both processing flags off, the per-frame methods, which
    // use g_ unchecked, do not run either.
    if (!children_complete() || !g_) {
        // A broken player scene stands still rather than reading null children.
        physics_processing = processing = false;
        return;
    }

    on_animation_end(*stand_anim_, *this,
                     [this](const std::string& name) { on_stand_animation_finished(name); });
    ghost_timer_->timeout.connect(this, [this] { on_ghost_timeout(); });
    item_box_->area_entered.connect(this,
                                    [this](engine::Node* other) { on_item_box_entered(other); });
    item_box_->area_exited.connect(this,
                                   [this](engine::Node* other) { on_item_box_exited(other); });
    // This flag decides where effects go: effects_parent() picks the player's own parent while it
    // is set, and the scene's root otherwise.
    ysort_sensor_->area_entered.connect(this, [this](engine::Node* n) {
        if (n && n->is_in_group("YSortGroup")) g_->player_on_ysort_area = true;
    });
    ysort_sensor_->area_exited.connect(this, [this](engine::Node* n) {
        if (n && n->is_in_group("YSortGroup")) g_->player_on_ysort_area = false;
    });
    // One punch or one Zezid blow lands once; the attack animations arm the shapes again.
    attack_area_->area_entered.connect(this, [this](engine::Node* n) {
        if (n && n->is_in_group("Enemy")) {
            engine::NodeRef<engine::CollisionShape> shape =
                attack_shape_->ref<engine::CollisionShape>();
            // Deferred, so the shape does not change while the contact is still being reported.
            // The lambda holds a NodeRef and not the raw pointer, because the shape may be gone by
            // the time it runs.
            tree()->call_deferred(this, [shape] {
                if (auto* s = shape.get()) s->disabled = true;
            });
        }
    });
    // Same scheme as for the punch area, with the Zezid's own shape.
    stand_area_->area_entered.connect(this, [this](engine::Node* n) {
        if (n && n->is_in_group("Enemy")) {
            engine::NodeRef<engine::CollisionShape> shape =
                stand_shape_->ref<engine::CollisionShape>();
            tree()->call_deferred(this, [shape] {
                if (auto* s = shape.get()) s->disabled = true;
            });
            // Called directly and not deferred, so the reaction belongs to the contact being
            // reported and does not wait for the shape to be switched off.
            zezid_hit_reaction(*this);
        }
    });
    // This player stands beside GGPlayer in the play scene and may be absent, so it is tested here
    // and is no part of children_complete().
    if (engine::AnimationPlayer* fa = fight_animations()) {
        // The signal carries the animation's name as its first argument; an empty list is passed
        // on as an empty name instead of being indexed.
        fa->animation_started.connect(this, [this](const engine::VariantList& a) {
            on_fight_animation_started(a.empty() ? std::string() : a[0].as_string());
        });
        on_animation_end(*fa, *this,
                         [this](const std::string& name) { on_fight_animation_finished(name); });
    }
    // Must stay last: it uses the cached anchor and item box, and the signals are connected by
    // then.
    start_up();
}

// Brings General and the player into step for a new scene: scene name first, then the fight's
// counters, then the save, and last the saved place in the town. The save comes before the place
// because player_pos_save is read only after load_save() has had its turn.
void GGPlayer::start_up() {
    General& g = *g_;
    const std::string& scene = scene_name();
    // The saves below must know the scene they run in (none in the training
    // arena), and General only notices the change on its next frame.
    if (g.enabled_to_check_current_scene) g.current_scene_name = scene;
    g.check_variables_null();
    g.stand_index_check();
    // The player's camera node is not the one that shows the picture; it serves as an anchor whose
    // global position physics_process() publishes as cam_pos_player.
    anchor_->set_current(false);
    // Ten nails, all ready. A 1 marks a ready nail: nail_ready() looks for one, and arena_steps()
    // starts the refill timer when fewer than ten are left.
    g.nail_count.assign(10, 1);
    defer_item_box(true);
    g.default_attack_count = 0;
    g.stand_activated = false;
    // The unmirrored scene faces left, so only a player facing right needs turning.
    if (g.player_direct == "right") mirror();
    // The player draws from a generator of its own, seeded from the global one. The range starts
    // at 0, so the cast to an unsigned type keeps the value.
    random_.seed(uint64_t(engine::Random::global().randi_range(0, INT32_MAX)));
    // These four totals count from the player's start-up. WinScreen shows all of them and works
    // out its hit percentage from popadania and count_attacks, so those two must be cleared
    // together.
    g.damage_for_player_counts = 0;
    g.damage_for_enemy_counts = 0;
    g.popadania = 0;
    g.count_attacks = 0;
    // A block break never outlives a scene.
    g.renew_timer(g.block_glush, "block_glush");
    publish_positions();
    // Loads only while no save has been loaded yet, and not at all in the training arena.
    if (!g.is_saves_load && scene != scenes::kTrainingArena.name) g.load_save();
    // A result of -1 means there is nothing to remove. In this line and the next, delete_item() is
    // given a number one higher than the one searched for.
    if (g.check_array(3) != -1) g.delete_item(4);
    if (g.check_array(8) != -1) g.delete_item(9);
    // The zero vector stands for "no place saved", so a player saved exactly at the origin starts
    // at the scene's own position instead.
    if (scene == scenes::kTulvarMap.name && g.player_pos_save != Vec2{}) {
        set_global_position(g.player_pos_save);
        // Published again, because the positions given to General above date from before this
        // move.
        publish_positions();
    }
}

// Measures the time since the town was left, in seconds: the town holds the timer at 0, other
// scenes add to it. WinScreen cuts the figure to whole seconds, so 83.9 shows as 83.
void GGPlayer::process(double delta) {
    General& g = *g_;
    if (scene_name() == scenes::kTulvarMap.name)
        g.fight_timer = 0;
    else
        g.fight_timer += delta;
}

// The order within a tick matters. Locks are settled first, then the player moves, the Zezid
// follows, and the new positions are published before the arena steps and the bounds read them
// from General.
void GGPlayer::physics_process(double delta) {
    General& g = *g_;
    slide_moves_made_since_last_tick();
    const std::string& body_now = body_anim_->current_animation();
    // The speed is written anew each tick, so the freeze needs no undoing: once time_stop_frozen_
    // falls, the next tick sets the normal speed again. A scale of 0 holds the current animation
    // on its frame instead of ending it. run_scale touches only animations with "Move" in their
    // name.
    if (time_stop_frozen_)
        body_anim_->speed_scale = 0;
    else
        body_anim_->speed_scale = has(body_now, "Move") ? g.run_scale : 1.0;
    // Shifted by one, so a sprite frame of 0 reaches General as 1. Code comparing against
    // player_current_frame must count the same way.
    g.player_current_frame = body_->frame + 1;
    // An enemy at an offset of (48, 64) is exactly 80 away and does not count as near. When near,
    // the shot's starting point moves from 48 in front of the player onto its own vertical line.
    // The offsets are local, so mirror() turns them with the player.
    const bool enemy_near = (global_position() - g.enemy_position).length() < 80.0f;
    bullet_create_->set_position(enemy_near ? Vec2{0, -64} : Vec2{-48, -64});
    // This only raises the flag, and does so on every tick while either timer runs. Lowering
    // player_block_all elsewhere therefore has no lasting effect until both timers have stopped.
    if (!g.combo_enemy_timer.is_stopped() || !player_block_all_timer_->is_stopped())
        g.player_block_all = true;
    // While attacked is set the body animation is left alone, both here and in the lock below, so
    // that whatever that state plays is not replaced.
    if (g.bubble_go_ostravel_start_activate && !g.attacked && !g.enemy_cutscene_activate)
        body_anim_->play("GarrowinAct1Nail");
    // Worked out after player_block_all may have been raised above, so a block that starts in this
    // tick already stops the walking animation. The current animation is asked for again below,
    // since the step before may have changed it.
    const bool locked = g.player_attack_activate || g.barrage_activate || g.player_block_all ||
                        g.dialog_activate || g.is_invent_show || g.quest_panel_activate ||
                        g.mini_game_activate || g.catscene_activated;
    // A locked player never walks on the spot.
    if (has(body_anim_->current_animation(), "Move") && locked && !g.attacked)
        body_anim_->play(g.bubble_go_ostravel_start_activate ? "GarrowinAct1Nail" : "IdleBEZ");
    // Taken before movement() and publish_positions(), so it keeps the position published earlier
    // and not the one this tick arrives at.
    g.player_pos_start_erase = g.player_pos;
    // Local to the player, unlike the global positions in General. player_scale goes with it,
    // because the sign of x tells whether the player is mirrored.
    g.player_warning_position = warning_position_->position();
    g.player_scale = scale().x;
    // Only the player's own movement stops while attacked is set; the Zezid, the positions and the
    // arena steps below go on.
    if (!g.attacked) movement(delta);
    stand_animation();
    move_stand_anim();
    // After both have moved, so the steps below work with this tick's positions of the player and
    // the Zezid.
    publish_positions();
    const std::string& scene = scene_name();
    // Outside a fight health is full on every tick, and hp_max returns to its lasting value. The
    // win screen is left out because WinScreen compares heart_points with hp_max for its
    // achievements and prints what was left; a refill would spoil both.
    if (!has(scene, "Arena") && !has(scene, scenes::kWinScreen.name)) {
        g.hp_max = g.truly_hp_max;
        g.heart_points = g.hp_max;
    }
    g.pizza_8_yes = g.check_array_counts(6, 8) != -1;
    // An item_in_arm of "0" means an empty hand. The result is the ending of the body animations'
    // names: "Idle" and "BEZ" make "IdleBEZ", "Idle" and "WITH" make "IdleWITH".
    is_item_in_arm = g.item_in_arm != "0" ? "WITH" : "BEZ";
    if (g.attacked) stop_zezid_sounds();
    g.stand_activate_activated = stand_activate_activated;
    // The barrage loop runs in every play scene: a barrage started anywhere
    // must be able to end, or the player stays locked in its attack.
    barrage_loops();
    if (has(scene, "Arena")) arena_steps(delta);
    measure_bounds();
    // Read before the anchor goes back to (19, 39) below, so a shift given to the anchor earlier
    // in the tick still reaches the published camera position, and lasts for that tick only.
    g.cam_pos_player = anchor_->global_position();
    if (walk_) walk_->set_pitch_scale(g.run_activate ? 1.2f : 1.0f);
    anchor_->set_position({19, 39});
    // Recorded after the tick's own moves. A difference from it at the start of the next tick
    // therefore comes from something that moved the player in between.
    settled_ = global_position();
}

// General keeps copies, so this has to be called again after each move that other code should see.
// The Zezid is a descendant of the player and moves along with it, which is why both are written
// together.
void GGPlayer::publish_positions() {
    g_->player_pos = global_position();
    g_->stand_pos = zezid_->global_position();
}

// Each distance is a whole Vec2, subtracted so that it is positive on the inner side. With the
// left block at x 40, the right one at 300 and the player at 100, dist_l.x is 60 and dist_r.x is
// 200; a negative value means the player is past that edge.
void GGPlayer::measure_bounds() {
    const General& g = *g_;
    const Vec2 p = g.player_pos;
    dist_l = p - g.left_block_position;
    dist_r = g.right_block_position - p;
    dist_t = p - g.top_block_position;
    dist_b = g.bottom_block_positon - p;
}

// The part of the tick that needs a fight around it. It takes the enemy and the arena's edges from
// General and not from the nodes, so it relies on those positions being kept up to date there.
void GGPlayer::arena_steps(double delta) {
    General& g = *g_;
    damage_groups();
    clamp_to_bounds();
    place_marks();
    // The clock runs with or without a barrage, so a barrage's first piece may come anywhere
    // within the interval. At 60 ticks a second, four ticks make about 0.067 and five about 0.083,
    // so a piece comes on every fifth tick.
    barrage_accumulator_ += delta;
    if (barrage_accumulator_ > 0.075) {
        // Set to 0 and not reduced by the interval, so time beyond it is dropped and a long tick
        // yields one piece, not several.
        barrage_accumulator_ = 0;
        // Pieces fly only during an animation with "_Mid" in its name, so the phases before and
        // after it throw nothing even though barrage_activate is set. The Zezid's facts choose
        // between nails and arms.
        if (g.barrage_activate && has(stand_anim_->current_animation(), "_Mid"))
            (zezid_facts(g.stand_number).barrage_nails ? kBarrageNailSpawn
                                                       : kBarrageArmSpawn)(this);
    }
    foresight_symbol(delta);
    // A training scene has "Arena" in its name as well as "Training" and so gets this far; it
    // takes no part in the quest steps.
    if (!has(scene_name(), "Training")) {
        stand_quest_check();
        hollan_check(delta);
    }
    // The same measure as measure_bounds() makes for the player, with the same signs, taken for
    // the enemy.
    const Vec2 e = g.enemy_position;
    dist_enemy_l = e - g.left_block_position;
    dist_enemy_r = g.right_block_position - e;
    dist_enemy_t = e - g.top_block_position;
    dist_enemy_b = g.bottom_block_positon - e;
    // The indexes follow the order in which ready() fills navigation_: left top, right top, left
    // bottom, right bottom. A change there must be repeated here.
    g.player_navigation_pos_lt = navigation_[0]->global_position();
    g.player_navigation_pos_rt = navigation_[1]->global_position();
    g.player_navigation_pos_lb = navigation_[2]->global_position();
    g.player_navigation_pos_rb = navigation_[3]->global_position();
    regeneration();
    // One used nail is enough: nine ones out of ten start the refill. The is_stopped() test
    // matters because this runs every tick, and starting the timer anew each time would keep it
    // from ever running out.
    if (std::count(g.nail_count.begin(), g.nail_count.end(), 1) < 10 && g.nail_timer.is_stopped())
        g.nail_timer_start();
    // Holds health to one decimal, so errors from repeated small additions do not build up: 0.1 +
    // 0.2 gives 0.30000000000000004 and is brought back to 0.3. Whole values skip the rounding.
    if (g.heart_points != std::floor(g.heart_points))
        g.heart_points = std::round(g.heart_points * 10.0) / 10.0;
}

// Starts the three-second wait and leaves the healing to time_boost_health_up(). The conditions
// count only when the wait begins; one already running is not cut short here. Without the
// is_stopped() test each tick would begin the wait again.
void GGPlayer::regeneration() {
    const General& g = *g_;
    if (!g.attacked && g.heart_points > 0 && !g.dialog_activate &&
        health_boost_timer_->is_stopped())
        health_boost_timer_->start(3.0);
}

// With hp_max at 100 and a regen_boost of 5, a health of 98 becomes 103, and the next step adds
// nothing because 103 is not below 100. During the enemy's time stop the step is lost, not put
// off.
void GGPlayer::time_boost_health_up() {
    General& g = *g_;
    // Not capped: the step may end above the maximum.
    if (g.heart_points < g.hp_max && !g.enemy_time_stop) g.heart_points += g.regen_boost;
}

// The steps of a chain that the Zezid held has made moot.
void GGPlayer::stand_quest_check() {
    General& g = *g_;
    // The lists grow along the chain: 5 removes what 4 does and 2.1 as well, 9 adds 2.2 to that. A
    // Zezid gained out of order thus still clears the earlier steps. It runs on each tick of a
    // real fight, so it is also called for quests that are already gone.
    switch (g.stand_number) {
        case 4:
            return g.delete_known_quests({2, 2.05});
        case 5:
            return g.delete_known_quests({2.1, 2, 2.05});
        case 9:
            return g.delete_known_quests({2.2, 2.1, 2, 2.05});
        case 12:
            return g.delete_known_quests({5});
        case 13:
            return g.delete_known_quests({6});
        default:
            return;
    }
}

// ---- Lookups ----------------------------------------------------------------

engine::Node* GGPlayer::scene_root() const {
    // Climbs from the player to the ancestor directly below the tree's root. For root, Town,
    // YSorting, GGPlayer the answer is Town, however deep the player sits.
    if (!tree()) return nullptr;
    const engine::Node* root = tree()->root();
    // The method is const but hands out a node callers may change, hence the cast; nothing is
    // altered here.
    engine::Node* n = const_cast<GGPlayer*>(this);
    while (n->parent() && n->parent() != root) n = n->parent();
    // The climb also ends at a node without a parent. That is a branch not attached under the
    // root, and it gives null.
    return n->parent() == root ? n : nullptr;
}

// Read several times a tick: the name itself, not a copy.
const std::string& GGPlayer::scene_name() const {
    // Static, so the returned reference stays valid when there is no scene. In the other case it
    // refers to the node's own name and must not be kept beyond that node's life.
    static const std::string kNone;
    engine::Node* s = scene_root();
    return s ? s->name() : kNone;
}

// Matches a part of the name, so training arenas count as arenas too; code that must leave them
// out has to test for "Training" as well.
bool GGPlayer::in_arena() const {
    return has(scene_name(), "Arena");
}

// Looked up at each call and not cached, so no pointer to an enemy that has since been freed is
// kept here.
Enemy* GGPlayer::enemy() const {
    return kEnemy.in(scene_root());
}

engine::AnimationPlayer* GGPlayer::fight_animations() const {
    return kFightAnimations.in(*this);
}

engine::AnimationPlayer* GGPlayer::effect_animations() const {
    return kEffectAnimations.in(*this);
}

// In a sorting area effects become siblings of the player; elsewhere, or when the player has no
// parent, they go under the scene's root. Outside a scene the result can be null, which spawn()
// checks.
engine::Node* GGPlayer::effects_parent() const {
    return g_->player_on_ysort_area && parent() ? parent() : scene_root();
}

// A null parent means the default of effects_parent(). The parent takes ownership of the new node,
// so the returned pointer is only for use and must not be deleted. Null comes back when there is
// no parent or the scene cannot be made.
engine::Node* GGPlayer::spawn(const engine::SceneId& scene, engine::Node* where,
                              const std::function<void(engine::Node&)>& configure) const {
    if (!where) where = effects_parent();
    if (!where) return nullptr;
    auto made = engine::SceneLibrary::instantiate(scene.path);
    if (!made) return nullptr;
    // Runs before add_child(), so the node enters the tree with its settings in place and its
    // ready() can read them.
    if (configure) configure(*made);
    return where->add_child(std::move(made));
}

// ---- Small shared helpers ---------------------------------------------------

bool GGPlayer::ui_gate_open(bool with_mini_game) const {
    return player_gate_open(*g_, with_mini_game);
}

bool GGPlayer::facing_left() const {
    return g_->player_direct == "left";
}

// Flips the current side and does not set a given one: a second call undoes the first. It leaves
// player_direct alone, so the caller must keep the two in step. Children turn too, since they
// inherit the scale.
void GGPlayer::mirror() {
    set_scale({-scale().x, scale().y});
}

// Goes by the exact stand_index, so a further nail user has to be added here by name. The choice
// of barrage pieces comes from zezid_facts() and is separate.
bool GGPlayer::nail_stand() const {
    const std::string& s = g_->stand_index;
    return s == "GarrowinAct1" || s == "GarrowinAct2" || s == "GarrowinAct3";
}

bool GGPlayer::nail_ready() const {
    return std::find(g_->nail_count.begin(), g_->nail_count.end(), 1) != g_->nail_count.end();
}

void GGPlayer::play_sound(engine::AnimationPlayer* player, const std::string& name) {
    if (player) player->play(name);
}

// Both the animation player and its audio player are stopped, since ending the animation alone
// need not silence a stream it has already started.
void GGPlayer::stop_zezid_sounds() {
    barrage_sound_->stop();
    barrage_audio_->stop();
    effect_sound_->stop();
    effect_audio_->stop();
}

// The switch waits for the deferred call, so code that follows in the same step still finds the
// old state. The flag is turned round on the way, because the shape stores disabled and not
// enabled.
void GGPlayer::defer_item_box(bool enabled) {
    engine::NodeRef<engine::CollisionShape> shape = item_box_shape_->ref<engine::CollisionShape>();
    tree()->call_deferred(this, [shape, enabled] {
        if (auto* s = shape.get()) s->disabled = !enabled;
    });
}

// While this timer runs physics_process() keeps player_block_all raised; its timeout then calls
// player_block_timer_end().
void GGPlayer::restart_freeze(double seconds) {
    player_block_all_timer_->start(seconds);
}

}  // namespace game
