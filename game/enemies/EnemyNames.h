#pragma once
// The texts the enemy core spells: the dash kinds callers ask for, the keyed
// moves of the arena's FightAnimations, the status codes and the small scenes
// it instances.
#include <cstdint>
#include <string_view>

#include "game/state/SceneNames.h"

namespace game {

// The kinds `dash` takes.
namespace dash_kind {
inline constexpr std::string_view kAttackDash = "AttackDash";
inline constexpr std::string_view kBackDash = "BackDash";
inline constexpr std::string_view kUpDash = "UpDash";
inline constexpr std::string_view kAggresiveDash = "AggresiveDash";
inline constexpr std::string_view kJumpTreeDash = "JumpTreeDash";
inline constexpr std::string_view kGarpun = "Garpun";
inline constexpr std::string_view kMundrelUpDash = "MundrelUpDash";
}  // namespace dash_kind

// The keyed moves on YSorting/FightAnimations, and the player's knockback
// on YSorting/PlayerFightAnimations.
namespace move_name {
inline constexpr const char* kDashEnemy = "DashEnemy";
inline constexpr const char* kAggresiveDashEnemy = "AggresiveDashEnemy";
inline constexpr const char* kBigDashEnemy = "BigDashEnemy";
inline constexpr const char* kBigDashEnemyBack = "BigDashEnemyBack";
inline constexpr const char* kBigDashEnemyVert = "BigDashEnemyVert";
inline constexpr const char* kJumpEnemy = "JumpEnemy";
inline constexpr const char* kBigJumpEnemy = "BigJumpEnemy";
inline constexpr const char* kDamageDefault = "DamageDefault";
inline constexpr const char* kChopDamage = "ChopDamage";
inline constexpr const char* kPlayerDamage = "PlayerDamage";
}  // namespace move_name

// The codes of enemy_current_status.
inline constexpr int64_t kStatusBubble = 0;
inline constexpr int64_t kStatusBlackHole = 2;
inline constexpr int64_t kStatusBomb = 3;
inline constexpr int64_t kStatusSeal = 4;
inline constexpr int64_t kStatusFire = 5;
inline constexpr int64_t kStatusCold = 6;

// The scenes the core instances.
namespace effect_scene {
inline constexpr std::string_view kDamageTextForSpawn = scenes::kDamageTextForSpawn.path;
inline constexpr std::string_view kDashGhostEffectEnemy = scenes::kDashGhostEffectEnemy.path;
inline constexpr std::string_view kWarningAggresiveAttack = scenes::kWarningAggresiveAttack.path;
inline constexpr std::string_view kKnife = scenes::kKnife.path;
inline constexpr std::string_view kWhiteScreenVFX = scenes::kWhiteScreenVFX.path;
inline constexpr std::string_view kExplosionBigDamage = scenes::kExplosionBigDamage.path;
inline constexpr std::string_view kMundrelEffectSecondAttack =
    scenes::kMundrelEffectSecondAttack.path;
inline constexpr std::string_view kBarrageSimvol = scenes::kBarrageSimvol.path;
inline constexpr std::string_view kDiscActivateFullVFX = scenes::kDiscActivateFullVFX.path;
}  // namespace effect_scene

}  // namespace game
