#pragma once
// The game booted headless, standing on a plain test scene, with its scene
// flow singletons at hand and the names of the fades as they start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/Transition.h"
#include "tests/support/GameHarness.h"

namespace test {

class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        fade().animation_started.connect(nullptr, [this](const engine::VariantList& args) {
            fades.push_back(args.at(0).as_string());
        });
    }

    void enter(const std::string& scene_path) {
        h.tree().set_current_scene(engine::SceneLibrary::instantiate(scene_path));
        h.step();
    }
    // Steps until `done` holds (checked before each step); the ticks it took,
    // or `limit` + 1 when it never held.
    uint64_t step_until(const std::function<bool()>& done, uint64_t limit = 600) {
        for (uint64_t n = 0; n <= limit; ++n) {
            if (done()) return n;
            h.step();
        }
        return limit + 1;
    }
    uint64_t finish_change() {
        return step_until([this] { return !transition.is_busy(); });
    }
    engine::AnimationPlayer& fade() {
        return *transition.get_node_as<engine::AnimationPlayer>("FadeAnimation");
    }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
    game::Transition& transition = *game::Transition::find(h.tree());
    game::GeneralMusicPlayer& music = *game::GeneralMusicPlayer::find(h.tree());
    game::BlackLinesVertical& lines = *game::BlackLinesVertical::find(h.tree());
    std::vector<std::string> fades;
};

}  // namespace test
