/*
 * Gives every scene one compile-time id, so that loading a scene, looking up a singleton and
 * testing the current scene can all draw on the same text. The ids come first, grouped by how a
 * scene gets into the tree; the arrays below copy them into the sets that rules and the check
 * walk. A misspelt constant fails to compile, but a misspelt string does not, which is what the
 * check is for. kAll is filled by hand, so an id declared but not added there compiles and goes
 * unchecked.
 */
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
inline constexpr SceneId kBlackScreen{"GeneralGameScenes/BlackScreen"};
// Being constexpr, the ids have their values before any code runs, so a file-scope object
// elsewhere may use them in its own initialiser whatever order the files are initialised in.
inline constexpr SceneId kGeneralMenu{"GeneralGameScenes/GeneralMenu"};
// The town map is in kPlayScenes but not in kArenas, so a rule for arenas does not touch it. If
// this text stopped matching its file, Transition would still fade out, fail to load, keep the old
// scene, reset the shared state and fade in again, so the mistake shows as a change that leads
// nowhere.
inline constexpr SceneId kTulvarMap{"GeneralGameScenes/TulvarMap"};
inline constexpr SceneId kSettingsMenu{"GeneralGameScenes/SettingsMenu"};
// Counts as an arena and as a play scene although fight_offer_record has no offer for it. The
// three names that function knows, DefaultEnemy, BullingEnemy and VarkonEnemy, are those of the
// next three ids without the ending Arena.
inline constexpr SceneId kTrainingArena{"GeneralGameScenes/TrainingArena"};
inline constexpr SceneId kDefaultEnemyArena{"GeneralGameScenes/DefaultEnemyArena"};
inline constexpr SceneId kBullingEnemyArena{"GeneralGameScenes/BullingEnemyArena"};
inline constexpr SceneId kVarkonEnemyArena{"GeneralGameScenes/VarkonEnemyArena"};
// This screen reads the fight's record from General's enemy_collision_stats after the scene
// change. TransitionResetSet leaves that member alone for this to work; adding it to the reset
// would empty the record before the screen is done with it.
inline constexpr SceneId kWinScreen{"GeneralGameScenes/WinScreen"};
inline constexpr SceneId kLoseScreen{"GeneralGameScenes/LoseScreen"};
inline constexpr SceneId kAchivmentsFull{"GeneralGameScenes/AchivmentsFull"};
inline constexpr SceneId kFullestThanks{"GeneralGameScenes/FullestThanks"};
inline constexpr SceneId kTutorialTema{"GeneralGameScenes/TutorialTema"};
inline constexpr SceneId kTutorialGeneral{"GeneralGameScenes/TutorialGeneral"};
// A different scene from kSelectTehcnic, which is a part instanced into another scene. The two
// spellings belong to two files, so neither can be brought into line with the other here alone.
inline constexpr SceneId kTehcicSelect{"GeneralGameScenes/TehcicSelect"};
inline constexpr SceneId kMundrelAct0MiniGame{"GeneralGameScenes/MundrelAct0MiniGame"};
// Neither mini-game is in kPlayScenes, so rules that walk that list pass them over.
// TransitionResetSet clears mini_game_activate half a second after the scene is changed, so a true
// set during a scene's own start-up does not last; it has to be set after the reset.
inline constexpr SceneId kGarrowinAct2MiniGame{"GeneralGameScenes/GarrowinAct2MiniGame"};
// From here on the targets of a scene change lie in the Scenes folder, which they share with the
// instanced parts further down.
inline constexpr SceneId kShopPanel{"Scenes/ShopPanel"};
// The constant drops the underscore, but the text keeps it: a rule that compares against a
// typed-out "QA" would not match this scene.
inline constexpr SceneId kQA{"Scenes/Q_A"};
inline constexpr SceneId kGameSettings{"Scenes/GameSettings"};
inline constexpr SceneId kAudioSettings{"Scenes/AudioSettings"};
inline constexpr SceneId kStandSlots{"Scenes/StandSlots"};
inline constexpr SceneId kStandCollections{"Scenes/StandCollections"};
inline constexpr SceneId kNicknamePanel{"Scenes/NicknamePanel"};
// The capital L inside the word is part of the file's name. On a case-sensitive file system,
// tidying it here without renaming the file would make the load fail.
inline constexpr SceneId kHelpFulLThanksPanel{"Scenes/HelpFulLThanksPanel"};

// Names the rules test that no scene carries.
inline constexpr SceneId kShop{"Shop", ""};
// The form with two strings gives the name and the path separately. An id like this one is only
// good for comparing names; asking for a change to it would run both fades and the state reset
// around a load that cannot succeed.
inline constexpr SceneId kCafeShop{"CafeShop", ""};

// The singletons, made before the first scene in this order.
inline constexpr SceneId kGeneral{"Singletons/General"};
// Both the free function change_scene and Transition::find look the singleton up by this id's
// name, so they move together if it is renamed. They differ in what they accept: the first calls
// whatever node is there, the second gives null unless that node is a Transition.
inline constexpr SceneId kTransition{"Singletons/Transition"};
inline constexpr SceneId kGeneralMusicPlayer{"Singletons/GeneralMusicPlayer"};
// Each accepted scene change calls end_lines() on this singleton once, right after the state
// reset. When it is not found that step is skipped and the change goes on.
inline constexpr SceneId kBlackLinesVertical{"Singletons/BlackLinesVertical"};
// The order of the entries carries meaning: General comes first, so it already exists when the
// other three are made. The array's length follows from the list, so a new singleton needs no
// count changed, only the right place.
inline constexpr std::array kSingletons{kGeneral, kTransition, kGeneralMusicPlayer,
                                        kBlackLinesVertical};

// Parts that scripts instance into a scene.
inline constexpr SceneId kGGPlayer{"Scenes/GGPlayer"};
inline constexpr SceneId kMessage{"Scenes/Message"};
inline constexpr SceneId kMessageRight{"Scenes/MessageRight"};
inline constexpr SceneId kMessageLeft{"Scenes/MessageLeft"};
inline constexpr SceneId kDamageVFX{"Scenes/DamageVFX"};
inline constexpr SceneId kAchivmentPanelMessage{"Scenes/AchivmentPanelMessage"};
inline constexpr SceneId kStandEffectFull{"Scenes/StandEffectFull"};
inline constexpr SceneId kBarrageSimvol{"Scenes/BarrageSimvol"};
inline constexpr SceneId kHollanLabel{"Scenes/HollanLabel"};
inline constexpr SceneId kRedScreenVFX{"Scenes/RedScreenVFX"};
inline constexpr SceneId kDashGhostEffect{"Scenes/DashGhostEffect"};
inline constexpr SceneId kHealthUpParticles{"Scenes/HealthUpParticles"};
inline constexpr SceneId kDunmerrowEffectTimeErase{"Scenes/DunmerrowEffectTimeErase"};
inline constexpr SceneId kSorvaneDunmerrowVFX{"Scenes/SorvaneDunmerrowVFX"};
// Whether a dialog is open is kept in General's dialog_activate, which outlives the scene. That is
// why the flag is reset at every scene change and not left to go with the window.
inline constexpr SceneId kDialogWindow{"Scenes/DialogWindow"};
inline constexpr SceneId kQuestPanel{"Scenes/QuestPanel"};
// A part, although its folder is the one most scene-change targets load from. The folder therefore
// does not tell how an id is used, and kSettingsMenu, a target of its own, is not interchangeable
// with it.
inline constexpr SceneId kSettings{"GeneralGameScenes/Settings"};
inline constexpr SceneId kFightStartPanel{"Scenes/FightStartPanel"};
inline constexpr SceneId kRewardPanel{"Scenes/RewardPanel"};
inline constexpr SceneId kRewardPanelButton{"Scenes/RewardPanelButton"};
inline constexpr SceneId kSelectStand{"Scenes/SelectStand"};
inline constexpr SceneId kSelectTehcnic{"Scenes/SelectTehcnic"};
// The one id with a second folder in its path. Code that takes the last part of a path must cut at
// the last slash: cutting at the first would give "Hud/EnemyStatusPanel" here.
inline constexpr SceneId kEnemyStatusPanel{"Scenes/Hud/EnemyStatusPanel"};
// What the enemies instance: their own small scenes, and the effects of the
// player's side that a hit or a detonation puts beside the enemy.
inline constexpr SceneId kTrenirovkaEnemy{"Scenes/TrenirovkaEnemy"};
inline constexpr SceneId kTestEnemy{"Scenes/TestEnemy"};
inline constexpr SceneId kBullingEnemy{"Scenes/BullingEnemy"};
inline constexpr SceneId kWinParticlesFull{"Scenes/WinParticlesFull"};
inline constexpr SceneId kEnemyFrame{"Scenes/EnemyFrame"};
inline constexpr SceneId kFightAnimations{"Scenes/FightAnimations"};
inline constexpr SceneId kDamageTextForSpawn{"Scenes/DamageTextForSpawn"};
// The enemy's ghost has a file of its own, so a change made to the scene of kDashGhostEffect does
// not reach it.
inline constexpr SceneId kDashGhostEffectEnemy{"Scenes/DashGhostEffectEnemy"};
inline constexpr SceneId kWarningAggresiveAttack{"Scenes/WarningAggresiveAttack"};
inline constexpr SceneId kKnife{"Scenes/Knife"};
inline constexpr SceneId kTrainingPanel{"Scenes/TrainingPanel"};
inline constexpr SceneId kWhiteScreenVFX{"Scenes/WhiteScreenVFX"};
inline constexpr SceneId kMundrelEffect{"Scenes/MundrelEffect"};
inline constexpr SceneId kEnemyOverEffect{"Scenes/EnemyOverEffect"};
inline constexpr SceneId kGarrowin3NailHoleBarrage{"Scenes/Garrowin3NailHoleBarrage"};
inline constexpr SceneId kExplosionBigDamage{"Scenes/ExplosionBigDamage"};
inline constexpr SceneId kMundrelEffectSecondAttack{"Scenes/MundrelEffectSecondAttack"};
inline constexpr SceneId kDiscActivateFullVFX{"Scenes/DiscActivateFullVFX"};
inline constexpr SceneId kArrowActivate{"Scenes/ArrowActivate"};
inline constexpr SceneId kSpinVFXFirst{"Scenes/SpinVFXFirst"};
// The player's shots and blasts, and the effects they leave.
inline constexpr SceneId kBulletAttack{"Scenes/BulletAttack"};
inline constexpr SceneId kBubbleEndEffect{"Scenes/BubbleEndEffect"};
inline constexpr SceneId kExplosionDamage{"Scenes/ExplosionDamage"};
inline constexpr SceneId kExplosionDamageGRV{"Scenes/ExplosionDamageGRV"};
// Five ids begin with kExplosion, and this one differs from kExplosionBigDamage by a few letters.
// All are of the same type, so using the wrong one compiles, and the name check cannot notice
// either, since each id agrees with its own file.
inline constexpr SceneId kExplosionBiggestDamage{"Scenes/ExplosionBiggestDamage"};
inline constexpr SceneId kStandEffect{"Scenes/StandEffect"};
inline constexpr SceneId kGarrowinNailVFX{"Scenes/GarrowinNailVFX"};
inline constexpr SceneId kLvlUpParticles{"Scenes/LvlUpParticles"};
inline constexpr SceneId kBlackHoleEffect{"Scenes/BlackHoleEffect"};
inline constexpr SceneId kBrallochEffect{"Scenes/BrallochEffect"};
inline constexpr SceneId kBarrageArm{"Scenes/BarrageArm"};
inline constexpr SceneId kMundrelAct1Nails{"Scenes/MundrelAct1Nails"};
inline constexpr SceneId kBlackHoleBullet{"Scenes/BlackHoleBullet"};
inline constexpr SceneId kCoinCV{"Scenes/CoinCV"};
inline constexpr SceneId kSimvolMundrel2{"Scenes/SimvolMundrel2"};
inline constexpr SceneId kPLONKARA{"Scenes/PLONKARA"};
inline constexpr SceneId kSpinBall{"Scenes/SpinBall"};
// What Zezids 10, 11 and 14 put in a fight besides: the charging bubble and
// its burst, the homing bomb and the joke Zezid's two full-screen overlays.
inline constexpr SceneId kBubbleBulletStart{"Scenes/BubbleBulletStart"};
inline constexpr SceneId kExplosion{"Scenes/Explosion"};
inline constexpr SceneId kGRV{"Scenes/GRV"};
inline constexpr SceneId kZABBLE{"Scenes/ZABBLE"};
inline constexpr SceneId kCRINGE{"Scenes/CRINGE"};
// What the nail and tree abilities leave in the scene.
inline constexpr SceneId kPbTree{"Scenes/PbTree"};
// A new id has to be declared above the arrays, because they copy the ids by value in their
// initialisers. It then needs its line in kAll, and one in kArenas or kPlayScenes too if the rules
// for those sets should apply to it.
inline constexpr SceneId kGarrowin3Hole{"Scenes/Garrowin3Hole"};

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
                                 kDunmerrowEffectTimeErase,
                                 kSorvaneDunmerrowVFX,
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
                                 kBrallochEffect,
                                 kBarrageArm,
                                 kMundrelAct1Nails,
                                 kBlackHoleBullet,
                                 kCoinCV,
                                 kSimvolMundrel2,
                                 kPLONKARA,
                                 kSpinBall,
                                 kBubbleBulletStart,
                                 kExplosion,
                                 kGRV,
                                 kZABBLE,
                                 kCRINGE,
                                 kPbTree,
                                 kGarrowin3Hole};

}  // namespace game::scenes
