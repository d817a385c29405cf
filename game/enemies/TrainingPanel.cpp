/*
 * Connects a texture button to a fade into the training arena. The button is looked up once on
 * entry, and without it the panel stays inert. The music is paused here and started again by the
 * arena's own ready.
 */
#include "game/enemies/TrainingPanel.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/TextureButton.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(TrainingPanel) {}

namespace {
const engine::ChildPath<TrainingPanel, engine::TextureButton> kButton{"TextureButton"};
}  // namespace

void TrainingPanel::ready() {
    if (auto* button = kButton.in(*this))
        button->pressed.connect(this, [this] { enter_training(); });
}

void TrainingPanel::enter_training() {
    if (!tree()) return;
    change_scene(*tree(), scenes::kTrainingArena.path, kFadeBlack);
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(true);
}

}  // namespace game
