/*
 * Builds the reward rows once, in `ready`, from the data in `General`, and opens and closes by
 * playing the one animation "Start" forwards and backwards. The same handler hears the end of both
 * directions, and `closing_` tells it which one ended. Leaving the tree by any route clears the
 * flag in `General`.
 */
#include "game/fight_ui/RewardPanel.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/Button.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(RewardPanel) {
    cls.method("on_close_pressed", &RewardPanel::on_close_pressed);
}

namespace {

template <class T>
using Part = engine::ChildPath<RewardPanel, T>;
const Part<engine::CanvasItem> kEmpty{"EmptyLabel"};
const Part<engine::Node> kGrid{"Scroll/Grid"};
const Part<engine::AnimationPlayer> kAnimation{"Animation"};
const Part<engine::Button> kClose{"CloseButton"};

}  // namespace

void RewardPanel::ready() {
    const General* g = General::find(*this);
    // Without a `General` the panel gets no rows, no opening animation and no close handler.
    if (!g) return;
    const engine::VariantList& rewards = g->enemy_collision_stats.get("FULL_REWARD").as_list();
    if (auto* empty = kEmpty.in(*this)) empty->set_visible(rewards.empty());
    if (engine::Node* grid = kGrid.in(*this)) {
        for (const engine::Variant& entry : rewards) {
            auto row = engine::SceneLibrary::instantiate(row_scene);
            if (!row) continue;
            const engine::Vec3 e = entry.as_vec3();
            // An entry packs frame, count and chance as x, y and z, with fractions cut off: (26,
            // 1, 50) shows icon 26, "1" and "50%". The values go in before `add_child`, because
            // the row writes its labels in its own `ready`.
            row->set("id_frame", int64_t(e.x));
            row->set("count", int64_t(e.y));
            row->set("chance", int64_t(e.z));
            grid->add_child(std::move(row));
        }
    }
    if (auto* a = kAnimation.in(*this)) {
        on_animation_end(*a, *this, [this](const std::string&) {
            // The opening run ends here too, with `closing_` still false, so the panel stays.
            if (closing_) queue_free();
        });
        a->play("Start");
    }
    if (auto* b = kClose.in(*this)) b->pressed.connect(this, [this] { on_close_pressed(); });
}

void RewardPanel::on_close_pressed() {
    auto* a = kAnimation.in(*this);
    // A press during the opening or the closing is ignored. Were `closing_` set while the panel
    // still opens, the end of the opening would already free it.
    if (!a || a->is_playing()) return;
    closing_ = true;
    a->play_backwards("Start");
}

// However the list leaves (its own close, or a scene change that takes the
// HUD with it), the reward button must open a list again.
void RewardPanel::exit_tree() {
    if (General* g = General::find(*this)) g->reward_panel_activate = false;
}

void RewardPanel::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnimation, {"Start"}, errors);
    // The same message stands for a missing grid and a missing empty label.
    if (!kGrid.in(*this) || !kEmpty.in(*this)) errors.push_back("RewardPanel lacks its grid");
}

}  // namespace game
