#pragma once
// Names that code spells as text: node paths, methods called by name, signals
// connected by name. Each is declared once, as a constant beside the script
// that uses it, so one test checks them all against the scene files and the
// class registry (engine/scene/NameCheck.h) and a misspelling fails by name.
// Declare them at namespace scope: in a .cpp's anonymous namespace, or
// `inline const` in a header shared by several files. Never inside a function.
//
//   // FightButton.cpp
//   const engine::ChildPath<FightButton, engine::AnimationPlayer> kAnim{"Graphic/AnimationPlayer"};
//   const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kFight{
//       "../PlayerFightAnimations", engine::Presence::sometimes};
//   const engine::ScenePath<Enemy> kEnemy{"YSorting/Enemy",
//                                         {scenes::kDefaultEnemyArena, scenes::kTrainingArena}};
//   const engine::MethodName kKdDashStart{"kd_dash_start", {"DashButton"}};
//   const engine::SignalName kMoved{"use_move_vector", {"JoystickV2"}};
//
//   void FightButton::ready() { anim_ = kAnim.in(*this); }  // resolve once, keep the pointer
//   if (Enemy* e = kEnemy.in(*tree())) e->pre_attack();    // from the current scene's root
//   kKdDashStart(button);                                   // a missing method does nothing
//   if (engine::Signal* s = kMoved.of(stick)) s->connect(this, [this] { ... });
//
// ChildPath<Owner, T>: a path from a node of class Owner (or one deriving
//   from it) to a node of class T; `in(owner)` gives it, or null when it is
//   missing or of another class. The check looks in every node of class Owner
//   that the scene files instance: Presence::always (the default) must hold in
//   each, Presence::sometimes in at least one.
// ScenePath<T>: a path from the root of the scenes listed (SceneId constants:
//   the game's own stand in game/state/SceneNames.h); `in(tree)` reads the
//   current scene. A scene not built yet waits by its name on the check's list.
// MethodName: a method called by name; `(target, args...)` calls it, a target
//   that lacks it does nothing (the training dummy answers only part of the
//   enemy's methods), so list only the classes that must answer.
// SignalName: a signal looked up by name; `of(node)` gives it or null.
// The look-ups use the class registry (engine/core/NodeCast.h), never
// dynamic_cast, yet still walk a path: resolve once in ready() where a script
// reads a node every tick.
#include "engine/core/ChildPath.h"
#include "engine/core/MethodName.h"
#include "engine/core/ScenePath.h"
#include "engine/core/SignalName.h"
