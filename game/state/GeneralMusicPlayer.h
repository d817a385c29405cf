#pragma once
// The background music: one player for the whole run. A scene names the
// music it wants by a scene name (theme_resong), which starts a random track
// of that name's family; when a track ends another of the same family
// follows. The pause switch is the scenes' business, but the start screen and
// the main menu are always silent.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace engine {
class AudioStreamPlayer;
}

namespace game {

class GeneralMusicPlayer final : public engine::Node {
    ENGINE_CLASS(GeneralMusicPlayer, engine::Node)
public:
    static GeneralMusicPlayer* find(const engine::SceneTree& tree);

    // A random track of the family `scene_name` selects; another name
    // changes nothing. Without a name, the current scene's ("" when there is none).
    void theme_resong(const std::string& scene_name);
    void theme_resong();
    // Stops the current track and starts `song` from its beginning. A track
    // started while paused waits at its beginning until the pause is cleared.
    void play_song(const std::string& song);

    bool stream_paused() const { return paused_; }
    void set_stream_paused(bool paused);
    const std::string& last_track() const { return last_track_; }
    // The track is sounding: started, not paused.
    bool is_heard() const;
    engine::AudioStreamPlayer* player() const;

    void ready() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

    // What call-by-name reaches as "theme_resong": a missing argument means
    // the current scene, not an empty name.
    void theme_resong_by_name(const engine::Variant& scene_name);

private:
    void on_track_finished();

    engine::Random rng_;
    std::string last_track_;
    bool paused_ = false;
    // The current track has not started yet because the pause held when it was chosen.
    bool waiting_at_start_ = false;
};

}  // namespace game
