#include "engine/scene/ScenePreparer.h"

#include "engine/scene/SceneLibrary.h"

namespace engine {

bool ScenePreparer::step() {
    if (!paths_) paths_ = SceneLibrary::all_scene_paths();
    // Those built already cost nothing: on to one that is not.
    while (next_ < paths_->size() && SceneLibrary::prepared((*paths_)[next_])) ++next_;
    if (next_ == paths_->size()) return false;
    // A file that does not build says so once, as its instances would, and is passed over.
    SceneLibrary::prepare((*paths_)[next_++]);
    return next_ < paths_->size();
}

}  // namespace engine
