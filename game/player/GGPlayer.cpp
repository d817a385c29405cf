// The player's start-up, its frame and fixed-rate loops, and the lookups the
// other parts of the script share.
#include "game/player/GGPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/Enemy.h"
#include "game/player/UiGate.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"

namespace game {

using engine::Vec2;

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
    cls.method("health_up", &GGPlayer::health_up);
    cls.method("thanks_panel_activate", &GGPlayer::thanks_panel_activate);
    cls.method("on_item_activate", &GGPlayer::on_item_activate);
    cls.method("arrow_activated", &GGPlayer::arrow_activated);
    cls.method("nail_plus", &GGPlayer::nail_plus);
    cls.method("hollan_dialog", &GGPlayer::hollan_dialog);
    cls.method("false_lesson_timer_end", &GGPlayer::false_lesson_timer_end);
    cls.method("time_boost_health_up", &GGPlayer::time_boost_health_up);
}

namespace {

struct ChildSpec {
    const char* path;
    const char* type;
};

// Every child the script drives; the scene validator reports a missing one.
constexpr ChildSpec kChildren[] = {
    {"YSort", "Node2D"},
    {"YSort/Texture", "Sprite"},
    {"YSort/Animations", "AnimationPlayer"},
    {"YSort/Texture/AttackArea", "Area"},
    {"YSort/Texture/AttackArea/AttackBoxHit", "CollisionShape"},
    {"YSort/Zezid", "Node2D"},
    {"YSort/Zezid/Stand_Texture", "Sprite"},
    {"YSort/Zezid/StandAnimation", "AnimationPlayer"},
    {"YSort/Zezid/StandArea", "Area"},
    {"YSort/Zezid/StandArea/AreaStandHitBox", "CollisionShape"},
    {"YSort/Camera", "Camera"},
    {"YSort/ItemInArm", "Node2D"},
    {"YSort/Hollan", "Node2D"},
    {"YSort/Hollan/Animations", "AnimationPlayer"},
    {"ItemBox", "Area"},
    {"ItemBox/Shape", "CollisionShape"},
    {"YSortSensor", "Area"},
    {"CollisionCheck", "Node2D"},
    {"HitBox", "Node2D"},
    {"GarrowinBulletCreate", "Node2D"},
    {"WarningPosition", "Node2D"},
    {"EnemyNavigationLT", "Node2D"},
    {"EnemyNavigationRT", "Node2D"},
    {"EnemyNavigationLB", "Node2D"},
    {"EnemyNavigationRB", "Node2D"},
    {"CoinMetka", "Sprite"},
    {"TreePembSpawn", "Node2D"},
    {"Metka", "Sprite"},
    {"HollanText", "Node2D"},
    {"GhostDashEffect", "Timer"},
    {"BARRAGE_STANDS", "AnimationPlayer"},
    {"BARRAGE_STANDS/BarrageStans", "AudioStreamPlayer"},
    {"AUDIO_EFFECT_STANDS", "AnimationPlayer"},
    {"AUDIO_EFFECT_STANDS/AudioEffectStands", "AudioStreamPlayer"},
    {"ATTACK_SOUND", "AnimationPlayer"},
    {"DASH_SOUND_EFFECT", "AnimationPlayer"},
    {"STANDSUMMON", "AnimationPlayer"},
    {"STRENGTH_ATTACK_SOUND", "AnimationPlayer"},
    {"DAMAGE", "AnimationPlayer"},
    {"Walk", "AudioStreamPlayer"},
};

engine::Timer* own_timer(engine::Node& owner, const char* name, double seconds) {
    auto* t = owner.make_child<engine::Timer>(seconds, true);
    t->set_name(name);
    return t;
}

}  // namespace

GGPlayer::GGPlayer() {
    dash_kuldown_ = own_timer(*this, "dash_kuldown", 3.0);
    health_boost_timer_ = own_timer(*this, "health_boost_timer", 3.0);
    player_block_all_timer_ = own_timer(*this, "player_block_all_timer", 1.0);
    health_boost_timer_->timeout.connect(this, [this] { time_boost_health_up(); });
    player_block_all_timer_->timeout.connect(this, [this] { player_block_timer_end(); });
}

bool GGPlayer::children_complete() const {
    for (const ChildSpec& c : kChildren) {
        const engine::Node* n = get_node(c.path);
        if (!n || !n->is_class(c.type)) return false;
    }
    return true;
}

void GGPlayer::validate(std::vector<std::string>& errors) const {
    for (const ChildSpec& c : kChildren) {
        const engine::Node* n = get_node(c.path);
        if (!n || !n->is_class(c.type))
            errors.push_back("GGPlayer needs a " + std::string(c.type) + " at '" + c.path + "'");
    }
    if (!children_complete()) return;
    // The names the script plays without composing them.
    require_animations(
        *this, "YSort/Animations",
        {"IdleBEZ", "IdleWITH", "MoveBEZ", "MoveWITH", "Attack", "AttackBig", "AttackBigSpin",
         "Block", "BlockHit", "Hit", "RageMod", "GarrowinAct1Nail", "GarrowinAct3HoleAttack"},
        errors);
    require_animations(*this, "YSort/Zezid/StandAnimation",
                       {"LeftIdle", "ShowLeft", "HidenLeft", "RightIdle", "ShowRight", "HidenRight",
                        "HorizontalIdle", "HorizontalMove", "ShowHorizontal", "HidenHorizontal",
                        "DunmerrowStandSecondDopAttack_Back", "CorvessaStandMiniDopAttack_BackV2"},
                       errors);
    require_animations(*this, "YSort/Hollan/Animations", {"Show", "Idle", "Hide"}, errors);
    require_animations(*this, "ATTACK_SOUND", {"EPMTYPUNCH"}, errors);
    require_animations(*this, "DASH_SOUND_EFFECT", {"DefaultDash", "TC_Dash", "TE_Dash"}, errors);
    require_animations(*this, "DAMAGE", {"DefaultDamage"}, errors);
}

void GGPlayer::enter_tree() {
    if (tree()) g_ = General::find(*tree());
}

void GGPlayer::ready() {
    ysort_ = get_node_as<engine::Node2D>("YSort");
    body_ = get_node_as<engine::Sprite>("YSort/Texture");
    body_anim_ = get_node_as<engine::AnimationPlayer>("YSort/Animations");
    attack_area_ = get_node_as<engine::Area>("YSort/Texture/AttackArea");
    attack_shape_ = get_node_as<engine::CollisionShape>("YSort/Texture/AttackArea/AttackBoxHit");
    zezid_ = get_node_as<engine::Node2D>("YSort/Zezid");
    stand_sprite_ = get_node_as<engine::Sprite>("YSort/Zezid/Stand_Texture");
    stand_anim_ = get_node_as<engine::AnimationPlayer>("YSort/Zezid/StandAnimation");
    stand_area_ = get_node_as<engine::Area>("YSort/Zezid/StandArea");
    stand_shape_ = get_node_as<engine::CollisionShape>("YSort/Zezid/StandArea/AreaStandHitBox");
    anchor_ = get_node_as<engine::Camera>("YSort/Camera");
    item_holder_ = get_node_as<engine::Node2D>("YSort/ItemInArm");
    hollan_ = get_node_as<engine::Node2D>("YSort/Hollan");
    hollan_anim_ = get_node_as<engine::AnimationPlayer>("YSort/Hollan/Animations");
    item_box_ = get_node_as<engine::Area>("ItemBox");
    item_box_shape_ = get_node_as<engine::CollisionShape>("ItemBox/Shape");
    ysort_sensor_ = get_node_as<engine::Area>("YSortSensor");
    collision_check_ = get_node_as<engine::Node2D>("CollisionCheck");
    hit_box_ = get_node_as<engine::Node2D>("HitBox");
    bullet_create_ = get_node_as<engine::Node2D>("GarrowinBulletCreate");
    warning_position_ = get_node_as<engine::Node2D>("WarningPosition");
    navigation_ = {get_node_as<engine::Node2D>("EnemyNavigationLT"),
                   get_node_as<engine::Node2D>("EnemyNavigationRT"),
                   get_node_as<engine::Node2D>("EnemyNavigationLB"),
                   get_node_as<engine::Node2D>("EnemyNavigationRB")};
    coin_mark_ = get_node_as<engine::Sprite>("CoinMetka");
    tree_spawn_ = get_node_as<engine::Node2D>("TreePembSpawn");
    tree_mark_ = get_node_as<engine::Sprite>("Metka");
    hollan_text_ = get_node_as<engine::Node2D>("HollanText");
    ghost_timer_ = get_node_as<engine::Timer>("GhostDashEffect");
    barrage_sound_ = get_node_as<engine::AnimationPlayer>("BARRAGE_STANDS");
    barrage_audio_ = get_node_as<engine::AudioStreamPlayer>("BARRAGE_STANDS/BarrageStans");
    effect_sound_ = get_node_as<engine::AnimationPlayer>("AUDIO_EFFECT_STANDS");
    effect_audio_ = get_node_as<engine::AudioStreamPlayer>("AUDIO_EFFECT_STANDS/AudioEffectStands");
    attack_sound_ = get_node_as<engine::AnimationPlayer>("ATTACK_SOUND");
    dash_sound_ = get_node_as<engine::AnimationPlayer>("DASH_SOUND_EFFECT");
    summon_sound_ = get_node_as<engine::AnimationPlayer>("STANDSUMMON");
    strength_sound_ = get_node_as<engine::AnimationPlayer>("STRENGTH_ATTACK_SOUND");
    damage_sound_ = get_node_as<engine::AnimationPlayer>("DAMAGE");
    walk_ = get_node_as<engine::AudioStreamPlayer>("Walk");

    if (!children_complete() || !g_) {
        // A broken player scene stands still rather than reading null children.
        physics_processing = processing = false;
        return;
    }

    on_animation_end(*stand_anim_, *this,
                     [this](const std::string& name) { on_stand_animation_finished(name); });
    ghost_timer_->timeout.connect(this, [this] { on_ghost_timeout(); });
    item_box_->area_entered.connect(
        this, [this](const engine::VariantList& a) { on_item_box_entered(a[0].as_node()); });
    item_box_->area_exited.connect(
        this, [this](const engine::VariantList& a) { on_item_box_exited(a[0].as_node()); });
    ysort_sensor_->area_entered.connect(this, [this](const engine::VariantList& a) {
        if (engine::Node* n = a[0].as_node(); n && n->is_in_group("YSortGroup"))
            g_->player_on_ysort_area = true;
    });
    ysort_sensor_->area_exited.connect(this, [this](const engine::VariantList& a) {
        if (engine::Node* n = a[0].as_node(); n && n->is_in_group("YSortGroup"))
            g_->player_on_ysort_area = false;
    });
    // One punch or one Zezid blow lands once; the attack animations arm the shapes again.
    attack_area_->area_entered.connect(this, [this](const engine::VariantList& a) {
        if (engine::Node* n = a[0].as_node(); n && n->is_in_group("Enemy")) {
            engine::NodeRef<engine::CollisionShape> shape =
                attack_shape_->ref<engine::CollisionShape>();
            tree()->call_deferred(this, [shape] {
                if (auto* s = shape.get()) s->disabled = true;
            });
        }
    });
    stand_area_->area_entered.connect(this, [this](const engine::VariantList& a) {
        if (engine::Node* n = a[0].as_node(); n && n->is_in_group("Enemy")) {
            engine::NodeRef<engine::CollisionShape> shape =
                stand_shape_->ref<engine::CollisionShape>();
            tree()->call_deferred(this, [shape] {
                if (auto* s = shape.get()) s->disabled = true;
            });
        }
    });
    if (engine::AnimationPlayer* fa = fight_animations()) {
        fa->animation_started.connect(this, [this](const engine::VariantList& a) {
            on_fight_animation_started(a.empty() ? std::string() : a[0].as_string());
        });
        on_animation_end(*fa, *this,
                         [this](const std::string& name) { on_fight_animation_finished(name); });
    }
    start_up();
}

void GGPlayer::start_up() {
    General& g = *g_;
    const std::string scene = scene_name();
    // The saves below must know the scene they run in (none in the training
    // arena), and General only notices the change on its next frame.
    if (g.enabled_to_check_current_scene) g.current_scene_name = scene;
    g.check_variables_null();
    g.stand_index_check();
    anchor_->set_current(false);
    g.nail_count.assign(10, 1);
    defer_item_box(true);
    g.default_attack_count = 0;
    g.stand_activated = false;
    if (g.player_direct == "right") mirror();
    random_.seed(uint64_t(engine::Random::global().randi_range(0, INT32_MAX)));
    g.damage_for_player_counts = 0;
    g.damage_for_enemy_counts = 0;
    g.popadania = 0;
    g.count_attacks = 0;
    // A block break never outlives a scene.
    g.renew_timer(g.block_glush, "block_glush");
    publish_positions();
    if (!g.is_saves_load && scene != "TrainingArena") g.load_save();
    if (g.check_array(3) != -1) g.delete_item(4);
    if (g.check_array(8) != -1) g.delete_item(9);
    if (scene == kTownMap && g.player_pos_save != Vec2{}) {
        set_global_position(g.player_pos_save);
        publish_positions();
    }
}

void GGPlayer::process(double delta) {
    General& g = *g_;
    if (scene_name() == kTownMap)
        g.fight_timer = 0;
    else
        g.fight_timer += delta;
}

void GGPlayer::physics_process(double delta) {
    General& g = *g_;
    const std::string& body_now = body_anim_->current_animation();
    if (time_stop_frozen_)
        body_anim_->speed_scale = 0;
    else
        body_anim_->speed_scale = has(body_now, "Move") ? g.run_scale : 1.0;
    g.player_current_frame = body_->frame + 1;
    const bool enemy_near = (global_position() - g.enemy_position).length() < 80.0f;
    bullet_create_->position = enemy_near ? Vec2{0, -64} : Vec2{-48, -64};
    if (!g.combo_enemy_timer.is_stopped() || !player_block_all_timer_->is_stopped())
        g.player_block_all = true;
    if (g.bubble_go_ostravel_start_activate && !g.attacked && !g.enemy_cutscene_activate)
        body_anim_->play("GarrowinAct1Nail");
    const bool locked = g.player_attack_activate || g.barrage_activate || g.player_block_all ||
                        g.dialog_activate || g.is_invent_show || g.quest_panel_activate ||
                        g.mini_game_activate || g.catscene_activated;
    // A locked player never walks on the spot.
    if (has(body_anim_->current_animation(), "Move") && locked && !g.attacked)
        body_anim_->play(g.bubble_go_ostravel_start_activate ? "GarrowinAct1Nail" : "IdleBEZ");
    g.player_pos_start_erase = g.player_pos;
    g.player_warning_position = warning_position_->position;
    g.player_scale = scale.x;
    if (!g.attacked) movement(delta);
    stand_animation();
    move_stand_anim();
    publish_positions();
    const std::string scene = scene_name();
    if (!has(scene, "Arena") && !has(scene, "WinScreen")) {
        g.hp_max = g.truly_hp_max;
        g.heart_points = g.hp_max;
    }
    g.pizza_8_yes = g.check_array_counts(6, 8) != -1;
    is_item_in_arm = g.item_in_arm != "0" ? "WITH" : "BEZ";
    if (g.attacked) stop_zezid_sounds();
    g.stand_activate_activated = stand_activate_activated;
    // The barrage loop runs in every play scene: a barrage started anywhere
    // must be able to end, or the player stays locked in its attack.
    barrage_loops();
    if (has(scene, "Arena")) arena_steps(delta);
    measure_bounds();
    g.cam_pos_player = anchor_->global_position();
    if (walk_) walk_->set_pitch_scale(g.run_activate ? 1.2f : 1.0f);
    anchor_->position = {19, 39};
}

void GGPlayer::publish_positions() {
    g_->player_pos = global_position();
    g_->stand_pos = zezid_->global_position();
}

void GGPlayer::measure_bounds() {
    const General& g = *g_;
    const Vec2 p = g.player_pos;
    dist_l = p - g.left_block_position;
    dist_r = g.right_block_position - p;
    dist_t = p - g.top_block_position;
    dist_b = g.bottom_block_positon - p;
}

void GGPlayer::arena_steps(double delta) {
    General& g = *g_;
    damage_groups();
    clamp_to_bounds();
    place_marks();
    barrage_accumulator_ += delta;
    if (barrage_accumulator_ > 0.075) {
        barrage_accumulator_ = 0;
        if (g.barrage_activate && has(stand_anim_->current_animation(), "_Mid"))
            engine::call(this, g.stand_number == 6 ? "barrage_nail_spawn" : "barrage_arm_spawn");
    }
    foresight_symbol(delta);
    if (!has(scene_name(), "Training")) {
        stand_quest_check();
        hollan_check(delta);
    }
    const Vec2 e = g.enemy_position;
    dist_enemy_l = e - g.left_block_position;
    dist_enemy_r = g.right_block_position - e;
    dist_enemy_t = e - g.top_block_position;
    dist_enemy_b = g.bottom_block_positon - e;
    g.player_navigation_pos_lt = navigation_[0]->global_position();
    g.player_navigation_pos_rt = navigation_[1]->global_position();
    g.player_navigation_pos_lb = navigation_[2]->global_position();
    g.player_navigation_pos_rb = navigation_[3]->global_position();
    regeneration();
    if (std::count(g.nail_count.begin(), g.nail_count.end(), 1) < 10 && g.nail_timer.is_stopped())
        g.nail_timer_start();
    if (g.heart_points != std::floor(g.heart_points))
        g.heart_points = std::round(g.heart_points * 10.0) / 10.0;
}

void GGPlayer::regeneration() {
    const General& g = *g_;
    if (!g.attacked && g.heart_points > 0 && !g.dialog_activate &&
        health_boost_timer_->is_stopped())
        health_boost_timer_->start(3.0);
}

void GGPlayer::time_boost_health_up() {
    General& g = *g_;
    // Not capped: the step may end above the maximum.
    if (g.heart_points < g.hp_max && !g.enemy_time_stop) g.heart_points += g.regen_boost;
}

// The steps of a chain that the Zezid held has made moot.
void GGPlayer::stand_quest_check() {
    General& g = *g_;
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
    if (!tree()) return nullptr;
    const engine::Node* root = tree()->root();
    engine::Node* n = const_cast<GGPlayer*>(this);
    while (n->parent() && n->parent() != root) n = n->parent();
    return n->parent() == root ? n : nullptr;
}

std::string GGPlayer::scene_name() const {
    engine::Node* s = scene_root();
    return s ? s->name() : std::string();
}

bool GGPlayer::in_arena() const {
    return has(scene_name(), "Arena");
}

Enemy* GGPlayer::enemy() const {
    engine::Node* s = scene_root();
    return s ? s->get_node_as<Enemy>("YSorting/Enemy") : nullptr;
}

engine::AnimationPlayer* GGPlayer::fight_animations() const {
    return parent() ? parent()->get_node_as<engine::AnimationPlayer>("PlayerFightAnimations")
                    : nullptr;
}

engine::AnimationPlayer* GGPlayer::effect_animations() const {
    return parent() ? parent()->get_node_as<engine::AnimationPlayer>("GeneralEffectAnimaion")
                    : nullptr;
}

engine::Node* GGPlayer::gui_button(std::string_view name) const {
    engine::Node* s = scene_root();
    return s ? s->get_node("GUI/Right_Less/" + std::string(name)) : nullptr;
}

engine::Node* GGPlayer::effects_parent() const {
    return g_->player_on_ysort_area && parent() ? parent() : scene_root();
}

engine::Node* GGPlayer::spawn(const std::string& scene, engine::Node* where,
                              const std::function<void(engine::Node&)>& configure) const {
    if (!where) where = effects_parent();
    if (!where) return nullptr;
    auto made = engine::SceneLibrary::instantiate(scene);
    if (!made) return nullptr;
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

void GGPlayer::mirror() {
    scale.x = -scale.x;
}

bool GGPlayer::stand_is(std::initializer_list<int64_t> numbers) const {
    return std::find(numbers.begin(), numbers.end(), g_->stand_number) != numbers.end();
}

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

void GGPlayer::stop_zezid_sounds() {
    barrage_sound_->stop();
    barrage_audio_->stop();
    effect_sound_->stop();
    effect_audio_->stop();
}

void GGPlayer::defer_item_box(bool enabled) {
    engine::NodeRef<engine::CollisionShape> shape = item_box_shape_->ref<engine::CollisionShape>();
    tree()->call_deferred(this, [shape, enabled] {
        if (auto* s = shape.get()) s->disabled = !enabled;
    });
}

void GGPlayer::restart_freeze(double seconds) {
    player_block_all_timer_->start(seconds);
}

}  // namespace game
