#pragma once
// Every scene the game names, once: the name of its root (the rules test the
// current scene by it) and the file it loads from. A name that no file
// carries ("Shop", "CafeShop": rules test them, no scene is so named) has an
// empty path. The name check (tests/game/names) loads each file and compares
// its root's name.
#include <array>

#include "engine/core/SceneId.h"

namespace game::scenes {

using engine::SceneId;

// Scenes reached through a scene change.
inline constexpr SceneId kBlackScreen{"BlackScreen", "GeneralGameScenes/BlackScreen"};
inline constexpr SceneId kGeneralMenu{"GeneralMenu", "GeneralGameScenes/GeneralMenu"};
inline constexpr SceneId kTulvarMap{"TulvarMap", "GeneralGameScenes/TulvarMap"};
inline constexpr SceneId kSettingsMenu{"SettingsMenu", "GeneralGameScenes/SettingsMenu"};
inline constexpr SceneId kTrainingArena{"TrainingArena", "GeneralGameScenes/TrainingArena"};
inline constexpr SceneId kDefaultEnemyArena{"DefaultEnemyArena",
                                            "GeneralGameScenes/DefaultEnemyArena"};
inline constexpr SceneId kBullingEnemyArena{"BullingEnemyArena",
                                            "GeneralGameScenes/BullingEnemyArena"};
inline constexpr SceneId kVarkonEnemyArena{"VarkonEnemyArena",
                                           "GeneralGameScenes/VarkonEnemyArena"};
inline constexpr SceneId kWinScreen{"WinScreen", "GeneralGameScenes/WinScreen"};
inline constexpr SceneId kLoseScreen{"LoseScreen", "GeneralGameScenes/LoseScreen"};
inline constexpr SceneId kAchivmentsFull{"AchivmentsFull", "GeneralGameScenes/AchivmentsFull"};
inline constexpr SceneId kFullestThanks{"FullestThanks", "GeneralGameScenes/FullestThanks"};
inline constexpr SceneId kTutorialTema{"TutorialTema", "GeneralGameScenes/TutorialTema"};
inline constexpr SceneId kTutorialGeneral{"TutorialGeneral", "GeneralGameScenes/TutorialGeneral"};
inline constexpr SceneId kTehcicSelect{"TehcicSelect", "GeneralGameScenes/TehcicSelect"};
inline constexpr SceneId kMundrelAct0MiniGame{"MundrelAct0MiniGame",
                                              "GeneralGameScenes/MundrelAct0MiniGame"};
inline constexpr SceneId kGarrowinAct2MiniGame{"GarrowinAct2MiniGame",
                                               "GeneralGameScenes/GarrowinAct2MiniGame"};
inline constexpr SceneId kShopPanel{"ShopPanel", "Scenes/ShopPanel"};
inline constexpr SceneId kQA{"Q_A", "Scenes/Q_A"};
inline constexpr SceneId kGameSettings{"GameSettings", "Scenes/GameSettings"};
inline constexpr SceneId kAudioSettings{"AudioSettings", "Scenes/AudioSettings"};
inline constexpr SceneId kStandSlots{"StandSlots", "Scenes/StandSlots"};
inline constexpr SceneId kStandCollections{"StandCollections", "Scenes/StandCollections"};
inline constexpr SceneId kNicknamePanel{"NicknamePanel", "Scenes/NicknamePanel"};
inline constexpr SceneId kHelpFulLThanksPanel{"HelpFulLThanksPanel", "Scenes/HelpFulLThanksPanel"};

// Names the rules test that no scene carries.
inline constexpr SceneId kShop{"Shop", ""};
inline constexpr SceneId kCafeShop{"CafeShop", ""};

// The singletons, made before the first scene in this order.
inline constexpr SceneId kGeneral{"General", "Singletons/General"};
inline constexpr SceneId kTransition{"Transition", "Singletons/Transition"};
inline constexpr SceneId kGeneralMusicPlayer{"GeneralMusicPlayer", "Singletons/GeneralMusicPlayer"};
inline constexpr SceneId kBlackLinesVertical{"BlackLinesVertical", "Singletons/BlackLinesVertical"};
inline constexpr std::array kSingletons{kGeneral, kTransition, kGeneralMusicPlayer,
                                        kBlackLinesVertical};

// Parts that scripts instance into a scene.
inline constexpr SceneId kGGPlayer{"GGPlayer", "Scenes/GGPlayer"};
inline constexpr SceneId kMessage{"Message", "Scenes/Message"};
inline constexpr SceneId kMessageRight{"MessageRight", "Scenes/MessageRight"};
inline constexpr SceneId kMessageLeft{"MessageLeft", "Scenes/MessageLeft"};
inline constexpr SceneId kDamageVFX{"DamageVFX", "Scenes/DamageVFX"};
inline constexpr SceneId kAchivmentPanelMessage{"AchivmentPanelMessage",
                                                "Scenes/AchivmentPanelMessage"};
inline constexpr SceneId kStandEffectFull{"StandEffectFull", "Scenes/StandEffectFull"};
inline constexpr SceneId kBarrageSimvol{"BarrageSimvol", "Scenes/BarrageSimvol"};
inline constexpr SceneId kHollanLabel{"HollanLabel", "Scenes/HollanLabel"};
inline constexpr SceneId kRedScreenVFX{"RedScreenVFX", "Scenes/RedScreenVFX"};
inline constexpr SceneId kDashGhostEffect{"DashGhostEffect", "Scenes/DashGhostEffect"};
inline constexpr SceneId kHealthUpParticles{"HealthUpParticles", "Scenes/HealthUpParticles"};
inline constexpr SceneId kDialogWindow{"DialogWindow", "Scenes/DialogWindow"};
inline constexpr SceneId kQuestPanel{"QuestPanel", "Scenes/QuestPanel"};
inline constexpr SceneId kSettings{"Settings", "GeneralGameScenes/Settings"};
inline constexpr SceneId kFightStartPanel{"FightStartPanel", "Scenes/FightStartPanel"};
inline constexpr SceneId kRewardPanel{"RewardPanel", "Scenes/RewardPanel"};
inline constexpr SceneId kRewardPanelButton{"RewardPanelButton", "Scenes/RewardPanelButton"};
inline constexpr SceneId kSelectStand{"SelectStand", "Scenes/SelectStand"};
inline constexpr SceneId kSelectTehcnic{"SelectTehcnic", "Scenes/SelectTehcnic"};
inline constexpr SceneId kEnemyStatusPanel{"EnemyStatusPanel", "Scenes/Hud/EnemyStatusPanel"};
// What the enemies instance: their own small scenes, and the effects of the
// player's side that a hit or a detonation puts beside the enemy.
inline constexpr SceneId kTrenirovkaEnemy{"TrenirovkaEnemy", "Scenes/TrenirovkaEnemy"};
inline constexpr SceneId kTestEnemy{"TestEnemy", "Scenes/TestEnemy"};
inline constexpr SceneId kBullingEnemy{"BullingEnemy", "Scenes/BullingEnemy"};
inline constexpr SceneId kWinParticlesFull{"WinParticlesFull", "Scenes/WinParticlesFull"};
inline constexpr SceneId kEnemyFrame{"EnemyFrame", "Scenes/EnemyFrame"};
inline constexpr SceneId kFightAnimations{"FightAnimations", "Scenes/FightAnimations"};
inline constexpr SceneId kDamageTextForSpawn{"DamageTextForSpawn", "Scenes/DamageTextForSpawn"};
inline constexpr SceneId kDashGhostEffectEnemy{"DashGhostEffectEnemy",
                                               "Scenes/DashGhostEffectEnemy"};
inline constexpr SceneId kWarningAggresiveAttack{"WarningAggresiveAttack",
                                                 "Scenes/WarningAggresiveAttack"};
inline constexpr SceneId kKnife{"Knife", "Scenes/Knife"};
inline constexpr SceneId kTrainingPanel{"TrainingPanel", "Scenes/TrainingPanel"};
inline constexpr SceneId kWhiteScreenVFX{"WhiteScreenVFX", "Scenes/WhiteScreenVFX"};
inline constexpr SceneId kMundrelEffect{"MundrelEffect", "Scenes/MundrelEffect"};
inline constexpr SceneId kEnemyOverEffect{"EnemyOverEffect", "Scenes/EnemyOverEffect"};
inline constexpr SceneId kGarrowin3NailHoleBarrage{"Garrowin3NailHoleBarrage",
                                                   "Scenes/Garrowin3NailHoleBarrage"};
inline constexpr SceneId kExplosionBigDamage{"ExplosionBigDamage", "Scenes/ExplosionBigDamage"};
inline constexpr SceneId kMundrelEffectSecondAttack{"MundrelEffectSecondAttack",
                                                    "Scenes/MundrelEffectSecondAttack"};
inline constexpr SceneId kDiscActivateFullVFX{"DiscActivateFullVFX", "Scenes/DiscActivateFullVFX"};
inline constexpr SceneId kArrowActivate{"ArrowActivate", "Scenes/ArrowActivate"};
inline constexpr SceneId kSpinVFXFirst{"SpinVFXFirst", "Scenes/SpinVFXFirst"};
// The player's shots and blasts, and the effects they leave.
inline constexpr SceneId kBulletAttack{"BulletAttack", "Scenes/BulletAttack"};
inline constexpr SceneId kBubbleEndEffect{"BubbleEndEffect", "Scenes/BubbleEndEffect"};
inline constexpr SceneId kExplosionDamage{"ExplosionDamage", "Scenes/ExplosionDamage"};
inline constexpr SceneId kExplosionDamageGRV{"ExplosionDamageGRV", "Scenes/ExplosionDamageGRV"};
inline constexpr SceneId kExplosionBiggestDamage{"ExplosionBiggestDamage",
                                                 "Scenes/ExplosionBiggestDamage"};
inline constexpr SceneId kStandEffect{"StandEffect", "Scenes/StandEffect"};
inline constexpr SceneId kGarrowinNailVFX{"GarrowinNailVFX", "Scenes/GarrowinNailVFX"};
inline constexpr SceneId kLvlUpParticles{"LvlUpParticles", "Scenes/LvlUpParticles"};
inline constexpr SceneId kBlackHoleEffect{"BlackHoleEffect", "Scenes/BlackHoleEffect"};
inline constexpr SceneId kBrallochEffect{"BrallochEffect", "Scenes/BrallochEffect"};

// The four fight arenas, as the rules that apply to "an arena" list them.
inline constexpr std::array kArenas{kDefaultEnemyArena, kBullingEnemyArena, kVarkonEnemyArena,
                                    kTrainingArena};

// The scenes the player plays in: each has the player, the play scene's
// animation players and the HUD canvas GUI.
inline constexpr std::array kPlayScenes{kTulvarMap, kDefaultEnemyArena, kBullingEnemyArena,
                                        kVarkonEnemyArena, kTrainingArena};

// Every name above, for the check.
inline constexpr std::array kAll{kBlackScreen,
                                 kGeneralMenu,
                                 kTulvarMap,
                                 kSettingsMenu,
                                 kTrainingArena,
                                 kDefaultEnemyArena,
                                 kBullingEnemyArena,
                                 kVarkonEnemyArena,
                                 kWinScreen,
                                 kLoseScreen,
                                 kAchivmentsFull,
                                 kFullestThanks,
                                 kTutorialTema,
                                 kTutorialGeneral,
                                 kTehcicSelect,
                                 kMundrelAct0MiniGame,
                                 kGarrowinAct2MiniGame,
                                 kShopPanel,
                                 kQA,
                                 kGameSettings,
                                 kAudioSettings,
                                 kStandSlots,
                                 kStandCollections,
                                 kNicknamePanel,
                                 kHelpFulLThanksPanel,
                                 kShop,
                                 kCafeShop,
                                 kGeneral,
                                 kTransition,
                                 kGeneralMusicPlayer,
                                 kBlackLinesVertical,
                                 kGGPlayer,
                                 kMessage,
                                 kMessageRight,
                                 kMessageLeft,
                                 kDamageVFX,
                                 kAchivmentPanelMessage,
                                 kStandEffectFull,
                                 kBarrageSimvol,
                                 kHollanLabel,
                                 kRedScreenVFX,
                                 kDashGhostEffect,
                                 kHealthUpParticles,
                                 kDialogWindow,
                                 kQuestPanel,
                                 kSettings,
                                 kFightStartPanel,
                                 kRewardPanel,
                                 kRewardPanelButton,
                                 kSelectStand,
                                 kSelectTehcnic,
                                 kEnemyStatusPanel,
                                 kTrenirovkaEnemy,
                                 kTestEnemy,
                                 kBullingEnemy,
                                 kWinParticlesFull,
                                 kEnemyFrame,
                                 kFightAnimations,
                                 kDamageTextForSpawn,
                                 kDashGhostEffectEnemy,
                                 kWarningAggresiveAttack,
                                 kKnife,
                                 kTrainingPanel,
                                 kWhiteScreenVFX,
                                 kMundrelEffect,
                                 kEnemyOverEffect,
                                 kGarrowin3NailHoleBarrage,
                                 kExplosionBigDamage,
                                 kMundrelEffectSecondAttack,
                                 kDiscActivateFullVFX,
                                 kArrowActivate,
                                 kSpinVFXFirst,
                                 kBulletAttack,
                                 kBubbleEndEffect,
                                 kExplosionDamage,
                                 kExplosionDamageGRV,
                                 kExplosionBiggestDamage,
                                 kStandEffect,
                                 kGarrowinNailVFX,
                                 kLvlUpParticles,
                                 kBlackHoleEffect,
                                 kBrallochEffect};

}  // namespace game::scenes
