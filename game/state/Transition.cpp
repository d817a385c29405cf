#include "game/state/Transition.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/AnimationContract.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"
#include "game/state/TransitionResetSet.h"

namespace game {

namespace {
const engine::ChildPath<Transition, engine::AnimationPlayer> kFadePlayer{"FadeAnimation"};
constexpr const char* kIdle = "Idle";

struct FadeKind {
    const char* type;
    const char* fade_out;
    const char* fade_in;
};
constexpr FadeKind kKinds[] = {{"Black", "TrnstUp", "TrnstDown"},
                               {"White", "TrnstUpWht", "TrnstDownWht"}};
}  // namespace

ENGINE_REGISTER(Transition) {
    cls.method("change_scene", &Transition::change_scene);
    cls.method("is_busy", &Transition::is_busy);
}

Transition* Transition::find(const engine::SceneTree& tree) {
    return engine::node_cast<Transition>(tree.singleton(scenes::kTransition.name));
}

engine::AnimationPlayer* Transition::fade() const {
    return kFadePlayer.in(*this);
}

void Transition::ready() {
    if (auto* f = fade()) f->play(kIdle);
}

void Transition::validate(std::vector<std::string>& errors) const {
    require_animations(
        *this, kFadePlayer,
        {kIdle, kKinds[0].fade_out, kKinds[0].fade_in, kKinds[1].fade_out, kKinds[1].fade_in},
        errors);
}

void Transition::change_scene(const std::string& target, const std::string& type) {
    if (busy_ || !tree()) return;
    for (const auto& k : kKinds) {
        if (type != k.type) continue;
        busy_ = true;
        run_change(target, k.fade_out, k.fade_in);
        return;
    }
}

engine::Task<> Transition::run_change(std::string target, std::string fade_out,
                                      std::string fade_in) {
    set_blocks(true);
    co_await play_to_end(fade_out);
    // A scene that cannot be loaded leaves the old one in place; the rest runs all the same.
    tree()->change_scene(target);
    // The new scene sets itself up at the end of this tick, so the reset
    // below comes after its own start-up and wins over it.
    co_await engine::wait(0.5);
    if (auto* f = fade(); f && f->has_animation(fade_in)) f->play(fade_in);
    if (General* g = General::find(*tree())) TransitionResetSet::apply(*g);
    if (auto* lines = BlackLinesVertical::find(*tree())) lines->end_lines();
    co_await play_to_end(fade_in);
    if (auto* f = fade()) f->play(kIdle);
    set_blocks(false);
    busy_ = false;
}

// A fade the scene data lacks ends at once, so a broken file cannot leave
// the game frozen behind a change that never finishes.
engine::Task<> Transition::play_to_end(std::string animation) {
    auto* f = fade();
    if (!f || !f->has_animation(animation)) co_return;
    f->play(animation);
    for (;;) {
        auto args = co_await f->animation_finished;
        if (!args.empty() && args[0].is_string() && args[0].as_string() == animation) co_return;
    }
}

void Transition::set_blocks(bool blocked) {
    if (General* g = General::find(*tree())) {
        g->player_block_all = blocked;
        g->enemy_block_all = blocked;
    }
}

}  // namespace game
