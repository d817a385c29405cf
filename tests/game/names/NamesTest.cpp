// Every name the game's code spells against the scene files and the class
// registry: node paths, methods and signals called by name, scene names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameRegistry.h"
#include "engine/scene/NameCheck.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/SceneNames.h"

namespace test {
namespace {

// Names still waiting for the work that builds them. Take each off once it
// is built: the check fails while a name here passes.
const std::vector<std::string> kWaiting = {
    // Scenes not built yet.
    "SettingsMenu",
    "AchivmentsFull",
    "FullestThanks",
    "TutorialTema",
    "TutorialGeneral",
    "TehcicSelect",
    "MundrelAct0MiniGame",
    "GarrowinAct2MiniGame",
    "ShopPanel",
    "Q_A",
    "GameSettings",
    "AudioSettings",
    "StandSlots",
    "StandCollections",
    "NicknamePanel",
    "HelpFulLThanksPanel",
    "DialogWindow",
    "QuestPanel",
    "Settings",
    "SelectStand",
    "SelectTehcnic",
    "WhiteScreenVFX",
    "MundrelEffect",
    "EnemyOverEffect",
    "MundrelEffectSecondAttack",
};

std::vector<std::string> game_scene_files() {
    std::vector<std::string> out;
    for (const auto& path : engine::SceneLibrary::all_scene_paths())
        if (path.rfind("Test/", 0) != 0) out.push_back(path);
    return out;
}

TEST(Names, EveryDeclaredNameStandsInTheScenesAndTheRegistry) {
    const auto& all = game::scenes::kAll;
    const auto faults = engine::NameCheck::run(
        {engine::NameRegistry::all(), {all.begin(), all.end()}, game_scene_files(), kWaiting});
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace test
