/*
 * Gives the boss fight's scene paths one spelling, as compile-time constants that any file can
 * include.
 */
#pragma once
// The scenes the night boss instances.
#include <string_view>

namespace game::boss_scene {

inline constexpr std::string_view kBarrageArmEnemy = "Scenes/BarrageArmEnemy";
inline constexpr std::string_view kWarningTCAttack = "Scenes/WarningTCAttack";
inline constexpr std::string_view kBrallochShadow = "Scenes/BrallochShadow";
// This path lies under GeneralGameScenes, not under Scenes like the others here.
inline constexpr std::string_view kBrallochVarkon = "GeneralGameScenes/BrallochVarkon";
inline constexpr std::string_view kExplosion = "Scenes/Explosion";
inline constexpr std::string_view kVarkonDeathAnimationPanel = "Scenes/VarkonDeathAnimationPanel";

}  // namespace game::boss_scene
